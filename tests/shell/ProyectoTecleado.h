#pragma once

#include "support/Mando.h"

// One project, entered through the real windows as an installer would: a workshop on a 400 V supply, with
// every head device, two main differentials and a sub-panel of each kind. It needs no earlier data, since it
// registers its company, its technician and its client on the way, and it brings up no message.
namespace ostrane {

inline constexpr const char* TitularTecleado = "Talleres Muñoz, S.L.";

/// From "Crear Esquema" in the main window to the end of "Finalizar".
void TeclearProyecto(const Mando& principal);

/// Opens every section of that project from its hub, expects in each box what was entered or computed, and
/// cancels.
void ComprobarProyectoTecleado(const Mando& proyecto);

} // namespace ostrane
