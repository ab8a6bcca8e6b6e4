/*
 * Checks the printed wiring diagrams of the main panel and its sub-panels by reading the text of
 * the finished PDFs. A test changes the model in memory, Preparar stores it and lays the diagrams
 * out, and a form then draws them from the database. Cuadro prepares by itself, but the sub-panel
 * readers do not, so they need an earlier Cuadro or Preparar, and a later change to the model
 * stays unseen until one of them runs again. Page references between panels depend on the page
 * counts kept in `trabajo`.
 */
#include "reports/Formularios.h"
#include "reports/TablasEsquema.h"
#include "supplyline_docs/Paginas.h"

#include "model/Almacen.h"
#include "support/PdfLeido.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Every model is stored under this number, the example projects too once they are loaded, so each
// one replaces the model before it.
constexpr qint16 Proyecto = 15;

auto Dice(const QString& texto) {
    return HasSubstr(texto.toStdString());
}

class EsquemasTest : public Prueba {
protected:
    EsquemasTest() : Prueba(Datos::Ejemplo) {}

    /// Stores the model and lays its diagrams out as the set counts them.
    void Preparar() {
        // Storing comes first, because measuring and preparing are given only the project number
        // and the database, not the model.
        GuardarProyecto(base, Proyecto, modelo);
        // The counts stay in `trabajo`, where Leer takes its number of pages and the forms find
        // the pages of the other panels.
        trabajo.Esquemas = MedirEsquemas(entorno, trabajo, Proyecto, SubcuadrosIgaImpresos(base, Proyecto),
                                         SubcuadrosImpresos(base, Proyecto));
        for (const auto preparar : {PrepararEsquema, PrepararEsquemaSubcuadro, PrepararEsquemaSubcuadroIga})
            preparar(base, Proyecto);
    }

    // Prints one diagram into Temp and opens the file. `terminacion` is the end of the file name
    // that the form gives its output, so it must match the form and the sub-panel; a wrong one
    // would open another diagram or none.
    PdfLeido Leer(const FormularioInforme& formulario, const QString& terminacion, int subcuadro = 0,
                  bool directo = false) {
        const Peticion peticion{.Proyecto = Proyecto, .Subcuadro = subcuadro, .Directo = directo};
        // The pages that the set counts for it.
        const bool cuadro = &formulario == &frmRptImprimirElec2 || &formulario == &frmRptImprimirElec2DifOpc;
        const HojasDeEsquemas& hojas = trabajo.Esquemas;
        const int paginas = cuadro ? hojas.Cuadro
                            : &formulario == &frmRptImprimirElec2Subcuadro
                                ? hojas.PaginasDe(hojas.Diferencial, subcuadro)
                                : hojas.PaginasDe(hojas.Iga, subcuadro);
        formulario.ImprimirReport(entorno, trabajo, peticion, 1, Ruta("Temp"), paginas);
        return PdfLeido(Ruta("Temp/15_4_Elec2" + terminacion + ".pdf"));
    }

    // Stores and prepares the model, then prints the main panel. A differential at the head,
    // marked by a non-empty IntensidadDifOpcional, has a form of its own, so the choice follows
    // the model as it is now.
    PdfLeido Cuadro() {
        Preparar();
        return Leer(modelo.Cabecera.IntensidadDifOpcional.isEmpty() ? frmRptImprimirElec2
                                                                    : frmRptImprimirElec2DifOpc,
                    "");
    }

    // `s` counts from 0 while the file name counts from 1. DirectoReceptor is read from the model
    // in memory, which must therefore agree with what was last stored.
    PdfLeido SubcuadroIga(int s) {
        return Leer(frmRptImprimirElec2SubcuadroIga, "_SubcuadroIGA_" + QString::number(s + 1), s,
                    modelo.SubcuadrosIga[s].DirectoReceptor);
    }

    PdfLeido SubcuadroPia(int d) {
        return Leer(frmRptImprimirElec2Subcuadro, "_SubcuadroDif_" + QString::number(d + 1), d);
    }

