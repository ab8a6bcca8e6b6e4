#include "platform/os/Borrado.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace ostrane {
namespace {

constexpr int Abierta = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

/// Empties the folder open as `carpeta`. Each entry is looked at without following it, and a folder is
/// entered only through a descriptor opened with O_NOFOLLOW, so that one swapped for a link meanwhile is
/// not entered either.
void Vaciar(int carpeta) {
    const int lista = ::dup(carpeta);
    if (lista < 0)
        return;
    DIR* entradas = ::fdopendir(lista);
    if (!entradas) {
        ::close(lista);
        return;
    }
    std::vector<std::string> nombres;
    while (const dirent* entrada = ::readdir(entradas))
        if (std::string nombre = entrada->d_name; nombre != "." && nombre != "..")
            nombres.push_back(std::move(nombre));
    ::closedir(entradas);

    for (const std::string& nombre : nombres) {
        struct stat estado {};
        if (::fstatat(carpeta, nombre.c_str(), &estado, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISDIR(estado.st_mode)) {
            ::unlinkat(carpeta, nombre.c_str(), 0);
            continue;
        }
        if (const int dentro = ::openat(carpeta, nombre.c_str(), Abierta); dentro >= 0) {
            Vaciar(dentro);
            ::close(dentro);
        }
        ::unlinkat(carpeta, nombre.c_str(), AT_REMOVEDIR);
    }
}

} // namespace

bool BorrarCarpetaEntera(const QString& ruta) {
    const QByteArray nombre = QFile::encodeName(ruta);
    const int carpeta = ::open(nombre.constData(), Abierta);
    if (carpeta < 0)
        return false;
    Vaciar(carpeta);
    ::close(carpeta);
    // rmdir() removes no link: should the name have become one, it stays.
    return ::rmdir(nombre.constData()) == 0;
}

} // namespace ostrane
