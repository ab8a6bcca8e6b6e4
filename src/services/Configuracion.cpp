/*
 * Reads and writes the logo, link and path settings, and opens links. Links are stored without
 * their scheme, which is added on reading, so an empty setting becomes the bare prefix and
 * EsEnlace has to tell it from a real link.
 */
#include "services/Configuracion.h"

#include "platform/os/Ini.h"
#include "platform/os/Procesos.h"

namespace ostrane {
namespace {

constexpr const char* Esquema = "http://";

} // namespace

// Entry 2 and the AT entries are not touched.
void EscribirLogosDefecto(const EstadoAplicacion& aplicacion) {
    const QString archivo = aplicacion.Ruta("config.ini");
    EscribirIni(archivo, "LOGOS", "Logo1", "Mirtolen.jpg");
    EscribirIni(archivo, "LINKS", "Link1", "mirtolen.example.org");
    EscribirIni(archivo, "LOGOS", "Logo3", "Brontal.jpg");
    EscribirIni(archivo, "LINKS", "Link3", "brontal.example.org");
}

void Llegir_Configuracio_Logos(EstadoAplicacion& aplicacion) {
    const QString archivo = aplicacion.Ruta("config.ini");
    // Group "AT" and number "1" read LogoAT1 from section LOGOSAT; an empty group reads Logo1 from
    // LOGOS.
    const auto leer = [&](const QString& grupo, const QString& numero, QString& logo, QString& enlace) {
        logo = LeerIni(archivo, "LOGOS" + grupo, "Logo" + grupo + numero);
        enlace = Esquema + LeerIni(archivo, "LINKS" + grupo, "Link" + grupo + numero);
    };
    leer("", "1", aplicacion.Logo1, aplicacion.Link1);
    leer("", "2", aplicacion.Logo2, aplicacion.Link2);
    leer("", "3", aplicacion.Logo3, aplicacion.Link3);
    leer("AT", "1", aplicacion.LogoAT1, aplicacion.LinkAT1);
    leer("AT", "2", aplicacion.LogoAT2, aplicacion.LinkAT2);
}

// RutaIni must be set before this call.
void LeerRutasDaz(ConexionesDatos& conexiones) {
    conexiones.RutaExeDaz = LeerIni(conexiones.RutaIni, SeccionBaseDatos, "RutaDaz");
    conexiones.RutaBDDaz = LeerIni(conexiones.RutaIni, SeccionBaseDatos, "RutaDazBD");
}

bool EsEnlace(const QString& enlace) {
    // Trimmed because a setting of blanks leaves spaces after the prefix.
    return !enlace.isEmpty() && enlace.trimmed() != Esquema;
}

void AbrirEnlace(EstadoAplicacion& aplicacion, const QString& enlace) {
    // Stored before opening, so it is remembered even if that fails.
    aplicacion.RutaUltimoDocumento = enlace;
    AbrirDocumento(enlace);
}

} // namespace ostrane
