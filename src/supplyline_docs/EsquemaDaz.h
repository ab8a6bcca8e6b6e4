#pragma once

#include "platform/sql/BaseDatos.h"

// The data of the supply line's one-line diagram, which shows 18 meter positions on each of its pages.
namespace ostrane {

/// 1 to 3: the pages that it takes to show every meter of the line.
int CalculoPaginasEsquemaDAZ(BaseDatos& daz, int idDaz);

/// Writes the line's meters into the six one-row meter tables, and clears every other position. Throws,
/// naming the line and the meter, and leaving the tables as they were, when a meter cannot be drawn.
void PrepararEsquemaDAZ(BaseDatos& daz, int idDaz);

} // namespace ostrane
