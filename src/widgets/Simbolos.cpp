/*
 * Draws electrical symbols with QPainter, either as button icons or as widgets that stretch. Both
 * ways end in Trazar, which centres and turns the painter, draws the leads up to the points given
 * by Bornes and leaves the body to TrazarCuerpo. Each shape is therefore described once, lying
 * along the x axis, and a vertical one is the same shape turned by 90 degrees.
 */
#include "widgets/Simbolos.h"

#include "widgets/Aspecto.h"

#include <QAbstractButton>
#include <QPainter>

namespace ostrane {
namespace {

// Symbols are drawn around the origin, along the x axis.

/// Where the leads end: the x at which the wire comes in, and that at which it goes on, if it does.
std::pair<int, std::optional<int>> Bornes(Simbolo simbolo) {
    // These points have to agree with the shapes in TrazarCuerpo: a lead that ends too early
    // leaves a gap, and one too long crosses the body. An empty second value means that no wire
    // goes on, while 0 and 0 let it run through.
    switch (simbolo) {
    case Simbolo::Contador:
        return {-16, 16};
    case Simbolo::Sobretensiones:
        return {-11, 11};
    case Simbolo::Cuadro:
        return {-11, {}};
    case Simbolo::Lineas:
    case Simbolo::Tierra:
        return {0, {}};
    case Simbolo::Nudo:
        return {0, 0};
    default:
        return {-9, 9};
    }
}

// Expects the origin at the centre and the pen already set. It may leave the pen, brush, font or
// rotation changed, so it has to be the last thing drawn with that painter.
void TrazarCuerpo(QPainter& pintor, Simbolo simbolo, Qt::Orientation sentido) {
    const QColor color = pintor.pen().color();
    // An open switch blade, hinged at the outgoing lead (9, 0), with its free end raised beside
    // the incoming one.
    const QLineF cuchilla(9, 0, -8, -8);
    switch (simbolo) {
    case Simbolo::Contador: {
        pintor.drawRect(QRectF(-16, -10, 32, 20));
        QFont fuente = pintor.font();
        fuente.setPixelSize(11);
        fuente.setBold(true);
        pintor.setFont(fuente);
        if (sentido == Qt::Vertical) {
            // The text is turned back to read upright, but the turned box is only 20 wide on
            // screen instead of 32, hence the smaller letters.
            fuente.setPixelSize(8);
            pintor.setFont(fuente);
            pintor.rotate(-90);
        }
        pintor.drawText(QRectF(-16, -10, 32, 20), Qt::AlignCenter, "kWh");
        break;
    }
    case Simbolo::Magnetotermico:
        // The two short strokes cross at (-9, 0), just where the incoming lead ends.
        pintor.drawLines({cuchilla, {-12, -3, -6, 3}, {-12, 3, -6, -3}});
        break;
    case Simbolo::Interruptor:
        pintor.drawLines({cuchilla, {-9, -3, -9, 3}});
        break;
    case Simbolo::Diferencial:
        pintor.drawLine(cuchilla);
        pintor.setPen(QPen(color, 1.2));
        pintor.drawEllipse(QPointF(13, 0), 2.5, 5);
        // Runs from the bottom of the ring round to the blade, which at x = 0 lies at y = -9 * 8 /
        // 17, about -4.2.
        pintor.drawPolyline(QPolygonF({{13, 5}, {13, 9}, {0, 9}, {0, -4}}));
        break;
    case Simbolo::Sobretensiones:
        pintor.drawRect(QRectF(-11, -6, 22, 12));
        pintor.drawLine(-11, 0, 0, 0);
        pintor.setBrush(color);
        pintor.drawPolygon(QPolygonF({{-1, -2}, {5, 0}, {-1, 2}}));
        break;
    case Simbolo::Cuadro:
        pintor.drawRect(QRectF(-11, -7, 26, 14));
        pintor.setBrush(color);
        // Fills the half of the box below its diagonal.
        pintor.drawPolygon(QPolygonF({{-11, 7}, {15, -7}, {15, 7}}));
        break;
    case Simbolo::Lineas:
        pintor.drawLines({QLineF(0, -7, 0, 7), {0, -7, 14, -7}, {0, 0, 14, 0}, {0, 7, 14, 7}});
        break;
    case Simbolo::Tierra:
        pintor.drawLines({QLineF(0, -10, 0, 10), {5, -6, 5, 6}, {10, -2, 10, 2}});
        break;
    case Simbolo::Nudo:
        pintor.setBrush(color);
        pintor.drawEllipse(QPointF(), 3, 3);
        break;
    }
}

void Trazar(QPainter& pintor, QSize tamano, Simbolo simbolo, Qt::Orientation sentido, const QColor& color) {
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.translate(tamano.width() / 2, tamano.height() / 2);
    if (sentido == Qt::Vertical) {
        pintor.rotate(90);
        // After the turn, x runs down the screen, so width has to stand for the length along the
        // wire.
        tamano.transpose();
    }
    const auto [entrada, salida] = Bornes(simbolo);
    // Flat caps end the leads exactly at their points; the body then gets round ones.
    pintor.setPen(QPen(color, 2, Qt::SolidLine, Qt::FlatCap));
    // Starts a full width from the centre, twice what is needed, so the lead surely reaches the
    // edge. At 36 wide it runs from -36 to -9, and the part before -18 is cut off.
    pintor.drawLine(-tamano.width(), 0, entrada, 0);
    if (salida)
        pintor.drawLine(*salida, 0, tamano.width(), 0);
    pintor.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    TrazarCuerpo(pintor, simbolo, sentido);
}

QSize TamanoEn(Qt::Orientation sentido) {
    return sentido == Qt::Horizontal ? TamanoSimbolo : TamanoSimbolo.transposed();
}

class Dibujo : public QWidget {
public:
    Dibujo(Simbolo simbolo, Qt::Orientation sentido) : simbolo_(simbolo), sentido_(sentido) {
        setMinimumSize(TamanoEn(sentido));
    }
    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        // Uses the actual size, so the leads grow with the widget while the body keeps its
        // measures. Qt repaints a widget when it is enabled or disabled, which updates the colour.
        Trazar(pintor, size(), simbolo_, sentido_, isEnabled() ? ColorMarca : ColorHiloInactivo);
    }

private:
    Simbolo simbolo_;
    Qt::Orientation sentido_;
};

QIcon IconoEn(QSize lienzo, Simbolo simbolo, Qt::Orientation sentido) {
    QIcon icono;
    for (const auto modo : {QIcon::Normal, QIcon::Disabled})
        for (const int escala : {1, 2, 3}) {
            // Drawn anew at each scale rather than enlarged, so the icon stays sharp on dense
            // screens.
            QPixmap dibujo(lienzo * escala);
            dibujo.fill(Qt::transparent);
            QPainter pintor(&dibujo);
            pintor.scale(escala, escala);
            // The canvas can be wider than the symbol. Without the clip, the overlong leads would
            // run into the gap meant to stay blank.
            pintor.setClipRect(QRect({}, TamanoEn(sentido)));
            Trazar(pintor, TamanoEn(sentido), simbolo, sentido,
                   modo == QIcon::Normal ? ColorMarca : ColorHiloInactivo.darker(115));
            // Painting has to end before the pixmap is handed to the icon.
            pintor.end();
            icono.addPixmap(dibujo, modo);
        }
    return icono;
}

} // namespace

QIcon IconoDe(Simbolo simbolo, Qt::Orientation sentido) {
    return IconoEn(TamanoEn(sentido), simbolo, sentido);
}

void PonerSimbolo(QAbstractButton* boton, Simbolo simbolo, Qt::Orientation sentido) {
    // The caption is read now, so it has to be set before this call. With one, a horizontal icon
    // is 42x24: the symbol in the left 36 and 6 blank pixels before the text.
    const bool tocaElRotulo = sentido == Qt::Horizontal && !boton->text().isEmpty();
    boton->setIconSize(TamanoEn(sentido) + QSize(tocaElRotulo ? 6 : 0, 0));
    boton->setIcon(IconoEn(boton->iconSize(), simbolo, sentido));
}

QWidget* CrearSimbolo(Simbolo simbolo, Qt::Orientation sentido) {
    // Has no parent yet; the caller owns it until a layout or parent takes it.
    return new Dibujo(simbolo, sentido);
}

} // namespace ostrane
