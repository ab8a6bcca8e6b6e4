#pragma once

#include "platform/os/Cerrojo.h"
#include "platform/sql/BaseDatos.h"
#include "services/EstadoAplicacion.h"
#include "services/Mensajes.h"

namespace ostrane {

/// The two databases, open from start-up to the end of the process, and where things were found.
struct ConexionesDatos {
    QString RutaIni;
    QString RutaBD;
    QString RutaExeDaz; ///< the sibling program, as the settings name it
    QString RutaBDDaz;  ///< its database, as the settings name it
    BaseDatos ConexionBD;
    BaseDatos ConexionDaz;
};

/// What every window needs of the program around it. The shell owns the one instance.
struct Entorno {
    ostrane::Mensajes& Mensajes;
    EstadoAplicacion Aplicacion;
    ConexionesDatos Conexiones;
    /// What is shown while the program waits for another copy; nothing shows it where there is none.
    ostrane::Paciencia* Paciencia = nullptr;
};

} // namespace ostrane
