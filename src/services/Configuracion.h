#pragma once

#include "services/Entorno.h"

// The two settings files of the program folder, quelix.ini and config.ini.
namespace ostrane {

inline constexpr const char* SeccionBaseDatos = "BASE DE DATOS";

/// Writes logos and links 1 and 3 of config.ini, whatever they held.
void EscribirLogosDefecto(const EstadoAplicacion& aplicacion);
void Llegir_Configuracio_Logos(EstadoAplicacion& aplicacion);
void LeerRutasDaz(ConexionesDatos& conexiones);

bool EsEnlace(const QString& enlace);
/// Remembers a web address or a document as the last one opened and hands it to the desktop.
void AbrirEnlace(EstadoAplicacion& aplicacion, const QString& enlace);

} // namespace ostrane
