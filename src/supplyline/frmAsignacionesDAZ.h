/*
 * Declares the window that links projects with supply lines. It keeps the full list of lines for
 * its whole life, and the chosen project with its assignments until the choice changes.
 */
#pragma once

#include "services/Entorno.h"
#include "supplyline/Asignaciones.h"
#include "widgets/Ventana.h"

class QLabel;
class QLineEdit;

namespace ostrane {

class ListaProyectos;
class Rejilla;

/// Assigns the sibling program's supply lines to stored projects. Every change is stored at once.
class frmAsignacionesDAZ : public Ventana {
public:
    explicit frmAsignacionesDAZ(Entorno& entorno, QWidget* padre = nullptr);

private:
    void BuscarLineas();
    void MostrarProyecto();
    void MostrarAsignadas();
    void AjustarBotones();
    QString EtiquetaDe(int idDaz) const;

    // Takes one of the free functions of Asignaciones, so that both assigning buttons share the
    // same steps.
    void Asignar(void (*asignar)(BaseDatos&, qint16, int));
    void Quitar();
    void MostrarCambios();

    BaseDatos& base_;
    Filas lineas_; ///< all those of the supply-line database
    // Empty while no project is chosen; the buttons depend on it.
    std::optional<qint16> proyecto_;
    // Always those of proyecto_, and blank when that is empty.
    Asignaciones asignaciones_;

    ListaProyectos* proyectos_;
    // Must stay declared before txtBusquedaDaz_: members are initialised in this order, and the
    // grid creates its search box.
    Rejilla* lstLineas_;
    QLineEdit* txtBusquedaDaz_;
    Rejilla* lstAsignadas_;
    QLabel* lbProyecto_;
    QPushButton* cmdPrincipal_ =
        Boton("cmdPrincipal", "Asignar &Principal  →", [this] { Asignar(AsignarPrincipal); });
    QPushButton* cmdSecundaria_ =
        Boton("cmdSecundaria", "&Añadir Secundaria  →", [this] { Asignar(AnadirSecundaria); });
    QPushButton* cmdQuitar_ = Boton("cmdQuitar", "←  &Quitar", [this] { Quitar(); });
};

} // namespace ostrane
