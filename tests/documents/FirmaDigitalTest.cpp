#include "documents/FirmaDigital.h"

#include "platform/pdf/PaginaSuelta.h"
#include "platform/pdf/UnionPdf.h"
#include "support/Certificados.h"
#include "support/Prueba.h"

#include <QThread>

namespace ostrane {
namespace {

class Firma : public PruebaConCarpeta {
protected:
    Firma() {
        UnionPdf documento;
        for (const QSizeF tamano : {QSizeF(595, 842), QSizeF(842, 595)}) {
            EscribirArchivo(pdf, PintarPaginaSuelta(tamano, [](QPainter&) {}));
            documento.Anadir(pdf);
        }
        documento.Guardar(pdf);
    }

    void Firmar(const AlmacenCertificados& almacen, const Certificado& certificado) {
        FirmarPdf(almacen, {certificado.NumSerie, certificado.Sujeto, " Luz, S.L. ", "Alcalá"}, pdf,
                  Ruta("Tahoma.ttf"));
    }

    const QString pdf = Ruta("Temp/a.pdf.b.pdf");
    const QString firmado = Ruta("Temp/a.pdf.b-Firmado.pdf");
};

TEST_F(Firma, SellaCadaPaginaYCubreTodoElDocumento) {
    const AlmacenDePrueba usuario(Ruta("d'Or"));
    usuario.Importar("otro", "/CN=Otro");
    usuario.Importar("mío", "/C=ES/serialNumber=IDCES-00000000T/GN=MARÍA DE LOS ÁNGELES/SN=MUÑOZ DE LA FUENTE"
                            "/CN=MUÑOZ DE LA FUENTE MARÍA DE LOS ÁNGELES - 00000000T");
    const AlmacenCertificados almacen;
    ASSERT_FALSE(almacen.PideClave());
    ASSERT_EQ(almacen.Listar().size(), 2);
    const Certificado mio = almacen.Listar().at(almacen.Listar()[0].Emisor == "Otro");
    Firmar(almacen, mio);

    Ejecutar("qpdf", {"--check", firmado});
    // Most readers find a signature only through the document's form.
    EXPECT_TRUE(
        Ejecutar("qpdf", {"--json", "--json-key=qpdf", firmado}).simplified().contains("\"/Fields\": [ \""));
    const QString dictamen = usuario.Dictamen(firmado);
    for (const char* frase : {"Signature is Valid", "Total document signed", "Common Name: MUÑOZ"})
        EXPECT_TRUE(dictamen.contains(frase)) << qUtf8Printable(dictamen);
    const QString texto = Ejecutar("pdftotext", {firmado, "-"}).simplified();
    for (const char* frase :
         {"Firmado Digitalmente por CN=MUÑOZ", "C=ES Empresa: Luz, S.L. Población: Alcalá Fecha: "})
        EXPECT_EQ(texto.count(frase), 2) << qUtf8Printable(texto);

    const QByteArray entero = LeerArchivo(firmado);
    for (const QByteArray& tocado : {entero + "\n% más\n", QByteArray(entero).replace("/Stamp", "/Stomp")}) {
        EscribirArchivo(firmado, tocado);
        EXPECT_FALSE(VerificarFirma(firmado, mio.NumSerie));
    }
}

TEST_F(Firma, UnAlmacenProtegidoPideSuClaveCadaVezQueSeAbre) {
    const AlmacenDePrueba usuario(carpeta, "contraseña");
    usuario.Importar("mío", "/CN=Ana");
    for (int vez = 0; vez < 2; ++vez) {
        AlmacenCertificados almacen;
        ASSERT_TRUE(almacen.PideClave());
        EXPECT_THROW(almacen.Desbloquear("otra"), Error);
        almacen.Desbloquear("contraseña");
        Firmar(almacen, almacen.Listar().at(0));
    }
}

TEST_F(Firma, NuncaFirmaOtroCertificadoQueElElegido) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("Ana", "/CN=Ana");
    const Certificado antiguo = AlmacenCertificados().Listar().at(0);
    QThread::sleep(2); // a certificate's dates go by the second, and the renewal must be the later one
    usuario.Importar("Ana", "/CN=Ana", 700);
    const AlmacenCertificados almacen;
    const Certificado renovado = almacen.Listar().at(almacen.Listar()[0].NumSerie == antiguo.NumSerie);

    Firmar(almacen, renovado);
    EXPECT_FALSE(VerificarFirma(firmado, antiguo.NumSerie));
    // The signer goes by the name, which may lead to the renewal: no copy is better than that one's.
    if (Intentar([&] { Firmar(almacen, antiguo); }))
        EXPECT_TRUE(VerificarFirma(firmado, antiguo.NumSerie));
    else
        EXPECT_FALSE(ExisteArchivo(firmado));
}

TEST_F(Firma, UnAnexoYaFirmadoGiradoYCifradoNoEstropeaLaFirma) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("mío", "/CN=Ana");
    const AlmacenCertificados almacen;
    Firmar(almacen, almacen.Listar().at(0));
    Ejecutar("qpdf", {firmado, "--rotate=90", "--encrypt", "", "dueño", "256", "--", Ruta("anexo.pdf")});
    UnionPdf documento;
    documento.Anadir(Ruta("anexo.pdf"));
    documento.Guardar(pdf);

    Firmar(almacen, almacen.Listar().at(0));
    Ejecutar("qpdf", {"--check", firmado});
    EXPECT_EQ(usuario.Dictamen(firmado).count("Signature #"), 1);
    EXPECT_EQ(Ejecutar("pdftotext", {firmado, "-"}).count("Firmado Digitalmente"), 4); // its own stamps stay
}

TEST_F(Firma, UnCertificadoRetiradoNoDejaCopia) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("mío", "/CN=Ana");
    const AlmacenCertificados almacen;
    const Certificado certificado = almacen.Listar().at(0);
    usuario.Quitar("mío");
    EscribirArchivo(firmado, "anterior");
    EXPECT_THROW(Firmar(almacen, certificado), Error);
    EXPECT_EQ(ListarArchivos(Ruta("Temp"), "*"), QStringList{pdf});
}

} // namespace
} // namespace ostrane
