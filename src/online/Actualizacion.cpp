#include "online/Actualizacion.h"

#include "online/Sustitucion.h"
#include "online/cFTP.h"
#include "platform/net/Ed25519.h"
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

/// The executable goes last, so that a new one is never found without the files that it came with.
void Instalar(const EstadoAplicacion& aplicacion, const QDir& nuevos, const QDir& apartados) {
    QStringList nombres;
    for (QDirIterator uno(nuevos.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         uno.hasNext();)
        nombres << nuevos.relativeFilePath(uno.next());
    nombres.removeOne(Ejecutable);
    nombres.sort();

    Sustitucion sustitucion;
    for (int numero = 0; const QString& nombre : nombres)
        sustitucion.Sustituir(aplicacion.Ruta(nombre), nuevos.filePath(nombre),
                              apartados.filePath(QString::number(++numero)));
    sustitucion.Sustituir(aplicacion.Ruta(Ejecutable), nuevos.filePath(Ejecutable),
                          aplicacion.Ruta(EjecutableAnterior));
    sustitucion.Confirmar();
}

} // namespace

void BorrarRestosDeActualizacion(const EstadoAplicacion& aplicacion) {
    Intentar([&] { BorrarArchivo(aplicacion.Ruta(EjecutableAnterior)); });
    QDir(aplicacion.Ruta(CarpetaDeTrabajo)).removeRecursively();
}

bool DescargarActualizacion(const EstadoAplicacion& aplicacion, const ServiciosEnLinea& servicios,
                            cFTP& clienteFtp) try {
    QDir trabajo(aplicacion.Ruta(CarpetaDeTrabajo));
    trabajo.removeRecursively(); // left by an attempt that was killed
    const QScopeGuard limpiar([&] { trabajo.removeRecursively(); });
    const QDir nuevos(trabajo.filePath("nuevos"));
    CrearCarpeta(nuevos.path());

    if (!Descargar(clienteFtp, servicios, nuevos) ||
        !Desempaquetar(aplicacion.Ruta("koldcomp"), servicios.Ajustes.ClaveArchivo, nuevos))
        return false;
    Instalar(aplicacion, nuevos, trabajo);
    return true;
} catch (const Error&) {
    return false;
}

} // namespace ostrane
