/*
 * Decides which certificates may sign, explains to the user why others may not, and stamps, signs
 * and verifies a PDF. Ofrecidos sorts and filters the store's list for the chooser, and FirmarPdf
 * later looks the chosen one up again and puts it through Impedimento, since time may have passed
 * or an expired one been picked. The stamp is painted once as a small loose page and laid on a
 * copy of the file; that copy is signed into a new file, which is removed if signing or
 * verification fails. The input file itself is only read.
 */
#include "documents/FirmaDigital.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"
#include "platform/os/Regional.h"
#include "platform/pdf/PaginaSuelta.h"
#include "platform/pdf/UnionPdf.h"
#include "platform/report/Sello.h"
#include "platform/report/Tipografia.h"

#include <QFile>
#include <QMap>
#include <QPainter>
#include <QScopeGuard>

namespace ostrane {
namespace {

// A point is 1/72 of an inch and an inch is 25.4 mm, so 10 mm come to about 28.35 points.
constexpr double PuntosPorMm = 72 / 25.4;

// In millimetres. All the text stays 5 mm and a little more from the page's edges, where a printer may not
// reach, and never shrinks below 6 points: a long name wraps instead.
constexpr double Margen = 6;
constexpr double PuntosMaximos = 10, PuntosMinimos = 6;
/// From the stamp's top left corner, which is that of the corner kept for it.
constexpr QRectF CajaDelTexto(Margen, 0.5, EsquinaDelSello.width() - Margen - 1,
                              EsquinaDelSello.height() - 0.5 - Margen);

QString Nombrar(const Certificado& certificado) {
    return "«" + certificado.Sujeto + "»";
}

struct Sello {
    QString Sujeto, Empresa, Poblacion, Fecha;

