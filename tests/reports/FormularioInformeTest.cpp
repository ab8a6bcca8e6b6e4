/*
 * Tests the path from a form description to its PDF or its preview. ImprimirReport runs the form's
 * queries, hands the rows and parameters to the template script and writes one file; Cargar_Report
 * shows the same document in a window and writes none. Failures arrive as Error with a text that
 * names the cause, and the folder is then checked for remains.
 */
#include "reports/Formularios.h"

#include "support/Mando.h"
#include "support/PdfLeido.h"
#include "support/Prueba.h"
#include "widgets/Ventana.h"

#include <gmock/gmock.h>

#include <span>

namespace ostrane {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class FormularioInformeTest : public Prueba {
protected:
    FormularioInformeTest() {
        base.Insertar("CabeceraProyecto", {{"IdProyecto", 12}, {"NombreCliente", "Panadería Muñoz"}});
    }

    /// Why the file was not written, or "" when it was.
    std::string Exportar(const FormularioInforme& formulario, const Peticion& peticion = {.Proyecto = 12}) {
        try {
            // The folder goes in with blanks around it and a backslash at the end, so each export
            // made through here also depends on the trimming.
            formulario.ImprimirReport(entorno, trabajo, peticion, 0, "  " + Ruta("Temp") + "\\ ");
            return "";
        } catch (const Error& fallo) {
            return fallo.what();
        }
    }
    QStringList Escritos() const { return ListarArchivos(Ruta("Temp"), "*"); }

