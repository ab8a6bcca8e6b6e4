#pragma once

#include <QString>

namespace ostrane {

/// A path from the root of the source tree.
QString EnFuentes(const QString& ruta);
/// A path from the build folder.
QString EnCompilado(const QString& ruta);

} // namespace ostrane