    // Four lines at least, one for each field, before any wrapping. The date is the one field that
    // Pintar never shortens.
    QString Texto() const {
        return QStringList{"Firmado Digitalmente por " + Sujeto, "Empresa: " + Empresa,
                           "Población: " + Poblacion, "Fecha: " + Fecha}
            .join('\n');
    }
};

/// Laid out large and scaled down, so that no advance is rounded.
class Rotulador {
public:
    // The wrap mode breaks inside a word when it must, so a long name without spaces cannot run
    // past the box's width.
    explicit Rotulador(const QString& rutaFuente) {
        fuente_.setFamily(CargarFuente(rutaFuente, "Liberation Sans"));
        fuente_.setPixelSize(Cuerpo);
        fuente_.setHintingPreference(QFont::PreferNoHinting);
        ajuste_.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    /// At the largest size at which it fits, and, when it does not fit at the smallest, with its longest
    /// field shortened.
    void Pintar(QPainter& pintor, Sello sello) const {
        // The font must be set before the first Cabe, because the painter measures with its
        // current font. `sello` is a copy, which Acortar is free to cut.
        pintor.setFont(fuente_);
        double puntos = PuntosMaximos;
        // Goes down from 10 by quarters, which are exact in binary, and so stops at 6 sharp. Size
        // 6 is not tested here: Acortar does that, and leaves the fields alone if the text fits.
        while (puntos > PuntosMinimos && !Cabe(pintor, sello.Texto(), puntos))
            puntos -= 0.25;
        // Longest first, and on a tie in the order listed. A later field is cut only when emptying
        // the earlier ones was not enough.
        std::array campos{&sello.Sujeto, &sello.Empresa, &sello.Poblacion};
        std::ranges::stable_sort(campos, std::greater(), [](const QString* campo) { return campo->size(); });
        for (QString* campo : campos)
            Acortar(pintor, sello, *campo, puntos);

        const QString texto = sello.Texto();
        const double escala = puntos / Cuerpo;
        const double alto = Medir(pintor, texto, puntos) * escala;
        const QRectF caja = QTransform::fromScale(PuntosPorMm, PuntosPorMm).mapRect(CajaDelTexto);
        // Moved before scaling, so the offset is in points; from the scale on, all is in units of
        // the large font, which is why the width is divided by `escala`. The extra Cuerpo of
        // height leaves room below the last line.
        pintor.translate(caja.left(), caja.bottom() - alto); // close to the corner, away from the page's text
        pintor.scale(escala, escala);
        pintor.drawText(QRectF(0, 0, caja.width() / escala, alto / escala + Cuerpo), texto, ajuste_);
    }

private:
    static constexpr int Cuerpo = 100;

    /// The height that the text takes at that size, in the units of the large font.
    double Medir(QPainter& pintor, const QString& texto, double puntos) const {
        // The box is enlarged instead of the font reduced: at 8 points the width grows 100 / 8 =
        // 12.5 times, so lines break where they will when drawn. The height of 1e6 sets no
        // practical limit.
        const double ancho = CajaDelTexto.width() * PuntosPorMm * Cuerpo / puntos;
        return pintor.boundingRect(QRectF(0, 0, ancho, 1e6), texto, ajuste_).height();
    }

    bool Cabe(QPainter& pintor, const QString& texto, double puntos) const {
        // Brings the measure back to points: a height of 400 at size 8 is 400 * 8 / 100 = 32.
        return Medir(pintor, texto, puntos) * puntos / Cuerpo <= CajaDelTexto.height() * PuntosPorMm;
    }

    /// The longest start of `campo`, ended in "…", with which the whole fits.
    void Acortar(QPainter& pintor, Sello& sello, QString& campo, double puntos) const {
        if (Cabe(pintor, sello.Texto(), puntos))
            return;
        // A binary search that relies on `campo` being a field of `sello`, so that each trial
        // changes the text measured. `noCabe` is always a length known not to fit, at first the
        // whole. With 8 characters of which 5 fit, it tries 4, 6 and 5 and ends with 5 and 6.
        const QString entero = campo;
        qsizetype cabe = 0, noCabe = entero.size();
        while (noCabe - cabe > 1) {
            const qsizetype medio = (cabe + noCabe) / 2;
            campo = entero.left(medio) + "…";
            (Cabe(pintor, sello.Texto(), puntos) ? cabe : noCabe) = medio;
        }
        // Set again because the last trial may be one that did not fit. When not even one
        // character fits, the field is left empty, without "…".
        campo = cabe > 0 ? entero.left(cabe) + "…" : QString();
    }

    QFont fuente_;
    QTextOption ajuste_;
};

// The date is the moment of painting, a little before the signature is made. The page measures
// just the corner kept for the stamp, in points.
QByteArray PintarSello(const FirmaDigital& firma, const QString& rutaFuente) {
    const Sello sello{firma.CertSujeto.trimmed(), firma.CertEmpresa.trimmed(), firma.CertPoblacion.trimmed(),
                      QDateTime::currentDateTime().toString("dd/MM/yyyy H:mm:ss")};
    const Rotulador rotulador(rutaFuente);
    return PintarPaginaSuelta(EsquinaDelSello * PuntosPorMm,
                              [&](QPainter& pintor) { rotulador.Pintar(pintor, sello); });
}

} // namespace

QString Vigencia(const Certificado& certificado, const QDateTime& ahora) {
    // On the day itself the date alone would not tell whether the certificate has already started
    // or ended, hence the hour.
    const auto dia = [&](const QDateTime& momento) {
        return TextoFecha(momento.date()) +
               (momento.date() == ahora.date() ? " a las " + momento.toString("H:mm") : QString());
    };
    return "válido del " + dia(certificado.Desde) + " al " + dia(certificado.Hasta);
}

// Gives the first obstacle that applies: those that waiting cannot cure come before the dates.
// Both ends of the validity are included, as in Ofrecidos. A missing chain is no obstacle here;
// SinCadena only warns of it.
QString Impedimento(const Certificado& certificado, const QDateTime& ahora) {
    if (!certificado.ConClave)
        return "El certificado " + Nombrar(certificado) +
               " no tiene su clave privada en este equipo: impórtelo con ella.";
    if (!ClaveDeFirma(certificado.Clave))
        return "El certificado " + Nombrar(certificado) + " tiene una clave " + certificado.Clave +
               ", y solo se puede firmar con claves RSA.";
    if (!certificado.UsoDeFirma)
        return "El certificado " + Nombrar(certificado) +
               " no sirve para firmar: el uso de su clave no lo permite.";
    if (ahora > certificado.Hasta)
        return "El certificado " + Nombrar(certificado) + " ha caducado: era " +
               Vigencia(certificado, ahora) + ".";
    if (ahora < certificado.Desde)
        return "El certificado " + Nombrar(certificado) + " aún no es válido: será " +
               Vigencia(certificado, ahora) + ".";
    return {};
}

QString SinCadena(const Certificado& certificado) {
    return "El certificado " + Nombrar(certificado) +
           " está en el almacén sin la autoridad que lo emitió, «" + certificado.Emisor +
           "»: la firma llevará el certificado solo, y ningún lector podrá comprobar quién responde de él. "
           "Importe también los certificados de las autoridades que lo emitieron.";
}

QList<Certificado> Ofrecidos(QList<Certificado> certificados, QString& nota, const QDateTime& ahora) {
    const auto puedeFirmar = [](const Certificado& certificado) {
        return certificado.ConClave && ClaveDeFirma(certificado.Clave) && certificado.UsoDeFirma;
    };
    const auto vigente = [&](const Certificado& certificado) {
        return certificado.Desde <= ahora && ahora <= certificado.Hasta;
    };
    // The later start must be strictly later, so a certificate does not replace itself and two
    // with the same start are both kept. One renewed in advance does not hide the current one
    // until its own validity begins.
    const auto sustituido = [&](const Certificado& certificado) {
        return std::ranges::any_of(certificados, [&](const Certificado& otro) {
            return otro.Sujeto == certificado.Sujeto && otro.Desde > certificado.Desde && puedeFirmar(otro) &&
                   vigente(otro);
        });
    };
    int sustituidos = 0, sinClave = 0, sinUso = 0;
    QMap<QString, int> porClave;
    QList<Certificado> ofrecidos;
    // Each certificate left out adds to one counter only, that of the first reason that applies.
    // So `motivos` has an entry whenever something was left out, which takeLast below needs.
    for (const Certificado& certificado : certificados) {
        if (!certificado.ConClave)
            ++sinClave;
        else if (!ClaveDeFirma(certificado.Clave))
            ++porClave[certificado.Clave];
        else if (!certificado.UsoDeFirma)
            ++sinUso;
        else if (sustituido(certificado))
            ++sustituidos;
        else
            ofrecidos << certificado;
    }
    // Sorted in ascending order: first by group, 0 valid, 1 not yet valid, 2 expired, then by the
    // start negated, which puts the newest first.
    const auto orden = [&](const Certificado& certificado) {
        return std::pair(vigente(certificado)        ? 0
                         : ahora < certificado.Desde ? 1
                                                     : 2,
                         -certificado.Desde.toMSecsSinceEpoch());
    };
    std::ranges::stable_sort(ofrecidos, {}, orden);

    const auto contar = [](int cuantos, const QString& uno, const QString& varios) {
        return QString::number(cuantos) + ' ' + (cuantos == 1 ? uno : varios);
    };
    QStringList motivos;
    if (sustituidos > 0)
        motivos << contar(sustituidos, "sustituido por otro más reciente del mismo titular",
                          "sustituidos por otros más recientes del mismo titular");
    if (sinClave > 0)
        motivos << contar(sinClave, "sin su clave privada en este equipo",
                          "sin su clave privada en este equipo");
    if (sinUso > 0)
        motivos << contar(sinUso, "que no sirve para firmar", "que no sirven para firmar");
    // QMap goes through its keys in order, so the kinds of key are named in the same order each
    // time.
    for (auto clave = porClave.begin(); clave != porClave.end(); ++clave)
        motivos << contar(clave.value(), "con clave " + clave.key(), "con clave " + clave.key());
    QStringList sinCadena;
    for (const Certificado& certificado : ofrecidos)
        if (!certificado.ConCadena)
            sinCadena << SinCadena(certificado);
    const int total = certificados.size() - ofrecidos.size();
    // The chain warnings are kept even when nothing was left out; the return that follows also
    // keeps takeLast from an empty list.
    nota = sinCadena.join('\n');
    if (total == 0)
        return ofrecidos;
    // Set apart to be joined with "y": two superseded and one without its key read "No se ofrecen
    // 3 certificados: 2 sustituidos … y 1 sin su clave…".
    const QString ultimo = motivos.takeLast();
    nota = (nota.isEmpty() ? QString() : nota + '\n') +
           (total == 1 ? "No se ofrece 1 certificado: "
                       : "No se ofrecen " + QString::number(total) + " certificados: ") +
           (motivos.isEmpty() ? ultimo : motivos.join(", ") + " y " + ultimo) +
           (porClave.isEmpty() ? "." : " (solo se firma con claves RSA).");
    return ofrecidos;
}

// NombresDeLosJuegos matches this same "-Firmado" ending, so the two must change together.
QString RutaFirmada(const QString& ruta) {
    return ruta.left(ruta.lastIndexOf(".pdf")) + "-Firmado.pdf";
}

void FirmarPdf(const AlmacenCertificados& almacen, const FirmaDigital& firma, const QString& ruta,
               const QString& rutaFuente, bool esquinaLibre) {
    const QList<Certificado> certificados = almacen.Listar();
    // A serial number is unique only within its issuer, so both are compared. The iterator points
    // into `certificados`, which must outlive its last use below.
    const auto certificado = std::ranges::find_if(certificados, [&](const Certificado& visto) {
        return visto.NumSerie == firma.CertNumSerie && visto.EmisorCompleto == firma.CertEmisor;
    });
    if (certificado == certificados.end())
        throw Error(Error::Documento, "El certificado ya no está en el almacén");
    if (const QString motivo = Impedimento(*certificado); !motivo.isEmpty())
        throw Error(Error::Documento, motivo);

    // Done only once the certificate is accepted, so a refusal leaves an earlier signed file in
    // place, while a later failure cannot leave that old one looking like this run's.
    const QString salida = RutaFirmada(ruta);
    BorrarArchivo(salida);

    // Stamped first: any change after the signature would break it. The copy lies beside the file, in the
    // work folder of the run, which a clean-up removes should the run be killed.
    const QString sellado = ruta.left(ruta.lastIndexOf(".pdf")) + "-Sellado.pdf";
    // Removes the stamped copy on every way out, exceptions included.
    const QScopeGuard borrarSellado([&] { QFile::remove(sellado); });
    UnionPdf documento;
    documento.Anadir(ruta);
    documento.Estampar(PintarSello(firma, rutaFuente), !esquinaLibre);
    documento.Guardar(sellado);

    // The field draws nothing: it lies over the stamp's text on page 1, where a reader shows who signed.
    const QRectF campo =
        QTransform::fromScale(PuntosPorMm, PuntosPorMm)
            .mapRect(QRectF(CajaDelTexto.left(), Margen, CajaDelTexto.width(), CajaDelTexto.height()));
    try {
        almacen.Firmar(sellado, salida,
                       {firma.CertNumSerie, firma.CertEmisor, firma.CertEmpresa, firma.CertPoblacion, campo});
        // Reads back the file as written instead of relying on Firmar having returned. The clock
        // is read anew on failure, since the certificate may have expired after Impedimento passed
        // it, and the user is then told that cause.
        if (!VerificarFirma(salida, firma.CertNumSerie)) {
            if (QDateTime::currentDateTime() > certificado->Hasta)
                throw Error(Error::Documento, "El certificado " + Nombrar(*certificado) +
                                                  " ha caducado mientras se firmaba: era " +
                                                  Vigencia(*certificado) + ".");
            throw Error(Error::Documento, "La firma de " + salida + " no se ha podido verificar");
        }
    } catch (const Error&) {
        // Covers a failed signing as well as a failed check: no output that did not verify is left
        // under the signed name.
        BorrarArchivo(salida);
        throw;
    }
}

} // namespace ostrane
