#include "documents/FirmaDigital.h"
#include "documents/frmImprimir.h"
#include "platform/os/Error.h"
#include "platform/pdf/PaginaSuelta.h"
#include "support/Certificados.h"
#include "support/Mando.h"
#include "support/Prueba.h"
#include "support/Servidores.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPainter>

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using testing::HasSubstr;
using testing::Not;

class CadenaYCaducidad : public Prueba {
protected:
    CadenaYCaducidad() : Prueba(Datos::Ejemplo) { CrearCarpeta(destino); }

    const QString destino = Ruta("obras");
    Edicion edicion;
    TrabajoImpresion trabajo;
    std::optional<frmImprimir> imprimir;
};

/// A holder's certificate imported without the authority that issued it signs, and both the chooser's line
/// under the list and the run's end say that the signature carries no chain.
TEST_F(CadenaYCaducidad, UnCertificadoSinSuAutoridadLoDiceAlElegirloYAlAcabar) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("Lucía", "/CN=Lucía Modelo", {.DeAutoridad = true});
    Ejecutar("certutil", {"-D", "-d", "sql:" + carpeta + "/.pki/nssdb", "-n", "Autoridad de Prueba"});
    const QString aviso =
        "El certificado «CN=Lucía Modelo» está en el almacén sin la autoridad que lo emitió, "
        "«Autoridad de Prueba»: la firma llevará el certificado solo";

    const Mando ventana(imprimir.emplace(entorno, edicion, trabajo));
    auto& lista = ventana.Control<QAbstractItemView>("ListView1");
    lista.selectionModel()->select(lista.model()->index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    guion.Responder(false);
    guion.Responder(destino);
    ventana.Pulsar("cmdFirma", "frmSelecCertificado", [&](Mando selector) {
        EXPECT_THAT(selector.Texto("lblFuera").toStdString(), HasSubstr(aviso.toStdString()));
        selector.Revisar("frmSelecCertificado-sin-cadena");
        selector.Elegir("ListView1", "CN=Lucía Modelo");
        selector.Pulsar("cmdFirmar");
    });
    const Guion::Aviso final = guion.Tomar();
    EXPECT_EQ(final.Icono, Icono::Exclamacion);
    EXPECT_THAT(
        final.Texto.toStdString(),
        testing::StartsWith(("Documentación generada y firmada correctamente en: " + destino + "\n\n" + aviso)
                                .toStdString()));
    EXPECT_THAT(usuario.Dictamen(destino + "/1_MemoriaTecnica.pdf").toStdString(),
                HasSubstr("Signature is Valid"));
}

/// Holds each opening of `ruta` by this process for `espera`, as a slow disk would: a tracer attached to the
/// process delays the call.
class AperturaLenta {
public:
    AperturaLenta(const QString& ruta, std::chrono::milliseconds espera) {
        const QString pid = QString::number(QCoreApplication::applicationPid());
        tracer_.start("strace", {"-f", "-p", pid, "-o", "/dev/null", "-P", ruta, "-e", "trace=open,openat",
                                 "-e", QString("inject=open,openat:delay_enter=%1ms").arg(espera.count())});
        const QByteArray unido = "Process " + pid.toUtf8() + " attached";
        while (!dicho_.contains(unido) && tracer_.waitForReadyRead(30'000))
            dicho_ += tracer_.readAll();
        EXPECT_TRUE(dicho_.contains(unido)) << dicho_.constData();
    }
    ~AperturaLenta() {
        tracer_.terminate(); // which lets the process go on untraced
        tracer_.waitForFinished(30'000);
    }

private:
    ProcesoDePrueba tracer_;
    QByteArray dicho_;
};

/// One whose end comes after the chooser let it through, while the set is stamped, is refused by its name and
/// its dates. The stamp's font is read from a disk that is slow until the certificate has run out.
TEST_F(CadenaYCaducidad, UnCertificadoQueCaducaMientrasSeFirmaSeNombraConSuFin) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("Breve", "/CN=Breve", {.Desde = -1, .Hasta = 0, .Segundos = 6});
    const AlmacenCertificados almacen;
    const Certificado breve = almacen.Listar().at(0);
    ASSERT_EQ(Impedimento(breve), "") << "the store took too long to make";
    CrearCarpeta(Ruta("Temp/juego-1"));
    const QString pdf = Ruta("Temp/juego-1/1_MemoriaTecnica.pdf");
    EscribirArchivo(pdf, PintarPaginaSuelta({595, 842}, [](QPainter& p) { p.drawText(99, 99, "Hoja"); }));
    const QString fuente = Ruta("Temp/fuente.ttf");
    EscribirArchivo(fuente, LeerArchivo("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    std::optional<AperturaLenta> lenta;
    lenta.emplace(fuente,
                  std::chrono::milliseconds(QDateTime::currentDateTime().msecsTo(breve.Hasta) + 1500));
    try {
        FirmarPdf(almacen, {breve.NumSerie, breve.Sujeto, "", "", breve.EmisorCompleto}, pdf, fuente);
        ADD_FAILURE() << "signed with a certificate that had run out";
    } catch (const Error& fallo) {
        EXPECT_EQ(fallo.Frase(),
                  "El certificado «CN=Breve» ha caducado mientras se firmaba: era " + Vigencia(breve) + ".");
    }
    lenta.reset();
    EXPECT_FALSE(ExisteArchivo(RutaFirmada(pdf)));
}

} // namespace
} // namespace ostrane