    // Expects the whole sub-panel on one page. Each line is sought as one run of text, rating to
    // receiver, so a value printed beside the wrong line fails even if it appears elsewhere on the
    // page. Lines without a breaker are passed over.
    static void RevisarSubcuadro(const PdfLeido& pdf, const DatosSubcuadro& subcuadro,
                                 const QString& nombre) {
        pdf.Revisar(nombre);
        EXPECT_EQ(pdf.Paginas(), 1);
        EXPECT_THAT(pdf.Texto(1),
                    AllOf(Dice(nombre), Dice(QString("Disyuntor %1 A").arg(subcuadro.Disjuntor)),
                          Dice(subcuadro.SeccionDisjuntor + " mm² · " + subcuadro.TipoCableDisjuntor)));
        for (const DiferencialSub& diferencial : subcuadro.DiferencialesSub)
            for (const CircuitoSub& c : diferencial.CircuitosSub)
                if (!c.PiaSub.isEmpty()) {
                    EXPECT_THAT(
                        pdf.Texto(1),
                        Dice(QStringList{c.PiaSub, "A", c.SeccionSub, c.TipoCableSub, c.ReceptorSub}.join(
                            ' ')));
                }
    }

    ModeloProyecto modelo = ProyectoMayor();
    // The diagrams start on page 4 of 30, so the third page of the main panel is page 6.
    TrabajoImpresion trabajo{.NumPagina = 4, .NumTotalPaginas = 30};
};

TEST_F(EsquemasTest, EveryLineOfTheLargestMainPanelIsOnThePageOfItsDifferential) {
    // A long receiver and a long cable name on the same line must both be printed in full, with
    // the line's text still in order.
    modelo.Diferenciales[0].Circuitos[1].ReceptorPia = "ALUMBRADO DE EMERGENCIA DE LA ESCALERA Y EL GARAJE";
    modelo.Diferenciales[0].Circuitos[1].TipoConductoPia = "TOXFREE PLUS 331 ZH RZ1-K AS+";
    const PdfLeido pdf = Cuadro();
    pdf.Revisar("cuadro-mayor");
    ASSERT_EQ(pdf.Paginas(), 3);
    for (int d = 0; d < MaxDiferenciales; ++d)
        for (const CircuitoPia& c : modelo.Diferenciales[d].Circuitos) {
            // A line that feeds a sub-panel holds a fixed marker as its receiver; the drawing
            // prints the sub-panel's name instead.
            const QString receptor = c.ReceptorPia == ReceptorSubcuadro
                                         ? QString("Subcuadro del DIF %1").arg(d + 1)
                                         : c.ReceptorPia;
            EXPECT_THAT(
                pdf.Texto(d / 4 + 1),
                Dice(QStringList{c.ValorPia, "A", c.SeccionPia, c.TipoConductoPia, receptor}.join(' ')));
        }
    EXPECT_THAT(pdf.Texto(1),
                AllOf(Dice("ICPM 7,5 A"), Dice("IGA 160 A"), Dice("230 III"), Dice("Continúa en la hoja 2")));
    // The last page names the one it follows, but must not announce a further one.
    EXPECT_THAT(pdf.Texto(3),
                AllOf(Dice("Página 6 de 30"), Dice("Continuación de la hoja 2"), Not(Dice("Continúa"))));
}

TEST_F(EsquemasTest, EveryLineOfTheLargestSubPanelsIsOnItsSheet) {
    Preparar();
    for (int s = 0; s < MaxSubcuadrosIga; ++s)
        RevisarSubcuadro(SubcuadroIga(s), modelo.SubcuadrosIga[s],
                         QString("Subcuadro del IGA n.º %1").arg(s + 1));
    for (int d = 0; d < MaxDiferenciales; ++d)
        RevisarSubcuadro(SubcuadroPia(d), modelo.SubcuadrosPia[d],
                         QString("Subcuadro del DIF %1").arg(d + 1));
}

