#include "platform/os/Cerrojo.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"

#include <QFile>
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
/// shared by all refuses for another user's file.
int Abrir(const QString& archivo, bool crear) {
    const QByteArray ruta = QFile::encodeName(ResolverRuta(archivo));
    for (int intento = 0;; ++intento) {
        if (crear) {
            if (const int nuevo = ::open(ruta.constData(), O_RDWR | O_CLOEXEC | O_CREAT | O_EXCL, 0666);
                nuevo >= 0) {
                ::fchmod(nuevo, 0666);
                return nuevo;
            }
            if (errno != EEXIST)
                throw NoSeAbre(archivo, ruta, errno);
        }
        if (const int descriptor = ::open(ruta.constData(), (crear ? O_RDWR : O_RDONLY) | O_CLOEXEC);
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

} // namespace

std::optional<Cerrojo> Cerrojo::Tomar(const QString& archivo) {
    const int descriptor = Abrir(archivo, true);
    if (TomarDescriptor(descriptor))
        return Cerrojo(descriptor);
    ::close(descriptor);
    return std::nullopt;
}

Cerrojo Cerrojo::Esperar(const QString& archivo, const std::function<void()>& esperando) {
    for (;;) {
        if (std::optional<Cerrojo> cerrojo = Tomar(archivo))
            return std::move(*cerrojo);
        if (esperando)
            esperando();
        QThread::msleep(100);
    }
}

bool Cerrojo::TomarDescriptor(int descriptor) {
    struct flock cerrojo = Exclusivo();
    return ::fcntl(descriptor, F_OFD_SETLK, &cerrojo) == 0;
}

bool Cerrojo::Tomado(const QString& archivo) {
    const int descriptor = Abrir(archivo, false);
    if (descriptor < 0)
        return false;
    struct flock cerrojo = Exclusivo();
    const bool tomado = ::fcntl(descriptor, F_OFD_GETLK, &cerrojo) == 0 && cerrojo.l_type != F_UNLCK;
    ::close(descriptor);
    return tomado;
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
