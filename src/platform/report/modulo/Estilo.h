#pragma once

#include "platform/report/Tipografia.h"

#include <QJSValue>
#include <QPen>

namespace ostrane {

/// A template's style object, read: what it leaves out or gives wrongly has the usual value.
struct Estilo {
    explicit Estilo(const QJSValue& objeto);

    // Of a figure. The pen's colour is also that of a text.
    QPen Pluma;
    QBrush Relleno;
    double Radio;
    bool Cerrada;

    // Of a text.
    ostrane::Letra Letra;
    QPointF Reparto; ///< the share of the spare room that goes to its left, and above it
    bool Justificado;
    bool Girado;
};

/// The last few styles used. Reading one costs more than drawing with it, and a page repeats a handful.
class EstilosRecientes {
public:
    /// Valid until the next call.
    const Estilo& Leer(const QJSValue& objeto);

private:
    std::vector<std::pair<QJSValue, Estilo>> leidos_;
};

} // namespace ostrane
