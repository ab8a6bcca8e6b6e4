#pragma once

#include "reports/TrabajoImpresion.h"
#include "services/Entorno.h"

namespace ostrane {

/// The work folder of one press, "Temp/consejos-a1B2c3", and the mark inside it that its press holds while
/// it lives: a folder of that name whose mark nobody holds is a dead press's, and may go.
inline constexpr const char* PrefijoTallerDeConsejos = "consejos-";
inline constexpr const char* MarcaTallerEnUso = ".en-uso";

/// Makes the four pages of the user instructions into one PDF in the folder Temp, and opens it in the viewer.
void MostrarConsejos(Entorno& entorno, TrabajoImpresion& trabajo);

} // namespace ostrane
