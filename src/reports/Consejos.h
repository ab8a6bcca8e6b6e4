#pragma once

#include "reports/TrabajoImpresion.h"
#include "services/Entorno.h"

namespace ostrane {

/// Makes the four pages of the user instructions into one PDF in the folder Temp, and opens it in the viewer.
void MostrarConsejos(Entorno& entorno, TrabajoImpresion& trabajo);

} // namespace ostrane
