#include "platform/os/Cerrojo.h"

#include "platform/os/Abrir.h"
#include "platform/os/Archivos.h"
#include "platform/os/Error.h"

#include <QFile>
#include <QScopeGuard>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrane {
namespace {

// Locks of the open file, not of the process: each ends with its own descriptor, and two objects on one
// file exclude each other even within one process.
struct flock Exclusivo() {
    struct flock cerrojo {};
    cerrojo.l_type = F_WRLCK;
    cerrojo.l_whence = SEEK_SET;
    return cerrojo;
}

/// Why the lock file cannot be opened, in the user's words.
Error NoSeAbre(const QString& archivo, const QByteArray& ruta, int causa) {
    struct stat estado {};
    if ((causa == EACCES || causa == EPERM) && ::stat(ruta.constData(), &estado) == 0 &&
        estado.st_uid != ::geteuid())
        return Error(Error::ArchivoInaccesible,
                     "El archivo " + archivo +
                         " es de otro usuario, y solo él puede escribir en él: pídale que lo borre o que "
                         "deje escribir en él a todos los usuarios de la carpeta");
    return Error(Error::ArchivoInaccesible,
                 "No se puede escribir en la carpeta " + CarpetaDe(archivo) + ": " + CausaDelSistema(causa));
}

/// For writing, as a lock needs, when `crear`; else for reading, which is enough to tell whether it is held.
/// A file made here is open to every user whatever the mask, for it holds no data and the copies of all
/// the users of the folder take turns on it. An existing one is opened without O_CREAT, which a folder
/// shared by all refuses for another user's file. A FIFO or a device of that name is never waited on, and a
/// link is never followed: the folder may be shared by every user.
int Abrir(const QString& archivo, bool crear) {
    const QString real = ResolverRuta(archivo);
    const QByteArray ruta = QFile::encodeName(real);
    for (int intento = 0;; ++intento) {
        if (crear) {
            if (const int nuevo = AbrirPropio(real, O_RDWR | O_CREAT | O_EXCL, Enlace::Ninguno, 0666);
                nuevo >= 0) {
                ::fchmod(nuevo, 0666);
                return nuevo;
            }
            if (errno != EEXIST)
                throw NoSeAbre(archivo, ruta, errno);
        }
        if (const int descriptor = AbrirPropio(real, crear ? O_RDWR : O_RDONLY, Enlace::Ninguno);
            descriptor >= 0)
            return descriptor;
        if (errno != ENOENT)
            throw NoSeAbre(archivo, ruta, errno);
        if (!crear)
            return -1;
        if (intento == 3) // removed each time between the two calls
            throw NoSeAbre(archivo, ruta, ENOENT);
    }
}

/// Only these tell that another holds the lock; any other refusal is the system's, and waiting would never
/// end.
bool EsDeOtro(int causa) {
    return causa == EAGAIN || causa == EACCES || causa == EWOULDBLOCK;
}

Error SinCerrojos(const QString& archivo, int causa) {
    return Error(Error::ArchivoInaccesible,
                 "La carpeta " + CarpetaDe(archivo) +
                     " no permite bloquear archivos, y el programa lo necesita para que dos copias no hagan "
                     "lo mismo a la vez (" +
                     CausaDelSistema(causa) + "). No se ha hecho nada");
}

} // namespace

std::optional<Cerrojo> Cerrojo::Tomar(const QString& archivo) {
    const int descriptor = Abrir(archivo, true);
    try {
        if (TomarDescriptor(descriptor, archivo))
            return Cerrojo(descriptor);
    } catch (const Error&) {
        ::close(descriptor);
        throw;
    }
    ::close(descriptor);
    return std::nullopt;
}

Cerrojo Cerrojo::Esperar(const QString& archivo, const QString& que, Paciencia* paciencia) {
    const auto desde = std::chrono::steady_clock::now();
    const auto acabar = qScopeGuard([&] {
        if (paciencia)
            paciencia->Acabar();
    });
    for (;;) {
        if (std::optional<Cerrojo> cerrojo = Tomar(archivo))
            return std::move(*cerrojo);
        const auto esperado =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - desde);
        if (paciencia && !paciencia->Seguir(que, esperado))
            throw Error(Error::Cancelado, "Se ha dejado de esperar a que " + que + ". No se ha hecho nada");
        QThread::msleep(100);
    }
}

bool Cerrojo::TomarDescriptor(int descriptor, const QString& archivo) {
    struct flock cerrojo = Exclusivo();
    if (::fcntl(descriptor, F_OFD_SETLK, &cerrojo) == 0)
        return true;
    if (EsDeOtro(errno))
        return false;
    throw SinCerrojos(archivo, errno);
}

bool Cerrojo::Tomado(const QString& archivo) {
    const int descriptor = Abrir(archivo, false);
    if (descriptor < 0)
        return false;
    struct flock cerrojo = Exclusivo();
    const bool preguntado = ::fcntl(descriptor, F_OFD_GETLK, &cerrojo) == 0;
    const int causa = errno;
    ::close(descriptor);
    if (!preguntado)
        throw SinCerrojos(archivo, causa);
    return cerrojo.l_type != F_UNLCK;
}

Cerrojo::Cerrojo(Cerrojo&& otro) noexcept : descriptor_(std::exchange(otro.descriptor_, -1)) {}

Cerrojo& Cerrojo::operator=(Cerrojo&& otro) noexcept {
    if (this != &otro) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = std::exchange(otro.descriptor_, -1);
    }
    return *this;
}

Cerrojo::~Cerrojo() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

} // namespace ostrane
