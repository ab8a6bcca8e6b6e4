/*
 * Opens files by descriptor and turns away whatever is not a regular file, with an Error that says
 * what it is. AbrirPropio judges the entry after opening it, or after a failure that hints at a
 * special file; NoEsArchivoNormal and ExigirArchivoNormal judge by path alone. Ordinary system
 * failures are left to the caller through `errno`.
 */
#include "platform/os/Abrir.h"

#include "platform/os/Error.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrane {
namespace {

/// What an entry that is not a regular file is, from its mode.
QString Clase(mode_t modo) {
    if (S_ISDIR(modo))
        return "es una carpeta";
    if (S_ISFIFO(modo))
        return "es una tubería (FIFO)";
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return "es un dispositivo";
    if (S_ISSOCK(modo))
        return "es un socket";
    if (S_ISLNK(modo))
        return "es un enlace simbólico";
    return "no es un archivo normal";
}

Error NoNormal(const QString& ruta, const QString& clase) {
    return Error(Error::ArchivoInaccesible, "El archivo " + ruta + " no es un archivo normal: " + clase +
                                                ". No se ha abierto ni tocado");
}

} // namespace

int AbrirPropio(const QString& ruta, int banderas, Enlace enlace, mode_t modo) {
    const QByteArray nombre = QFile::encodeName(ruta);
    const int sinEnlace = enlace == Enlace::Ninguno ? O_NOFOLLOW : 0;
    // O_NONBLOCK makes a FIFO opened for reading return at once, and O_NOCTTY keeps a terminal
    // from becoming the controlling one. The caller must close the descriptor returned.
    const int descriptor =
        ::open(nombre.constData(), banderas | sinEnlace | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, modo);
    if (descriptor < 0) {
        // Saved because lstat() and stat() below may overwrite it.
        const int causa = errno;
        struct stat entrada {};
        // ELOOP for a link refused, ENXIO for a FIFO without a reader, EISDIR for a folder opened to write.
        if ((causa == ELOOP || causa == ENXIO || causa == EISDIR || causa == EOPNOTSUPP) &&
            ::lstat(nombre.constData(), &entrada) == 0) {
            if (S_ISLNK(entrada.st_mode) && enlace == Enlace::Ninguno)
                throw NoNormal(ruta, Clase(entrada.st_mode));
            // stat() follows links, so this judges the target. A folder opened to write ends here
            // with EISDIR; opened to read, it opens and is caught by fstat() below.
            if (struct stat destino{}; ::stat(nombre.constData(), &destino) == 0 && !S_ISREG(destino.st_mode))
                throw NoNormal(ruta, Clase(destino.st_mode));
        }
        errno = causa;
        return -1;
    }
    // The open descriptor is examined, not the path, so the answer holds even if the name is
    // replaced meanwhile.
    struct stat abierto {};
    if (::fstat(descriptor, &abierto) != 0 || !S_ISREG(abierto.st_mode)) {
        const int causa = errno;
        ::close(descriptor);
        // A mode of 0 is the initial value, left when fstat() itself failed; that case reports
        // `errno` instead.
        if (!S_ISREG(abierto.st_mode) && abierto.st_mode != 0)
            throw NoNormal(ruta, Clase(abierto.st_mode));
        errno = causa;
        return -1;
    }
    return descriptor;
}

std::optional<QString> NoEsArchivoNormal(const QString& ruta) {
    const QByteArray nombre = QFile::encodeName(ruta);
    struct stat entrada {};
    // A link is judged by its target here, so Clase never sees a link from this call.
    if (::stat(nombre.constData(), &entrada) != 0 || S_ISREG(entrada.st_mode))
        return std::nullopt; // missing, a link to nothing included
    return Clase(entrada.st_mode);
}

void ExigirArchivoNormal(const QString& ruta) {
    if (const std::optional<QString> clase = NoEsArchivoNormal(ruta))
        throw NoNormal(ruta, *clase);
}

} // namespace ostrane
