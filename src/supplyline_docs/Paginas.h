#pragma once

#include "reports/TrabajoImpresion.h"
#include "services/Entorno.h"

// How many numbered pages the documents of a set will have, known before the first of them is made.
namespace ostrane {

/// The documents of one project that are asked for. A group is chosen when it has copies; their number does
/// not change the count.
struct DocumentosElegidos {
    int IdProyecto = 0;
    int IdDaz = 0; ///< 0 for none
    int IdDaz2 = 0;
    int CopiasSoli = 0;
    int CopiasCerti = 0;
    int CopiasElec2 = 0;
    int CopiasQuelix = 0;
    int CopiasMante = 0;
    int CopiasCertiDaz = 0;
    int CopiasEsquemaDaz = 0;
    int CopiasMemoriaDaz = 0;
    bool Instrucciones = false;
};

/// Fills the run's PaginasDocumentos and gives the total. The one-line diagrams are laid out to be counted,
/// on their work tables, and where they fall is left in the run's Esquemas for the diagrams to name each
/// other's pages. The company's certificate and the site plans carry no number and are not counted. On a
/// failure it throws, and the counts not reached are 0.
int CalculoTotalPaginas(Entorno& entorno, TrabajoImpresion& trabajo, const DocumentosElegidos& elegidos);
/// The IGA sub-panels, from 0, that have a diagram in the set: those with a rated circuit. Both the count and
/// the making of the set go by this list.
std::vector<int> SubcuadrosIgaImpresos(BaseDatos& base, int idProyecto);
/// The same for the sub-panels that a main differential feeds, by that differential from 0: those with one
/// rated header, once any sub-panel has a rated circuit.
std::vector<int> SubcuadrosImpresos(BaseDatos& base, int idProyecto);

} // namespace ostrane
