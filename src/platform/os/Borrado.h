#pragma once

#include <QString>

namespace ostrane {

/// Removes the folder `ruta` with all that it holds, and never follows a link: a link inside goes itself,
/// and what it points at stays. Nothing happens, and false is given, when `ruta` is no real folder, a link
/// to one included. Entries that cannot be removed are left; true when the folder is gone.
bool BorrarCarpetaEntera(const QString& ruta);

} // namespace ostrane
