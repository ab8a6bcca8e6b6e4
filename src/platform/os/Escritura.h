#pragma once

#include <QByteArray>
#include <QString>

// The writers of the program's files: each writes whole or leaves what was there.
namespace ostrane {

/// Writes the file whole under another name, then renames it. Throws, leaving what was there, when it cannot.
void EscribirArchivo(const QString& ruta, const QByteArray& contenido);

/// For a file of a folder that the program has just made for itself, and that is thrown away whole should
/// the program die: the path is taken as it is written, with no search for its letter case, and nothing
/// waits for the disk. Throws, leaving no file of that name, when it cannot be written whole.
void EscribirArchivoDeTrabajo(const QString& ruta, const QByteArray& contenido);

/// How a full disk is told, before the name of the folder.
inline const QString SinEspacio = "No queda espacio en el disco de la carpeta ";

/// Puts a file named exactly `nombre` in `carpeta`, in the place of whatever entry had that name, a link
/// included, and never writes where a link points. The content is written whole in the same folder first,
/// out of sight, and then takes the name in one step: a failure, or the end of the process, leaves the folder
/// as it was, but for a hidden named file on a file system without unnamed ones, which the next call for that
/// name removes once its process is gone. Throws, naming the folder, when it cannot be written or is full,
/// and refuses, naming it, an entry of that name that is a folder or a read-only file, or that differs in
/// letter case only on a folder that does not tell case apart.
void ReemplazarArchivo(const QString& carpeta, const QString& nombre, const QByteArray& contenido);

/// Renames `origen` to `destino` unless something has that name already, and then gives false with errno
/// EEXIST; false with the system's errno when it cannot. Where the file system has no rename that refuses to
/// replace (exFAT, some network shares), a link and an unlink do the same, or, without links either, a look
/// for the name just before a plain rename.
bool RenombrarSinReemplazar(const QString& origen, const QString& destino);

/// Removes what the calls above that ended with their process left in `carpeta`, for any name that the
/// regular expression `nombres` matches whole, as the next call for one of those names would.
void BorrarTemporalesMuertos(const QString& carpeta, const QString& nombres);

} // namespace ostrane
