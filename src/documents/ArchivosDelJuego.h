#pragma once

#include <QString>

// The files that the document set of a project leaves in its folder.
namespace ostrane {

/// The whole set as one file: "27_MemoriaTecnica.pdf".
QString RutaDelJuego(const QString& carpeta, int idProyecto);

/// The site plan of the first or the second supply line.
QString RutaDelPlano(const QString& carpeta, int idProyecto, int linea);

/// Deletes every file that a run for this project may have written, and no other: the user's own
/// "27_presupuesto.pdf" stays. Throws when one cannot be deleted.
void BorrarJuego(const QString& carpeta, int idProyecto);

} // namespace ostrane
