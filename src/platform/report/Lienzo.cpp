/*
 * Turns a script's drawing calls into Figura and Rotulo items on the last page of an Informe;
 * nothing is painted here. Calls that draw or open a page must pass Admitir before they add
 * anything, and when it refuses, the script gets an exception. Texts are cleaned by Legible and
 * laid out by Tipografia, after which texto places each line as its own Rotulo.
 */
#include "platform/report/Lienzo.h"

#include "platform/os/Regional.h"

#include <QJSEngine>

#include <cmath>

namespace ostrane {
namespace {

constexpr int MaximoDeLlamadas = 200'000;
constexpr double SinLimite = 1e9;
constexpr double GrosorNormal = 0.25;
constexpr double BaseBajoElCentro = 0.35; ///< where the baseline lies in a line, in sizes of the letter

// Negative numbers and NaN fail the comparison and take the default too.
double Medida(const QJSValue& valor, double defecto) {
    return valor.isNumber() && valor.toNumber() >= 0 ? valor.toNumber() : defecto;
}

QColor Color(const QJSValue& valor, const QColor& defecto) {
    return valor.isString() ? QColor::fromString(valor.toString()) : defecto;
}

/// What is neither a text nor a number is a missing value, and prints nothing.
QString Legible(const QJSValue& valor) {
    if (valor.isNumber())
        return std::isfinite(valor.toNumber()) ? TextoNumero(valor.toNumber()) : QString();
    if (!valor.isString())
        return {};
    // Composing accents lets Tipografia, which adds up widths character by character, measure a
    // letter and its accent as one. Line ends are unified before the loop, which would turn the
    // "\r" into a blank.
    QString texto = valor.toString().normalized(QString::NormalizationForm_C).replace("\r\n", "\n");
    for (QChar& caracter : texto)
        if (caracter != '\n' && caracter.category() == QChar::Other_Control)
            caracter = ' ';
    return texto.trimmed();
}

// The lower bounds keep the line step above zero, and Tipografia divides by it when it trims a
// text. A size of 0 becomes 1 point.
Letra LetraDe(const QJSValue& estilo) {
    const Letra normal;
    return {std::clamp(Medida(estilo.property("puntos"), normal.Puntos), 1.0, 200.0),
            estilo.property("negrita").toBool(),
            std::max(Medida(estilo.property("interlineado"), normal.Interlineado), 1.0)};
}

/// The share of the spare room that goes before the text.
double Reparto(const QString& alineacion) {
    return alineacion == u"centro" ? 0.5 : alineacion == u"derecha" || alineacion == u"abajo" ? 1 : 0;
}

} // namespace

// The first page is opened at once, so Paginas.back() is valid from the first call and a template
// that draws nothing still yields a blank page.
Lienzo::Lienzo(Informe& informe, Tipografia& tipografia) : informe_(informe), tipografia_(tipografia) {
    informe_.Paginas.emplace_back();
}

// One sum checks several measures, since a NaN or an infinity in any of them leaves the sum not
// finite. throwError only marks the exception in the engine and C++ carries on, so the caller must
// return on false.
bool Lienzo::Admitir(double sumaDeMedidas) {
    const char* fallo = !std::isfinite(sumaDeMedidas)    ? "una medida no es un número"
                        : ++llamadas_ > MaximoDeLlamadas ? "el dibujo no termina"
                                                         : nullptr;
    if (fallo)
        qjsEngine(this)->throwError(QJSValue::RangeError, fallo);
    return !fallo;
}

void Lienzo::Trazar(const QPainterPath& contorno, const QJSValue& estilo) {
    const double grosor = Medida(estilo.property("grosor"), GrosorNormal);
    // Qt draws a pen of width 0 as a hairline, so no thickness has to mean NoPen.
    QPen pluma(Color(estilo.property("color"), Qt::black), grosor, grosor > 0 ? Qt::SolidLine : Qt::NoPen,
               Qt::RoundCap, Qt::RoundJoin);
    if (grosor > 0 && estilo.property("discontinua").toBool())
        pluma.setDashPattern({1.4 / grosor, 1.1 / grosor});
    const QColor relleno = Color(estilo.property("relleno"), {});
    informe_.Paginas.back().emplace_back(Figura{contorno, pluma, relleno.isValid() ? relleno : QBrush()});
}

void Lienzo::linea(const QJSValue& puntos, const QJSValue& estilo) {
    QPolygonF vertices;
    const quint32 numero = puntos.property("length").toUInt();
    for (quint32 i = 0; i < numero; i += 2) {
        vertices << QPointF(puntos.property(i).toNumber(), puntos.property(i + 1).toNumber());
        // Each vertex counts as a call, which bounds the loop whatever length the script claims.
        // With an odd count the last y is undefined, reads as NaN and is refused here.
        if (!Admitir(vertices.back().x() + vertices.back().y()))
            return;
    }
    QPainterPath contorno;
    contorno.addPolygon(vertices);
    if (estilo.property("cerrada").toBool())
        contorno.closeSubpath();
    // Counts the figure itself, so ten points cost eleven calls and an empty list still costs one.
    if (Admitir(0))
        Trazar(contorno, estilo);
}

void Lienzo::rectangulo(double x, double y, double ancho, double alto, const QJSValue& estilo) {
    if (!Admitir(x + y + ancho + alto))
        return;
    const double radio = Medida(estilo.property("radio"), 0);
    QPainterPath contorno;
    contorno.addRoundedRect(x, y, ancho, alto, radio, radio);
    Trazar(contorno, estilo);
}

void Lienzo::elipse(double x, double y, double radioX, double radioY, const QJSValue& estilo) {
    if (!Admitir(x + y + radioX + radioY))
        return;
    QPainterPath contorno;
    contorno.addEllipse({x, y}, radioX, radioY);
    Trazar(contorno, estilo);
}

double Lienzo::texto(const QJSValue& contenido, double x, double y, double ancho, double alto,
                     const QJSValue& estilo) {
    const QString legible = Legible(contenido);
    // Admitir runs first, so bad measures raise the exception even when there is no text to print.
    if (!Admitir(x + y + ancho + alto) || legible.isEmpty())
        return 0;
    const bool girado = estilo.property("girado").toBool();
    // Turned text runs along the height of the box, so it is fitted to the box with its sides
    // swapped.
    const QSizeF caja = girado ? QSizeF(alto, ancho) : QSizeF(ancho, alto);
    const Bloque bloque = tipografia_.Encajar(legible, LetraDe(estilo), caja);
    const Letra& letra = bloque.Letra;
    const QString alinear = estilo.property("alinear").toString();
    const QColor color = Color(estilo.property("color"), Qt::black);

    // Distance from the top of the box to the first baseline. One line of 9 points with a step of
    // 3.65 mm, centred in 10 mm, has its middle at 5 mm and its baseline 1.11 mm lower, at 6.11.
    double base = (caja.height() - bloque.Alto()) * Reparto(estilo.property("vertical").toString()) +
                  letra.Paso() / 2 + letra.Cuerpo() * BaseBajoElCentro;
    for (const Renglon& renglon : bloque.Renglones) {
        const double sobra = caja.width() - renglon.Ancho;
        const double sangria = sobra * Reparto(alinear);
        // The line that closes a paragraph keeps its natural blanks. In the others, 6 mm to spare
        // over 3 blanks adds 2 mm to each.
        const qsizetype blancos =
            alinear == u"justificado" && !renglon.CierraParrafo ? renglon.Texto.count(' ') : 0;
        informe_.Paginas.back().emplace_back(
            Rotulo{.Texto = renglon.Texto,
                   .Origen = girado ? QPointF(x + base, y + alto - sangria) : QPointF(x + sangria, y + base),
                   .Cuerpo = letra.Cuerpo(),
                   .Negrita = letra.Negrita,
                   .Color = color,
                   .Girado = girado,
                   .EntrePalabras = blancos > 0 ? sobra / static_cast<double>(blancos) : 0});
        base += letra.Paso();
    }
    return bloque.Alto();
}

// Measures at the size asked for, without the shrinking that texto may apply to fit its box.
double Lienzo::altoDe(const QJSValue& contenido, double ancho, const QJSValue& estilo) {
    return tipografia_.Partir(Legible(contenido), LetraDe(estilo), ancho).Alto();
}

double Lienzo::anchoDe(const QJSValue& contenido, const QJSValue& estilo) {
    // With such a width only the text's own line breaks split it. Partir gives a line even for an
    // empty text, so the maximum always has an element to take.
    const Bloque bloque = tipografia_.Partir(Legible(contenido), LetraDe(estilo), SinLimite);
    return std::ranges::max(bloque.Renglones, {}, &Renglon::Ancho).Ancho;
}

void Lienzo::nuevaPagina() {
    if (Admitir(0))
        informe_.Paginas.emplace_back();
}

} // namespace ostrane
