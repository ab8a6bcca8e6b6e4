/*
 * Prints the real templates with full, blank, oversized and altered data, and reads the text back
 * from the PDF. The fixture adds one large project to the example data, and most tests change a
 * few columns and look for the effect on paper. Leer gives the document as read; Revisar also
 * checks its look, its number of pages and its page caption. Phrases are matched against the
 * extracted text, so they depend on the order in which the template places things.
 */
#include "reports/Formularios.h"

#include "support/PdfLeido.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr qint16 Mayor = 27;

// The loops below run over this list, so a form added here is tested with example, blank and very
// long data and for supply lines. The other copies of the certificate are left to the test of
// captions.
const std::array DeUnProyecto = {&frmRptImprimirSoli1, &frmRptImprimirSoli2,  &frmRptImprimirSoli3,
                                 &frmRptImprimirDR,    &frmRptImprimirCerti1, &frmRptImprimirMante,
                                 &frmRptImprimirElec1, &frmRptImprimirMemoria};

class PlantillasTest : public Prueba {
protected:
    PlantillasTest() : Prueba(Datos::Ejemplo) { GuardarProyecto(base, Mayor, ProyectoMayor()); }

    PdfLeido Leer(const FormularioInforme& formulario, const Peticion& peticion = {.Proyecto = Mayor}) {
        // Composed in memory and then written, always to the same file, so each call replaces the
        // document of the one before.
        EscribirArchivo(Ruta("Temp/a.pdf"), formulario.Componer(entorno, trabajo, peticion).ComoPdf());
        return PdfLeido(Ruta("Temp/a.pdf"));
    }

    /// Checks the look and the paging of a document, and gives its text.
    std::string Revisar(const FormularioInforme& formulario, const Peticion& peticion, const QString& caso) {
        const PdfLeido pdf = Leer(formulario, peticion);
        // Template and case together make the name, as in rptCertificado1-vacio50, which keeps the
        // documents of different cases apart.
        pdf.Revisar(formulario.Plantilla + '-' + caso);
        // Only the Memoria may run over several pages; for the others a second page means that
        // something did not fit.
        EXPECT_TRUE(pdf.Paginas() == 1 || &formulario == &frmRptImprimirMemoria)
            << qPrintable(formulario.Nombre);
        EXPECT_THAT(pdf.Texto(1), HasSubstr("Página 5 de 23"));
        return pdf.Texto();
    }

    void Cambiar(const QString& tabla, const Registro& cambios) {
        base.Actualizar(tabla, cambios, {{"IdProyecto", Mayor}});
    }

    TrabajoImpresion trabajo{.NumPagina = 5, .NumTotalPaginas = 23};
};

TEST_F(PlantillasTest, EveryDocumentOfTheExampleProjectsIsSoundAndWhole) {
    const Filas proyectos =
        base.Consultar("SELECT * FROM CabeceraProyecto JOIN CabeceraProyecto2 USING (IdProyecto)");
    // Without this, an empty result would skip the loop and the test would pass having printed
    // nothing.
    ASSERT_GT(proyectos.size(), 1);
    for (const Fila& proyecto : proyectos)
        for (const FormularioInforme* formulario : DeUnProyecto)
            EXPECT_THAT(Revisar(*formulario, {proyecto.Entero("IdProyecto"), proyecto.Entero("ProyectoDaz")},
                                proyecto.Texto("IdProyecto")),
                        AllOf(HasSubstr(proyecto.Texto("NombreCliente").toStdString()),
                              HasSubstr(proyecto.Texto("FechaProyecto").toStdString()), Not(HasSubstr("…"))));
}

TEST_F(PlantillasTest, AnEmptyOrMissingProjectLeavesBlanksWithoutUnitsOrTicks) {
    // Project 50 exists but is blank, and 51 does not exist at all. The resistance "0" must count
    // as not given, without a figure or its Ω.
    GuardarProyecto(base, 50, {.Cabecera = {.ResistenciaTierra = "0"}});
    base.Ejecutar("UPDATE CabeceraProyecto SET TipoTramite = 0, CategoriaMantenimiento = 0");
    // The pattern catches a zero, a tick or a unit standing between blanks, which is what a
    // template leaves when it prints the frame of a value without the value.
    for (const int proyecto : {50, 51})
        for (const FormularioInforme* formulario : DeUnProyecto)
            EXPECT_THAT(Revisar(*formulario, {proyecto}, "vacio" + QString::number(proyecto)),
                        Not(testing::ContainsRegex(" (0|X|kW|V|mA|m|mm²|m²|%|Ω|€) ")));
}

