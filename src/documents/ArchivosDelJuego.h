#pragma once

#include <QString>

// The file that the document set of a project leaves in its folder.
namespace ostrane {

/// "27_MemoriaTecnica.pdf", letter for letter.
QString NombreDelJuego(int idProyecto);

/// That file in the folder, which may be written with "\" or in another letter case.
QString RutaDelJuego(const QString& carpeta, int idProyecto);

} // namespace ostrane
