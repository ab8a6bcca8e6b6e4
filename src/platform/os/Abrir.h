#pragma once

#include <QString>

#include <optional>

#include <sys/types.h>

namespace ostrane {

/// How a file of the program's own folders may lie there.
enum class Enlace {
    Ninguno, ///< a file that the program makes for itself, as a lock or a mark: a link in its place is
             ///< refused
    Seguir,  ///< a file that an installer may have put in place as a link: settings, sums, templates
};

/// The one way in which the program opens a file of its folders: it never waits for the other end of a FIFO
/// or for a device, follows a link only when `enlace` allows it, and gives the descriptor only for a regular
/// file, as `fstat` tells once it is open. `banderas` are those of open(2), O_CREAT and O_EXCL included.
/// Gives -1 with `errno` set when the system refuses; throws an Error that names the file and what it is when
/// it is no regular file ("es una tubería (FIFO)"), and then nothing is left open.
int AbrirPropio(const QString& ruta, int banderas, Enlace enlace, mode_t modo = 0666);

/// What `ruta` is when it is not a regular file, in words that follow its name: "es una carpeta", "es una
/// tubería (FIFO)", "es un dispositivo", "es un enlace a … que no es un archivo normal". Nothing for a
/// regular file, a link to one, or a missing one. Opens nothing, so that it never waits either.
std::optional<QString> NoEsArchivoNormal(const QString& ruta);

/// Throws the Error that `AbrirPropio` throws when `ruta` is there and is no regular file, for a file that a
/// library is to open itself. Opens nothing.
void ExigirArchivoNormal(const QString& ruta);

} // namespace ostrane
