/*
 * Mounts a tmpfs of limited size on a folder and detaches it at the end, so that tests can run out
 * of space.
 */
#include "support/CarpetaPequena.h"

#include "platform/os/Archivos.h"

#include <QFile>
#include <QStorageInfo>

#include <sys/mount.h>

namespace ostrane {

CarpetaPequena::CarpetaPequena(const QString& ruta, int kb) : ruta_(ruta) {
    CrearCarpeta(ruta_);
    const QByteArray opciones = "size=" + QByteArray::number(kb) + "k,mode=0755";
    montada_ =
        ::mount("ostrane", QFile::encodeName(ruta_).constData(), "tmpfs", 0, opciones.constData()) == 0;
}

CarpetaPequena::~CarpetaPequena() {
    if (montada_)
        ::umount2(QFile::encodeName(ruta_).constData(), MNT_DETACH);
}

void CarpetaPequena::Llenar(int kb) const {
    // This is negative when less than kb is already free; the next line then writes an empty file.
    const qint64 libre = QStorageInfo(ruta_).bytesAvailable() - kb * 1024LL;
    EscribirArchivo(ruta_ + "/.relleno", QByteArray(std::max<qint64>(libre, 0), 'x'));
}

} // namespace ostrane
