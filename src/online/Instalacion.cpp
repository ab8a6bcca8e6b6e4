#include "online/Instalacion.h"

#include "platform/os/CarpetaEspecial.h"
#include "platform/os/Ini.h"

namespace ostrane {

Instalacion LeerInstalacion(const EstadoAplicacion& aplicacion) {
    const QString archivo = aplicacion.Ruta("instalacion.ini");
    const auto puerto = [&](const char* clave, int habitual) {
        const int numero = LeerIni(archivo, "RED", clave).toUShort();
        return numero > 0 ? numero : habitual;
    };
    return {.Archivo = archivo,
            .ClaveParametros = LeerIni(archivo, "CLAVES", "ClaveParametros"),
            .ClaveArchivo = LeerIni(archivo, "CLAVES", "ClaveArchivo"),
            .ClavePublica = QByteArray::fromHex(LeerIni(archivo, "CLAVES", "ClavePublica").toLatin1()),
            .DireccionWeb = LeerIni(archivo, "RED", "DireccionWeb"),
            .Telefono = LeerIni(archivo, "SERVICIO", "Telefono"),
            .Odbc = {.CarpetaDrivers = CarpetaEspecial(CarpetaDelSistema, aplicacion.CarpetaPrograma),
                     .Puerto = puerto("PuertoMysql", OpcionesOdbc().Puerto)},
            .Ftp = {.Puerto = puerto("PuertoFtp", OpcionesFtp().Puerto),
                    .Agente = LeerIni(archivo, "RED", "Agente", TituloAplicacion)}};
}

} // namespace ostrane
