#pragma once

#include "platform/os/Archivos.h"

namespace ostrane {

/// The folder where drivers are installed. Each program folder has its own, so that nothing needs root.
inline constexpr int CarpetaDelSistema = 37;

/// The path of a special folder, or "" for a number that names none.
inline QString CarpetaEspecial(int numero, const QString& carpetaPrograma) {
    return numero == CarpetaDelSistema ? ResolverRuta("drivers", carpetaPrograma) : QString();
}

} // namespace ostrane
