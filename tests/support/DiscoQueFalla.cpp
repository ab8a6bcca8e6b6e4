#include "support/DiscoQueFalla.h"

#include "platform/os/Archivos.h"
#include "support/Prueba.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace ostrane {
namespace {

constexpr int Bloque = 1024;

} // namespace

bool DiscoQueFalla::Posible() {
    return ::geteuid() == 0 && QFile::exists("/dev/loop-control");
}

DiscoQueFalla::DiscoQueFalla(const QString& archivo, int legibles) : archivo_(archivo) {
    const QString origen = carpeta_.filePath("origen"), montado = carpeta_.filePath("montado"),
                  imagen = carpeta_.filePath("disco.img");
    const QByteArray contenido = LeerArchivo(archivo);
    CrearCarpeta(origen);
    CrearCarpeta(montado);
    EscribirArchivo(origen + "/archivo", contenido);
    Ejecutar("truncate", {"-s", QString::number(contenido.size() + (4 << 20)), imagen});
    Ejecutar("mkfs.ext4", {"-q", "-b", QString::number(Bloque), "-d", origen, imagen});
    const QString bmap = Ejecutar("debugfs", {"-R", "bmap /archivo 0", imagen}); // its first block
    const qint64 primero = QRegularExpression("(\\d+)\\s*$").match(bmap.trimmed()).captured(1).toLongLong();
    dispositivo_ = Ejecutar("losetup", {"-f", "--show", imagen}).trimmed();
    Ejecutar("mount", {"-o", "ro,noload", dispositivo_, montado});
    Ejecutar("mount", {"--bind", montado + "/archivo", archivo});
    // What finds the file is read now, while the disk still reads it.
    EXPECT_EQ(QFileInfo(archivo).size(), contenido.size());
    // A disk that ends before the file does answers every read past its end with EIO.
    Ejecutar("truncate", {"-s", QString::number(primero * Bloque + legibles), imagen});
    Ejecutar("losetup", {"-c", dispositivo_});
}

DiscoQueFalla::~DiscoQueFalla() {
    Ejecutar("umount", {archivo_});
    Ejecutar("umount", {carpeta_.filePath("montado")});
    Ejecutar("losetup", {"-d", dispositivo_});
}

} // namespace ostrane
