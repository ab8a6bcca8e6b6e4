#include "platform/os/Archivos.h"

#include "platform/os/Error.h"
#include "platform/os/Regional.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace ostrane {
namespace {

QString NombreReal(const QString& carpeta, const QString& nombre) {
    if (QFileInfo::exists(carpeta + nombre))
        return nombre;
    for (const QString& entrada : QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden, QDir::Name))
        if (entrada.compare(nombre, Qt::CaseInsensitive) == 0)
            return entrada;
    return nombre;
}

constexpr const char* CodigoOccidental = "windows-1252";

Error Inaccesible(const QString& verbo, const QString& ruta) {
    return Error(Error::ArchivoInaccesible, "No se ha podido " + verbo + " " + ruta);
}

/// What a folder's failure to take a file means to the user.
Error SinSitio(int causa, const QString& carpeta) {
    switch (causa) {
    case ENOSPC:
    case EDQUOT:
        return Error(Error::ArchivoInaccesible, "No queda espacio en la carpeta " + carpeta);
    case ENOENT:
    case ENOTDIR:
        return Error(Error::ArchivoNoEncontrado, "No existe la carpeta " + carpeta);
    default:
        return Error(Error::ArchivoInaccesible, "No se puede escribir en la carpeta " + carpeta);
    }
}

bool EscribirTodo(int fd, const QByteArray& contenido) {
    for (qsizetype hecho = 0; hecho < contenido.size();) {
        const ssize_t escrito = ::write(fd, contenido.constData() + hecho, contenido.size() - hecho);
        if (escrito < 0 && errno != EINTR)
            return false;
        hecho += std::max<ssize_t>(escrito, 0);
    }
    return ::fsync(fd) == 0;
}

/// A name in the folder that nothing else uses.
QByteArray NombreLibre(const QByteArray& carpeta, const QByteArray& nombre) {
    static unsigned contador = 0;
    return carpeta + "/." + nombre + QByteArray::number(::getpid()) + '-' + QByteArray::number(++contador) +
           ".tmp";
}

} // namespace

QString ResolverRuta(const QString& ruta, const QString& base) {
    if (EnBlanco(ruta))
        return {};
    const QDir origen(base.isEmpty() ? QDir::currentPath() : base);
    if (const QString literal = origen.absoluteFilePath(ruta); QFileInfo::exists(literal))
        return QDir::cleanPath(literal);

    const QString absoluta = QDir::cleanPath(origen.absoluteFilePath(QString(ruta).replace('\\', '/')));
    QString real;
    for (const QString& nombre : absoluta.split('/', Qt::SkipEmptyParts))
        real += '/' + NombreReal(real + '/', nombre);
    return real.isEmpty() ? "/" : real;
}

QString CarpetaDe(const QString& ruta) {
    return EnBlanco(ruta) ? QString() : QFileInfo(ResolverRuta(ruta)).absolutePath();
}

bool ExisteArchivo(const QString& ruta) {
    const QFileInfo archivo(ResolverRuta(ruta));
    if (archivo.exists())
        return archivo.isFile() && !archivo.isHidden();
    const QString nombre = archivo.fileName();
    return (nombre.contains('*') || nombre.contains('?')) &&
           !ListarArchivos(archivo.path(), nombre).isEmpty();
}

QStringList ListarArchivos(const QString& carpeta, const QString& patron) {
    QStringList rutas;
    if (!EnBlanco(carpeta))
        for (const QFileInfo& archivo :
             QDir(ResolverRuta(carpeta)).entryInfoList({patron}, QDir::Files, QDir::Name))
            rutas << archivo.absoluteFilePath();
    return rutas;
}

QByteArray LeerArchivo(const QString& ruta) {
    return LeerPrincipio(ruta, -1);
}

