#pragma once

#include <QByteArray>
#include <QSizeF>

#include <functional>

class QPainter;

namespace ostrane {

/// A PDF of one page of that size, which `pintar` paints in points from its top left corner.
QByteArray PintarPaginaSuelta(QSizeF tamano, const std::function<void(QPainter&)>& pintar);

} // namespace ostrane
