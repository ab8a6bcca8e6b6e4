#pragma once

#include "design_report/LineaEnlace.h"

namespace ostrane {

/// A meter of a supply line, with the consumer that it points at.
struct Contador {
    Valor Posicion;                         ///< on the diagram, from 0
    const TablaConsumidores* Tabla;         ///< null when its type names no table
    std::optional<Consumidor> Suministrado; ///< nothing when that table has no such row
    Valor SubTipo;                          ///< which row of that table it serves; Null when it says none
};

/// The meters of a line, by position.
std::vector<Contador> LeerContadores(BaseDatos& daz, int idDaz);

} // namespace ostrane
