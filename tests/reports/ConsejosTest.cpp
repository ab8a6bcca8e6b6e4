/*
 * Checks that the four instruction pages become a single PDF in Temp, which is passed to the
 * viewer and remembered as the last document. A failure on one page must leave neither a file nor
 * a remembered path.
 */
#include "reports/Consejos.h"
#include "reports/Formularios.h"

#include "support/PdfLeido.h"
#include "support/Prueba.h"

#include <QDir>

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using testing::HasSubstr;

class ConsejosTest : public Prueba {
protected:
    ConsejosTest() { SimularPrograma("rpt/pdf.exe"); }

    // Leftovers of an earlier job. The result must still count from page 1 of 4 and hold nothing
    // from this list.
    TrabajoImpresion trabajo{.NumPagina = 9, .ListaPdf = {"de otra vez.pdf"}};
};

TEST_F(ConsejosTest, OpensTheFourPagesAsOneFileAndTouchesNoPageOfAnotherCopy) {
    // The first page of another copy of the program that is making them right now, in Temp.
    const TrabajoImpresion otra{.NumPagina = 1};
    // Asks the form itself for the path, so the file has the very name that a page 1 made in Temp
    // would take.
    const QString suya = InstruccionesInforme.front().RutaPdf(otra, {}, Ruta("Temp"));
    EscribirArchivo(suya, "x");
    MostrarConsejos(entorno, trabajo);

    const QStringList documento = {Ruta("Temp/Instrucciones.pdf")};
    EXPECT_EQ(ArgumentosDe("rpt/pdf.exe"), documento);
    EXPECT_EQ(ListarArchivos(Ruta("Temp"), "*"), QStringList({suya, documento.front()}));
    // Hidden folders are listed too, so a working folder left behind would be noticed.
    EXPECT_EQ(QDir(Ruta("Temp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    EXPECT_EQ(entorno.Aplicacion.RutaUltimoDocumento, documento.front());
    const PdfLeido pdf(documento.front());
    ASSERT_EQ(pdf.Paginas(), 4);
    for (int pagina = 1; pagina <= 4; ++pagina)
        EXPECT_THAT(pdf.Texto(pagina),
                    HasSubstr(QString("Instrucciones %1/4 Página %1 de 4").arg(pagina).toStdString()));
}

TEST_F(ConsejosTest, SaysSoWhenAPageIsMissingAndMakesTheFolderTempWhenItIsMissing) {
    QDir(Ruta("Temp")).removeRecursively();
    MostrarConsejos(entorno, trabajo);
    EXPECT_EQ(ArgumentosDe("rpt/pdf.exe"), QStringList{Ruta("Temp/Instrucciones.pdf")});

    BorrarArchivo(Ruta("Temp/Instrucciones.pdf"));
    // Cleared along with the file, so that the checks below cannot be met by the first run.
    entorno.Aplicacion.RutaUltimoDocumento.clear();
    BorrarArchivo(Ruta("rpt/rptInstrucciones3.rpt"));
    MostrarConsejos(entorno, trabajo);
    EXPECT_EQ(guion.Tomar(), (Guion::Aviso{Icono::Critico, "Error", ErroresEnElProceso}));
    EXPECT_EQ(ListarArchivos(Ruta("Temp"), "*"), QStringList());
    EXPECT_EQ(entorno.Aplicacion.RutaUltimoDocumento, "");
}

} // namespace
} // namespace ostrane
