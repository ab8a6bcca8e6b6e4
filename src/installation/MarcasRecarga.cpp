/*
 * Paints two small pictures with QPainter, an electric car and the program's name. Both start from
 * one helper's transparent canvas, sized for the screen's pixel ratio, so the drawing code works
 * in logical units. It needs a running application object for the ratio and the font.
 */
#include "installation/MarcasRecarga.h"

#include "services/EstadoAplicacion.h"
#include "widgets/Aspecto.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace ostrane {
namespace {

constexpr QColor VerdeRecarga(0x2E, 0x8B, 0x57);

QPixmap Lienzo(QSize tamano) {
    // At a ratio of 2, a 32 × 32 request gets 64 × 64 real pixels, while the painter still sees 32
    // × 32.
    const double escala = qApp->devicePixelRatio();
    QPixmap lienzo(tamano * escala);
    lienzo.setDevicePixelRatio(escala);
    // A new pixmap's pixels are undefined until filled.
    lienzo.fill(Qt::transparent);
    return lienzo;
}

} // namespace

QPixmap DibujarCocheElectrico() {
    QPixmap dibujo = Lienzo({32, 32});
    QPainter pintor(&dibujo);
    pintor.setRenderHint(QPainter::Antialiasing);

    QPainterPath cable({5, 20});
    cable.cubicTo({-1, 18}, {-1, 6}, {12, 6});
    pintor.strokePath(cable, QPen(ColorMarca, 1.5));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(ColorMarca);
    pintor.drawRoundedRect(QRectF(11, 2, 7, 8), 2, 2); // the plug and its pins
    pintor.drawRect(QRectF(17, 3, 5, 2));
    pintor.drawRect(QRectF(17, 7, 5, 2));

    pintor.setBrush(VerdeRecarga);
    pintor.drawRoundedRect(QRectF(4, 18, 28, 8), 3, 3);
    pintor.drawPolygon(QPolygonF({{7, 19}, {11, 12}, {22, 12}, {27, 19}}));
    pintor.setBrush(Qt::white);
    pintor.drawPolygon(QPolygonF({{10, 18}, {12, 14}, {21, 14}, {24, 18}}));
    pintor.setBrush(ColorMarca);
    pintor.setPen(Qt::white);
    // Painted last, over the body's lower edge at 18 + 8 = 26, so half of each wheel shows below
    // it.
    for (const double eje : {11.0, 25.0})
        pintor.drawEllipse(QPointF(eje, 26), 3.5, 3.5);
    return dibujo;
}

QPixmap DibujarMarca() {
    constexpr QRect Marco(0, 0, 120, 28);
    QPixmap dibujo = Lienzo(Marco.size());
    QPainter pintor(&dibujo);
    QFont fuente = QGuiApplication::font();
    fuente.setPixelSize(22);
    fuente.setBold(true);
    pintor.setFont(fuente);
    pintor.setPen(ColorMarca);
    pintor.drawText(Marco, Qt::AlignLeft | Qt::AlignVCenter, TituloAplicacion);
    return dibujo;
}

} // namespace ostrane
