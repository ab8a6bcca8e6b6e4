/*
 * Fills a test certificate store, opens the selection dialog on it and checks which certificates
 * are offered, in what order and with what text. It also covers the note about those left out, the
 * refusal of certificates outside their dates and the choice the dialog hands back. Certificates
 * are imported before the store is listed and the dialog built. Expected dates are worked out from
 * today, so the tests do not age.
 */
#include "documents/frmSelecCertificado.h"

#include "platform/os/Regional.h"
#include "support/Certificados.h"
#include "support/Mando.h"
#include "support/Prueba.h"

namespace ostrane {
namespace {

class SelecCertificado : public Prueba {
protected:
    SelecCertificado() : Prueba(Datos::Ejemplo) {}

    // Takes offsets in days from today: Del(-3, 30) runs from three days ago to thirty days ahead.
    // Whole rows are compared, so the wording must match the dialog's exactly.
    static QString Del(int desde, int hasta) {
        const QDate hoy = QDate::currentDate();
        return "válido del " + TextoFecha(hoy.addDays(desde)) + " al " + TextoFecha(hoy.addDays(hasta));
    }
};

/// Ana's renewal came without its key, Pedro has one to sign and one to encrypt, Juan two of the same dates,
/// Sara a renewal that replaces hers, Rosa one to sign and, issued a minute later, one to log in with.
TEST_F(SelecCertificado, OfreceLoQuePuedeFirmarLoValidoPrimeroYDelMasNuevoAlMasViejo) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("Ana", "/CN=Ana Gil", {.Desde = -300, .Hasta = 65});
    // Newer but without a key, so it must not displace the older one, which can still sign.
    usuario.Importar("Ana", "/CN=Ana Gil", {.Desde = -1, .Hasta = 700, .ConClave = false});
    usuario.Importar("Pedro", "/CN=Pedro Ruiz", {.Desde = -2});
    // The extra minute makes this the newer of the two, which shows that a certificate unfit for
    // signing does not replace one that is fit.
    usuario.Importar("Pedro", "/CN=Pedro Ruiz", {.Desde = -2, .Minutos = 1, .Uso = "keyEncipherment"});
    // With equal dates neither twin replaces the other: both are offered, and their rows need the
    // serial number to differ.
    usuario.Importar("Juan", "/CN=Juan Mora", {.Desde = -3});
    usuario.Importar("Juan", "/CN=Juan Mora", {.Desde = -3});
    usuario.Importar("Sara", "/CN=Sara Vidal", {.Desde = -300, .Hasta = 65});
    usuario.Importar("Sara", "/CN=Sara Vidal", {.Desde = -1, .Hasta = 700});
    usuario.Importar("Rosa", "/CN=Rosa Peña", {.Desde = -4, .Uso = "nonRepudiation"});
    usuario.Importar("Rosa", "/CN=Rosa Peña",
                     {.Desde = -4, .Minutos = 1, .Uso = "digitalSignature", .UsoExtendido = "clientAuth"});
    usuario.Importar("Curva", "/CN=Eva Curva", {.Clave = "ec"});
    // This one and the next are outside their dates, yet they are still listed, marked and placed
    // last.
    usuario.Importar("Caducado", "/CN=Luis Caducado", {.Desde = -400, .Hasta = -35});
    usuario.Importar("Temprano", "/CN=Marta Temprano", {.Desde = 10, .Hasta = 400});
    const AlmacenCertificados almacen;
    const QList<Certificado> todos = almacen.Listar();
    // Asks for the key as well, since a keyless renewal shares its subject. The result is
    // dereferenced unchecked, so a match must exist; desde is negative for past dates, -300
    // meaning 300 days ago.
    const auto de = [&](const QString& sujeto, int desde) {
        return *std::ranges::find_if(todos, [&](const Certificado& certificado) {
            return certificado.Sujeto == sujeto && certificado.ConClave &&
                   certificado.Desde.daysTo(QDateTime::currentDateTime()) == -desde;
        });
    };
    // Serial numbers are random, so the twins' expected rows are built from the store's own
    // listing.
    QStringList gemelos;
    for (const Certificado& certificado : todos)
        if (certificado.Sujeto == "CN=Juan Mora")
            gemelos << "CN=Juan Mora|Juan Mora|" + Del(-3, 30) + ", n.º de serie …" +
                           certificado.NumSerie.right(8);
    ASSERT_EQ(gemelos.size(), 2);

