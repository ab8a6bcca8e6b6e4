#pragma once

#include <QString>

// The file that the document set of a project leaves in its folder.
namespace ostrane {

/// "27_MemoriaTecnica.pdf", letter for letter.
QString NombreDelJuego(int idProyecto);

/// A regular expression that matches whole the names of the files of every project's set that the
/// program writes in a folder: "27_MemoriaTecnica.pdf" and its signed "27_MemoriaTecnica-Firmado.pdf".
QString NombresDeLosJuegos();

/// That file in the folder, which may be written with "\" or in another letter case.
QString RutaDelJuego(const QString& carpeta, int idProyecto);

} // namespace ostrane
