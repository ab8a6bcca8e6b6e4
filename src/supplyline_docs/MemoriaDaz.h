#pragma once

#include "platform/sql/BaseDatos.h"

// The data of the supply line's calculation table: a row for the line, then one for each meter's consumer.
namespace ostrane {

/// At least 1.
int CalculoPaginasMemoriaDAZ(BaseDatos& daz, int idDaz);

/// Fills TempMemoria for the line, or throws and leaves it as it was: the memoria must not be made then.
void PrepararMemoriaDAZ(BaseDatos& daz, int idDaz);

} // namespace ostrane