    frmSelecCertificado selector(entorno, almacen, nullptr);
    const Mando mando(selector);
    QStringList filas = mando.Opciones("ListView1");
    // Keeps the first three fields, the ones the expected rows have.
    for (QString& fila : filas)
        fila = fila.section('|', 0, 2);
    // Thirteen were imported and five are left out. Stopping here also protects the use of
    // filas[2] below.
    ASSERT_EQ(filas.size(), 8);
    // The twins tie on date, so either order is accepted. If the rows are wrong in some other way,
    // the comparison below still fails.
    if (filas.mid(2, 2) != gemelos)
        std::ranges::reverse(gemelos);
    // Valid ones go by start date: -1, -2, -3 twice, -4 and -300. The other two follow, again
    // newest first: +10, then -400.
    const QStringList esperadas =
        QStringList{"CN=Sara Vidal|Sara Vidal|" + Del(-1, 700), "CN=Pedro Ruiz|Pedro Ruiz|" + Del(-2, 30)} +
        gemelos +
        QStringList{"CN=Rosa Peña|Rosa Peña|" + Del(-4, 30), "CN=Ana Gil|Ana Gil|" + Del(-300, 65),
                    "CN=Marta Temprano|Marta Temprano|" + Del(10, 400) + " (aún no válido)",
                    "CN=Luis Caducado|Luis Caducado|" + Del(-400, -35) + " (caducado)"};
    EXPECT_EQ(filas, esperadas);
    // The reasons must add up to the total: 1 + 1 + 2 + 1 = 5.
    EXPECT_EQ(
        mando.Texto("lblFuera"),
        "No se ofrecen 5 certificados: 1 sustituido por otro más reciente del mismo titular, 1 sin su clave "
        "privada en este equipo, 2 que no sirven para firmar y 1 con clave EC (solo se firma con claves "
        "RSA).");
    mando.Revisar("frmSelecCertificado");

    for (const char* sujeto : {"CN=Luis Caducado", "CN=Marta Temprano"}) {
        mando.Elegir("ListView1", sujeto);
        mando.Pulsar("cmdFirmar");
        // Taking the message here leaves the next round to read its own.
        const QString aviso = guion.Tomar().Texto;
        EXPECT_TRUE(aviso.contains(sujeto) && aviso.contains("válido del")) << qUtf8Printable(aviso);
        ASSERT_TRUE(mando.Abierta());
    }
    // The twin shown first is the one chosen. Random serial numbers differ in their last eight digits.
    mando.Elegir("ListView1", "CN=Juan Mora");
    mando.Pulsar("cmdFirmar");
    EXPECT_FALSE(mando.Abierta());
    ASSERT_TRUE(selector.Eleccion());
    // The part after the last ellipsis is the eight digits shown in the row, compared with the end
    // of the full serial number.
    EXPECT_TRUE(selector.Eleccion()->CertNumSerie.endsWith(filas[2].section(QString("…"), -1)));
    EXPECT_EQ(selector.Eleccion()->CertSujeto, "CN=Juan Mora");
    EXPECT_EQ(selector.Eleccion()->CertEmisor, "CN=Juan Mora");

    // The first dialog closed on its choice, so a second one is opened on the same store.
    frmSelecCertificado otro(entorno, almacen, nullptr);
    const Mando segundo(otro);
    segundo.Elegir("ListView1", "CN=Ana Gil");
    segundo.Pulsar("cmdFirmar");
    ASSERT_TRUE(otro.Eleccion());
    // Two certificates have this subject; the serial number proves that the older one, which has
    // its key, was chosen.
    EXPECT_EQ(otro.Eleccion()->CertNumSerie, de("CN=Ana Gil", -300).NumSerie);
}

// With one usable certificate and none left out, the note must be hidden, not shown with a count
// of zero.
TEST_F(SelecCertificado, SinNadaQueOcultarNoDiceNada) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("Ana", "/CN=Ana Gil");
    const AlmacenCertificados almacen;
    frmSelecCertificado selector(entorno, almacen, nullptr);
    const Mando mando(selector);
    EXPECT_EQ(mando.Opciones("ListView1").size(), 1);
    EXPECT_FALSE(mando.Visible("lblFuera"));
}

} // namespace
} // namespace ostrane
