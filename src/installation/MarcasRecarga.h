#pragma once

#include <QPixmap>

// What marks an installation as a charging point for electric vehicles.
namespace ostrane {

/// An electric car with its plug, 32 × 32.
QPixmap DibujarCocheElectrico();
/// The program's name as a wordmark, 120 × 28.
QPixmap DibujarMarca();

} // namespace ostrane
