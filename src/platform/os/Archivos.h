#pragma once

#include "platform/os/Escritura.h"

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

/// Deletes a file of a folder that the program has just made for itself (see EscribirArchivoDeTrabajo) when
/// it exists, by its path as written. Throws when it is still there afterwards.
void BorrarArchivoDeTrabajo(const QString& ruta);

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