TEST_F(EsquemasTest, TheExampleProjectsAreDrawnSoundly) {
    for (const Fila& ejemplo : base.Consultar("SELECT IdProyecto FROM CabeceraProyecto")) {
        EstadoEdicion estado;
        ASSERT_TRUE(CargarProyecto(guion, base, qint16(ejemplo.Entero("IdProyecto")), modelo, estado));
        const QString foto = "ejemplo" + ejemplo.Texto("IdProyecto");
        // Cuadro must come before the sub-panels, since it stores and prepares the project just
        // loaded.
        Cuadro().Revisar(foto);
        // A sub-panel whose main breaker is 0 does not exist in the project and is not drawn.
        for (int s = 0; s < MaxSubcuadrosIga; ++s)
            if (modelo.SubcuadrosIga[s].Disjuntor != 0)
                SubcuadroIga(s).Revisar(foto + "-iga" + QString::number(s));
        for (int d = 0; d < MaxDiferenciales; ++d)
            if (modelo.SubcuadrosPia[d].Disjuntor != 0)
                SubcuadroPia(d).Revisar(foto + "-dif" + QString::number(d));
    }
}

TEST_F(EsquemasTest, EachPanelNamesThePagesOfThePanelsThatItFeedsAndOfTheOneThatFeedsIt) {
    const QString nombre =
        "TOMAS DE CORRIENTE DE LA ZONA DE PRODUCCIÓN, CON BASES INDUSTRIALES DE 16 A Y 32 A, "
        "Y DEL ALMACÉN DE PRODUCTO TERMINADO";
    modelo.Diferenciales[0].Circuitos[2].ReceptorPia = nombre;
    modelo.SubcuadrosPia[5].DiferencialesSub[1].CircuitosSub[0].ReceptorSub = nombre;
    // The drawing puts the word Protector before this text, which already begins with it; the
    // check below makes sure that it is not printed twice.
    modelo.Cabecera.DescripcionSpd =
        "Protector combinado de sobretensiones transitorias y permanentes, tipo 1+2, "
        "para redes trifásicas de 400 V";
    // One breaker unlike the rest makes the main panel list its sub-panel breakers in groups,
    // seven of 16 A and one of 25 A.
    modelo.SubcuadrosIga[4].Disjuntor = 25;
    Preparar();
    // As the document set prints them from page 4: four pages of the main panel, whose first keeps room for
    // its continuation under all its head devices and only three differentials, then eight sub-panels of the
    // IGA and twelve of the differentials.
    const auto leer = [&](const FormularioInforme& formulario, int pagina, int subcuadro,
                          const QString& foto) {
        // Each form is composed alone here, so its first page is set by hand. It must be the page
        // that the set would give it, or the references would not fit.
        trabajo.NumPagina = pagina;
        const Peticion peticion{.Proyecto = Proyecto, .Subcuadro = subcuadro};
        EscribirArchivo(Ruta("Temp/a.pdf"), formulario.Componer(entorno, trabajo, peticion).ComoPdf());
        const PdfLeido pdf(Ruta("Temp/a.pdf"));
        pdf.Revisar(foto);
        return QString::fromStdString(pdf.Texto());
    };
    const QString cuadro = leer(frmRptImprimirElec2DifOpc, 4, 0, "cuadro-paginas");
    EXPECT_THAT(
        cuadro.toStdString(),
        AllOf(Dice("Subcuadros del IGA n.º 1, 2, 3, 4, 5, 6, 7 y 8 páginas 8, 9, 10, 11, 12, 13, 14 y 15"),
              Dice("Automáticos, uno por subcuadro: 7 de 16 A y 1 de 25 A"), Dice(nombre),
              Dice("Protector combinado de sobretensiones"), Not(Dice("Protector Protector")),
              Not(Dice("…"))));
    // The sub-panels of the differentials follow the last one of the IGA, on page 15, so DIF 1 is
    // on page 16 and DIF 12 on page 27.
    for (int d = 0; d < MaxDiferenciales; ++d)
        EXPECT_THAT(cuadro.toStdString(),
                    Dice(QString("Subcuadro del DIF %1 · página %2").arg(d + 1).arg(16 + d)));

    for (int s = 0; s < MaxSubcuadrosIga; ++s)
        EXPECT_THAT(leer(frmRptImprimirElec2SubcuadroIga, 8 + s, s, "iga-paginas").toStdString(),
                    AllOf(Dice("Desde el cuadro general · IGA · página 4"),
                          Dice(QString("DIF IGA %1.1").arg(s + 1)), Dice(QString("DIF IGA %1.4").arg(s + 1)),
                          Not(ContainsRegex("DIF [1-4] "))));
    // The way back: each sub-panel names the page where its own differential is drawn, not just
    // the first page of the main panel.
    for (int d = 0; d < MaxDiferenciales; ++d) {
        const QString texto = leer(frmRptImprimirElec2Subcuadro, 16 + d, d, "dif-paginas");
        // With three differentials on page 4 and four on each later page, `d` = 3 to 6 give page
        // 5, 7 to 10 give page 6, and 11 gives page 7.
        const int hoja = d < 3 ? 4 : 5 + (d - 3) / 4;
        EXPECT_THAT(texto.toStdString(),
                    AllOf(Dice(QString("Desde el cuadro general · DIF %1 · página %2").arg(d + 1).arg(hoja)),
                          Dice(QString("DIF %1.1").arg(d + 1)), Not(Dice("…"))));
        // The long name was put only in the sub-panel of index 5, so finding it in another would
        // mean that the lines of two sub-panels were mixed.
        EXPECT_EQ(texto.contains(nombre), d == 5);
    }
}

