/*
 * Joins small PDFs made on the spot with UnirPDF and inspects the result with qpdf, pdftotext and
 * DocumentoPdf. A join that succeeds must delete its inputs; one that fails must keep them and
 * leave no output. The last test covers handing a PDF to the viewer.
 */
#include "services/Pdf.h"

#include "platform/pdf/DocumentoPdf.h"
#include "support/Prueba.h"

#include <QPainter>
#include <QPdfWriter>

namespace ostrane {
namespace {

class Union : public Prueba {
protected:
    /// One page for each letter.
    QString Crear(const QString& letras, QPageLayout::Orientation orientacion = QPageLayout::Portrait) {
        const QString ruta = Ruta("Temp/" + letras + ".pdf");
        QPdfWriter pdf(ruta);
        pdf.setPageOrientation(orientacion);
        // The painter begins the first page, so the orientation is set before it. Being declared
        // after pdf, it is destroyed first, which finishes the file before the caller uses the
        // path.
        QPainter pintor(&pdf);
        for (int i = 0; i < letras.size(); ++i) {
            if (i > 0)
                pdf.newPage();
            pintor.drawText(500, 500, letras[i]);
        }
        return ruta;
    }

    const QString salida = Ruta("Temp/todo.pdf");
};

TEST_F(Union, JuntaLasPaginasEnOrdenYBorraLasEntradas) {
    Crear("DE", QPageLayout::Landscape);
    // The second input lies on disk as Temp/DE.pdf: its name and folder must be found despite the
    // backslash and the different case.
    ASSERT_TRUE(UnirPDF(guion, {Crear("ABC"), "de.pdf"}, carpeta + "\\temp", salida));
    Ejecutar("qpdf", {"--check", salida});
    EXPECT_EQ(Ejecutar("pdftotext", {salida, "-"}).simplified(), "A B C D E");
    EXPECT_EQ(DocumentoPdf(salida).Tamano(4), QSizeF(842, 595));
    EXPECT_EQ(ListarArchivos(Ruta("Temp"), "*"), QStringList{salida});
}

TEST_F(Union, UnaEntradaDanadaOAusenteNoDejaSalida) {
    const QString mala = Crear("M");
    const QByteArray entera = LeerArchivo(mala);
    for (const QByteArray& contenido :
         {entera.left(entera.size() / 2), QByteArray("no es un PDF"), QByteArray()}) {
        contenido.isEmpty() ? BorrarArchivo(mala) : EscribirArchivo(mala, contenido);
        // An output left from before must not pass for the result of a failed join.
        EscribirArchivo(salida, "anterior");
        EXPECT_FALSE(UnirPDF(guion, {Crear("A"), mala, Crear("Z")}, {}, salida));
        EXPECT_FALSE(ExisteArchivo(salida));
        EXPECT_TRUE(ExisteArchivo(Ruta("Temp/Z.pdf")));
    }
}

TEST_F(Union, LoEscritoEnUnFormularioPasaALaPagina) {
    // The text sits only in the field's /V, with no appearance stream, so copying the page's
    // content alone would lose it.
    EscribirArchivo(Ruta("borrador.pdf"), R"(%PDF-1.4
1 0 obj << /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] /NeedAppearances true
  /DR << /Font << /F << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >> >> >> endobj
2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj
3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << >> /Annots [4 0 R] >> endobj
4 0 obj << /Subtype /Widget /FT /Tx /T (registro) /V (EI-77) /DA (/F 10 Tf) /Rect [10 10 150 40] >> endobj
trailer << /Root 1 0 R /Size 5 >>
)");
    // Rebuilding the missing index makes qpdf warn, and the option makes it exit with 0 all the
    // same.
    Ejecutar("qpdf", {"--warning-exit-0", Ruta("borrador.pdf"), Ruta("formulario.pdf")}); // adds the index
    ASSERT_TRUE(UnirPDF(guion, {Ruta("formulario.pdf")}, {}, salida));
    EXPECT_EQ(Ejecutar("pdftotext", {salida, "-"}).simplified(), "EI-77");
}

TEST_F(Union, UnaSalidaImposibleNoCuestaLasEntradas) {
    const QString entrada = Crear("A");
    EXPECT_FALSE(UnirPDF(guion, {entrada}, {}, Ruta("no/hay.pdf")));
    EXPECT_TRUE(ExisteArchivo(entrada));
}

TEST_F(Union, ElVisorRecibeLaRutaEnteraYRechazaLoQueNoEsPdf) {
    SimularPrograma("rpt/pdf.exe");
    // The space and the quotes must arrive inside a single argument, and the lower-case temp as
    // the folder's real name.
    AbrirPDF(entorno.Aplicacion, carpeta + "\\temp\\un \"texto\".pdf");
    EXPECT_EQ(ArgumentosDe("rpt/pdf.exe"), QStringList{carpeta + "/Temp/un \"texto\".pdf"});
    EXPECT_THROW(DocumentoPdf(Ruta("config.ini")), Error);
}

} // namespace
} // namespace ostrane
