#pragma once

#include "platform/sql/Filas.h"

#include <functional>

// Reading of Access-format databases. They are never written.
namespace ostrane {

/// Told from the first bytes of the file. False for one that cannot be read.
bool EsFormatoAccess(const QString& ruta);

struct TablaAccess {
    QString Nombre;
    QStringList Columnas;
    QStringList Tipos; ///< "INTEGER", "REAL", "TEXT" or "BLOB"
};

/// Hands over the user tables of a database one by one: first the table, then each of its rows. Yes is -1,
/// and a date is the text "dd/mm/yyyy", followed by its time when it has one.
/// Throws, perhaps after many rows, when the file is cut off or damaged.
void LeerAccess(const QString& ruta, const std::function<void(const TablaAccess&)>& porTabla,
                const std::function<void(const Valores&)>& porFila);

} // namespace ostrane
