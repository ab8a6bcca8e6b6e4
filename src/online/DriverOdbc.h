#pragma once

#include "platform/os/Cerrojo.h"
#include "services/EstadoAplicacion.h"

namespace ostrane {

inline constexpr const char* NombreDriverOdbc = "KOLSQL ODBC 5.1 Driver";

/// Installs the driver of the message server afresh: removes the one in `carpeta`, copies its four files
/// there from System/ and registers it with the driver manager. Throws, naming the cause, when a file does
/// not arrive or there is no driver manager. A registration that it refuses only costs the start-up
/// message, and is passed over. When the copies and the registration of the last time are still in place,
/// nothing is done again. Copies of the program that start together on one folder take turns, and
/// `paciencia` is told while this one waits; it throws an Error::Cancelado, having done nothing, when the
/// user gives up waiting.
void InstalarDriverODBC(const EstadoAplicacion& aplicacion, const QString& carpeta,
                        Paciencia* paciencia = nullptr);

} // namespace ostrane
