/*
 * Looks for the sibling program's database on the first run and records where it is. Pressing
 * Aceptar tries the program folder first and then searches the given drives in turn, stopping at
 * the first match. A match is stored both in the shared connection data and in the ini file, and
 * the user is told the outcome before the window closes. The search runs in the window's own
 * thread, so it has to let events through as it goes.
 */
#include "shell/frmConfigura.h"

#include "platform/os/Ini.h"
#include "services/Configuracion.h"
#include "widgets/Disposicion.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProgressBar>
#include <QQueue>

namespace ostrane {
namespace {

constexpr const char* CarpetaHermano = "TarvelC";

/// The database in that folder as the file system spells it, or "".
QString BaseEn(const QString& carpeta) {
    const QString ruta = ResolverRuta("Daz.mdb", carpeta);
    return ExisteArchivo(ruta) ? ruta : QString();
}

} // namespace

frmConfigura::frmConfigura(Entorno& entorno, QStringList unidades)
    : Ventana("frmConfigura", "Inicializar Ostrane", entorno.Mensajes), entorno_(entorno),
      unidades_(std::move(unidades)), ProgressBar1_(ConNombre(new QProgressBar, "ProgressBar1")) {
    ProgressBar1_->setValue(0);
    ProgressBar1_->setTextVisible(false);
    ProgressBar1_->setMinimumWidth(380);
    QPushButton* aceptar = Boton("Command1", "Aceptar", [this] { Aceptar(); });
    aceptar->setStyleSheet("font-weight: bold");
    const auto linea = [](const char* nombre, const char* texto) {
        return ConNombre(Etiqueta(texto, QFont::Bold, 0, Qt::AlignCenter), nombre);
    };
    Disponer(EnColumna({linea("Label1", "Ostrane se ejecuta por primera vez"),
                        linea("Label2", "Pulse Aceptar para iniciar la configuración"),
                        EnFila({Hueco, aceptar, Hueco}), ProgressBar1_}));
    layout()->setSpacing(14);
}

void frmConfigura::Aceptar() {
    // Nothing here enables the window again: it accepts one press and then closes.
    setEnabled(false);
    Proteger([this] {
        const QString titulo = "Inicializar Software";
        if (BuscarBaseDatosDaz())
            mensajes_.Avisar(Icono::Informacion, titulo,
                             "Se han modificado los parámetros de Configuración.\r\n"
                             "            Necesita reiniciar la aplicación");
        else
            mensajes_.Avisar(Icono::Critico, titulo,
                             "Atención, se ha producido el siguiente error:\r\n"
                             "No se ha encontrado la Base de Datos del Tarvel");
    });
    Cerrar();
}

bool frmConfigura::BuscarBaseDatosDaz() {
    // The one in the program folder is named from there, so that the folder can still be moved.
    const EstadoAplicacion& aplicacion = entorno_.Aplicacion;
    QString ruta = BaseEn(aplicacion.Ruta(CarpetaHermano));
    // Stored relative and with backslashes, for example TarvelC\Daz.mdb. A path found by the drive
    // search below is kept as it comes.
    if (!ruta.isEmpty())
        ruta = QDir(aplicacion.CarpetaPrograma).relativeFilePath(ruta).replace('/', '\\');
    for (const QString& unidad : unidades_)
        if (ruta.isEmpty())
            ruta = BuscarArchivo(unidad);
    if (ruta.isEmpty())
        return false;
    ProgressBar1_->setValue(100);

    ConexionesDatos& conexiones = entorno_.Conexiones;
    conexiones.RutaBDDaz = ruta;
    // Cuts by length, so the spelling of the file name on disk does not matter: TarvelC\Daz.mdb
    // loses its last 7 characters and becomes TarvelC\tarvel.exe. Whether that program exists is
    // not checked.
    const QString ejecutable = ruta.chopped(qstrlen("Daz.mdb")) + "tarvel.exe";
    GuardarIni(conexiones.RutaIni, SeccionBaseDatos, "RutaDazBD", ruta);
    GuardarIni(conexiones.RutaIni, SeccionBaseDatos, "RutaDaz", ejecutable);
    return true;
}

/// Breadth first, so that the folder nearest the root wins.
QString frmConfigura::BuscarArchivo(const QString& raiz) {
    QQueue<QString> pendientes;
    pendientes.enqueue(raiz);
    int avance = 0;
    // A default QDeadlineTimer has already expired, so the bar is refreshed after the first folder
    // and then at most every 50 ms.
    for (QDeadlineTimer refresco; !pendientes.isEmpty();) {
        const ContenidoCarpeta contenido = ListarCarpeta(pendientes.dequeue());
        // The slash makes the whole folder name count, so OtroTarvelC does not match. A folder
        // with the right name but no database is passed over, and the search goes on inside it
        // too.
        for (const QString& carpeta : contenido.Subcarpetas)
            if (carpeta.endsWith(QString('/') + CarpetaHermano, Qt::CaseInsensitive) &&
                !BaseEn(carpeta).isEmpty())
                return BaseEn(carpeta);
        pendientes << contenido.Subcarpetas;

        // The total is unknown, so the bar just shows activity and wraps round: 90 plus 25 entries
        // gives 15.
        avance = (avance + contenido.Entradas) % 100;
        if (refresco.hasExpired()) {
            ProgressBar1_->setValue(avance);
            // Lets the window repaint while clicks and keys wait until the search is over.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            refresco.setRemainingTime(50);
        }
    }
    return {};
}

} // namespace ostrane
