#pragma once

#include "support/Mando.h"

namespace ostrane {

/// What a new sub-panel fed from a line of a main differential is given: its feeder at 230 V, and one
/// differential of 230 V, 40 A and 30 mA with one line.
struct SubcuadroPiaNuevo {
    QString Interruptor = "40"; ///< the sub-panel's switch
    QString Longitud = "10";    ///< of the feeder
    QString Pia = "10";
    QString Receptor = "HORNO";
    QString LongitudLinea = {}; ///< blank leaves the line's length as the editor proposes it
    /// Runs on the feeder editor as it opens, before anything is written in it.
    Mando::Visita AlAbrir = {};
};

/// With a main differential's editor open and a rating on row `fila`: chooses the receiver "SUBCUADRO" for
/// it, fills in the sub-panel that opens, and accepts it.
void CrearSubcuadroPia(const Mando& diferencial, int fila, const SubcuadroPiaNuevo& datos = {});

} // namespace ostrane
