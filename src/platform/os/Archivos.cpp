/*
 * Finds, reads, lists and deletes files, creates folders, and converts text between bytes and
 * QString. Most paths go first through ResolverRuta, which matches them to the names on disk,
 * while error messages keep the path as the caller wrote it. Reading goes through AbrirPropio and
 * puts the system's cause into words with CausaDelSistema. DecodificarTexto and CodificarTexto
 * share the test EsUtf8, so that a file can keep its encoding when it is rewritten.
 */
#include "platform/os/Archivos.h"

#include "platform/os/Abrir.h"
#include "platform/os/Error.h"
#include "platform/os/Regional.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace ostrane {
namespace {

// An exact match wins; then the first entry, in name order, that differs only in letter case; then
// the name as written, which lets a path not yet created pass through.
QString NombreReal(const QString& carpeta, const QString& nombre) {
    if (QFileInfo::exists(carpeta + nombre))
        return nombre;
    for (const QString& entrada :
         QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name))
        if (entrada.compare(nombre, Qt::CaseInsensitive) == 0)
            return entrada;
    return nombre;
}

constexpr const char* CodigoOccidental = "windows-1252";

Error Inaccesible(const QString& verbo, const QString& ruta) {
    return Error(Error::ArchivoInaccesible, "No se ha podido " + verbo + " " + ruta);
}

} // namespace

QString ResolverRuta(const QString& ruta, const QString& base) {
    if (EnBlanco(ruta))
        return {};
    const QDir origen(base.isEmpty() ? QDir::currentPath() : base);
    // The path is tried untouched first, since a Linux file name may itself contain "\".
    if (const QString literal = origen.absoluteFilePath(ruta); QFileInfo::exists(literal))
        return QDir::cleanPath(literal);

    // With the base "/opt/app", "datos\TEMP" becomes "/opt/app/datos/TEMP"; if the disk has
    // "Datos" and "temp" inside it, the loop below yields "/opt/app/Datos/temp". Any ".." is gone
    // before the walk begins.
    const QString absoluta = QDir::cleanPath(origen.absoluteFilePath(QString(ruta).replace('\\', '/')));
    QString real;
    for (const QString& nombre : absoluta.split('/', Qt::SkipEmptyParts))
        real += '/' + NombreReal(real + '/', nombre);
    // The root has no components, so the loop adds nothing for it.
    return real.isEmpty() ? "/" : real;
}

QString CarpetaDe(const QString& ruta) {
    return EnBlanco(ruta) ? QString() : QFileInfo(ResolverRuta(ruta)).absolutePath();
}

bool ExisteArchivo(const QString& ruta) {
    const QFileInfo archivo(ResolverRuta(ruta));
    if (archivo.exists())
        return archivo.isFile() && !archivo.isHidden();
    // Wildcards are tried only when no entry has that literal name, so a file really called "a*b"
    // is judged as itself.
    const QString nombre = archivo.fileName();
    return (nombre.contains('*') || nombre.contains('?')) &&
           !ListarArchivos(archivo.path(), nombre).isEmpty();
}

QStringList ListarArchivos(const QString& carpeta, const QString& patron) {
    QStringList rutas;
    // A blank folder gives an empty list; QDir would take it for the current folder.
    if (!EnBlanco(carpeta))
        for (const QFileInfo& archivo :
             QDir(ResolverRuta(carpeta)).entryInfoList({patron}, QDir::Files, QDir::Name))
            rutas << archivo.absoluteFilePath();
    return rutas;
}

QByteArray LeerArchivo(const QString& ruta) {
    return LeerPrincipio(ruta, -1);
}

// A negative `bytes` reads to the end. A failure midway throws and discards what was already read.
QByteArray LeerPrincipio(const QString& ruta, qsizetype bytes) {
    const QString real = ResolverRuta(ruta);
    // By the system's own calls, whose errno names the cause.
    const auto fallar = [&](int causa) {
        return Error(Error::ArchivoInaccesible,
                     "No se ha podido leer el archivo " + ruta + ": " + CausaDelSistema(causa));
    };
    // A FIFO or a device of that name is named, and never waited on.
    const int fd = AbrirPropio(real, O_RDONLY, Enlace::Seguir);
    // A missing file has an error number of its own, so that callers can tell it from one that
    // cannot be read.
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR))
        throw Error(Error::ArchivoNoEncontrado, "No se ha encontrado el archivo " + ruta);
    if (fd < 0)
        throw fallar(errno);
    QByteArray contenido;
    int causa = 0;
    while (bytes < 0 || contenido.size() < bytes) {
        char bloque[65536];
        // Asks for no more than is still wanted: for 70000 bytes, at most 65536 and then, if that
        // block came whole, 4464. A short read just leads to another round.
        const qsizetype falta = bytes < 0 ? qsizetype(sizeof bloque)
                                          : std::min<qsizetype>(sizeof bloque, bytes - contenido.size());
        const ssize_t leido = ::read(fd, bloque, falta);
        // A signal interrupted the call before it read anything, so it is repeated.
        if (leido < 0 && errno == EINTR)
            continue;
        // Kept because close() may change `errno` before the error is built.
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

void BorrarArchivoDeTrabajo(const QString& ruta) {
    // A file already gone is no failure. unlink() removes a link itself, not its target, and
    // without ResolverRuta a name in another letter case is left alone.
    if (::unlink(QFile::encodeName(ruta).constData()) != 0 && errno != ENOENT)
        throw Inaccesible("borrar el archivo", ruta);
}

qint64 BytesLibres(const QString& carpeta) {
    struct statvfs disco {};
    if (::statvfs(QFile::encodeName(ResolverRuta(carpeta)).constData(), &disco) != 0)
        return -1;
    // f_bavail counts blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096
    // give 4096000 bytes. Both are widened before multiplying.
    return static_cast<qint64>(disco.f_bavail) * static_cast<qint64>(disco.f_frsize);
}

void BorrarArchivo(const QString& ruta) {
    const QString real = ResolverRuta(ruta);
    if (QFileInfo::exists(real) && !QFile::remove(real))
        throw Inaccesible("borrar el archivo", ruta);
}

void CrearCarpeta(const QString& ruta) {
    const QString real = ResolverRuta(ruta);
    // mkpath() also creates the parent folders that are missing.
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
    case ENOLCK:
        return "el sistema no concede bloqueos; en una carpeta de red, su servicio de bloqueos no responde";
    default:
        return "error " + QString::number(numero) + " del sistema";
    }
}

// Plain ASCII and empty content count as UTF-8 too.
bool EsUtf8(const QByteArray& contenido) {
    return contenido.isValidUtf8();
}

QString DecodificarTexto(const QByteArray& contenido) {
    // A lone byte F1, "ñ" in the 8-bit code page, is not valid UTF-8 and so takes the second way.
    return EsUtf8(contenido) ? QString::fromUtf8(contenido) : QStringDecoder(CodigoOccidental)(contenido);
}

QByteArray CodificarTexto(const QString& texto, const QByteArray& anterior) {
    // An empty `anterior`, as for a new file, is valid UTF-8 and leads straight to UTF-8.
    if (!EsUtf8(anterior)) {
        QStringEncoder occidental(CodigoOccidental);
        const QByteArray codificado = occidental(texto);
        // Decoding the result again proves that no character was replaced. "€" exists in this code
        // page and survives; a text with "→" does not, and is written whole in UTF-8.
        if (!occidental.hasError() && QStringDecoder(CodigoOccidental)(codificado) == texto)
            return codificado;
    }
    return texto.toUtf8();
}

} // namespace ostrane
