#pragma once

#include "platform/sql/BaseDatos.h"
#include "reports/FormularioInforme.h"

// The data of the supply line's one-line diagram, which shows 18 meter positions on each of its pages.
namespace ostrane {

/// At least 1: the pages that it takes to show every meter of the line at its position.
int CalculoPaginasEsquemaDAZ(BaseDatos& daz, int idDaz);

/// The form of a page of the diagram, from 1. The three forms take turns, each with a third of the tables.
const FormularioInforme& FormularioDeEsquemaDAZ(int hoja);

/// Writes the meters of one page of the diagram into its third of the six one-row meter tables, and clears
/// every other position. Throws, naming the line and the meter, and leaving the tables as they were, when a
/// meter of the page cannot be drawn, and on page 1 when any meter of the line cannot: so a diagram that
/// cannot be drawn whole fails before its first page. The form of that page is to be given the page and the
/// number of pages.
void PrepararEsquemaDAZ(BaseDatos& daz, int idDaz, int hoja = 1);

} // namespace ostrane
