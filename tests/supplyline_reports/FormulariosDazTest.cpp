/*
 * Exports report forms through ImprimirReport() and checks the PDFs that come out: name,
 * orientation, layout and text. The fixture holds one job and one request, so the tests vary the
 * form and the files on disk. Exportar() is the path they share, and it looks for the PDF under
 * the name that the test expects.
 */
#include "supplyline_reports/FormulariosDaz.h"

#include "support/PdfLeido.h"
#include "support/Prueba.h"
#include "widgets/Ventana.h"

#include <gmock/gmock.h>

namespace ostrane {
namespace {

class FormulariosDaz : public Prueba {
protected:
    PdfLeido Exportar(const FormularioInforme& formulario, const QString& nombre) {
        EXPECT_NO_THROW(formulario.ImprimirReport(entorno, trabajo, peticion, 1, Ruta("Temp")));
        // The name starts with Proyecto 57 and NumPagina 9, from the fields below.
        return PdfLeido(Ruta("Temp/57_9_" + nombre + ".pdf"));
    }

    TrabajoImpresion trabajo{.NumPagina = 9, .NumTotalPaginas = 20};
    Peticion peticion{.Proyecto = 57, .Daz = 7, .Hoja = 2, .Archivo = "Tag"};
};

TEST_F(FormulariosDaz, EachMakesItsPageEvenWithoutRows) {
    // Form, rest of the file name, landscape or not, and window title. "Tag" is the request's
    // Archivo, which some forms replace with a name of their own; "_2" is its Hoja.
    const std::tuple<const FormularioInforme&, const char*, bool, const char*> casos[] = {
        {frmRptImprimirQuelix1, "Tag", false, "Imprimir Quelix 1/6"},
        {frmRptImprimirQuelix2, "Tag_2", false, "Imprimir Quelix 2/6"},
        {frmRptImprimirQuelix3, "Tag_2", false, "Imprimir Quelix 3/6"},
        {frmRptImprimirQuelix4, "Tag_2", true, "Imprimir Quelix 4/6 - 2"},
        {frmRptImprimirQuelix5, "Quelix5_2", false, "Imprimir Quelix 5/6 - 2"},
        {frmRptImprimirQuelix6, "Quelix6", false, "Imprimir Quelix 6/6"},
        {frmRptImprimirEsquemaDaz3, "Tag", true, "Imprimir Esquema Unifilar DEZ"},
        {frmRptImprimirMemoriaDaz, "Tag", true, "Imprimir Memoria DEZ"},
        {frmRptImprimirCertiDAZ4, "CertificadoDAZ4", false, "Imprimir Certificado DEZ"}};
    for (const auto& [formulario, archivo, apaisado, titulo] : casos) {
        const PdfLeido pdf = Exportar(formulario, archivo);
        EXPECT_EQ(pdf.Apaisada(), apaisado) << titulo;
        pdf.Revisar(formulario.Plantilla + "-sin-filas");
        EXPECT_EQ(formulario.Cargar_Report(entorno, trabajo, peticion)->windowTitle(), titulo);
    }
}

TEST_F(FormulariosDaz, PrefersATemplateOfOursBesideTheDatabaseToTheShippedOne) {
    entorno.Conexiones.RutaBDDaz = "Obras\\DAZ.MDB";
    CrearCarpeta(Ruta("Obras"));
    CrearCarpeta(Ruta("Obras/RPT"));
    EscribirArchivo(Ruta("Obras/RPT/rptMemoria.rpt"),
                    "export default i => { i.lienzo.texto('Propia', 20, 20, 50, 9); };");
    // The length is given because a plain string would end at the first zero byte: 4 + 2 + 6 = 12.
    EscribirArchivo(Ruta("Obras/RPT/rptEsquema.rpt"), QByteArray("\xD0\xCF\x11\xE0\0\0export", 12));

    EXPECT_EQ(Exportar(frmRptImprimirMemoriaDaz, "Tag").Texto(1), "Propia");
    // A binary file of the template's name must not displace the usual drawing.
    for (const FormularioInforme* formulario : {&frmRptImprimirEsquemaDaz, &frmRptImprimirEsquemaDaz2})
        EXPECT_THAT(Exportar(*formulario, "Tag").Texto(1), testing::HasSubstr("Esquema unifilar"));
}

} // namespace
} // namespace ostrane
