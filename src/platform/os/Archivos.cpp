#include "platform/os/Archivos.h"

#include "platform/os/Cerrojo.h"
#include "platform/os/Error.h"
#include "platform/os/Regional.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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
        const int fd = ::open(ruta.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat abierto {};
        struct stat nombrado {};
        // Held while it is checked, so that its writer, should it start now, takes another name.
        if (Cerrojo::TomarDescriptor(fd) && ::fstat(fd, &abierto) == 0 &&
            ::lstat(ruta.constData(), &nombrado) == 0 && abierto.st_dev == nombrado.st_dev &&
            abierto.st_ino == nombrado.st_ino)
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
        throw Inaccesible("escribir el archivo", ruta);
    }
}

void BorrarArchivoDeTrabajo(const QString& ruta) {
    if (::unlink(QFile::encodeName(ruta).constData()) != 0 && errno != ENOENT)
        throw Inaccesible("borrar el archivo", ruta);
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
        if (Cerrojo::TomarDescriptor(fd) && (anonimo || (::fstat(fd, &estado) == 0 && estado.st_nlink > 0)))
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

void BorrarTemporalesMuertos(const QString& carpeta, const QString& nombres) {
    if (const QString real = ResolverRuta(carpeta); QFileInfo(real).isDir())
        BorrarTemporalesDe(real, nombres);
}

qint64 BytesLibres(const QString& carpeta) {
    struct statvfs disco {};
    if (::statvfs(QFile::encodeName(ResolverRuta(carpeta)).constData(), &disco) != 0)
        return -1;
    return static_cast<qint64>(disco.f_bavail) * static_cast<qint64>(disco.f_frsize);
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
