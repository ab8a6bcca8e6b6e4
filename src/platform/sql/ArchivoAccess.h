#pragma once

#include "platform/sql/Access.h"

namespace ostrane {

/// LeerAccess with no protection: on a damaged file it may crash, hang or end the process, and it releases
/// nothing. Only for a process that ends with it.
void LeerAccessSinProteccion(const QByteArray& ruta, const std::function<void(const TablaAccess&)>& porTabla,
                             const std::function<void(const Valores&)>& porFila);

} // namespace ostrane
