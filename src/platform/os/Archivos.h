#pragma once

#include <QByteArray>
#include <QStringList>

// Every path that these functions take may use "\" and any letter case: "temp" and "Temp" are one folder.
namespace ostrane {

/// The absolute path as the file system spells it. A relative one is taken from `base`, or else from the
/// current folder. Names that do not exist are kept as written; a blank path gives a blank.
QString ResolverRuta(const QString& ruta, const QString& base = {});

/// The folder that holds `ruta`, resolved.
QString CarpetaDe(const QString& ruta);

/// True for an ordinary file: not a folder, not hidden. The name may hold the wildcards "*" and "?".
bool ExisteArchivo(const QString& ruta);

/// The full paths of the ordinary files of `carpeta` whose names fit a pattern with wildcards.
QStringList ListarArchivos(const QString& carpeta, const QString& patron);

/// Throws, naming the cause, when the file cannot be read.
QByteArray LeerArchivo(const QString& ruta);
/// Its first `bytes`, or all when it is shorter.
QByteArray LeerPrincipio(const QString& ruta, qsizetype bytes);

/// Writes the file whole under another name, then renames it. Throws, leaving what was there, when it cannot.
void EscribirArchivo(const QString& ruta, const QByteArray& contenido);

// For the files of a folder that the program has just made for itself, and that is thrown away whole should
// the program die: the path is taken as it is written, with no search for its letter case, and nothing waits
// for the disk.

/// Throws, leaving no file of that name, when it cannot be written whole.
void EscribirArchivoDeTrabajo(const QString& ruta, const QByteArray& contenido);
/// Deletes the file when it exists. Throws when it is still there afterwards.
void BorrarArchivoDeTrabajo(const QString& ruta);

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

/// Removes what the calls above that ended with their process left in `carpeta`, for any name that the
/// regular expression `nombres` matches whole, as the next call for one of those names would.
void BorrarTemporalesMuertos(const QString& carpeta, const QString& nombres);

/// The bytes that the disk of the folder still takes from this user; -1 when it cannot be told.
qint64 BytesLibres(const QString& carpeta);

/// Deletes the file when it exists. Throws when it is still there afterwards.
void BorrarArchivo(const QString& ruta);

/// Creates the folder unless something of that name exists. Throws when it cannot.
void CrearCarpeta(const QString& ruta);

/// Why a call to the system failed, in words for the user, from its `errno`: "no queda espacio en el disco".
QString CausaDelSistema(int numero);

/// Text files come in UTF-8 or, from older installations, in the Western 8-bit code page of Windows.
bool EsUtf8(const QByteArray& contenido);
QString DecodificarTexto(const QByteArray& contenido);
/// In the encoding of `anterior`, what the file held before: in the 8-bit code page when that was not UTF-8
/// and the text fits it, otherwise in UTF-8.
QByteArray CodificarTexto(const QString& texto, const QByteArray& anterior);

} // namespace ostrane
