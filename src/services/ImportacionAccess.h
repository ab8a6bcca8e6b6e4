#pragma once

#include "platform/sql/BaseDatos.h"

namespace ostrane {

/// Copies the tables of an Access-format file into a database that holds a shipped schema, and gives their
/// names. Each takes the place of the shipped table of its name, from which it gets the key and the columns
/// that it lacks. Work tables are not copied: the documents need ours. Throws, having changed nothing.
QStringList ImportarAccess(BaseDatos& base, const QString& ruta);

} // namespace ostrane
