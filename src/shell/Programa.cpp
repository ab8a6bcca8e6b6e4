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
#include <QFileInfo>

namespace ostrane {
namespace {

struct AjusteDelPrograma {
    const char* Archivo;
    const char* SinEl; ///< what the program does without it
};

constexpr AjusteDelPrograma Ajustes[] = {
    {"quelix.ini", "Se vuelven a escribir los ajustes que pone el programa, y se buscará de nuevo la base de "
                   "datos del Tarvel."},
    {"config.ini", "Se vuelven a escribir los ajustes que pone el programa; los logotipos y enlaces que se "
                   "pusieron a mano hay que ponerlos de nuevo."},
    {"instalacion.ini",
     "El programa no puede rehacerlo. Los servicios en línea quedan desactivados hasta que "
     "se instale de nuevo el programa."},
};

} // namespace

Programa::Programa(Mensajes& mensajes, const QString& carpeta)
    : espera_(mensajes), entorno_{.Mensajes = mensajes,
                                  .Aplicacion = {.CarpetaPrograma = carpeta},
                                  .Paciencia = &espera_},
      principal_(entorno_, edicion_, trabajo_, servicios_) {}

bool Programa::Arrancar(const QString& lineaComando) {
    const EstadoAplicacion& aplicacion = entorno_.Aplicacion;
    std::optional<QString> restos;
    try {
        restos = BorrarRestosDeActualizacion(aplicacion, entorno_.Paciencia);
    } catch (const Error& fallo) {
        if (fallo.Numero() == Error::Cancelado)
            return false; // the user would rather not wait for the other copy's update
        throw;
    }
    if (restos)
        entorno_.Mensajes.Avisar(Icono::Exclamacion, TituloAplicacion, *restos);

    entorno_.Conexiones.RutaIni = aplicacion.Ruta("quelix.ini");
    if (!PrepararServiciosEnLinea(ApartarAjustesDanados()) || !AbrirBaseDeProyectos())
        return false;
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

/// Puts each settings file that a power cut (or a hand) has left unreadable aside, where the user can still
/// find it, so that the program writes its own entries again. False when that was instalacion.ini, which only
/// the maker's installation can give back.
bool Programa::ApartarAjustesDanados() {
    bool instalacionSana = true;
    for (const auto& [archivo, sinEl] : Ajustes) {
        const std::optional<QString> dano = DanoDeIni(entorno_.Aplicacion.Ruta(archivo));
        if (!dano)
            continue;
        std::optional<QString> apartado;
        QString fallo;
        try {
            apartado = ApartarIniDanado(entorno_.Aplicacion.Ruta(archivo));
        } catch (const Error& error) {
            fallo = error.Frase();
        }
        if (!apartado && fallo.isEmpty())
            continue; // gone meanwhile
        instalacionSana &= QString(archivo) != "instalacion.ini";
        const QString dicho =
            QString(dano->endsWith("no se puede leer") ? "El archivo %1 %2.\n\n"
                                                       : "El archivo %1 %2, y no se puede leer.\n\n")
                .arg(archivo, *dano);
        entorno_.Mensajes.Avisar(Icono::Exclamacion, TituloAplicacion,
                                 apartado ? dicho + "Se ha guardado aparte como " +
                                                QFileInfo(*apartado).fileName() + ". " + sinEl
                                          : dicho + fallo);
    }
    return instalacionSana;
}

/// False, once the user has been told, when the program cannot go on. Only a driver that cannot be
/// installed stops it: the online services are optional.
bool Programa::PrepararServiciosEnLinea(bool instalacionSana) {
    const Instalacion& ajustes = servicios_.Ajustes = LeerInstalacion(entorno_.Aplicacion);
    try {
        InstalarDriverODBC(entorno_.Aplicacion, ajustes.Odbc.CarpetaDrivers, entorno_.Paciencia);
    } catch (const Error& fallo) {
        if (fallo.Numero() == Error::Cancelado)
            return false; // nothing was done, and the user knows why the program ends
        QString texto = "Atención. Se han producido errores en la carga del sistema ...\n\n" + fallo.Frase();
        if (!ajustes.Telefono.isEmpty())
            texto += "\nLlame al servicio técnico: " + ajustes.Telefono;
        entorno_.Mensajes.Avisar(Icono::Critico, "Info", texto);
        return false;
    }
    if (!instalacionSana)
        servicios_.Ajustes.DireccionWeb.clear(); // the user has been told
    else if (const std::optional<ParametrosServidor> servidores = AbrirCamino(entorno_, ajustes))
        servicios_.Servidores = *servidores;
    else
        servicios_.Ajustes.DireccionWeb.clear(); // offline, as shipped: nothing is contacted in this run
    return true;
}

/// A database that does not open is not reported here: each operation on it reports its own failure. False
/// when the user would rather not wait for another copy that converts it.
bool Programa::AbrirBaseDeProyectos() {
    ConexionesDatos& conexiones = entorno_.Conexiones;
    EscribirIni(conexiones.RutaIni, SeccionBaseDatos, "Ruta", "\\quelix.mdb");
    conexiones.RutaBD = entorno_.Aplicacion.Ruta("quelix.mdb");
    bool cancelado = false;
    entorno_.Mensajes.Proteger(TituloAplicacion, [&] {
        try {
            ConvertirBaseDeProyectos(conexiones.RutaBD, entorno_.Paciencia);
        } catch (const Error& fallo) {
            cancelado = fallo.Numero() == Error::Cancelado;
            throw;
        }
    });
    if (cancelado)
        return false;
    Intentar([&] { conexiones.ConexionBD.Abrir(conexiones.RutaBD); });
    return true;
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
