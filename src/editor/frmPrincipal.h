#pragma once

#include "editor/Apertura.h"
#include "editor/Secciones.h"
#include "model/Almacen.h"
#include "widgets/Ventana.h"

class QLabel;
class QLineEdit;

namespace ostrane {

class VistaProyecto;

/// The project hub: one button for each section of the project being edited, "Finalizar" to store it and
/// "Salir" to discard it. It ends Accepted only once the project is stored.
class frmPrincipal : public Ventana {
public:
    /// `apertura` is what PrepararProyectoNuevo or PrepararProyectoGuardado has just given.
    frmPrincipal(Entorno& entorno, Edicion& edicion, Apertura apertura);

private:
    QWidget* Cabecera();
    QLayout* Pie();
    void Pintar();
    void IrAlSiguientePaso();

    void Abrir(const Seccion& seccion);
    void Eliminar(const QString& objeto, const std::function<void(Edicion&)>& vaciar);
    void Finalizar();
    bool Grabar();
    bool GrabarSinMas();
    bool AtenderCambioAjeno(const ProyectoCambiado& cambio);
    void Salir();

    Entorno& entorno_;
    Edicion& edicion_;
    bool grabable_;
    /// Set once the user has chosen to save the project as a new one, a copy of what was opened here.
    bool comoCopia_ = false;

    VistaProyecto* vista_;
    QLabel* lbProyectoMod_;
    QLabel* lbSiguientePaso_;
    QLineEdit* txtFechaProyecto_;
    QPushButton* cmdFinalizarProyecto_ = Boton("cmdFinalizarProyecto", "Finalizar", [this] { Finalizar(); });
};

} // namespace ostrane
