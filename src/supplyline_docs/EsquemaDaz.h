#pragma once

#include "platform/sql/BaseDatos.h"
#include "reports/FormularioInforme.h"

// The data of the supply line's one-line diagram, which shows 18 meter positions on each of its pages.
namespace ostrane {

/// At least 1: the pages that it takes to show every meter of the line at its position.
int CalculoPaginasEsquemaDAZ(BaseDatos& daz, int idDaz);

/// The form of a page of the diagram, from 1. The three forms take turns, each with a third of the tables.
const FormularioInforme& FormularioDeEsquemaDAZ(int hoja);

/// The diagram of a line, its meters read and checked once for all its pages.
class EsquemaDAZ {
public:
    /// Throws, naming the line and the meter, when any meter of the line cannot be drawn: so a diagram that
    /// cannot be drawn whole fails before its first page.
    EsquemaDAZ(BaseDatos& daz, int idDaz);

    /// Writes the meters of one page into its third of the six one-row meter tables, and clears every other
    /// position. Throws, leaving the tables as they were, when one lacks its row. The form of that page is to
    /// be given the page and the number of pages.
    void Preparar(int hoja) const;

private:
    BaseDatos& daz_;
    int idDaz_;
    /// The position of each meter, in their order, and what each table shows of its consumer.
    std::vector<std::pair<int, Valores>> contadores_;
};

/// One page of the line's diagram, as EsquemaDAZ does it.
void PrepararEsquemaDAZ(BaseDatos& daz, int idDaz, int hoja = 1);

} // namespace ostrane
