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

    static QString Del(int desde, int hasta) {
        const QDate hoy = QDate::currentDate();
        return "válido del " + TextoFecha(hoy.addDays(desde)) + " al " + TextoFecha(hoy.addDays(hasta));
    }
};

TEST_F(SelecCertificado, OfreceLoQuePuedeFirmarDelMasNuevoAlMasViejo) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("Ana", "/CN=Ana Gil", {.Desde = -300, .Hasta = 65});
    usuario.Importar("Ana", "/CN=Ana Gil", {.Desde = -1, .Hasta = 700});
    usuario.Importar("Curva", "/CN=Eva Curva", {.Clave = "ec"});
    usuario.Importar("Caducado", "/CN=Luis Caducado", {.Desde = -400, .Hasta = -35});
    usuario.Importar("Temprano", "/CN=Marta Temprano", {.Desde = 10, .Hasta = 400});
    const AlmacenCertificados almacen;
    const QList<Certificado> todos = almacen.Listar();
    const QString renovado = std::ranges::find_if(todos, [](const Certificado& certificado) {
                                 return certificado.Desde.daysTo(QDateTime::currentDateTime()) == 1;
                             })->NumSerie;

    frmSelecCertificado selector(entorno, almacen, nullptr);
    const Mando mando(selector);
    QStringList filas = mando.Opciones("ListView1");
    for (QString& fila : filas)
        fila = fila.section('|', 0, 2);
    EXPECT_EQ(filas, (QStringList{"CN=Marta Temprano|Marta Temprano|" + Del(10, 400) + " (aún no válido)",
                                  "CN=Ana Gil|Ana Gil|" + Del(-1, 700),
                                  "CN=Luis Caducado|Luis Caducado|" + Del(-400, -35) + " (caducado)"}));
    EXPECT_EQ(mando.Texto("lblFuera"), "No se ofrecen 2 certificados: 1 sustituido por otro más reciente del "
                                       "mismo titular y 1 con clave EC (solo se firma con claves RSA).");
    mando.Revisar("frmSelecCertificado");

    for (const char* sujeto : {"CN=Luis Caducado", "CN=Marta Temprano"}) {
        mando.Elegir("ListView1", sujeto);
        mando.Pulsar("cmdFirmar");
        const QString aviso = guion.Tomar().Texto;
        EXPECT_TRUE(aviso.contains(sujeto) && aviso.contains("válido del")) << qUtf8Printable(aviso);
        ASSERT_TRUE(mando.Abierta());
    }
    mando.Elegir("ListView1", "CN=Ana Gil");
    mando.Pulsar("cmdFirmar");
    EXPECT_FALSE(mando.Abierta());
    ASSERT_TRUE(selector.Eleccion());
    EXPECT_EQ(selector.Eleccion()->CertNumSerie, renovado);
    EXPECT_EQ(selector.Eleccion()->CertSujeto, "CN=Ana Gil");
}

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
