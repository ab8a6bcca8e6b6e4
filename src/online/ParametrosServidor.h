#pragma once

#include "online/Instalacion.h"
#include "services/Entorno.h"

#include <array>

namespace ostrane {

/// The value for the primary server and the one for the backup server. An empty text is a missing one.
using Pareja = std::array<QString, 2>;

struct ParametrosServidor {
    Pareja RutaMysql, UsuarioMysql, PasswordMysql, BaseDatosMysql;
    Pareja RutaFtp, RutaClientesFtp, RutaDescargasFtp, UsuarioFtp, PasswordFtp;
    Pareja CadenasOdbc; ///< built only for a server that has its four values
};

/// All that the online services know from the start-up on. The shell owns the one instance.
struct ServiciosEnLinea {
    Instalacion Ajustes;
    ParametrosServidor Servidores;
};

/// Writes the installation's nine enciphered parameters into quelix.ini, reads them back and deciphers them.
/// Nothing when one is unreadable or neither message server is complete: it has then told the user which
/// file is at fault and how, and the online services are to stay off. The rest of the program does not
/// need them.
std::optional<ParametrosServidor> AbrirCamino(Entorno& entorno, const Instalacion& instalacion);

} // namespace ostrane
