#pragma once

#include <QSizeF>

namespace ostrane {

/// The corner of every page, at its lower left, that is kept for the signature stamp, in millimetres. The
/// templates draw nothing there, and the signature moves aside whatever else would be under it.
inline constexpr QSizeF EsquinaDelSello(135, 24);

inline constexpr double PuntosPorMm = 72 / 25.4;

} // namespace ostrane