TEST_F(PlantillasTest, TheLongestTextsStayInTheirBoxes) {
    const QString largo = "COMUNIDAD DE PROPIETARIOS MARQUÉS DE VILLAMAYOR 12";
    // The columns come from the schema, so a new TEXT column is covered without touching the test.
    // Names cannot be bound as parameters and are put into the statement; the text itself is
    // bound.
    for (const char* tabla : {"CabeceraProyecto", "CabeceraProyecto2", "DetalleProyecto", "Empresa"})
        for (const QString& columna :
             base.Consultar("SELECT name FROM pragma_table_info(?) WHERE type = 'TEXT'", {tabla})
                 .Textos("name"))
            base.Ejecutar(QString("UPDATE %1 SET %2 = ?").arg(tabla, columna), {largo});
    // These come after the loop, which would overwrite them. The name is double length and must
    // still be printed whole, whereas the remarks only have to stay within their page.
    const QString titular = largo + " Y " + largo;
    Cambiar("CabeceraProyecto",
            {{"NombreCliente", titular}, {"ObservacionesCertificado", (largo + ' ').repeated(200)}});
    // The project needs a supply line number here, otherwise the long cable text added below would
    // not be printed at all.
    Cambiar("CabeceraProyecto2", {{"ProyectoDaz", 1}, {"TextoOtros", (largo + ' ').repeated(5)}});
    daz.Insertar("DadesDAZ", {{"IdDaz", 90}, {"TipusCableTotal", largo}});

    for (const FormularioInforme* formulario : DeUnProyecto)
        EXPECT_THAT(Revisar(*formulario, {Mayor, 1, 90}, "largo"), HasSubstr(titular.toStdString()));
}

TEST_F(PlantillasTest, ThePagesWithoutDataNeedNoDatabase) {
    // With both databases closed, a form that tried to query anything would fail here.
    base.Cerrar();
    daz.Cerrar();
    for (const auto& [formulario, frase] :
         std::initializer_list<std::pair<const FormularioInforme&, const char*>>{
             {frmRptImprimirMante2, "firman por duplicado"},
             {frmRptImprimirCertiEmpresa, "habilitada como instaladora"},
             {InstruccionesInforme[0], "Interruptor diferencial"},
             {InstruccionesInforme[1], "llame al 112"},
             {InstruccionesInforme[2], "Ha saltado un PIA"},
             {InstruccionesInforme[3], "Pulse el botón T"},
         })
        EXPECT_THAT(Revisar(formulario, {}, "fija"), AllOf(HasSubstr(frase), Not(HasSubstr("…"))));
}

TEST_F(PlantillasTest, EachValueStandsUnderItsCaption) {
    // Each phrase joins a caption to its value and often to the next caption, so a value printed
    // in the neighbouring box breaks it. A tick stands before its option: "Nueva X Ampliación
    // Reforma" marks Ampliación, and "Básica X Especialista" marks Especialista.
    for (const auto& [formulario, frases] :
         std::initializer_list<std::pair<const FormularioInforme&, std::vector<const char*>>>{
             {frmRptImprimirCerti1,
              {"Ejemplar para la Administración", "Domicilio Avenida del Vatio, 21, piso 2º, puerta B",
               "Nueva X Ampliación Reforma", "Potencia máx. admisible 110,85 kW",
               "Potencia a instalar 98,5 kW", "4x95+50TT mm² · TOXFREE ZH RZ1-K AS",
               "Caída de tensión 0,46 %", "IGA 160 A ICPM 7,5 A", "Permanentes y transitorias (Tipo 1+2)",
               "protección IP54 Interruptores", "Luz: 31 × 25 A / 30 mA", "X TT TN IT", "prevista 12,5 Ω",
               "Básica X Especialista", "100 % revisada. Véase el \"anexo\"", "X Proyecto Memoria",
               "X ITC-BT-51 Potencia en luminarias 3,25 kW", "Fdo.: Íñigo D'Ors Muñoz"}},
             {frmRptImprimirCerti2, {"Ejemplar para el titular"}},
             {frmRptImprimirCerti3, {"Ejemplar para la empresa instaladora"}},
             {frmRptImprimirCerti4, {"Ejemplar para la empresa distribuidora"}},
             {frmRptImprimirSoli1, {"de la provincia de Zaragoza", "Begoña Pérez NIF 00000003A", "08301"}},
             {frmRptImprimirSoli2,
              {"Aforo 350 personas", "temporal 90 días", "Presupuesto 185.000,75 €", "Nombre Ángela Ruiz",
               "Conservación Ibérica N.º de registro REIC-7002"}},
             {frmRptImprimirSoli3,
              {"X Proyecto Memoria técnica de diseño X Esquema unifilar", "Cálculos; \"anexo\""}},
             {frmRptImprimirDR,
              {"Dirección Camino del Faradio, 41", "el proyecto, el certificado de dirección"}},
             {frmRptImprimirMante, {"mantenedora Nombre o razón social Conservación Ibérica NIF Correo"}},
         }) {
        const std::string texto = Leer(formulario).Texto();
        for (const char* frase : frases)
            EXPECT_THAT(texto, HasSubstr(frase));
    }
}

