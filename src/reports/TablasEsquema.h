#pragma once

#include "platform/os/Error.h"
#include "platform/sql/BaseDatos.h"

// Each of these empties one work table of the one-line diagrams and refills it from the stored project. A
// step that fails does not stop the next ones; the first failure is thrown at the end, and the table is then
// not to be trusted.
namespace ostrane {

/// tempEsquema: the twelve differentials of the main panel.
void PrepararEsquema(BaseDatos& base, int idProyecto);

/// tempEsquemaSub: four differentials for each of the twelve sub-panels that the main panel may feed.
void PrepararEsquemaSubcuadro(BaseDatos& base, int idProyecto);

/// tempEsquemaSubIga: four differentials for each IGA sub-panel that exists.
void PrepararEsquemaSubcuadroIga(BaseDatos& base, int idProyecto);

} // namespace ostrane
