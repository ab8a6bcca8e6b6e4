#include "shell/Programa.h"

#include "documents/TallerDelJuego.h"
#include "online/Actualizacion.h"
#include "online/DriverOdbc.h"
#include "platform/os/Ini.h"
#include "platform/os/Regional.h"
#include "services/ActualizacionBD.h"
#include "services/BasesAccess.h"
#include "services/Configuracion.h"
#include "shell/frmConfigura.h"

#include <QDir>

namespace ostrane {

Programa::Programa(Mensajes& mensajes, const QString& carpeta)
    : entorno_{.Mensajes = mensajes, .Aplicacion = {.CarpetaPrograma = carpeta}},
      principal_(entorno_, edicion_, trabajo_, servicios_) {}

bool Programa::Arrancar(const QString& lineaComando) {
    const EstadoAplicacion& aplicacion = entorno_.Aplicacion;
    BorrarRestosDeActualizacion(aplicacion);

    entorno_.Conexiones.RutaIni = aplicacion.Ruta("quelix.ini");
    if (!PrepararServiciosEnLinea())
        return false;
    AbrirBaseDeProyectos();
    const std::optional<AvisoRemoto> aviso =
        ComprobarMensajes(servicios_, "Quelix", aplicacion.NumeroVersion);

    if (!CargarPrincipal(lineaComando))
        return false;
    principal_.showMaximized();
    principal_.AtenderLineaComando();
    if (aviso)
        principal_.MostrarAviso(*aviso);

    BorrarCopiaDelHermano();
    return true;
}

/// False, once the user has been told, when the program cannot go on. Only a driver that cannot be
/// installed stops it: the online services are optional.
bool Programa::PrepararServiciosEnLinea() {
    const Instalacion& ajustes = servicios_.Ajustes = LeerInstalacion(entorno_.Aplicacion);
    if (!InstalarDriverODBC(entorno_.Aplicacion, ajustes.Odbc.CarpetaDrivers)) {
        QString texto = "Atención. Se han producido errores en la carga del sistema ...";
        if (!ajustes.Telefono.isEmpty())
            texto += "\nLlame al servicio técnico: " + ajustes.Telefono;
        entorno_.Mensajes.Avisar(Icono::Critico, "Info", texto);
        return false;
    }
    if (const std::optional<ParametrosServidor> servidores = AbrirCamino(entorno_, ajustes))
        servicios_.Servidores = *servidores;
    else
        servicios_.Ajustes.DireccionWeb.clear(); // offline, as shipped: nothing is contacted in this run
    return true;
}

/// A database that does not open is not reported here: each operation on it reports its own failure.
void Programa::AbrirBaseDeProyectos() {
    ConexionesDatos& conexiones = entorno_.Conexiones;
    EscribirIni(conexiones.RutaIni, SeccionBaseDatos, "Ruta", "\\quelix.mdb");
    conexiones.RutaBD = entorno_.Aplicacion.Ruta("quelix.mdb");
    entorno_.Mensajes.Proteger(TituloAplicacion, [&] { ConvertirBaseDeProyectos(conexiones.RutaBD); });
    Intentar([&] { conexiones.ConexionBD.Abrir(conexiones.RutaBD); });
}

/// False on a first run, which ends with the first-run window.
bool Programa::CargarPrincipal(const QString& lineaComando) {
    EstadoAplicacion& aplicacion = entorno_.Aplicacion;
    ConexionesDatos& conexiones = entorno_.Conexiones;
    EscribirLogosDefecto(aplicacion);
    Llegir_Configuracio_Logos(aplicacion);
    principal_.AnadirBotonAsistencia();
    ActualizarBaseDatos(conexiones.ConexionBD, aplicacion.Ruta("TipoVia.txt"));
    QDir::setCurrent(aplicacion.CarpetaPrograma);

    bool primeraVez = false;
    entorno_.Mensajes.Proteger(principal_.windowTitle(), [&] {
        CrearCarpeta(aplicacion.Ruta("Emplazamientos"));
        LeerRutasDaz(conexiones);
        BorrarTalleresMuertosAlArrancar(entorno_);
        primeraVez = EnBlanco(conexiones.RutaBDDaz);
        if (primeraVez) {
            frmConfigura(entorno_).exec();
            return;
        }
        AbrirBaseDeLineas(entorno_);
        principal_.setWindowTitle(principal_.windowTitle() + "   v " + aplicacion.NumeroVersion);
        aplicacion.LineaComando = lineaComando;
    });
    return !primeraVez;
}

void Programa::BorrarCopiaDelHermano() {
    const QString hermano = entorno_.Aplicacion.Ruta(entorno_.Conexiones.RutaExeDaz);
    if (!hermano.isEmpty())
        entorno_.Mensajes.Proteger(TituloAplicacion,
                                   [&] { BorrarArchivo(CarpetaDe(hermano) + "/QuelixM_Backup.dat"); });
}

} // namespace ostrane
