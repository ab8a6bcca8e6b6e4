#pragma once

#include "model/ModeloProyecto.h"

// Earlier versions could store a main differential's sub-panel that no line reads "SUBCUADRO" for, or such
// a line without a sub-panel. Neither may be hidden, dropped in silence or printed as if it fed.
namespace ostrane {

/// The row of the differential's line that reads "SUBCUADRO", if any; of two, the last, as it always was.
std::optional<int> FilaQueAlimenta(const DiferencialCuadro& diferencial);

/// Where the marker and the sub-panel of a differential disagree.
struct SubcuadroSinLinea {
    int Diferencial;
    /// Whether it is the line that is left without a sub-panel; otherwise the sub-panel has no line.
    bool LineaSinDatos;
    /// The line that reads "SUBCUADRO"; or the first empty one, which could feed the sub-panel, of a
    /// differential that the installation counts.
    std::optional<int> Fila;
    /// Why the differential cannot be opened, as the user is told, when the installation does not count it.
    std::optional<QString> SinUso;
};

std::vector<SubcuadroSinLinea> BuscarSubcuadrosSinLinea(const ModeloProyecto& modelo);

/// Sets each differential's marker by the rule that the editors keep: a line reads "SUBCUADRO" and the
/// sub-panel holds something.
void MarcarSubcuadros(ModeloProyecto& modelo);

/// That empty row of the differential becomes the line that feeds its sub-panel, with the feeder's breaker,
/// cable and drop and the power of the sub-panel's lines.
void AlimentarDesde(ModeloProyecto& modelo, int diferencial, int fila);

} // namespace ostrane
