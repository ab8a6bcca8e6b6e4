#include "platform/os/Archivos.h"

#include "platform/os/Error.h"
#include "platform/os/Regional.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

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
    QFile archivo(ResolverRuta(ruta));
    if (!QFileInfo(archivo).isFile())
        throw Error(Error::ArchivoNoEncontrado, "No se ha encontrado el archivo " + ruta);
    if (archivo.open(QIODevice::ReadOnly)) {
        const QByteArray contenido = archivo.readAll();
        if (archivo.error() == QFile::NoError)
            return contenido;
    }
    throw Inaccesible("leer el archivo", ruta);
}

void EscribirArchivo(const QString& ruta, const QByteArray& contenido) {
    const QFileInfo anterior(ResolverRuta(ruta));
    // The mode is looked at too, because the administrator may write any file.
    const bool protegido = anterior.exists() && !anterior.permission(QFile::WriteOwner);
    QSaveFile archivo(anterior.filePath());
    if (protegido || !archivo.open(QIODevice::WriteOnly) || archivo.write(contenido) != contenido.size() ||
        !archivo.commit())
        throw Inaccesible("escribir el archivo", ruta);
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
