// A document made from its template, against painting the same finished pages with no template.

#include "Banco.h"

#include "reports/Formularios.h"
#include "reports/TablasEsquema.h"
#include "support/Proyectos.h"

namespace ostrane {
namespace {

constexpr qint16 Proyecto = 100;
constexpr double MsPorPagina = 30, KBPorPagina = 40, VecesElSuelo = 2.5;

} // namespace

// Composes each document once outside the timing; painting that copy is the floor, while the timed
// work composes and paints anew, so the ratio gives the cost of the template.
MEDICION(Paginas) {
    Entorno& entorno = banco.entorno;
    GuardarProyecto(banco.base, Proyecto, ProyectoMayor());
    PrepararEsquema(banco.base, Proyecto);
    PrepararEsquemaSubcuadro(banco.base, Proyecto);

    // No set is produced here, so the page numbers are made up.
    TrabajoImpresion trabajo{.NumPagina = 1, .NumTotalPaginas = 99};
    for (const auto& [nombre, formulario] :
         std::initializer_list<std::pair<QString, const FormularioInforme*>>{
             {"certificate", &frmRptImprimirCerti1},
             {"full main panel, 3 pages", &frmRptImprimirElec2DifOpc},
             {"full sub-panel", &frmRptImprimirElec2Subcuadro},
             {"circuit table, 4 pages", &frmRptImprimirMemoria},
             {"instructions", &InstruccionesInforme[1]},
         }) {
        const auto componer = [&] { return formulario->Componer(entorno, trabajo, {Proyecto}); };
        const Informe informe = componer();
        const auto paginas = static_cast<double>(informe.Paginas.size());
        // The time limit follows the length: 3 pages may take 90 ms.
        banco.Comparar(
            nombre, [&] { componer().ComoPdf(); }, [&] { informe.ComoPdf(); },
            {.Veces = VecesElSuelo, .Ms = MsPorPagina * paginas});
        // Bytes of the painted document over its pages, so documents of different length share one
        // target.
        banco.Tamano(nombre + ", a page", static_cast<double>(informe.ComoPdf().size()) / paginas,
                     KBPorPagina);
    }
}

} // namespace ostrane
