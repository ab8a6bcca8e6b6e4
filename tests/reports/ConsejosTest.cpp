#include "reports/Consejos.h"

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

    TrabajoImpresion trabajo{.NumPagina = 9, .ListaPdf = {"de otra vez.pdf"}};
};

TEST_F(ConsejosTest, OpensTheFourPagesAsOneFile) {
    EscribirArchivo(Ruta("Temp/Instrucciones-anteriores.pdf"), "x");
    MostrarConsejos(entorno, trabajo);

    const QStringList documento = {Ruta("Temp/Instrucciones.pdf")};
    EXPECT_EQ(ArgumentosDe("rpt/pdf.exe"), documento);
    EXPECT_EQ(ListarArchivos(Ruta("Temp"), "*"), documento);
    EXPECT_EQ(entorno.Aplicacion.RutaUltimoDocumento, documento.front());
    const PdfLeido pdf(documento.front());
    ASSERT_EQ(pdf.Paginas(), 4);
    for (int pagina = 1; pagina <= 4; ++pagina)
        EXPECT_THAT(pdf.Texto(pagina),
                    HasSubstr(QString("Instrucciones %1/4 Página %1 de 4").arg(pagina).toStdString()));
}

TEST_F(ConsejosTest, SaysSoWhenAPageOrTheFolderIsMissing) {
    const Guion::Aviso fallo{Icono::Critico, "Error", ErroresEnElProceso};
    BorrarArchivo(Ruta("rpt/rptInstrucciones3.rpt"));
    MostrarConsejos(entorno, trabajo);
    EXPECT_EQ(guion.Tomar(), fallo);
    EXPECT_FALSE(ExisteArchivo(Ruta("Temp/Instrucciones.pdf")));

    QDir(Ruta("Temp")).removeRecursively();
    MostrarConsejos(entorno, trabajo);
    EXPECT_EQ(guion.Tomar(), fallo);
    EXPECT_EQ(entorno.Aplicacion.RutaUltimoDocumento, "");
}

} // namespace
} // namespace ostrane
