#pragma once

#include <QColor>
#include <QIcon>

class QAbstractButton;
class QWidget;

// The electrical symbols of the on-screen sketches. The current runs through them from left to right, or
// from top to bottom when `sentido` is vertical.
namespace ostrane {

enum class Simbolo {
    Contador,
    Magnetotermico, ///< a circuit breaker: ICPM, IGA or PIA
    Interruptor,
    Diferencial,
    Sobretensiones,
    Cuadro, ///< a sub-panel
    Lineas, ///< a fan of outgoing lines
    Tierra,
    Nudo, ///< a junction of wires
};

/// The colour of a wire or a symbol that is not in use.
inline constexpr QColor ColorHiloInactivo(0xCB, 0xD1, 0xD8);

/// The size at which a symbol lying along a row is crisp, for setIconSize().
inline constexpr QSize TamanoSimbolo(36, 24);

QIcon IconoDe(Simbolo simbolo, Qt::Orientation sentido = Qt::Horizontal);

/// Gives a button the symbol as its icon, a little apart from its caption.
void PonerSimbolo(QAbstractButton* boton, Simbolo simbolo, Qt::Orientation sentido = Qt::Horizontal);

/// The symbol as a control for Unifilar to wire. Its leads stretch to the room that the layout gives it.
QWidget* CrearSimbolo(Simbolo simbolo, Qt::Orientation sentido = Qt::Horizontal);

} // namespace ostrane
