#include "platform/os/Escritura.h"

#include "platform/os/Abrir.h"
#include "platform/os/Archivos.h"
#include "platform/os/Cerrojo.h"
#include "platform/os/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrane {
namespace {

/// How every writer of the program refuses a file that may not be written.
Error DeSoloLectura(const QString& ruta) {
    return Error(Error::ArchivoInaccesible,
                 "No se ha podido escribir el archivo " + ruta + ": es de solo lectura");
}

/// What a folder's failure to take a file means to the user.
Error SinSitio(int causa, const QString& carpeta) {
    switch (causa) {
    case ENOSPC:
    case EDQUOT:
        return Error(Error::ArchivoInaccesible, SinEspacio + carpeta);
    case ENOENT:
    case ENOTDIR:
        return Error(Error::ArchivoNoEncontrado, "No existe la carpeta " + carpeta);
    default:
        return Error(Error::ArchivoInaccesible, "No se puede escribir en la carpeta " + carpeta);
    }
}

bool Volcar(int fd, const QByteArray& contenido) {
    for (qsizetype hecho = 0; hecho < contenido.size();) {
        const ssize_t escrito = ::write(fd, contenido.constData() + hecho, contenido.size() - hecho);
        if (escrito < 0 && errno != EINTR)
            return false;
        hecho += std::max<ssize_t>(escrito, 0);
    }
    return true;
}

/// On the disk, once it returns true.
bool EscribirTodo(int fd, const QByteArray& contenido) {
    return Volcar(fd, contenido) && ::fsync(fd) == 0;
}

/// A name in the folder that nothing else uses: ".27_MemoriaTecnica.pdf4711-1.tmp".
QByteArray NombreLibre(const QByteArray& carpeta, const QByteArray& nombre) {
    static unsigned contador = 0;
    return carpeta + "/." + nombre + QByteArray::number(::getpid()) + '-' + QByteArray::number(++contador) +
           ".tmp";
}

/// Removes what writes that ended with their process left in the folder, of any name that the pattern
/// `nombres` matches whole: only the names that NombreLibre() makes, and only those whose writer holds no
/// lock on them.
void BorrarTemporalesDe(const QString& carpeta, const QString& nombres) {
    const QRegularExpression propio("^\\.(?:" + nombres + ")[0-9]+-[0-9]+\\.tmp$");
    for (const QString& entrada : QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!propio.match(entrada).hasMatch())
            continue;
        const QByteArray ruta = QFile::encodeName(carpeta + '/' + entrada);
        int fd = -1; // what is no regular file is no write of the program's, and stays
        Intentar([&] { fd = AbrirPropio(carpeta + '/' + entrada, O_RDWR, Enlace::Ninguno); });
        if (fd < 0)
            continue;
        struct stat abierto {};
        struct stat nombrado {};
        // Held while it is checked, so that its writer, should it start now, takes another name. Where the
        // folder allows no locks, nothing can be told from one, and it stays.
        bool tomado = false;
        Intentar([&] { tomado = Cerrojo::TomarDescriptor(fd, QFile::decodeName(ruta)); });
        if (tomado && ::fstat(fd, &abierto) == 0 && ::lstat(ruta.constData(), &nombrado) == 0 &&
            abierto.st_dev == nombrado.st_dev && abierto.st_ino == nombrado.st_ino)
            ::unlink(ruta.constData());
        ::close(fd);
    }
}

Error OcupadoPorCarpeta(const QString& carpeta, const QString& nombre) {
    return Error(Error::ArchivoInaccesible, "En la carpeta " + carpeta + " hay una carpeta que se llama " +
                                                nombre + ": cámbiele el nombre o elija otra carpeta");
}

/// Refuses to put the file where an entry of that name is no file that it may replace.
void ComprobarLugar(const QString& carpeta, const QString& real, const QString& nombre) {
    struct stat existente {};
    if (::lstat(QFile::encodeName(real + '/' + nombre).constData(), &existente) != 0)
        return;
    if (S_ISDIR(existente.st_mode))
        throw OcupadoPorCarpeta(carpeta, nombre);
    // The name was found, but not as it is written: the folder does not tell letter case apart, and the
    // entry is another file, most likely the user's.
    const QStringList entradas = QDir(real).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    if (!entradas.contains(nombre)) {
        QString otro = nombre;
        for (const QString& entrada : entradas)
            if (entrada.compare(nombre, Qt::CaseInsensitive) == 0)
                otro = entrada;
        throw Error(Error::ArchivoInaccesible,
                    "En la carpeta " + carpeta + " ya está el archivo " + otro +
                        ", y esa carpeta no distingue mayúsculas de minúsculas: " + nombre +
                        " ocuparía su lugar. No se ha tocado; cámbiele el nombre o elija otra carpeta");
    }
    // The mode is looked at, because the administrator may write any file.
    if (S_ISREG(existente.st_mode) && !(existente.st_mode & S_IWUSR))
        throw DeSoloLectura(real + '/' + nombre);
}

/// Why the finished file could not take the place of the entry of its name.
Error NoSeReemplaza(int causa, const QString& carpeta, const QString& real, const QString& nombre) {
    struct stat existente {};
    const bool hay = ::lstat(QFile::encodeName(real + '/' + nombre).constData(), &existente) == 0;
    if (causa == EISDIR || causa == ENOTEMPTY || (hay && S_ISDIR(existente.st_mode)))
        return OcupadoPorCarpeta(carpeta, nombre);
    if ((causa == EPERM || causa == EACCES) && hay && existente.st_uid != ::geteuid())
        return Error(Error::ArchivoInaccesible,
                     "El archivo " + real + '/' + nombre +
                         " es de otro usuario, y la carpeta solo deja que lo sustituya él: pídale que lo "
                         "quite o elija otra carpeta");
    return SinSitio(causa, carpeta);
}

} // namespace

