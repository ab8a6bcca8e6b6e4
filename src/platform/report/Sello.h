#pragma once

#include <QSizeF>

namespace ostrane {

/// The bottom-left corner of every page that the signature's stamp covers, in millimetres. A template draws
/// nothing there, and the stamp stays inside it.
inline constexpr QSizeF EsquinaDelSello(135, 24);

} // namespace ostrane
