#pragma once

#include "platform/net/ConexionOdbc.h"
#include "platform/net/SesionFtp.h"
#include "services/EstadoAplicacion.h"

namespace ostrane {

/// What instalacion.ini says: the settings that the maker ships and the program never writes.
struct Instalacion {
    QString Archivo;         ///< its path
    QString ClaveParametros; ///< deciphers the server parameters
    QString ClaveArchivo;    ///< the password of an update archive
    QByteArray ClavePublica; ///< checks the signature of an update
    QString
        DireccionWeb; ///< contacted to know whether there is a connection; blank keeps the program offline
    QString Telefono; ///< of the technical service
    OpcionesOdbc Odbc;
    OpcionesFtp Ftp;
};

Instalacion LeerInstalacion(const EstadoAplicacion& aplicacion);

} // namespace ostrane
