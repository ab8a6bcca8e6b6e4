/*
 * Turns a template's drawing calls into figures and labels on the last page of the report. A shape
 * or a text goes first through Admitir, which counts the call and tests its measures, then has its
 * style read, and is recorded only if Situar accepts its ink. A refusal raises a JavaScript
 * exception, which does not stop the C++ code, so the caller must return by itself. altoDe and
 * anchoDe only measure, and are not counted.
 */
#include "platform/report/modulo/Lienzo.h"

#include "platform/os/Regional.h"

#include <QJSEngine>

#include <cmath>

namespace ostrane {
namespace {

constexpr int MaximoDeLlamadas = 200'000;
constexpr double SinLimite = 1e9;
constexpr double BaseBajoElCentro = 0.35; ///< where the baseline lies in a line, in sizes of the letter
constexpr double Ascendente = 0.75;       ///< how far the ink of a line rises above its baseline, and falls
constexpr double Descendente = 0.22;      ///< below it, in sizes of the letter
constexpr double Tolerancia = 0.05;       ///< mm that a stroke may touch an edge by

QString Medida(double mm) {
    return TextoNumero(std::round(mm * 10) / 10);
}

/// "Un trazo", "El texto «Suma»": what a message about a misplaced drawing names.
QString Describir(const QString& que, const QString& texto = {}) {
    return texto.isEmpty() ? que : QString("%1 «%2»").arg(que, texto.left(40));
}

/// What is neither a text nor a number is a missing value, and prints nothing.
QString Legible(const QJSValue& valor) {
    if (valor.isNumber())
        return std::isfinite(valor.toNumber()) ? TextoNumero(valor.toNumber()) : QString();
    if (!valor.isString())
        return {};
    // Composing the characters first lets accents typed in two ways measure and print alike. A
    // line break survives as "\n"; a tab or a lone "\r" becomes a space, so "a\tb\r\n" ends as "a
    // b".
    QString texto = valor.toString().normalized(QString::NormalizationForm_C).replace("\r\n", "\n");
    for (QChar& caracter : texto)
        if (caracter != '\n' && caracter.category() == QChar::Other_Control)
            caracter = ' ';
    return texto.trimmed();
}

} // namespace

Lienzo::Lienzo(Informe& informe, Tipografia& tipografia) : informe_(informe), tipografia_(tipografia) {
    // Drawing goes to Paginas.back(), which needs a page to be there from the start.
    informe_.Paginas.emplace_back();
}

bool Lienzo::Admitir(double sumaDeMedidas) {
    // One sum tests all the measures, since a NaN or an infinity in any term leaves the sum not
    // finite. The count goes up only for finite measures: call 200,000 passes and the next one
    // fails.
    const char* fallo = !std::isfinite(sumaDeMedidas)    ? "una medida no es un número"
                        : ++llamadas_ > MaximoDeLlamadas ? "el dibujo no termina"
                                                         : nullptr;
    if (fallo)
        qjsEngine(this)->throwError(QJSValue::RangeError, fallo);
    return !fallo;
}

bool Lienzo::Situar(const QRectF& caja, const QString& que) {
    const QRectF pagina =
        QRectF(QPointF(), QSizeF(Ancho(), Alto())).adjusted(-Tolerancia, -Tolerancia, Tolerancia, Tolerancia);
    // The corner is the bottom left one. It gives way by the tolerance at its top and right, so
    // that ink may touch those edges, and reaches past the bottom of the page to leave no gap
    // there.
    const QRectF sello(0, Alto() - AltoSello() + Tolerancia, AnchoSello() - Tolerancia, AltoSello());
    const QRectF tinta = caja.normalized();
    const char* fallo = !pagina.contains(tinta)   ? "queda fuera de la página"
                        : tinta.intersects(sello) ? "entra en la esquina del sello"
                                                  : nullptr;
    if (fallo)
        qjsEngine(this)->throwError(QJSValue::RangeError,
                                    QString("%1 %2 (página %3, x de %4 a %5 mm, y de %6 a %7 mm)")
                                        .arg(que, fallo)
                                        .arg(informe_.Paginas.size())
                                        .arg(Medida(tinta.left()), Medida(tinta.right()), Medida(tinta.top()),
                                             Medida(tinta.bottom())));
    return !fallo;
}

void Lienzo::Trazar(const QPainterPath& contorno, const Estilo& estilo) {
    const bool conTrazo = estilo.Pluma.style() != Qt::NoPen && estilo.Pluma.widthF() > 0;
    // Half the stroke falls outside the contour: a rectangle from x 20 to 30 with a 0.5 mm pen
    // needs 19.75 to 30.25.
    const double mitad = conTrazo ? estilo.Pluma.widthF() / 2 : 0;
    // With neither stroke nor fill there is no ink, so such a shape may lie anywhere without
    // failing.
    if (!conTrazo && estilo.Relleno.style() == Qt::NoBrush)
        return;
    if (Situar(contorno.boundingRect().adjusted(-mitad, -mitad, mitad, mitad), Describir("Un trazo")))
        informe_.Paginas.back().emplace_back(Figura{contorno, estilo.Pluma, estilo.Relleno});
}

void Lienzo::linea(const QJSValue& puntos, const QJSValue& estilo) {
    QPolygonF vertices;
    const quint32 numero = puntos.property("length").toUInt();
    // Coordinates come in pairs, and each point counts as a call, which bounds an array of absurd
    // length. With an odd number of them the last y is undefined, reads as NaN and is refused.
    for (quint32 i = 0; i < numero; i += 2) {
        vertices << QPointF(puntos.property(i).toNumber(), puntos.property(i + 1).toNumber());
        if (!Admitir(vertices.back().x() + vertices.back().y()))
            return;
    }
    // Counts the line itself, so that endless lines without points are stopped too.
    if (!Admitir(0))
        return;
    const Estilo& trazo = estilos_.Leer(estilo);
    QPainterPath contorno;
    contorno.addPolygon(vertices);
    if (trazo.Cerrada)
        contorno.closeSubpath();
    Trazar(contorno, trazo);
}

void Lienzo::rectangulo(double x, double y, double ancho, double alto, const QJSValue& estilo) {
    if (!Admitir(x + y + ancho + alto))
        return;
    const Estilo& trazo = estilos_.Leer(estilo);
    QPainterPath contorno;
    contorno.addRoundedRect(x, y, ancho, alto, trazo.Radio, trazo.Radio);
    Trazar(contorno, trazo);
}

void Lienzo::elipse(double x, double y, double radioX, double radioY, const QJSValue& estilo) {
    if (!Admitir(x + y + radioX + radioY))
        return;
    QPainterPath contorno;
    contorno.addEllipse({x, y}, radioX, radioY);
    Trazar(contorno, estilos_.Leer(estilo));
}

double Lienzo::texto(const QJSValue& contenido, double x, double y, double ancho, double alto,
                     const QJSValue& estilo) {
    const QString legible = Legible(contenido);
    if (!Admitir(x + y + ancho + alto) || legible.isEmpty())
        return 0;
    // This reference lasts until the next Leer, so nothing below may read another style.
    const Estilo& forma = estilos_.Leer(estilo);
    const bool girado = forma.Girado;
    // Turned text is laid out as if it were level, in a box with its sides swapped, and each line
    // is turned when it is placed.
    const QSizeF caja = girado ? QSizeF(alto, ancho) : QSizeF(ancho, alto);
    const Bloque bloque = tipografia_.Encajar(legible, forma.Letra, caja);
    // The letter is taken from the block and not from the style, so that steps and sizes match the
    // lines that Encajar made.
    const Letra& letra = bloque.Letra;

    // Baseline of the first line, from the top of the box. With a height of 20, a block of 5, a
    // share of 0.5, a step of 5 and a size of 4 it is 7.5 + 2.5 + 1.4 = 11.4.
    double base = (caja.height() - bloque.Alto()) * forma.Reparto.y() + letra.Paso() / 2 +
                  letra.Cuerpo() * BaseBajoElCentro;
    for (const Renglon& renglon : bloque.Renglones) {
        if (renglon.Texto.isEmpty()) { // a blank line takes its place, and has no ink to place
            base += letra.Paso();
            continue;
        }
        const double sobra = caja.width() - renglon.Ancho;
        const double sangria = sobra * forma.Reparto.x();
        // The line that closes a paragraph keeps its natural width. In the others the spare room
        // is shared among the spaces: 100 mm of box, 94 of text and 3 spaces add 2 mm to each.
        const qsizetype blancos = forma.Justificado && !renglon.CierraParrafo ? renglon.Texto.count(' ') : 0;
        const double largo = blancos > 0 ? caja.width() : renglon.Ancho;
        const QRectF tinta(sangria, base - letra.Cuerpo() * Ascendente, largo,
                           letra.Cuerpo() * (Ascendente + Descendente));
        // Turned text runs upwards from the bottom of the box. With y 20, alto 40 and ink from 0
        // to 30 along the line, it covers y from 30 to 60.
        const QRectF enLaPagina =
            girado ? QRectF(x + tinta.top(), y + alto - tinta.right(), tinta.height(), tinta.width())
                   : tinta.translated(x, y);
        // Lines accepted before this one stay recorded.
        if (!Situar(enLaPagina, Describir("El texto", renglon.Texto)))
            return 0;
        informe_.Paginas.back().emplace_back(
            Rotulo{.Texto = renglon.Texto,
                   .Origen = girado ? QPointF(x + base, y + alto - sangria) : QPointF(x + sangria, y + base),
                   .Cuerpo = letra.Cuerpo(),
                   .Negrita = letra.Negrita,
                   .Color = forma.Pluma.color(),
                   .Girado = girado,
                   .EntrePalabras = blancos > 0 ? sobra / static_cast<double>(blancos) : 0});
        base += letra.Paso();
    }
    return bloque.Alto();
}

double Lienzo::altoDe(const QJSValue& contenido, double ancho, const QJSValue& estilo) {
    // Goes through Legible as texto does, so that what is measured is what would be drawn.
    return tipografia_.Partir(Legible(contenido), estilos_.Leer(estilo).Letra, ancho).Alto();
}

double Lienzo::anchoDe(const QJSValue& contenido, const QJSValue& estilo) {
    // The huge width leaves only the text's own breaks to split it, and the widest line counts.
    // The maximum needs at least one line, so this relies on Partir giving one even for empty
    // text.
    const Bloque bloque = tipografia_.Partir(Legible(contenido), estilos_.Leer(estilo).Letra, SinLimite);
    return std::ranges::max(bloque.Renglones, {}, &Renglon::Ancho).Ancho;
}

void Lienzo::nuevaPagina() {
    // Counted, so that a loop adding pages comes to an end. Later drawing goes to the new page,
    // and no call leads back.
    if (Admitir(0))
        informe_.Paginas.emplace_back();
}

} // namespace ostrane
