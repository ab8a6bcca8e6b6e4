#include "documents/FirmaDigital.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"
#include "platform/pdf/PaginaSuelta.h"
#include "platform/pdf/UnionPdf.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QPainter>
#include <QTemporaryDir>

namespace ostrane {
namespace {

// In points. The templates keep this corner of every page free.
constexpr QSizeF TamanoSello(380, 88);
constexpr QRectF CajaDelTexto(10, 88 - 60, 370, 55); // from the stamp's top
constexpr QRectF CampoDeFirma(10, 10, 244, 55);      // from the page's bottom

QString TextoDelSello(const FirmaDigital& firma) {
    return QStringList{"Firmado Digitalmente por " + firma.CertSujeto.trimmed(),
                       "Empresa: " + firma.CertEmpresa.trimmed(),
                       "Población: " + firma.CertPoblacion.trimmed(),
                       "Fecha: " + QDateTime::currentDateTime().toString("dd/MM/yyyy H:mm:ss")}
        .join('\n');
}

/// At 10 points, or as much smaller as a long name needs to stay in its box.
QByteArray PintarSello(const QString& texto, const QString& rutaFuente) {
    constexpr int Cuerpo = 100; // laid out large and scaled down, so that no advance is rounded
    const int archivo = QFontDatabase::addApplicationFont(rutaFuente);
    QFont fuente(QFontDatabase::applicationFontFamilies(archivo).value(0, "Liberation Sans"));
    fuente.setPixelSize(Cuerpo);
    fuente.setHintingPreference(QFont::PreferNoHinting);

    return PintarPaginaSuelta(TamanoSello, [&](QPainter& pintor) {
        pintor.setFont(fuente);
        QTextOption ajuste;
        ajuste.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        double puntos = 10;
        const auto caja = [&] { return QRectF({}, CajaDelTexto.size() * Cuerpo / puntos); };
        while (puntos > 3 && pintor.boundingRect(caja(), texto, ajuste).height() > caja().height())
            puntos -= 0.5;
        pintor.translate(CajaDelTexto.topLeft());
        pintor.scale(puntos / Cuerpo, puntos / Cuerpo);
        pintor.drawText(caja(), texto, ajuste);
    });
}

} // namespace

QString RutaFirmada(const QString& ruta) {
    return ruta.left(ruta.lastIndexOf(".pdf")) + "-Firmado.pdf";
}

void FirmarPdf(const AlmacenCertificados& almacen, const FirmaDigital& firma, const QString& ruta,
               const QString& rutaFuente) {
    const QString salida = RutaFirmada(ruta);
    BorrarArchivo(salida);

    // Stamped first: any change after the signature would break it.
    const QTemporaryDir taller;
    if (!taller.isValid())
        throw Error(Error::ArchivoInaccesible, "No se ha podido crear una carpeta temporal");
    const QString sellado = taller.filePath("sellado.pdf");
    UnionPdf documento;
    documento.Anadir(ruta);
    documento.Estampar(PintarSello(TextoDelSello(firma), rutaFuente));
    documento.Guardar(sellado);

    try {
        almacen.Firmar(sellado, salida,
                       {firma.CertNumSerie, firma.CertEmpresa, firma.CertPoblacion, CampoDeFirma});
        if (!VerificarFirma(salida, firma.CertNumSerie))
            throw Error(Error::Documento, "La firma de " + salida + " no se ha podido verificar");
    } catch (const Error&) {
        BorrarArchivo(salida);
        throw;
    }
}

} // namespace ostrane
