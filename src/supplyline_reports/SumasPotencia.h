#pragma once

#include "services/Entorno.h"

// Powers in kW, summed over the main line, the second line (0 for none) and every secondary line assigned to
// the project, each line once however many of them name it. They never fail: a line whose value cannot be
// read adds nothing.
namespace ostrane {

/// The maximum admissible power.
double SumaPotenciaDAZ(ConexionesDatos& conexiones, int idProyecto, int idDaz, int idDaz2);
/// The power before the works.
double SumaPotenciaOriginalDAZ(ConexionesDatos& conexiones, int idProyecto, int idDaz, int idDaz2);
/// The secondary lines that the sums include, in their order. The main and the second line are not among
/// them, even where they are also assigned.
std::vector<int> LineasAsignadasDAZ(ConexionesDatos& conexiones, int idProyecto, int idDaz, int idDaz2);

} // namespace ostrane
