#pragma once

#include "platform/sql/BaseDatos.h"
#include "services/Mensajes.h"

// Each of these empties one work table of the one-line diagrams and refills it from the stored project. A
// step that fails shows the error box and the next one runs; the result is then false, and the table not to
// be trusted.
namespace ostrane {

/// tempEsquema: the twelve differentials of the main panel.
bool PrepararEsquema(Mensajes& mensajes, BaseDatos& base, int idProyecto);

/// tempEsquemaSub: four differentials for each of the twelve sub-panels that the main panel may feed.
bool PrepararEsquemaSubcuadro(Mensajes& mensajes, BaseDatos& base, int idProyecto);

/// tempEsquemaSubIga: four differentials for each IGA sub-panel that exists.
bool PrepararEsquemaSubcuadroIga(Mensajes& mensajes, BaseDatos& base, int idProyecto);

} // namespace ostrane
