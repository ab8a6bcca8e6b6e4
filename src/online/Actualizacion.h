#pragma once

#include "online/ParametrosServidor.h"
#include "platform/os/Cerrojo.h"

#include <optional>

namespace ostrane {

class cFTP;

/// The executable before the last update, which the next start deletes.
inline constexpr const char* EjecutableAnterior = "Backup.exe";

/// Deletes what updates leave in the program folder: the executable before the last one and the work of an
/// attempt that was killed, once that attempt is finished or undone. Gives what the user is to be told when
/// its plan was damaged or it could be neither finished nor undone; other failures are passed over. While
/// another copy updates the folder, it waits for it, telling `paciencia`, and throws an Error::Cancelado when
/// the user gives up.
std::optional<QString> BorrarRestosDeActualizacion(const EstadoAplicacion& aplicacion,
                                                   Paciencia* paciencia = nullptr);

/// Downloads the update archive from the primary FTP server, or else the backup one, checks its signature,
/// unpacks it apart and only then puts its files into the program folder. After a failure the folder is as it
/// was: a full disk throws, naming it, and any other failure is told only by the result.
bool DescargarActualizacion(const EstadoAplicacion& aplicacion, const ServiciosEnLinea& servicios,
                            cFTP& clienteFtp);

} // namespace ostrane
