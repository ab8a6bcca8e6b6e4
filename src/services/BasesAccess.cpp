#include "services/BasesAccess.h"

#include "platform/sql/Access.h"
#include "services/ImportacionAccess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

#include <filesystem>

namespace ostrane {
namespace {

namespace fs = std::filesystem;

struct Clase {
    const char* Esquema;   ///< its folder of data/
    const char* Principal; ///< a table without which the file is something else
};

constexpr Clase Proyectos = {"quelix", "CabeceraProyecto"};
constexpr Clase Lineas = {"daz", "DadesDAZ"};

QByteArray LeerEsquema(const Clase& clase) {
    QByteArray sql;
    for (const QFileInfo& guion :
         QDir(QString(":/esquemas/") + clase.Esquema).entryInfoList(QDir::Files, QDir::Name)) {
        QFile archivo(guion.filePath());
        archivo.open(QIODevice::ReadOnly);
        sql += archivo.readAll();
    }
    return sql;
}

/// A converted database, made in a folder of its own beside its destination until it is put in place.
class Conversion {
public:
    Conversion(const QString& origen, const Clase& clase, const QString& destino)
        : destino_(destino), carpeta_(destino + "-XXXXXX") {
        if (!carpeta_.isValid())
            throw Error(Error::ArchivoInaccesible, "No se puede escribir en " + CarpetaDe(destino));
        Base.Crear(Ruta());
        Transaccion transaccion(Base);
        Base.EjecutarGuion(LeerEsquema(clase));
        if (!ImportarAccess(Base, origen).contains(clase.Principal, Qt::CaseInsensitive))
            throw Error(Error::BaseDeDatos, "En " + origen + " falta la tabla " + clase.Principal);
        transaccion.Confirmar();
    }

    /// Replaces the destination in one step.
    void Colocar() {
        Base.Cerrar();
        std::error_code fallo;
        fs::rename(QFile(Ruta()).filesystemFileName(), QFile(destino_).filesystemFileName(), fallo);
        if (fallo)
            throw Error(Error::ArchivoInaccesible, "No se ha podido escribir el archivo " + destino_);
    }

    BaseDatos Base;

private:
    QString Ruta() const { return carpeta_.filePath("nueva"); }

    QString destino_;
    QTemporaryDir carpeta_;
};

/// A name beside the file that nothing has yet.
QString NombreDelOriginal(const QFileInfo& archivo) {
    for (int n = 1;; ++n) {
        const QString nombre = archivo.completeBaseName() + "-access" + (n > 1 ? QString::number(-n) : "");
        if (const QString ruta = ResolverRuta(nombre + ".mdb", archivo.path()); !QFileInfo::exists(ruta))
            return ruta;
    }
}

/// Stands for everything that goes into the copy. A file's date would miss changes.
QString Huella(const QString& original) {
    QCryptographicHash huella(QCryptographicHash::Sha1);
    QFile archivo(original);
    if (!archivo.open(QIODevice::ReadOnly) || !huella.addData(&archivo))
        throw Error(Error::ArchivoInaccesible, "No se ha podido leer el archivo " + original);
    huella.addData(LeerEsquema(Lineas));
    return huella.result().toHex();
}

QString RutaDeLineas(const Entorno& entorno) {
    return entorno.Aplicacion.Ruta(entorno.Conexiones.RutaBDDaz);
}

} // namespace

void ConvertirBaseDeProyectos(const QString& ruta) {
    if (!EsFormatoAccess(ruta))
        return;
    const QString real = QFileInfo(ResolverRuta(ruta)).canonicalFilePath();
    Conversion conversion(real, Proyectos, real);
    const QString original = NombreDelOriginal(QFileInfo(real));
    EscribirArchivo(original, LeerArchivo(real));
    try {
        conversion.Colocar();
    } catch (const Error&) {
        BorrarArchivo(original);
        throw;
    }
}

void AbrirBaseDeLineas(Entorno& entorno) {
    BaseDatos& conexion = entorno.Conexiones.ConexionDaz;
    const QString original = RutaDeLineas(entorno);
    if (!EsFormatoAccess(original))
        return conexion.Abrir(original);

    conexion.Cerrar(); // whatever fails, old data must not be printed as current
    const QString huella = Huella(original);
    const QString copia = entorno.Aplicacion.Ruta("Temp/Daz-copia.db");
    bool vigente = false;
    Intentar([&] {
        conexion.Abrir(copia);
        vigente = conexion.Escalar("SELECT Huella FROM CopiaDe") == huella;
    });
    if (vigente)
        return;

    conexion.Cerrar();
    CrearCarpeta(CarpetaDe(copia));
    Conversion conversion(original, Lineas, copia);
    conversion.Base.Ejecutar("CREATE TABLE CopiaDe AS SELECT ? AS Huella", {huella});
    BorrarArchivo(copia + "-journal"); // of the copy before; it would be played back into this one
    conversion.Colocar();
    conexion.Abrir(copia);
}

void RenovarBaseDeLineas(Entorno& entorno) {
    if (!EsFormatoAccess(RutaDeLineas(entorno)))
        return;
    const auto abrir = [&] { AbrirBaseDeLineas(entorno); };
    if (entorno.Conexiones.ConexionDaz.EstaAbierta())
        entorno.Mensajes.Proteger(TituloAplicacion, abrir);
    else
        Intentar(abrir); // the user has been told already
}

} // namespace ostrane
