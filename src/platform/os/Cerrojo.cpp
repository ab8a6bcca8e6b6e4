#include "platform/os/Cerrojo.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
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

int Abrir(const QString& archivo, bool crear) {
    const QByteArray ruta = QFile::encodeName(ResolverRuta(archivo));
    const int descriptor = ::open(ruta.constData(), O_RDWR | O_CLOEXEC | (crear ? O_CREAT : 0), 0666);
    if (descriptor < 0 && (crear || errno != ENOENT))
        throw Error(Error::ArchivoInaccesible, "No se puede escribir en la carpeta " + CarpetaDe(archivo) +
                                                   ": " + CausaDelSistema(errno));
    return descriptor;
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
