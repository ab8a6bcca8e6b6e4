#include "support/CarpetaSinCaja.h"

#include "platform/os/Archivos.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <sys/mount.h>

namespace ostrane {
namespace {

/// Runs a system tool and gives what it printed, or nothing when it is missing or fails.
std::optional<QByteArray> Correr(const QString& herramienta, const QStringList& argumentos) {
    const QString programa =
        QStandardPaths::findExecutable(herramienta, {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
    if (programa.isEmpty())
        return std::nullopt;
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(60'000) || proceso.exitStatus() != QProcess::NormalExit ||
        proceso.exitCode() != 0)
        return std::nullopt;
    return proceso.readAllStandardOutput().trimmed();
}

} // namespace

CarpetaSinCaja::CarpetaSinCaja(const QString& ruta, int mb) : ruta_(ruta), imagen_(ruta + ".img") {
    CrearCarpeta(ruta_);
    if (QFile imagen(imagen_); !imagen.open(QIODevice::WriteOnly) || !imagen.resize(mb * 1024LL * 1024))
        return;
    if (!Correr("mkfs.exfat", {imagen_}))
        return;
    // The file system runs as a program of its own, which reads a block device.
    if (const std::optional<QByteArray> dispositivo = Correr("losetup", {"--find", "--show", imagen_}))
        dispositivo_ = QString::fromUtf8(*dispositivo);
    montada_ = !dispositivo_.isEmpty() && Correr("mount.exfat-fuse", {dispositivo_, ruta_});
}

CarpetaSinCaja::~CarpetaSinCaja() {
    if (montada_ && ::umount(QFile::encodeName(ruta_).constData()) != 0)
        ::umount2(QFile::encodeName(ruta_).constData(), MNT_DETACH);
    if (!dispositivo_.isEmpty())
        Correr("losetup", {"--detach", dispositivo_});
    QFile::remove(imagen_);
}

} // namespace ostrane
