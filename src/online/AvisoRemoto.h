#pragma once

#include "online/ParametrosServidor.h"

namespace ostrane {

/// What the maker has to say to this copy of the program.
struct AvisoRemoto {
    enum class Clase { Informacion, ActualizacionOpcional, ActualizacionObligatoria };

    Clase Tipo = Clase::Informacion;
    QString Texto;

    bool operator==(const AvisoRemoto&) const = default;
};

/// Asks the primary message server, or else the backup one, and hangs up. Nothing when there is no message,
/// when it announces a version no newer than `version`, or on any failure. Servers that stay silent hold it
/// for five and a half seconds at most.
std::optional<AvisoRemoto> ComprobarMensajes(const ServiciosEnLinea& servicios, const QString& idPrograma,
                                             const QString& version);

} // namespace ostrane
