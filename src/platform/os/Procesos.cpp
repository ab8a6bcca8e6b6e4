/*
 * Starts other programs, detached or waited for, finds them, and hands documents to the desktop.
 * Relative names go through ResolverRuta with the caller's folder, so that they don't depend on
 * this process's current one.
 */
#include "platform/os/Procesos.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace ostrane {

void IniciarPrograma(const QString& programa, const QStringList& argumentos, const QString& carpeta) {
    const QString ruta = ResolverRuta(programa, carpeta);
    // Checked first so that a missing program gets its own message, distinct from one that is
    // there but won't start.
    if (!ExisteArchivo(ruta))
        throw Error(Error::ArchivoNoEncontrado, ("No se ha encontrado el programa " + ruta).trimmed());
    if (!QProcess::startDetached(ruta, argumentos, carpeta))
        throw Error(Error::ArchivoInaccesible, "No se ha podido iniciar el programa " + ruta);
}

std::optional<int> EjecutarYEsperar(const QString& programa, const QStringList& argumentos,
                                    const QString& carpeta) {
    QProcess proceso;
    proceso.setWorkingDirectory(carpeta);
    proceso.setProcessChannelMode(QProcess::ForwardedChannels);
    // A program that reads its input gets end of file at once instead of waiting for keys. Its
    // output goes to this process's own channels.
    proceso.setStandardInputFile(QProcess::nullDevice());
    proceso.start(ResolverRuta(programa, carpeta), argumentos);
    // -1 sets no time limit, so the calling thread is blocked for as long as the program runs.
    if (!proceso.waitForFinished(-1) || proceso.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return proceso.exitCode();
}

QString BuscarPrograma(const QString& nombre, const QString& carpeta) {
    const QString propio = ResolverRuta(nombre, carpeta);
    return ExisteArchivo(propio) ? propio : QStandardPaths::findExecutable(nombre);
}

void AbrirDocumento(const QString& documento) {
    // Only "://" marks a web address: "ejemplo.es" is taken as a file. fromLocalFile keeps a '#'
    // or '%' in a file name from being read as URL syntax.
    const bool esWeb = documento.contains("://");
    QDesktopServices::openUrl(esWeb ? QUrl(documento.trimmed())
                                    : QUrl::fromLocalFile(ResolverRuta(documento)));
}

} // namespace ostrane
