#pragma once

#include "editor/Apertura.h"
#include "model/Edicion.h"
#include "online/AvisoRemoto.h"
#include "services/Entorno.h"

#include <QMainWindow>

#include <functional>

namespace ostrane {

class Ventana;
struct TrabajoImpresion;

/// The main window. It holds no document: each command hands over to the window or program that serves it.
class MDIfrmMain : public QMainWindow {
    Q_OBJECT

public:
    MDIfrmMain(Entorno& entorno, Edicion& edicion, TrabajoImpresion& trabajo,
               const ServiciosEnLinea& servicios);
    ~MDIfrmMain() override;

    /// Adds the button "A.Técnica" when config.ini asks for it.
    void AnadirBotonAsistencia();

    /// Opens the hub on a stored project.
    void AbrirProyectoModificacion(qint16 idProyecto);
    /// Opens the project that the sibling program named when it started this one, if it did, or says why it
    /// cannot. Acts only once.
    void AtenderLineaComando();

    /// Shows the maker's message. An optional update marks its button; a compulsory one leaves only that and
    /// "Salir".
    void MostrarAviso(const AvisoRemoto& aviso);

    /// Closes every window, this one too. The only way for the program to end.
    void Descargar();

Q_SIGNALS:
    void Descargada();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    using Orden = std::function<void()>;

    void CrearMenus();
    void CrearBarra();
    QAction* CrearAccion(QWidget* lugar, const QString& nombre, const QString& texto, Orden orden);

    /// Takes over a window to work in and shows it. The main window is disabled while any such is open.
    void Abrir(Ventana* ventana);
    /// Shows a window that leaves the main one usable, or brings it to the front when it is already open.
    template <typename Informativa>
    void Informar();
    template <typename Documentos>
    void AbrirDocumentos();
    void AjustarHabilitacion();

    QString QueFaltaParaAbrir(const std::optional<OrdenExterna>& orden, const QString& linea);
    void CrearEsquema();
    void AbrirProyectoNuevo();
    void ListarProyectos(bool paraEliminar);
    void NuevoBoletin(const QString& clase);
    void IniciarCroquis();
    void IniciarAsistenciaRemota();
    void Actualizar();

    Entorno& entorno_;
    Edicion& edicion_;
    TrabajoImpresion& trabajo_;
    const ServiciosEnLinea& servicios_;
    QToolBar* Toolbar1_;
    int ventanasAbiertas_ = 0;
};

} // namespace ostrane