TEST_F(EsquemasTest, ADifferentialWhoseNamesFillAPageHasAPageOfItsOwn) {
    // Seven lines of 300 characters under every head device, in the main panel and in a sub-panel.
    const QString nombre = QString("TOMAS DE CORRIENTE DE LA NAVE DE PRODUCCIÓN ").repeated(7).left(297);
    for (int i = 0; i < MaxCircuitos; ++i) {
        modelo.Diferenciales[0].Circuitos[i].ReceptorPia = nombre + QString::number(100 + i);
        modelo.SubcuadrosIga[0].DiferencialesSub[0].CircuitosSub[i].ReceptorSub =
            nombre + QString::number(200 + i);
    }
    const PdfLeido cuadro = Cuadro();
    cuadro.Revisar("cuadro-nombres-de-una-hoja");
    // The first page keeps the head devices alone, and the second the first differential alone.
    EXPECT_THAT(cuadro.Texto(1),
                AllOf(Dice("IGA 160 A"), Not(Dice("DIF 1 ")), Dice("Continúa en la hoja 2")));
    EXPECT_THAT(cuadro.Texto(2), AllOf(Dice("DIF 1 "), Not(Dice("DIF 2 "))));
    const PdfLeido subcuadro = SubcuadroIga(0);
    subcuadro.Revisar("subcuadro-nombres-de-una-hoja");
    // The sub-panel must run on to further pages too; the loop below shows that no name is lost or
    // shortened on the way.
    EXPECT_GE(subcuadro.Paginas(), 2);
    for (int i = 0; i < MaxCircuitos; ++i) {
        EXPECT_THAT(cuadro.Texto(), Dice(nombre + QString::number(100 + i)));
        EXPECT_THAT(subcuadro.Texto(), Dice(nombre + QString::number(200 + i)));
    }
}

