/*
 * Works out the page count of a document set before it is made, and lists the sub-panels that get
 * a diagram. The count adds fixed lengths for some documents and asks the builders' own
 * calculations for the rest, keeping the latter per document in the run's PaginasDocumentos. The
 * diagrams are measured from the two sub-panel lists, so count and lists have to agree on which
 * sub-panels are drawn.
 */
#include "supplyline_docs/Paginas.h"

#include "design_report/Hoja.h"
#include "design_report/Quelix.h"
#include "model/ModeloProyecto.h"
#include "reports/Formularios.h"
#include "supplyline_docs/EsquemaDaz.h"
#include "supplyline_docs/MemoriaDaz.h"

#include <numeric>

namespace ostrane {
namespace {

constexpr int PaginasSolicitud = 4; // three forms and the responsible declaration
constexpr int PaginasCertificado = 1;
constexpr int PaginasMantenimiento = 2;
constexpr int PaginasInstrucciones = 4;

} // namespace

int CalculoTotalPaginas(Entorno& entorno, TrabajoImpresion& trabajo, const DocumentosElegidos& elegidos) {
    BaseDatos& base = entorno.Conexiones.ConexionBD;
    BaseDatos& daz = entorno.Conexiones.ConexionDaz;
    PaginasDocumentos& paginas = trabajo.PaginasDocumentos;
    const int proyecto = elegidos.IdProyecto;

    // Cleared before anything is counted, so that a group not chosen, or a second line not given,
    // reads 0 rather than a figure from an earlier count on the same run.
    paginas = {};
    trabajo.Esquemas = {};
    int total = 0;
    // Stores the count and adds it in one step, which keeps total and field in agreement: with a
    // total of 5 and 3 pages, the field becomes 3 and the total 8.
    const auto anotar = [&](int& documento, int cuantas) { total += documento = cuantas; };
    // Applies one calculation to each line. Without a second line, `segunda` keeps the 0 of the
    // reset and adds nothing.
    const auto anotarPorLinea = [&](int& primera, int& segunda, int (*calculo)(BaseDatos&, int)) {
        anotar(primera, calculo(daz, elegidos.IdDaz));
        if (elegidos.IdDaz2 != 0)
            anotar(segunda, calculo(daz, elegidos.IdDaz2));
    };

    // The fixed-length documents go into the total alone, so the fields of `paginas` need not add
    // up to it.
    if (elegidos.CopiasSoli > 0)
        total += PaginasSolicitud;
    if (elegidos.CopiasCerti > 0)
        total += PaginasCertificado;
    if (elegidos.CopiasCertiDaz > 0 && elegidos.IdDaz != 0)
        total += PaginasCertificado;
    if (elegidos.CopiasElec2 > 0) {
        // Their rows grow with the names of the receivers: laid out by their templates, once.
        const HojasDeEsquemas esquemas =
            MedirEsquemas(entorno, trabajo, proyecto, SubcuadrosIgaImpresos(base, proyecto),
                          SubcuadrosImpresos(base, proyecto));
        // Each entry pairs a sub-panel with its pages in `second`: entries of 1 and 3 pages give
        // 4, and an empty list gives 0.
        const auto suma = [](const auto& subcuadros) {
            return std::accumulate(subcuadros.begin(), subcuadros.end(), 0,
                                   [](int total, const auto& subcuadro) { return total + subcuadro.second; });
        };
        anotar(paginas.PaginasEsquema, esquemas.Cuadro);
        anotar(paginas.PaginasSubcuadrosIga, suma(esquemas.Iga));
        anotar(paginas.PaginasSubcuadros, suma(esquemas.Diferencial));
        trabajo.Esquemas = esquemas;
    }
    if (elegidos.CopiasQuelix > 0) {
        anotar(paginas.PaginasQuelix1, 1);
        anotarPorLinea(paginas.PaginasQuelix2Daz1, paginas.PaginasQuelix2Daz2, CalculoPaginasQuelix2);
        anotarPorLinea(paginas.PaginasQuelix3Daz1, paginas.PaginasQuelix3Daz2, CalculoPaginasQuelix3);
        // One count for both lines together, unlike parts 2 and 3, which are counted line by line.
        anotar(paginas.PaginasQuelix4, CalculoPaginasQuelix4(daz, elegidos.IdDaz, elegidos.IdDaz2));
        anotar(paginas.PaginasQuelix5, CalculoPaginasQuelix5(base, proyecto));
        anotar(paginas.PaginasQuelix6, 1);
    }
    if (elegidos.CopiasMante > 0)
        total += PaginasMantenimiento;
    if (elegidos.CopiasEsquemaDaz > 0)
        anotarPorLinea(paginas.PaginasEsquemaDaz1, paginas.PaginasEsquemaDaz2, CalculoPaginasEsquemaDAZ);
    if (elegidos.CopiasMemoriaDaz > 0)
        anotarPorLinea(paginas.PaginasMemoriaDaz1, paginas.PaginasMemoriaDaz2, CalculoPaginasMemoriaDAZ);
    if (elegidos.Instrucciones)
        total += PaginasInstrucciones;
    return total;
}

std::vector<int> SubcuadrosIgaImpresos(BaseDatos& base, int idProyecto) {
    std::vector<int> subcuadros;
    // DISTINCT gives a sub-panel once however many rated circuits it has: rated rows for 2, 0 and
    // 2 give 0, 2. A NULL Disjuntor fails the comparison, so it counts as not rated.
    for (const Fila& fila :
         base.Consultar("SELECT DISTINCT SubCuadro FROM SubcuadroIga WHERE IdProyecto = ? AND Disjuntor <> 0"
                        " AND SubCuadro BETWEEN 0 AND ? ORDER BY SubCuadro",
                        {idProyecto, MaxSubcuadrosIga - 1}))
        subcuadros.push_back(fila.Entero("SubCuadro"));
    return subcuadros;
}

std::vector<int> SubcuadrosImpresos(BaseDatos& base, int idProyecto) {
    std::vector<int> diferenciales;
    // Without a rated circuit anywhere in the project the list is empty, whatever the headers
    // hold.
    if (base.Escalar("SELECT COUNT(*) FROM Subcuadro WHERE IdProyecto = ? AND Disjuntor <> 0", {idProyecto})
            .toInt() == 0)
        return diferenciales;
    // WHERE acts before the grouping, so only rated headers are counted: a differential with one
    // rated and one zero header is listed, and one with two rated headers is left out.
    for (const Fila& fila :
         base.Consultar("SELECT IdDiferencial FROM CabeceraSubcuadro WHERE IdProyecto = ?"
                        " AND Disjuntor <> 0 AND IdDiferencial BETWEEN 0 AND ?"
                        " GROUP BY IdDiferencial HAVING COUNT(*) = 1 ORDER BY IdDiferencial",
                        {idProyecto, MaxDiferenciales - 1}))
        diferenciales.push_back(fila.Entero("IdDiferencial"));
    return diferenciales;
}

} // namespace ostrane
