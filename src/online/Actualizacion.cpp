#include "online/Actualizacion.h"

#include "online/Sustitucion.h"
#include "online/cFTP.h"
#include "platform/net/Ed25519.h"
#include "platform/os/Cerrojo.h"
#include "platform/os/Procesos.h"

#include <QDirIterator>
#include <QScopeGuard>

#include <cerrno>
#include <filesystem>

namespace ostrane {
namespace {

constexpr const char* Ejecutable = "Quelix.exe";
constexpr const char* ArchivoActualizacion = "actOstrane.exe";
constexpr const char* ArchivoFirma = "actOstrane.exe.sig";
constexpr const char* CarpetaRemota = TituloAplicacion;
constexpr int TamanoFirma = 64;

/// Inside the program folder, so that its files reach their places by renaming.
constexpr const char* CarpetaDeTrabajo = ".actualizacion";
/// In the work folder: what the replacement of the files is to do, kept until it is done or undone.
constexpr const char* Plan = ".actualizacion/plan";
/// In the work folder, laid out by the files' own paths so that they tell, without the plan, where they go:
/// each original that a new file replaces, and an empty mark for each new file that has none.
constexpr const char* Apartados = ".actualizacion/apartados/";
constexpr const char* Anadidos = ".actualizacion/añadidos/";
/// Held while an update runs, and by a start while it finishes or undoes one that was cut short. Like every
/// lock of the program, the empty file stays, for any user of the folder to take.
constexpr const char* CerrojoDeActualizacion = ".actualizacion.lock";

bool Conectar(cFTP& ftp, const ParametrosServidor& servidores) {
    const auto conectar = [&](int cual) {
        return ftp.OpenConnection(servidores.RutaFtp[cual], servidores.UsuarioFtp[cual],
                                  servidores.PasswordFtp[cual]);
    };
    return conectar(0) || conectar(1);
}

/// True when the archive is now in `carpeta` and is the one that the maker signed.
bool Descargar(cFTP& ftp, const ServiciosEnLinea& servicios, const QDir& carpeta) {
    if (!Conectar(ftp, servicios.Servidores))
        return false;
    ftp.SetFTPDirectory(CarpetaRemota); // an account may open right in that folder
    const QString archivo = carpeta.filePath(ArchivoActualizacion);
    const std::optional<QByteArray> firma = ftp.FTPReadFile(ArchivoFirma, TamanoFirma);
    return firma && ftp.FTPDownloadFile(archivo, ArchivoActualizacion) &&
           VerificarEd25519(LeerArchivo(archivo), *firma, servicios.Ajustes.ClavePublica);
}

/// True when every file came out whole and the executable is among them.
bool Desempaquetar(const QString& herramienta, const QString& clave, QDir carpeta) {
    const QStringList argumentos = {"x", "-p" + clave, "-r", "-y", ArchivoActualizacion};
    return EjecutarYEsperar(herramienta, argumentos, carpeta.path()) == 0 &&
           carpeta.remove(ArchivoActualizacion) && QFileInfo(carpeta, Ejecutable).isFile();
}

/// The executable goes last, so that a new one is never found without the files that it came with, and a
/// start that finds the replacement cut short knows from it alone whether to finish or to undo it.
void Instalar(const EstadoAplicacion& aplicacion, const QDir& nuevos) {
    QStringList nombres;
    for (QDirIterator uno(nuevos.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         uno.hasNext();)
        nombres << nuevos.relativeFilePath(uno.next());
    nombres.removeOne(Ejecutable);
    nombres.sort();

    const QDir carpeta(aplicacion.CarpetaPrograma);
    std::vector<sustitucion::Paso> pasos;
    const auto paso = [&](const QString& nombre, const QString& apartado) {
        pasos.push_back({carpeta.relativeFilePath(aplicacion.Ruta(nombre)),
                         carpeta.relativeFilePath(nuevos.filePath(nombre)), apartado});
    };
    for (const QString& nombre : nombres) {
        const QString destino = carpeta.relativeFilePath(aplicacion.Ruta(nombre));
        const bool anadido = !QFileInfo(carpeta.filePath(destino)).isFile();
        const QString marca = carpeta.filePath((anadido ? Anadidos : Apartados) + destino);
        CrearCarpeta(CarpetaDe(marca));
        if (anadido)
            EscribirArchivo(marca, {});
        paso(nombre, Apartados + destino);
    }
    BorrarArchivo(aplicacion.Ruta(EjecutableAnterior)); // left by an earlier update that no start followed
    paso(Ejecutable, EjecutableAnterior);
    sustitucion::Ejecutar(carpeta.path(), aplicacion.Ruta(Plan), pasos);
}

/// Undoes an update whose plan is unreadable from how its work folder is laid out. The executable goes last,
/// so while the new one still waits in nuevos/ the update was not finished. Says what was done.
QString ReponerSinPlan(const EstadoAplicacion& aplicacion) {
    namespace fs = std::filesystem;
    const QDir carpeta(aplicacion.CarpetaPrograma);
    if (!ExisteArchivo(aplicacion.Ruta(QString(CarpetaDeTrabajo) + "/nuevos/" + Ejecutable)))
        return "La actualización había terminado: el programa es el de la versión nueva.";
    const auto cada = [&](const QString& raiz, const auto& hacer) {
        const QDir base(carpeta.filePath(raiz));
        for (QDirIterator uno(base.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             uno.hasNext();) {
            const QString original = uno.next();
            const QString relativa = base.relativeFilePath(original);
            try {
                hacer(original, carpeta.filePath(relativa));
            } catch (const fs::filesystem_error&) {
                throw Error(Error::ArchivoInaccesible, "No se ha podido reponer el archivo " + relativa);
            }
        }
    };
    int repuestos = 0, quitados = 0;
    cada(Apartados, [&](const QString& original, const QString& destino) {
        const fs::path apartado = QFileInfo(original).filesystemFilePath();
        const fs::path enSuSitio = QFileInfo(destino).filesystemFilePath();
        // A copy that a cut left half made, while the original was still in its place.
        if (apartado.extension() == ".parcial")
            return void(fs::remove(apartado));
        // A second name of the file in place, made just before the cut: renaming it onto that does nothing.
        if (fs::exists(enSuSitio) && fs::equivalent(apartado, enSuSitio))
            return void(fs::remove(apartado));
        fs::rename(apartado, enSuSitio);
        ++repuestos;
    });
    cada(Anadidos, [&](const QString&, const QString& destino) {
        if (fs::remove(QFileInfo(destino).filesystemFilePath()))
            ++quitados;
        carpeta.rmpath(carpeta.relativeFilePath(CarpetaDe(destino))); // the folders that it brought, if empty
    });
    return QString(
               "Se han vuelto a poner los archivos del programa que se habían apartado (%1) y quitado los "
               "que trajo (%2): el programa sigue en la versión anterior.")
        .arg(repuestos)
        .arg(quitados);
}

/// Finishes or undoes an update that was cut short. Gives what the user is to be told: nothing when it was
/// finished.
std::optional<QString> Reanudar(const EstadoAplicacion& aplicacion) {
    try {
        if (sustitucion::Reanudar(aplicacion.CarpetaPrograma, aplicacion.Ruta(Plan)))
            return QString(
                "La última actualización no se llegó a completar y se ha deshecho: el programa sigue "
                "en la versión anterior. Vuelva a ejecutar la actualización cuando quiera.");
        return std::nullopt;
    } catch (const Error& fallo) {
        if (fallo.Numero() != Error::DatoNoValido)
            throw;
    }
    const QString hecho = ReponerSinPlan(aplicacion);
    if (QFileInfo(aplicacion.Ruta(Plan)).isDir())
        QDir(aplicacion.Ruta(Plan)).removeRecursively();
    else
        BorrarArchivo(aplicacion.Ruta(Plan));
    return QString("La última actualización se cortó y su plan, %1, estaba dañado, como lo deja un corte de "
                   "luz. ")
               .arg(Plan) +
           hecho;
}

/// Throws, naming the disk, when a step that failed left it full: the transfer and the unpacking tell no
/// cause of their own.
void ComprobarEspacio(const EstadoAplicacion& aplicacion) {
    constexpr qint64 Minimo = 64 * 1024;
    if (const qint64 libres = BytesLibres(aplicacion.Ruta(CarpetaDeTrabajo)); libres >= 0 && libres < Minimo)
        throw Error(Error::ArchivoInaccesible, SinEspacio + aplicacion.CarpetaPrograma);
}

} // namespace

std::optional<QString> BorrarRestosDeActualizacion(const EstadoAplicacion& aplicacion, Paciencia* paciencia) {
    if (!QFileInfo::exists(aplicacion.Ruta(CarpetaDeTrabajo)) &&
        !QFileInfo::exists(aplicacion.Ruta(EjecutableAnterior)))
        return std::nullopt; // as at almost every start, which the lock would slow
    std::optional<Cerrojo> cerrojo;
    try {
        // While another copy replaces the program's files, this one would start on half of each version.
        cerrojo = Cerrojo::Esperar(aplicacion.Ruta(CerrojoDeActualizacion),
                                   "otra copia del programa termine de actualizarlo", paciencia);
    } catch (const Error& fallo) {
        if (fallo.Numero() == Error::Cancelado)
            throw;
        return std::nullopt; // the folder, or the lock, cannot be written by this user
    }
    std::optional<QString> dicho;
    try {
        dicho = Reanudar(aplicacion);
    } catch (const Error& fallo) {
        // What was set aside stays until the program and its modules belong together again.
        return "La última actualización se cortó y no se ha podido terminar ni deshacer: " + fallo.Frase() +
               " Vuelva a instalar el programa.";
    }
    Intentar([&] { BorrarArchivo(aplicacion.Ruta(EjecutableAnterior)); });
    QDir(aplicacion.Ruta(CarpetaDeTrabajo)).removeRecursively();
    return dicho;
}

bool DescargarActualizacion(const EstadoAplicacion& aplicacion, const ServiciosEnLinea& servicios,
                            cFTP& clienteFtp) try {
    const std::optional<Cerrojo> cerrojo = Cerrojo::Tomar(aplicacion.Ruta(CerrojoDeActualizacion));
    if (!cerrojo)
        return false;
    QDir trabajo(aplicacion.Ruta(CarpetaDeTrabajo));
    Reanudar(aplicacion); // of an update that was killed
    trabajo.removeRecursively();
    const QScopeGuard limpiar([&] {
        if (!ExisteArchivo(aplicacion.Ruta(Plan)))
            trabajo.removeRecursively();
    });
    const QDir nuevos(trabajo.filePath("nuevos"));
    CrearCarpeta(nuevos.path());

    if (!Descargar(clienteFtp, servicios, nuevos) ||
        !Desempaquetar(aplicacion.Ruta("koldcomp"), servicios.Ajustes.ClaveArchivo, nuevos)) {
        ComprobarEspacio(aplicacion);
        return false;
    }
    Instalar(aplicacion, nuevos);
    return true;
} catch (const Error& fallo) {
    if (fallo.Descripcion().contains(CausaDelSistema(ENOSPC)) || fallo.Descripcion().startsWith(SinEspacio))
        throw Error(Error::ArchivoInaccesible, SinEspacio + aplicacion.CarpetaPrograma);
    ComprobarEspacio(aplicacion);
    return false;
}

} // namespace ostrane