void EscribirArchivo(const QString& ruta, const QByteArray& contenido) {
    const QFileInfo anterior(ResolverRuta(ruta));
    // The mode is looked at too, because the administrator may write any file.
    if (anterior.exists() && !anterior.permission(QFile::WriteOwner))
        throw DeSoloLectura(ruta);
    QSaveFile archivo(anterior.filePath());
    errno = 0;
    // Flushed here, because a failure of the flush within commit() is not reported: a full disk would leave
    // the file empty.
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(contenido) != contenido.size() ||
        !archivo.flush() || !archivo.commit()) {
        const int causa = errno; // of the call that failed: what runs after it succeeds
        throw Error(Error::ArchivoInaccesible, "No se ha podido escribir el archivo " + ruta +
                                                   (causa ? ": " + CausaDelSistema(causa) : QString()));
    }
}

void EscribirArchivoDeTrabajo(const QString& ruta, const QByteArray& contenido) {
    const QByteArray nombre = QFile::encodeName(ruta);
    const int fd = ::open(nombre.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool escrito = fd >= 0 && Volcar(fd, contenido);
    if (fd >= 0 && ::close(fd) != 0)
        escrito = false;
    if (!escrito) {
        if (fd >= 0)
            ::unlink(nombre.constData());
        throw Error(Error::ArchivoInaccesible, "No se ha podido escribir el archivo " + ruta);
    }
}

void ReemplazarArchivo(const QString& carpeta, const QString& nombre, const QByteArray& contenido) {
    const QString real = ResolverRuta(carpeta);
    const QFileInfo informacion(real);
    if (!informacion.isDir())
        throw SinSitio(ENOENT, carpeta);
    // The mode is looked at too, because the administrator may write anywhere.
    if (!(informacion.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)))
        throw SinSitio(EACCES, carpeta);
    ComprobarLugar(carpeta, real, nombre);
    BorrarTemporalesDe(real, QRegularExpression::escape(nombre));
    const QByteArray destino = QFile::encodeName(real);
    const QByteArray final = destino + '/' + QFile::encodeName(nombre);

    QByteArray temporal;
    int fd = -1;
    bool anonimo = false;
    for (int intento = 0; fd < 0; ++intento) {
        temporal = NombreLibre(destino, QFile::encodeName(nombre));
        // Unnamed until it is complete, so that not even a killed process leaves it behind.
        fd = ::open(destino.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
        anonimo = fd >= 0;
        if (!anonimo && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            throw SinSitio(errno, carpeta);
        if (!anonimo &&
            (fd = ::open(temporal.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644)) < 0)
            throw SinSitio(errno, carpeta);
        // Held until it is closed: so the clean-up of another copy tells it from what a dead one left.
        struct stat estado {};
        bool tomado = false;
        try {
            tomado = Cerrojo::TomarDescriptor(fd, QFile::decodeName(final));
        } catch (const Error&) {
            ::close(fd);
            if (!anonimo)
                ::unlink(temporal.constData());
            throw;
        }
        if (tomado && (anonimo || (::fstat(fd, &estado) == 0 && estado.st_nlink > 0)))
            break;
        ::close(fd); // a clean-up took it in that very moment
        fd = -1;
        if (intento == 3)
            throw SinSitio(EBUSY, carpeta);
    }
    bool nombrado = !anonimo;

    int causa = 0; // of the first step that failed
    const auto paso = [&](bool bien) {
        if (!bien && causa == 0)
            causa = errno ? errno : EIO;
        return causa == 0;
    };
    if (paso(EscribirTodo(fd, contenido)) && anonimo) {
        const QByteArray propio = "/proc/self/fd/" + QByteArray::number(fd);
        nombrado = paso(
            ::linkat(AT_FDCWD, propio.constData(), AT_FDCWD, temporal.constData(), AT_SYMLINK_FOLLOW) == 0);
    }
    // rename() replaces the entry itself: a link of that name goes, and what it pointed at stays. It is done
    // while the lock is held, so that no clean-up takes the file for a dead one's before it has its name.
    const bool escrito = causa == 0;
    const bool reemplazado = escrito && paso(::rename(temporal.constData(), final.constData()) == 0);
    // The content is already on the disk: once renamed, what close() says no longer changes the outcome.
    if (::close(fd) != 0 && !reemplazado)
        paso(false);
    if (causa != 0) {
        if (nombrado)
            ::unlink(temporal.constData());
        throw escrito ? NoSeReemplaza(causa, carpeta, real, nombre) : SinSitio(causa, carpeta);
    }
}

bool RenombrarSinReemplazar(const QString& origen, const QString& destino) {
    const QByteArray desde = QFile::encodeName(origen);
    const QByteArray hasta = QFile::encodeName(destino);
    if (::renameat2(AT_FDCWD, desde.constData(), AT_FDCWD, hasta.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    // link() takes no name that is there, and a link that is there is linked itself, never what it names.
    if (::link(desde.constData(), hasta.constData()) == 0) {
        if (::unlink(desde.constData()) == 0)
            return true;
        const int causa = errno;
        ::unlink(hasta.constData());
        errno = causa;
        return false;
    }
    if (errno == EEXIST)
        return false;
    struct stat existente {};
    if (::lstat(hasta.constData(), &existente) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(desde.constData(), hasta.constData()) == 0;
}

void BorrarTemporalesMuertos(const QString& carpeta, const QString& nombres) {
    if (const QString real = ResolverRuta(carpeta); QFileInfo(real).isDir())
        BorrarTemporalesDe(real, nombres);
}

} // namespace ostrane
