#include "online/Actualizacion.h"

#include "online/Sustitucion.h"
#include "online/cFTP.h"
#include "platform/net/Ed25519.h"
#include "platform/os/Cerrojo.h"
#include "platform/os/Procesos.h"

#include <QDirIterator>
#include <QScopeGuard>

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
    const QString apartados = QString(CarpetaDeTrabajo) + "/apartados/";
    CrearCarpeta(carpeta.filePath(apartados));
    std::vector<sustitucion::Paso> pasos;
    const auto paso = [&](const QString& nombre, const QString& apartado) {
        pasos.push_back({carpeta.relativeFilePath(aplicacion.Ruta(nombre)),
                         carpeta.relativeFilePath(nuevos.filePath(nombre)), apartado});
    };
    for (int numero = 0; const QString& nombre : nombres)
        paso(nombre, apartados + QString::number(++numero));
    BorrarArchivo(aplicacion.Ruta(EjecutableAnterior)); // left by an earlier update that no start followed
    paso(Ejecutable, EjecutableAnterior);
    sustitucion::Ejecutar(carpeta.path(), aplicacion.Ruta(Plan), pasos);
}

} // namespace

void BorrarRestosDeActualizacion(const EstadoAplicacion& aplicacion) {
    if (!QFileInfo::exists(aplicacion.Ruta(CarpetaDeTrabajo)) &&
        !QFileInfo::exists(aplicacion.Ruta(EjecutableAnterior)))
        return; // as at almost every start, which the lock would slow
    std::optional<Cerrojo> cerrojo;
    try {
        cerrojo = Cerrojo::Tomar(aplicacion.Ruta(CerrojoDeActualizacion));
    } catch (const Error&) {
        return; // the folder, or the lock, cannot be written by this user
    }
    if (!cerrojo)
        return; // another copy is updating the folder
    // What was set aside stays until the program and its modules belong together again.
    if (!Intentar([&] { sustitucion::Reanudar(aplicacion.CarpetaPrograma, aplicacion.Ruta(Plan)); }))
        return;
    Intentar([&] { BorrarArchivo(aplicacion.Ruta(EjecutableAnterior)); });
    QDir(aplicacion.Ruta(CarpetaDeTrabajo)).removeRecursively();
}

bool DescargarActualizacion(const EstadoAplicacion& aplicacion, const ServiciosEnLinea& servicios,
                            cFTP& clienteFtp) try {
    const std::optional<Cerrojo> cerrojo = Cerrojo::Tomar(aplicacion.Ruta(CerrojoDeActualizacion));
    if (!cerrojo)
        return false;
    QDir trabajo(aplicacion.Ruta(CarpetaDeTrabajo));
    sustitucion::Reanudar(aplicacion.CarpetaPrograma, aplicacion.Ruta(Plan)); // of an update that was killed
    trabajo.removeRecursively();
    const QScopeGuard limpiar([&] {
        if (!ExisteArchivo(aplicacion.Ruta(Plan)))
            trabajo.removeRecursively();
    });
    const QDir nuevos(trabajo.filePath("nuevos"));
    CrearCarpeta(nuevos.path());

    if (!Descargar(clienteFtp, servicios, nuevos) ||
        !Desempaquetar(aplicacion.Ruta("koldcomp"), servicios.Ajustes.ClaveArchivo, nuevos))
        return false;
    Instalar(aplicacion, nuevos);
    return true;
} catch (const Error&) {
    return false;
}

} // namespace ostrane
