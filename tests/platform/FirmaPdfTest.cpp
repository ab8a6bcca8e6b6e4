/*
 * Signs a small PDF with certificates from a store made for the test, then judges the result with
 * outside tools as well as with the program's own check. The fixture paints a fresh unsigned page
 * for each test; Firmar writes the signed copy beside it and Cms takes the signature back out of
 * that copy. The other tests look at how the store is listed: whether a certificate's chain is
 * complete, and what is said while another program has the database locked.
 */
#include "platform/os/Error.h"
#include "platform/pdf/AlmacenCertificados.h"
#include "platform/pdf/PaginaSuelta.h"
#include "support/Certificados.h"
#include "support/Prueba.h"

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using testing::HasSubstr;

// The two paths are declared last but are initialised before the constructor's body runs, which is
// why it can already write to `pdf`.
class FirmaPdf : public PruebaConCarpeta {
protected:
    FirmaPdf() {
        EscribirArchivo(pdf, PintarPaginaSuelta({595, 842}, [](QPainter& p) { p.drawText(99, 99, "Hoja"); }));
    }

    void Firmar(const Certificado& certificado) {
        // A certificate is picked by serial number together with its issuer, as a serial is unique
        // only within one issuer.
        AlmacenCertificados().Firmar(
            pdf, firmado, {certificado.NumSerie, certificado.EmisorCompleto, "", "", {10, 10, 100, 20}});
    }

    /// The value of /Contents, without the zeros that fill the room left for it.
    QByteArray Cms() const {
        // Latin-1 maps each byte to one character, so the binary parts of the PDF do not upset the
        // search.
        const QString texto = QString::fromLatin1(LeerArchivo(firmado));
        const auto hallado = QRegularExpression("/Contents\\s*<([0-9A-Fa-f]+)>").match(texto);
        EXPECT_TRUE(hallado.hasMatch());
        const QByteArray cms = QByteArray::fromHex(hallado.captured(1).toLatin1());
        // A definite length: 0x30, then the length in one byte or in the number of bytes that 0x80 adds up
        // to.
        EXPECT_EQ(cms.at(0), 0x30);
        const int primero = static_cast<unsigned char>(cms.at(1));
        EXPECT_NE(primero, 0x80) << "a length left open, which only BER allows";
        qsizetype largo = primero, cabecera = 2;
        // For the bytes 30 82 01 F4, the first length byte is 0x82, so two bytes follow: 1 * 256 +
        // 244 = 500. The header is then 4 bytes and the whole signature 504. Below 0x80 the byte
        // is itself the length and the header stays at 2.
        if (primero > 0x80) {
            largo = 0;
            for (int i = 0; i < primero - 0x80; ++i)
                largo = largo * 256 + static_cast<unsigned char>(cms.at(2 + i));
            cabecera += primero - 0x80;
        }
        // Whatever lies past the declared length must be zero filling; other bytes there would
        // mean that the length is wrong.
        EXPECT_EQ(cms.mid(cabecera + largo), QByteArray(cms.size() - cabecera - largo, '\0'));
        return cms.left(cabecera + largo);
    }

    const QString pdf = Ruta("a.pdf");
    const QString firmado = Ruta("a-Firmado.pdf");
};

/// The signature is what OpenSSL writes again byte for byte as DER, and the file says the version that
/// SHA-256 in a detached PKCS #7 signature needs.
TEST_F(FirmaPdf, LaFirmaVaEnDerYElArchivoDiceLaVersionQueLaAdmite) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("propio", "/CN=Propio");
    usuario.Importar("emitido", "/CN=Emitido", {.DeAutoridad = true});
    for (const Certificado& certificado : AlmacenCertificados().Listar()) {
        SCOPED_TRACE(certificado.Sujeto.toStdString());
        Firmar(certificado);
        EXPECT_TRUE(LeerArchivo(firmado).startsWith("%PDF-1.7\n"));
        const QByteArray cms = Cms();
        EscribirArchivo(Ruta("firma.der"), cms);
        // OpenSSL parses the signature and encodes it anew, so equal bytes show that it was DER
        // already.
        Ejecutar("openssl", {"cms", "-cmsout", "-inform", "DER", "-in", Ruta("firma.der"), "-outform", "DER",
                             "-out", Ruta("otra.der")});
        EXPECT_EQ(LeerArchivo(Ruta("otra.der")).toHex(), cms.toHex());
        EXPECT_TRUE(VerificarFirma(firmado, certificado.NumSerie));
        EXPECT_THAT(usuario.Dictamen(firmado).toStdString(), HasSubstr("Signature is Valid"));
    }
}

TEST_F(FirmaPdf, SabeSiElAlmacenGuardaLaCadenaHastaLaRaiz) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("propio", "/CN=Propio");
    usuario.Importar("emitido", "/CN=Emitido", {.DeAutoridad = true});
    const auto cadenas = [] {
        QStringList vistas;
        for (const Certificado& certificado : AlmacenCertificados().Listar())
            vistas << certificado.Sujeto + (certificado.ConCadena ? " con cadena" : " sin cadena");
        // Sorted so that the comparison does not depend on the order in which the store lists its
        // certificates.
        vistas.sort();
        return vistas.join(", ");
    };
    EXPECT_EQ(cadenas(), "CN=Emitido con cadena, CN=Propio con cadena");
    // The leaf imported without the authority that issued it.
    Ejecutar("certutil", {"-D", "-d", "sql:" + carpeta + "/.pki/nssdb", "-n", "Autoridad de Prueba"});
    // Removing the authority changes only the certificate it issued, which is still listed, now
    // without its chain.
    EXPECT_EQ(cadenas(), "CN=Emitido sin cadena, CN=Propio con cadena");
}

TEST_F(FirmaPdf, UnAlmacenQueOtroProgramaTieneAbiertoLoDice) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("propio", "/CN=Propio");
    QProcess otro;
    otro.start("sqlite3", {carpeta + "/.pki/nssdb/cert9.db"});
    // The SELECT prints only after the exclusive lock is granted, so reading "tomado" proves that
    // the database is locked.
    otro.write("BEGIN EXCLUSIVE;\nSELECT 'tomado';\n");
    while (!otro.readAllStandardOutput().contains("tomado"))
        ASSERT_TRUE(otro.waitForReadyRead(5000));
    try {
        AlmacenCertificados().Listar();
        ADD_FAILURE() << "a store in use was read";
    } catch (const Error& fallo) {
        EXPECT_EQ(
            fallo.Frase(),
            "El almacén de certificados está en uso por otro programa: ciérrelo y vuelva a intentarlo.");
    }
    otro.write("COMMIT;\n");
    otro.closeWriteChannel();
    // sqlite3 ends when its input closes; waiting for that makes sure the database is free before
    // it is listed again.
    otro.waitForFinished();
    EXPECT_EQ(AlmacenCertificados().Listar().size(), 1);
}

} // namespace
} // namespace ostrane