TEST_F(EsquemasTest, ASubPanelThatNoDrawnLineFeedsNamesNoLineAsItsOrigin) {
    // As earlier versions stored them: the line of DIF 2 has another receiver, and that of DIF 3 no breaker.
    DiferencialCuadro& segundo = modelo.Diferenciales[1];
    // PiaSubcuadro is the index of the line that feeds the sub-panel. The sub-panel itself stays
    // in the model, so it is still printed, but no line of the main panel leads to it.
    segundo.Circuitos[segundo.PiaSubcuadro].ReceptorPia = "ALUMBRADO";
    DiferencialCuadro& tercero = modelo.Diferenciales[2];
    tercero.Circuitos[tercero.PiaSubcuadro].ValorPia = "";
    Preparar();
    const auto leer = [&](const FormularioInforme& formulario, int pagina, int subcuadro) {
        trabajo.NumPagina = pagina;
        const Peticion peticion{.Proyecto = Proyecto, .Subcuadro = subcuadro};
        EscribirArchivo(Ruta("Temp/a.pdf"), formulario.Componer(entorno, trabajo, peticion).ComoPdf());
        const PdfLeido pdf(Ruta("Temp/a.pdf"));
        pdf.Revisar(QString("dif-sin-linea-%1").arg(subcuadro + 1));
        return pdf.Texto();
    };
    // The main panel takes pages 4 to 6 and the eight sub-panels of the IGA 7 to 14, which puts
    // that of DIF 1 on page 15.
    EXPECT_THAT(leer(frmRptImprimirElec2DifOpc, 4, 0),
                AllOf(Dice("Subcuadro del DIF 1 · página 15"), Not(Dice("Subcuadro del DIF 2")),
                      Not(Dice("Subcuadro del DIF 3"))));
    EXPECT_THAT(leer(frmRptImprimirElec2Subcuadro, 15, 0),
                Dice("Desde el cuadro general · DIF 1 · página 4"));
    // The origin is still the main panel, but without the dot after which a differential and a
    // page would follow.
    for (const int d : {1, 2})
        EXPECT_THAT(leer(frmRptImprimirElec2Subcuadro, 15 + d, d),
                    AllOf(Dice("Subcuadro del DIF " + QString::number(d + 1)),
                          Dice("Desde el cuadro general"), Not(Dice("Desde el cuadro general ·"))));
}

TEST_F(EsquemasTest, TakesAPageForEveryFourDifferentialsInUseAndOneAtLeast) {
    // Starts from an almost empty project, which must still give one page that says there are no
    // circuits.
    modelo = {.Cabecera = {.ResistenciaTierra = "0"}};
    const PdfLeido vacio = Cuadro();
    vacio.Revisar("cuadro-vacio");
    EXPECT_EQ(vacio.Paginas(), 1);
    EXPECT_THAT(vacio.Texto(), AllOf(Dice("Sin circuitos"), Not(Dice("ICPM")), Not(Dice("permanentes"))));
    SubcuadroIga(3).Revisar("subcuadro-vacio");

    // Only the last line of each has a breaker, which is enough to put its differential in use.
    // Four in use fit on one page although their numbers run up to 12, so pages are filled by use
    // and not by number.
    for (const int d : {1, 4, 7, 11})
        modelo.Diferenciales[d].Circuitos[6].ValorPia = "16";
    modelo.Diferenciales[4].DifSinDiferencial = true;
    EXPECT_EQ(Cuadro().Paginas(), 1);
    EXPECT_THAT(Cuadro().Texto(), Dice("DIF 5 Sin diferencial"));
    // The blank puts a fifth differential in use. DIF 2, 3, 5 and 8 fill the first page and DIF 12
    // moves to the second.
    modelo.Diferenciales[2].Circuitos[0].ValorPia = " "; // the page count does not trim either
    EXPECT_THAT(Cuadro().Texto(2), Dice("DIF 12"));
}

