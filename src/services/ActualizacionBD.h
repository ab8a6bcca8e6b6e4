#pragma once

#include "platform/sql/BaseDatos.h"

namespace ostrane {

/// Brings a project database written by any earlier version to the schema and the catalogue rows that the
/// program expects. Runs at every start: each step looks first, so a current database is only read. A
/// database without projects is not one of ours, and is not touched. It reports nothing; a statement that
/// fails is passed over.
void ActualizarBaseDatos(BaseDatos& base, const QString& rutaTipoVia);

} // namespace ostrane
