#include "services/BasesAccess.h"

#include "platform/os/Cerrojo.h"
#include "platform/sql/Access.h"
#include "services/ImportacionAccess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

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

/// Beside `destino`, hidden: "/dir/.quelix.mdb-conversion".
QString Oculto(const QString& destino, const QString& resto) {
    return CarpetaDe(destino) + "/." + QFileInfo(destino).fileName() + resto;
}

/// What a conversion into `destino` that was killed has left: its own folder and, from the versions before,
/// "quelix.mdb-XXXXXX" folders that hold nothing but the converted file.
QStringList RestosDeConversion(const QString& destino) {
    QStringList restos = {Oculto(destino, "-conversion")};
    const QDir carpeta(CarpetaDe(destino));
    const QRegularExpression antiguo('^' + QRegularExpression::escape(QFileInfo(destino).fileName()) +
                                     "-[A-Za-z0-9]{6}$");
    for (const QString& nombre : carpeta.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (antiguo.match(nombre).hasMatch() &&
            std::ranges::all_of(QDir(carpeta.filePath(nombre))
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                                [](const QString& dentro) { return dentro.startsWith("nueva"); }))
            restos << carpeta.filePath(nombre);
    return restos;
}

/// Copies of the program that convert into one file take turns. Whoever has the turn clears what a
/// conversion that was killed has left, as no other one is running.
Cerrojo TomarTurno(const QString& destino, Paciencia* paciencia) {
    Cerrojo turno = Cerrojo::Esperar(
        Oculto(destino, "-conversion.cerrojo"),
        "otra copia del programa termine de convertir " + QFileInfo(destino).fileName(), paciencia);
    for (const QString& resto : RestosDeConversion(destino))
        if (QFileInfo::exists(resto) && !QDir(resto).removeRecursively())
            throw Error(Error::ArchivoInaccesible, "No se ha podido borrar la carpeta " + resto +
                                                       ", que dejó a medias una conversión anterior");
    return turno;
}

/// A converted database, made in a folder of its own beside its destination until it is put in place. Its
/// maker holds the turn of the destination.
class Conversion {
public:
    Conversion(const QString& origen, const Clase& clase, const QString& destino)
        : destino_(destino), carpeta_(Oculto(destino, "-conversion")) {
        CrearCarpeta(carpeta_);
        Base.Crear(Ruta());
        Transaccion transaccion(Base);
        Base.EjecutarGuion(LeerEsquema(clase));
        if (!ImportarAccess(Base, origen).contains(clase.Principal, Qt::CaseInsensitive))
            throw Error(Error::BaseDeDatos, "En " + origen + " falta la tabla " + clase.Principal);
        transaccion.Confirmar();
    }
    ~Conversion() {
        Base.Cerrar();
        QDir(carpeta_).removeRecursively();
    }
    Conversion(const Conversion&) = delete;

    /// Replaces the destination in one step.
    void Colocar() {
        Base.Cerrar();
        std::error_code fallo;
        fs::rename(QFile(Ruta()).filesystemFileName(), QFile(destino_).filesystemFileName(), fallo);
        if (fallo)
            throw Error(Error::ArchivoInaccesible, "No se ha podido escribir el archivo " + destino_ + ": " +
                                                       CausaDelSistema(fallo.value()));
    }

    BaseDatos Base;

private:
    QString Ruta() const { return carpeta_ + "/nueva"; }

    QString destino_;
    QString carpeta_;
};

/// Keeps a copy of the file beside it, under a name that nothing has yet, and gives its path; or, when a
/// conversion that was cut short kept this very file already, gives that one and nothing is written.
std::pair<QString, bool> GuardarOriginal(const QFileInfo& archivo) {
    const QByteArray contenido = LeerArchivo(archivo.filePath());
    for (int n = 1;; ++n) {
        const QString nombre = archivo.completeBaseName() + "-access" + (n > 1 ? QString::number(-n) : "");
        const QString ruta = ResolverRuta(nombre + ".mdb", archivo.path());
        if (!QFileInfo::exists(ruta)) {
            EscribirArchivo(ruta, contenido);
            return {ruta, true};
        }
        QByteArray guardado;
        if (QFileInfo(ruta).size() == contenido.size() && Intentar([&] { guardado = LeerArchivo(ruta); }) &&
            guardado == contenido)
            return {ruta, false};
    }
}

/// Stands for everything that goes into the copy. A file's date would miss changes.
QString Huella(const QString& original) {
    QCryptographicHash huella(QCryptographicHash::Sha1);
    huella.addData(LeerArchivo(original));
    huella.addData(LeerEsquema(Lineas));
    return huella.result().toHex();
}

QString RutaDeLineas(const Entorno& entorno) {
    return entorno.Aplicacion.Ruta(entorno.Conexiones.RutaBDDaz);
}

} // namespace

void ConvertirBaseDeProyectos(const QString& ruta, Paciencia* paciencia) {
    if (!EsFormatoAccess(ruta))
        return;
    const QString real = QFileInfo(ResolverRuta(ruta)).canonicalFilePath();
    const Cerrojo turno = TomarTurno(real, paciencia);
    if (!EsFormatoAccess(real))
        return; // another copy of the program has just converted it
    Conversion conversion(real, Proyectos, real);
    const auto [original, escrito] = GuardarOriginal(QFileInfo(real));
    try {
        conversion.Colocar();
    } catch (const Error&) {
        if (escrito)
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
    const Cerrojo turno = TomarTurno(copia, entorno.Paciencia);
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