TEST_F(PlantillasTest, TheRegionAndTheMaintainerFollowTheProject) {
    // The region changes the authority addressed: this project otherwise prints "de la provincia
    // de Zaragoza". A blank maintainer is replaced by the company's own name and tax number.
    Cambiar("CabeceraProyecto", {{"ComunidadAutonoma", "MADRID"}, {"EmpresaMantenimiento", ""}});
    EXPECT_THAT(Leer(frmRptImprimirSoli1).Texto(), HasSubstr("industria de la Comunidad de Madrid"));
    const Fila empresa = *base.Primera("SELECT * FROM Empresa");
    EXPECT_THAT(Leer(frmRptImprimirMante).Texto(),
                HasSubstr((empresa.Texto("Nombre") + " NIF " + empresa.Texto("Nif")).toStdString()));
}

TEST_F(PlantillasTest, TheCompanysTaxNumberIsNotPrintedBesideAnotherCompanysName) {
    // Changing the number alone must not bring it onto the certificate. It appears once the
    // company's Reic is REIC-7001 too, so the match is made by registration and not by the tax
    // number.
    base.Ejecutar("UPDATE Empresa SET Nif = 'B99999999'");
    EXPECT_THAT(Leer(frmRptImprimirCerti1).Texto(), Not(HasSubstr("B99999999")));
    base.Ejecutar("UPDATE Empresa SET Reic = 'REIC-7001'");
    EXPECT_THAT(Leer(frmRptImprimirCerti1).Texto(), HasSubstr("NIF B99999999"));
}

TEST_F(PlantillasTest, TheCircuitTableReadsTheTubeAsTheEditorAsksForIt) {
    // Empty and "0" both mean no tube of that kind, which leaves ConTuboPia as the column that
    // decides the first case.
    base.Ejecutar(
        "UPDATE DetalleProyecto SET EncastadoPia = '', SinEncastarPia = '', ConductoEnterradoPia = '0'");
    // The flag reads the other way round from its name: "SI" prints "Sin tubo", while "NO" with an
    // embedded 20 prints "Tubo, 20 emp.".
    Cambiar("DetalleProyecto", {{"ConTuboPia", "SI"}});
    EXPECT_THAT(Leer(frmRptImprimirMemoria).Texto(1), HasSubstr("Sin tubo"));
    Cambiar("DetalleProyecto", {{"ConTuboPia", "NO"}, {"EncastadoPia", "20"}});
    EXPECT_THAT(Leer(frmRptImprimirMemoria).Texto(1),
                AllOf(HasSubstr("Tubo, 20 emp."), Not(HasSubstr("Sin tubo"))));
}

TEST_F(PlantillasTest, NothingOfASupplyLineShowsUnlessTheProjectHasOne) {
    daz.Insertar("DadesDAZ", {{"IdDaz", 90}, {"SeccioTotal", "4x240+120TT"}});
    const Peticion peticion{.Proyecto = Mayor, .Daz = 90, .Daz2 = 90};
    for (const FormularioInforme* formulario : DeUnProyecto)
        EXPECT_THAT(Leer(*formulario, peticion).Texto(), Not(HasSubstr("4x240")));

    Cambiar("CabeceraProyecto2", {{"ProyectoDaz", 90}});
    // Counted and not just searched for, because each form must show the cable once, with its
    // unit.
    for (const FormularioInforme* formulario : {&frmRptImprimirCerti1, &frmRptImprimirSoli2})
        EXPECT_EQ(QString::fromStdString(Leer(*formulario, peticion).Texto()).count("4x240+120TT mm²"), 1);
}

TEST_F(PlantillasTest, TheCircuitTableListsEveryLineInOrderOverItsPages) {
    const PdfLeido pdf = Leer(frmRptImprimirMemoria);
    ASSERT_EQ(pdf.Paginas(), 4);
    // The document starts at page 5 of the whole job, so its fourth page is number 8.
    EXPECT_THAT(pdf.Texto(4), HasSubstr("Página 8 de 23"));
    const std::string texto = pdf.Texto();
    size_t lugar = 0;
    for (const DiferencialCuadro& diferencial : ProyectoMayor().Diferenciales)
        for (const CircuitoPia& circuito : diferencial.Circuitos) {
            // The search starts from the previous match, so a circuit printed out of order is not
            // found. ASSERT ends the test there, since npos is no place to go on searching from.
            lugar = texto.find(circuito.ReceptorPia.toStdString(), lugar);
            ASSERT_NE(lugar, std::string::npos) << qUtf8Printable(circuito.ReceptorPia);
        }
}

} // namespace
} // namespace ostrane
