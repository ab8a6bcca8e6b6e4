/*
 * Prefixes relative paths with folders that macros give as string literals.
 */
#include "support/Carpetas.h"

namespace ostrane {

QString EnFuentes(const QString& ruta) {
    return OSTRANE_FUENTES "/" + ruta;
}

QString EnCompilado(const QString& ruta) {
    return OSTRANE_COMPILADO "/" + ruta;
}

} // namespace ostrane
