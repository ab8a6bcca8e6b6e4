#pragma once

#include "editor/Secciones.h"
#include "widgets/Ventana.h"

class QLabel;
class QLineEdit;

namespace ostrane {

class VistaProyecto;

/// The project hub: one button for each section of the project being edited, "Finalizar" to store it and
/// "Salir" to discard it. It ends Accepted only once the project is stored.
class frmPrincipal : public Ventana {
public:
    /// For a new project, as PrepararProyectoNuevo starts it.
    frmPrincipal(Entorno& entorno, Edicion& edicion);
    /// For a stored project.
    frmPrincipal(Entorno& entorno, Edicion& edicion, qint16 idProyecto);

private:
    enum class Lectura { Completa, Incompleta };
    frmPrincipal(Lectura lectura, Entorno& entorno, Edicion& edicion);

    QLayout* Cabecera();
    QLayout* Pie();
    void Pintar();
    void IrAlSiguientePaso();

    void Abrir(const Seccion& seccion);
    void Eliminar(const QString& objeto, const std::function<void(Edicion&)>& vaciar);
    void Finalizar();
    bool Grabar();
    void Salir();

    Entorno& entorno_;
    Edicion& edicion_;
    /// A project that was not read whole can be looked at, and never written over the stored one.
    const Lectura lectura_;

    VistaProyecto* vista_;
    QLabel* lbProyectoMod_;
    QLabel* lbSiguientePaso_;
    QLineEdit* txtFechaProyecto_;
    QPushButton* cmdFinalizarProyecto_ = Boton("cmdFinalizarProyecto", "Finalizar", [this] { Finalizar(); });
};

} // namespace ostrane
