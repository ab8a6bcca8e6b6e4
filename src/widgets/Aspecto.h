#pragma once

#include <QColor>
#include <QIcon>

class QApplication;

namespace ostrane {

inline constexpr QColor ColorMarca(0x1B, 0x3A, 0x57);
/// The back colour of a box that the program fills and the user may change.
inline constexpr QColor ColorModificable(0x80, 0xFF, 0xFF);

/// Gives the application its font, its light colours and Spanish texts, whatever the desktop's are.
void PrepararAspecto(QApplication& aplicacion, const QString& carpetaPrograma);

/// One of the icons built into the program.
QIcon IconoPropio(const QString& nombre);

} // namespace ostrane