QByteArray LeerPrincipio(const QString& ruta, qsizetype bytes) {
    const QString real = ResolverRuta(ruta);
    if (!QFileInfo(real).isFile())
        throw Error(Error::ArchivoNoEncontrado, "No se ha encontrado el archivo " + ruta);
    // By the system's own calls, whose errno names the cause.
    const auto fallar = [&](int causa) {
        return Error(Error::ArchivoInaccesible,
                     "No se ha podido leer el archivo " + ruta + ": " + CausaDelSistema(causa));
    };
    const int fd = ::open(QFile::encodeName(real).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw fallar(errno);
    QByteArray contenido;
    int causa = 0;
    while (bytes < 0 || contenido.size() < bytes) {
        char bloque[65536];
        const qsizetype falta = bytes < 0 ? qsizetype(sizeof bloque)
                                          : std::min<qsizetype>(sizeof bloque, bytes - contenido.size());
        const ssize_t leido = ::read(fd, bloque, falta);
        if (leido < 0 && errno == EINTR)
            continue;
        if (leido < 0)
            causa = errno;
        if (leido <= 0)
            break;
        contenido.append(bloque, leido);
    }
    ::close(fd);
    if (causa != 0)
        throw fallar(causa);
    return contenido;
}

void EscribirArchivo(const QString& ruta, const QByteArray& contenido) {
    const QFileInfo anterior(ResolverRuta(ruta));
    // The mode is looked at too, because the administrator may write any file.
    if (anterior.exists() && !anterior.permission(QFile::WriteOwner))
        throw Error(Error::ArchivoInaccesible,
                    "No se ha podido escribir el archivo " + ruta + ": es de solo lectura");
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

void ReemplazarArchivo(const QString& carpeta, const QString& nombre, const QByteArray& contenido) {
    const QString real = ResolverRuta(carpeta);
    const QFileInfo informacion(real);
    if (!informacion.isDir())
        throw SinSitio(ENOENT, carpeta);
    // The mode is looked at too, because the administrator may write anywhere.
    if (!(informacion.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)))
        throw SinSitio(EACCES, carpeta);
    const QByteArray destino = QFile::encodeName(real);
    const QByteArray final = destino + '/' + QFile::encodeName(nombre);
    QByteArray temporal = NombreLibre(destino, QFile::encodeName(nombre));

    // Unnamed until it is complete, so that not even a killed process leaves it behind.
    int fd = ::open(destino.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    const bool anonimo = fd >= 0;
    if (!anonimo && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        throw SinSitio(errno, carpeta);
    if (!anonimo && (fd = ::open(temporal.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644)) < 0)
        throw SinSitio(errno, carpeta);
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
    paso(::close(fd) == 0);
    // rename() replaces the entry itself: a link of that name goes, and what it pointed at stays.
    if (causa == 0)
        paso(::rename(temporal.constData(), final.constData()) == 0);
    if (causa != 0) {
        if (nombrado)
            ::unlink(temporal.constData());
        throw SinSitio(causa, carpeta);
    }
}

void BorrarArchivo(const QString& ruta) {
    const QString real = ResolverRuta(ruta);
    if (QFileInfo::exists(real) && !QFile::remove(real))
        throw Inaccesible("borrar el archivo", ruta);
}

void CrearCarpeta(const QString& ruta) {
    const QString real = ResolverRuta(ruta);
    if (!QFileInfo::exists(real) && !QDir().mkpath(real))
        throw Inaccesible("crear la carpeta", ruta);
}

QString CausaDelSistema(int numero) {
    switch (numero) {
    case ENOSPC:
    case EDQUOT:
        return "no queda espacio en el disco";
    case EROFS:
        return "el disco es de solo lectura";
    case EACCES:
    case EPERM:
        return "no hay permiso";
    case EIO:
        return "el disco da un error al leerlo o escribirlo: puede estar averiado o desconectado";
    case ENOENT:
    case ENOTDIR:
        return "no existe";
    case EBUSY:
    case ETXTBSY:
        return "otro programa lo está usando";
    default:
        return "error " + QString::number(numero) + " del sistema";
    }
}

bool EsUtf8(const QByteArray& contenido) {
    return contenido.isValidUtf8();
}

QString DecodificarTexto(const QByteArray& contenido) {
    return EsUtf8(contenido) ? QString::fromUtf8(contenido) : QStringDecoder(CodigoOccidental)(contenido);
}

QByteArray CodificarTexto(const QString& texto, const QByteArray& anterior) {
    if (!EsUtf8(anterior)) {
        QStringEncoder occidental(CodigoOccidental);
        const QByteArray codificado = occidental(texto);
        if (!occidental.hasError() && QStringDecoder(CodigoOccidental)(codificado) == texto)
            return codificado;
    }
    return texto.toUtf8();
}

} // namespace ostrane
