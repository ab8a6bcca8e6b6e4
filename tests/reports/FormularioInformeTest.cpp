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
using testing::HasSubstr;
using testing::IsEmpty;

class FormularioInformeTest : public Prueba {
protected:
    FormularioInformeTest() {
        base.Insertar("CabeceraProyecto", {{"IdProyecto", 12}, {"NombreCliente", "Panadería Muñoz"}});
    }

    bool Exportar(const FormularioInforme& formulario, const Peticion& peticion = {.Proyecto = 12}) {
        return formulario.ImprimirReport(entorno, trabajo, peticion, 0, "  " + Ruta("Temp") + "\\ ");
    }
    QStringList Escritos() const { return ListarArchivos(Ruta("Temp"), "*"); }

    TrabajoImpresion trabajo{.NumPagina = 3, .NumTotalPaginas = 23};
};

TEST_F(FormularioInformeTest, NamesTheFileAfterProjectAndPageInTheTrimmedFolder) {
    ASSERT_TRUE(Exportar(frmRptImprimirCerti2));
    EXPECT_EQ(Escritos(), QStringList{Ruta("Temp/12_3_Certificado2.pdf")});
    const PdfLeido pdf(Escritos().front());
    EXPECT_THAT(pdf.Texto(1), AllOf(HasSubstr("Panadería Muñoz"), HasSubstr("Página 3 de 23")));
}

TEST_F(FormularioInformeTest, AFormMayHaveItsTemplateBesideTheSupplyLinesAndParametersOfItsOwn) {
    EscribirArchivo(Ruta("TarvelC/rpt/rptPropia.rpt"), R"(
        import { Hoja, cifra } from "kit";
        export default informe => new Hoja(informe, {
            titulo: cifra(informe.parametros.Suma, "kW"), subtitulo: informe.fila(1).Lineas });)");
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

    ASSERT_TRUE(Exportar(propio, {.Proyecto = 12, .Daz = 4, .Daz2 = 5, .Hoja = 10, .Archivo = "Quelix21"}));
    const PdfLeido pdf(Ruta("Temp/12_3_Quelix21_10.pdf"));
    EXPECT_TRUE(pdf.Apaisada());
    EXPECT_EQ(pdf.Texto(1), "7,5 kW 4 y 5 Página 3 de 23");
}

TEST_F(FormularioInformeTest, AFailureIsSilentAndLeavesNoFileNotEvenAnEarlierOne) {
    ASSERT_TRUE(Exportar(frmRptImprimirCerti1));
    BorrarArchivo(Ruta("rpt/rptCertificado1.rpt"));
    EXPECT_FALSE(Exportar(frmRptImprimirCerti1));
    EscribirArchivo(Ruta("rpt/rptCertificado2.rpt"), "export default informe => informe.nada();");
    EXPECT_FALSE(Exportar(frmRptImprimirCerti2));
    EXPECT_FALSE(frmRptImprimirCerti3.ImprimirReport(entorno, trabajo, {}, 1, Ruta("Ninguna")));
    EXPECT_THAT(Escritos(), IsEmpty());

    EXPECT_TRUE(Exportar(frmRptImprimirCerti3));
    daz.Cerrar();
    EXPECT_FALSE(Exportar(frmRptImprimirCerti3));
    EXPECT_THAT(Escritos(), IsEmpty());
}

TEST_F(FormularioInformeTest, SomeFormsHandTheirFailureToTheCaller) {
    for (const QString& plantilla : ListarArchivos(Ruta("rpt"), "*.rpt"))
        BorrarArchivo(plantilla);
    EXPECT_THROW(Exportar(frmRptImprimirCertiEmpresa), Error);
    EXPECT_FALSE(Exportar(frmRptImprimirSoli1));
    EXPECT_THROW(frmRptImprimirSoli1.Cargar_Report(entorno, trabajo, {}), Error);
    EXPECT_TRUE(Mando(*frmRptImprimirCerti1.Cargar_Report(entorno, trabajo, {})).Visible("CRViewer1"));
}

TEST_F(FormularioInformeTest, ThePreviewShowsTheDocumentAndWritesNothing) {
    const auto ventana = frmRptImprimirCerti1.Cargar_Report(entorno, trabajo, {.Proyecto = 12});
    const Mando vista(*ventana);
    EXPECT_EQ(vista->objectName(), "frmRptImprimirCerti1");
    EXPECT_EQ(vista->windowTitle(), "Imprimir Certificado");
    EXPECT_EQ(vista.Control("CRViewer1").size(), vista->size());

    const QImage imagen = vista->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::span pixeles(reinterpret_cast<const QRgb*>(imagen.bits()), imagen.width() * imagen.height());
    EXPECT_GT(std::ranges::count(pixeles, qRgb(0xe4, 0xec, 0xf5)), 10'000) << "the bands of the page";
    EXPECT_THAT(Escritos(), IsEmpty());
    EXPECT_TRUE(vista->close());
}

} // namespace
} // namespace ostrane
