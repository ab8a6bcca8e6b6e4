/*
 * Finds the mounted fixed drives and lists folders one level at a time. Neither function reports
 * errors: what can't be examined is left out or judged by a default.
 */
#include "platform/os/Unidades.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace ostrane {
namespace {

// Links are resolved first, since /sys/class/block knows devices by their real names. Whatever
// hangs from a USB bus counts as removable, even a disk whose own mark says 0. A source that is no
// block device, as with overlay, has no mark and counts as fixed.
bool EsExtraible(const QString& dispositivo) {
    const QString nombre = QFileInfo(QFileInfo(dispositivo).canonicalFilePath()).fileName();
    const QString bloque = QFileInfo("/sys/class/block/" + nombre).canonicalFilePath();
    if (bloque.contains("/usb"))
        return true;
    for (const char* marca : {"/removable", "/../removable"}) // a partition's mark is on its disk
        if (QFile archivo(bloque + marca); archivo.open(QIODevice::ReadOnly))
            return archivo.readAll().trimmed() == "1";
    return false;
}

// A folder that statx can't examine counts as a mount point, so it is not entered. The flags avoid
// triggering an automount and, on network file systems, asking the server.
bool EsPuntoDeMontaje(const QString& carpeta) {
    struct statx datos {};
    return statx(AT_FDCWD, QFile::encodeName(carpeta), AT_NO_AUTOMOUNT | AT_STATX_DONT_SYNC, 0, &datos) !=
               0 ||
           (datos.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

} // namespace

QStringList UnidadesFijas() {
    static const QByteArrayList locales = {"bcachefs", "btrfs", "exfat",   "ext2",    "ext3",
                                           "ext4",     "f2fs",  "fuseblk", "jfs",     "ntfs",
                                           "ntfs3",    "vfat",  "xfs",     "overlay", "zfs"};
    QStringList raices;
    for (const QStorageInfo& unidad : QStorageInfo::mountedVolumes())
        if (locales.contains(unidad.fileSystemType()) && !EsExtraible(unidad.device()))
            raices << unidad.rootPath();
    raices.sort();
    raices.removeDuplicates();
    return raices;
}

ContenidoCarpeta ListarCarpeta(const QString& carpeta) {
    ContenidoCarpeta contenido;
    for (const QFileInfo& entrada : QDir(carpeta).entryInfoList(
             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        ++contenido.Entradas;
        // A mount point still counts in Entradas. Leaving it out of Subcarpetas, with links
        // already filtered, keeps a walk down them inside one file system and free of loops.
        if (entrada.isDir() && !EsPuntoDeMontaje(entrada.filePath()))
            contenido.Subcarpetas << entrada.filePath();
    }
    return contenido;
}

} // namespace ostrane
