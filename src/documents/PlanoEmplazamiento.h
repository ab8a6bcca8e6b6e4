#pragma once

#include <QString>

namespace ostrane {

/// Writes a one-page A4 PDF with the picture centred at half its size, or smaller where that does not fit.
/// Throws when the picture cannot be read or the file cannot be written.
void CrearPlanoEmplazamiento(const QString& rutaImagen, const QString& salida);

} // namespace ostrane