TEST_F(EsquemasTest, EachCombinationOfDevicesHasItsTemplate) {
    struct Caso {
        bool Cabecera, Subcuadro, Previo;
        QString Plantilla;
        std::string Orden; ///< of the devices on the bar
    };
    // Copied before the model is emptied, so that the cases can put a real sub-panel back.
    const DatosSubcuadro subcuadro = modelo.SubcuadrosIga[0];
    modelo.SubcuadrosIga = {};
    modelo.SubcuadrosPia = {};
    modelo.Diferenciales = {};
    // Previo only matters when there are both a head differential and a sub-panel: it puts the
    // differential before the sub-panel on the bar. The other cases leave it true and must not be
    // affected by it.
    for (const Caso& caso : std::initializer_list<Caso>{
             {false, false, true, "", ""},
             {false, true, true, "Sub", "Subcuadro del IGA n.º 8"},
             {true, false, true, "DifCab", "cabecera 125 A / 500 mA"},
             {true, true, false, "DifCabSub", "Subcuadro del IGA.*cabecera"},
             {true, true, true, "DifCabPrevSub", "cabecera.*Subcuadro del IGA"},
         })
        for (const qint16 spd : {0, 2}) {
            // The ending is T with a transient protector, here type 2, and P without one.
            const QString plantilla = Ruta("rpt/rptElec2" + caso.Plantilla + (spd ? "T" : "P") + ".rpt");
            SCOPED_TRACE(plantilla.toStdString());
            modelo.Cabecera.IntensidadDifOpcional = caso.Cabecera ? "125" : "";
            modelo.Cabecera.PrevioSubDifOpcional = caso.Previo;
            modelo.Cabecera.TipoSPD = spd;
            modelo.Cabecera.DescripcionSpd = spd ? "Tipo 2" : "Permanente";
            // Index 7 is printed as n.º 8. Setting it in each pass also clears what the pass
            // before left there.
            modelo.SubcuadrosIga[7] = caso.Subcuadro ? subcuadro : DatosSubcuadro();

            const std::string texto = Cuadro().Texto();
            EXPECT_THAT(texto, ContainsRegex("permanentes.*" + caso.Orden));
            EXPECT_EQ(testing::Value(texto, Dice("transitorias Protector Tipo 2")), spd != 0);
            EXPECT_EQ(testing::Value(texto, Dice("cabecera")), caso.Cabecera);
            EXPECT_EQ(testing::Value(texto, Dice("Subcuadro")), caso.Subcuadro);

            // Printing must fail once this template is gone, which proves that the drawing above
            // came from it and not from another. Each pass names a different template, so a
            // deleted one is not needed again.
            BorrarArchivo(plantilla);
            const auto& formulario = caso.Cabecera ? frmRptImprimirElec2DifOpc : frmRptImprimirElec2;
            EXPECT_THROW(formulario.ImprimirReport(entorno, trabajo, {Proyecto}, 1, Ruta("Temp")), Error);
        }
}

TEST_F(EsquemasTest, AnOldProjectWithAPermanentProtectorIsNotDrawnWithATransientOne) {
    Preparar();
    // This must come after Preparar, which would store the model over it. For the same reason Leer
    // is called directly, as Cuadro would prepare again.
    base.Ejecutar("UPDATE CabeceraProyecto SET TipoSPD = NULL, campo1 = 'Permanente'");
    EXPECT_THAT(Leer(frmRptImprimirElec2, "").Texto(), AllOf(Dice("permanentes"), Not(Dice("transitorias"))));
}

TEST_F(EsquemasTest, ADirectSubPanelShowsItsOneReceiver) {
    DatosSubcuadro& subcuadro = modelo.SubcuadrosIga[7];
    // Set before Preparar so that the stored project has it too. Only the first line of the first
    // differential is then drawn, with no differential, even though the model still holds the
    // other lines.
    subcuadro.DirectoReceptor = true;
    Preparar();
    const PdfLeido pdf = SubcuadroIga(7);
    pdf.Revisar("subcuadro-directo");
    const auto& lineas = subcuadro.DiferencialesSub[0].CircuitosSub;
    EXPECT_THAT(pdf.Texto(),
                AllOf(Dice(lineas[0].ReceptorSub), Not(Dice(lineas[1].ReceptorSub)), Not(Dice("DIF"))));
}

} // namespace
} // namespace ostrane
