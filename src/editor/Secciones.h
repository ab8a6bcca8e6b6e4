#pragma once

#include "model/Edicion.h"
#include "services/Entorno.h"

class QWidget;

// The sections of a project: which dialog each button of the hub opens, and what follows from it.
namespace ostrane {

struct Seccion {
    QString Nombre; ///< of its button
    QString Rotulo;
    BotonSeccion& Boton;
    bool& Visitada;
    /// Runs its dialog, and tells whether it was accepted.
    bool (*Editar)(Entorno&, Edicion&, QWidget* padre);
    /// Enabled once it is complete, besides those that its dialog enables.
    std::vector<BotonSeccion*> Siguientes = {};
    int Diferencial = 0; ///< for the buttons that come twelve times
};

std::vector<Seccion> SeccionesDe(Edicion& edicion);

/// Shows the delete button of whatever has something to delete.
void OfrecerEliminar(Edicion& edicion);

/// Empties a main differential, with its switch and its sub-panel. The others keep their places.
void EliminarDiferencial(Edicion& edicion, int diferencial);
void EliminarDiferencialCabecera(Edicion& edicion);
void EliminarSpd(Edicion& edicion);

} // namespace ostrane