    TrabajoImpresion trabajo{.NumPagina = 3, .NumTotalPaginas = 23};
};

TEST_F(FormularioInformeTest, NamesTheFileAfterProjectAndPageInTheTrimmedFolder) {
    ASSERT_EQ(Exportar(frmRptImprimirCerti2), "");
    // Project 12 and page 3 come first, followed by the form's own ending.
    EXPECT_EQ(Escritos(), QStringList{Ruta("Temp/12_3_Certificado2.pdf")});
    const PdfLeido pdf(Escritos().front());
    EXPECT_THAT(pdf.Texto(1), AllOf(HasSubstr("Panadería Muñoz"), HasSubstr("Página 3 de 23")));
}

TEST_F(FormularioInformeTest, AFormMayHaveItsTemplateBesideTheSupplyLinesAndParametersOfItsOwn) {
    // Written under TarvelC and not in the common rpt folder: JuntoADaz below is what sends the
    // form there.
    EscribirArchivo(Ruta("TarvelC/rpt/rptPropia.rpt"), R"(
        import { Hoja, cifra } from "kit";
        export default informe => new Hoja(informe, {
            titulo: cifra(informe.parametros.Suma, "kW"), subtitulo: informe.fila(1).Lineas });)");
    // The two question marks take their values from the request in the order listed, so Daz 4 and
    // Daz2 5 give "4 y 5". The same request fills the braces of the ending, which makes
    // 12_3_Quelix21_10.pdf.
    const FormularioInforme propio{.Plantilla = "rptPropia",
                                   .Terminacion = "_{Archivo}_{Hoja}.pdf",
                                   .Fuentes = {{&ConexionesDatos::ConexionDaz,
                                                "SELECT ? || ' y ' || ? AS Lineas",
                                                {&Peticion::Daz, &Peticion::Daz2}}},
                                   .Orientacion = QPageLayout::Landscape,
                                   .Carpeta = FormularioInforme::Lugar::JuntoADaz,
                                   .Parametros = [](Entorno&, const Peticion&) {
                                       return QVariantMap{{"Suma", 7.5}};
                                   }};

    ASSERT_EQ(Exportar(propio, {.Proyecto = 12, .Daz = 4, .Daz2 = 5, .Hoja = 10, .Archivo = "Quelix21"}), "");
    const PdfLeido pdf(Ruta("Temp/12_3_Quelix21_10.pdf"));
    EXPECT_TRUE(pdf.Apaisada());
    EXPECT_EQ(pdf.Texto(1), "7,5 kW 4 y 5 Página 3 de 23");
}

TEST_F(FormularioInformeTest, AFailureNamesItsCauseAndLeavesNoFileNotEvenAnEarlierOne) {
    // Leaves a good file first. The next export has the same name and fails, and by the end of
    // these failures the folder must be empty.
    ASSERT_EQ(Exportar(frmRptImprimirCerti1), "");
    BorrarArchivo(Ruta("rpt/rptCertificado1.rpt"));
    EXPECT_THAT(Exportar(frmRptImprimirCerti1),
                AllOf(HasSubstr("No se encuentra la plantilla"), HasSubstr("rpt/rptCertificado1.rpt")));
    // The faulty call stands on the second line of the script, and the message has to give that
    // line.
    EscribirArchivo(Ruta("rpt/rptCertificado2.rpt"), "export default informe => {\n    informe.nada();\n};");
    EXPECT_THAT(Exportar(frmRptImprimirCerti2),
                EndsWith("rptCertificado2.rpt tiene un error en la línea 2: «nada» no es una función"));
    // The sheet is there from the start, so a single nuevaPagina already makes two pages where one
    // is allowed.
    EscribirArchivo(Ruta("rpt/rptCertificado3.rpt"),
                    "export default informe => informe.lienzo.nuevaPagina();");
    EXPECT_EQ(Exportar(frmRptImprimirCerti3),
              "La plantilla rptCertificado3.rpt ha salido con 2 páginas en lugar de 1");
    EXPECT_THROW(frmRptImprimirCerti4.ImprimirReport(entorno, trabajo, {}, 1, Ruta("Ninguna")), Error);
    EXPECT_THAT(Escritos(), IsEmpty());

    EXPECT_EQ(Exportar(frmRptImprimirCerti4), "");
    // This form reads from the daz connection as well, so closing it makes the second export fail
    // and the file just written must disappear.
    daz.Cerrar();
    EXPECT_NE(Exportar(frmRptImprimirCerti4), "");
    EXPECT_THAT(Escritos(), IsEmpty());
}

TEST_F(FormularioInformeTest, ThePreviewOfSomeFormsShowsItsFailure) {
    for (const QString& plantilla : ListarArchivos(Ruta("rpt"), "*.rpt"))
        BorrarArchivo(plantilla);
    // With no templates left, this form throws from Cargar_Report, while the certificate still
    // returns a window with its viewer visible. Callers have to be ready for both.
    EXPECT_THROW(frmRptImprimirSoli1.Cargar_Report(entorno, trabajo, {}), Error);
    EXPECT_TRUE(Mando(*frmRptImprimirCerti1.Cargar_Report(entorno, trabajo, {})).Visible("CRViewer1"));
}

TEST_F(FormularioInformeTest, ThePreviewShowsTheDocumentAndWritesNothing) {
    const auto ventana = frmRptImprimirCerti1.Cargar_Report(entorno, trabajo, {.Proyecto = 12});
    const Mando vista(*ventana);
    EXPECT_EQ(vista->objectName(), "frmRptImprimirCerti1");
    EXPECT_EQ(vista->windowTitle(), "Imprimir Certificado");
    EXPECT_EQ(vista.Control("CRViewer1").size(), vista->size());

    // RGB32 takes four bytes per pixel, so rows have no padding and the image can be read as one
    // run of width × height values. Its top byte is 0xff, as in qRgb, which lets the colours be
    // compared directly.
    const QImage imagen = vista->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::span pixeles(reinterpret_cast<const QRgb*>(imagen.bits()), imagen.width() * imagen.height());
    EXPECT_GT(std::ranges::count(pixeles, qRgb(0xe4, 0xec, 0xf5)), 10'000) << "the bands of the page";
    EXPECT_THAT(Escritos(), IsEmpty());
    EXPECT_TRUE(vista->close());
}

} // namespace
} // namespace ostrane
