#include "supplyline_docs/Paginas.h"

#include "design_report/Hoja.h"
#include "design_report/Quelix.h"
#include "model/ModeloProyecto.h"
#include "supplyline_docs/EsquemaDaz.h"
#include "supplyline_docs/MemoriaDaz.h"

namespace ostrane {
namespace {

constexpr int PaginasSolicitud = 4; // three forms and the responsible declaration
constexpr int PaginasCertificado = 1;
constexpr int PaginasMantenimiento = 2;
constexpr int PaginasInstrucciones = 4;
constexpr int DiferencialesPorPagina = 4;

} // namespace

int CalculoTotalPaginas(ConexionesDatos& conexiones, const DocumentosElegidos& elegidos,
                        PaginasDocumentos& paginas) {
    BaseDatos& base = conexiones.ConexionBD;
    BaseDatos& daz = conexiones.ConexionDaz;
    const int proyecto = elegidos.IdProyecto;

    paginas = {};
    int total = 0;
    const auto anotar = [&](int& documento, int cuantas) { total += documento = cuantas; };
    const auto anotarPorLinea = [&](int& primera, int& segunda, int (*calculo)(BaseDatos&, int)) {
        anotar(primera, calculo(daz, elegidos.IdDaz));
        if (elegidos.IdDaz2 != 0)
            anotar(segunda, calculo(daz, elegidos.IdDaz2));
    };

    if (elegidos.CopiasSoli > 0)
        total += PaginasSolicitud;
    if (elegidos.CopiasCerti > 0)
        total += PaginasCertificado;
    if (elegidos.CopiasCertiDaz > 0 && elegidos.IdDaz != 0)
        total += PaginasCertificado;
    if (elegidos.CopiasElec2 > 0) {
        anotar(paginas.PaginasEsquema, std::max(1, CalculoPaginasEsquema(base, proyecto)));
        anotar(paginas.PaginasSubcuadrosIga, static_cast<int>(SubcuadrosIgaImpresos(base, proyecto).size()));
        anotar(paginas.PaginasSubcuadros, static_cast<int>(SubcuadrosImpresos(base, proyecto).size()));
    }
    if (elegidos.CopiasQuelix > 0) {
        anotar(paginas.PaginasQuelix1, 1);
        anotarPorLinea(paginas.PaginasQuelix2Daz1, paginas.PaginasQuelix2Daz2, CalculoPaginasQuelix2);
        anotarPorLinea(paginas.PaginasQuelix3Daz1, paginas.PaginasQuelix3Daz2, CalculoPaginasQuelix3);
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

int CalculoPaginasEsquema(BaseDatos& base, int idProyecto) {
    const Valor diferenciales = base.Escalar(
        "SELECT COUNT(DISTINCT IdDiferencial) FROM DetalleProyecto WHERE IdProyecto = ? AND ValorPia <> ''",
        {idProyecto});
    return PaginasPara(diferenciales.toInt(), DiferencialesPorPagina);
}

std::vector<int> SubcuadrosIgaImpresos(BaseDatos& base, int idProyecto) {
    std::vector<int> subcuadros;
    for (const Fila& fila :
         base.Consultar("SELECT DISTINCT SubCuadro FROM SubcuadroIga WHERE IdProyecto = ? AND Disjuntor <> 0"
                        " AND SubCuadro BETWEEN 0 AND ? ORDER BY SubCuadro",
                        {idProyecto, MaxSubcuadrosIga - 1}))
        subcuadros.push_back(fila.Entero("SubCuadro"));
    return subcuadros;
}

std::vector<int> SubcuadrosImpresos(BaseDatos& base, int idProyecto) {
    std::vector<int> diferenciales;
    if (base.Escalar("SELECT COUNT(*) FROM Subcuadro WHERE IdProyecto = ? AND Disjuntor <> 0", {idProyecto})
            .toInt() == 0)
        return diferenciales;
    for (const Fila& fila :
         base.Consultar("SELECT IdDiferencial FROM CabeceraSubcuadro WHERE IdProyecto = ?"
                        " AND Disjuntor <> 0 AND IdDiferencial BETWEEN 0 AND ?"
                        " GROUP BY IdDiferencial HAVING COUNT(*) = 1 ORDER BY IdDiferencial",
                        {idProyecto, MaxDiferenciales - 1}))
        diferenciales.push_back(fila.Entero("IdDiferencial"));
    return diferenciales;
}

} // namespace ostrane
