// The design report and the supply-line documents of a large building, against painting their finished pages.

#include "Banco.h"

#include "design_report/Quelix.h"
#include "documents/Generador.h"
#include "supplyline_docs/EsquemaDaz.h"
#include "supplyline_docs/MemoriaDaz.h"
#include "supplyline_reports/FormulariosDaz.h"
#include "support/Edificio.h"
#include "support/Proyectos.h"

namespace ostrane {
namespace {

constexpr qint16 Proyecto = 101;
constexpr int Linea = 40, Viviendas = 1280;
constexpr double MsPorPagina = 30;

// Makes the building's set through the program's own printing and then composes its documents
// again one by one. Producir must come first: Componer takes the sheet counts from the trabajo_
// that Producir filled in.
class JuegoDelEdificio {
public:
    explicit JuegoDelEdificio(Entorno& entorno) : entorno_(entorno) {
        edicion_.Estado.ImprimiendoProyecto = true;
    }

    /// Gives the number of pages.
    int Producir() {
        const DocumentosElegidos elegidos{.IdProyecto = Proyecto,
                                          .IdDaz = Linea,
                                          .CopiasQuelix = 1,
                                          .CopiasCertiDaz = 1,
                                          .CopiasEsquemaDaz = 1,
                                          .CopiasMemoriaDaz = 1};
        Imprimir_Proyecto_WebBrowser(entorno_, edicion_, trabajo_, elegidos, carpeta_);
        return trabajo_.NumTotalPaginas;
    }

    /// Every document of the set, each from the work tables made for it as the set makes them.
    std::vector<Informe> Componer() {
        auto& base = entorno_.Conexiones.ConexionBD;
        auto& daz = entorno_.Conexiones.ConexionDaz;
        const PaginasDocumentos& paginas = trabajo_.PaginasDocumentos;
        std::vector<Informe> informes;
        const auto componer = [&](const FormularioInforme& formulario, int hoja = 0, int hojas = 0) {
            const Peticion peticion{.Proyecto = Proyecto, .Daz = Linea, .Hoja = hoja, .Hojas = hojas};
            informes.push_back(formulario.Componer(entorno_, trabajo_, peticion));
        };
        // Prepares and composes sheet by sheet, from 1 to cuantas, so that a sheet is composed
        // while the work tables still hold its own rows. A count of 0 adds nothing.
        const auto hojas = [&](const FormularioInforme& formulario, int cuantas, const auto& preparar) {
            for (int hoja = 1; hoja <= cuantas; ++hoja) {
                preparar(hoja);
                componer(formulario, hoja);
            }
        };
        componer(frmRptImprimirQuelix1);
        hojas(frmRptImprimirQuelix2, paginas.PaginasQuelix2Daz1,
              [&](int hoja) { PrepararQuelix2(base, daz, Proyecto, Linea, hoja); });
        // Runs once, ahead of the loop that prepares the single sheets of the same form.
        PrepararDerivaciones(daz, Linea);
        hojas(frmRptImprimirQuelix3, paginas.PaginasQuelix3Daz1,
              [&](int hoja) { PrepararQuelix3(daz, Linea, hoja); });
        // One object serves all the sheets: it is built once and then prepares them by number.
        const HojasQuelix4 reparto(daz, Linea, 0);
        hojas(frmRptImprimirQuelix4, paginas.PaginasQuelix4, [&](int hoja) { reparto.Preparar(hoja); });
        hojas(frmRptImprimirQuelix5, paginas.PaginasQuelix5,
              [&](int hoja) { PrepararQuelix5(base, daz, Proyecto, Linea, hoja); });
        componer(frmRptImprimirQuelix6);
        componer(frmRptImprimirCertiDAZ1);
        const EsquemaDAZ esquema(daz, Linea);
        // Not done through hojas, because the form itself depends on the sheet and the request
        // also carries the total.
        for (int hoja = 1; hoja <= paginas.PaginasEsquemaDaz1; ++hoja) {
            esquema.Preparar(hoja);
            componer(FormularioDeEsquemaDAZ(hoja), hoja, paginas.PaginasEsquemaDaz1);
        }
        PrepararMemoriaDAZ(daz, Linea);
        componer(frmRptImprimirMemoriaDaz);
        return informes;
    }

private:
    // Declared first, since the initialiser of carpeta_ uses it.
    Entorno& entorno_;
    Edicion edicion_;
    TrabajoImpresion trabajo_;
    const QString carpeta_ = entorno_.Aplicacion.Ruta("Temp");
};

/// Dwellings of a few powers, each with a derivation of its own drop.
void Construir(BaseDatos& daz) {
    Transaccion transaccion(daz);
    Edificio edificio(daz, Linea);
    // One dwelling in four gets 9.2, so 320 of the 1280, and the rest 5.75. CParcial climbs from
    // 0.20 at i = 0 to 1.09 at i = 89, then starts over at 0.20.
    for (int i = 0; i < Viviendas; ++i)
        edificio.Anadir(Edificio::Vivienda,
                        {{"Kw", i % 4 ? 5.75 : 9.2}, {"CParcial", (20 + i % 90) / 100.0}});
    transaccion.Confirmar();
}

} // namespace

MEDICION(Edificio) {
    ModeloProyecto proyecto = ProyectoMayor();
    // Ties the project to the line that Construir fills and that JuegoDelEdificio asks for.
    proyecto.Cabecera.ProyectoDaz = Linea;
    GuardarProyecto(banco.base, Proyecto, proyecto);
    Construir(banco.daz);

    JuegoDelEdificio juego(banco.entorno);
    // An untimed run that gives the page count for the label and the limit: 100 pages would allow
    // 3000 ms.
    const int paginas = juego.Producir();
    const std::vector<Informe> informes = juego.Componer();
    // Paints pages that are already composed, so the ratio shows what everything before the
    // painting adds.
    const auto pintar = [&] { std::ranges::for_each(informes, &Informe::ComoPdf); };
    banco.Comparar(
        QString("building of %1 dwellings, %2 pages").arg(Viviendas).arg(paginas), [&] { juego.Producir(); },
        pintar, {.Veces = 2.5, .Ms = MsPorPagina * paginas}, 3);
}

} // namespace ostrane
