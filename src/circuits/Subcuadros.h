#pragma once

#include "circuits/TextosDiferencial.h"

// What the editors do to the sub-panels of the model at once, without waiting for "Aceptar".
namespace ostrane {

/// Those after it move down one place, gaps included.
void EliminarSubcuadroIga(ModeloProyecto& modelo, int subcuadro);
void EliminarDiferencialSubcuadro(DatosSubcuadro& subcuadro, int diferencial);

/// A sub-panel that feeds its receiver directly keeps one line: the first of its first differential.
void PonerDirectoReceptor(DatosSubcuadro& subcuadro, bool directo);
/// Whether feeding a receiver directly would take away a line, or a differential that `variante` shows as
/// complete.
bool DirectoQuitaria(const DatosSubcuadro& subcuadro, const VarianteAlimentador& variante);

/// Removes the sub-panel of a main differential. The classes of its differentials stay.
void EliminarSubcuadroPia(ModeloProyecto& modelo, int diferencial);

/// Whether deleting that row takes the differential's sub-panel with it.
bool AlimentaElSubcuadro(const DiferencialCuadro& diferencial, const TextosDiferencial& textos, int fila);

/// Sets the differential's marker by the receivers of its rows.
void MarcarSubcuadro(DiferencialCuadro& diferencial, const TextosDiferencial& textos);

// The state of the button of a sub-panel's differential, which the model keeps between two visits.
EstadoSeccion EstadoDe(const DiferencialSub& diferencial, const VarianteAlimentador& variante);
void GuardarEstado(DiferencialSub& diferencial, const VarianteAlimentador& variante, EstadoSeccion estado);

} // namespace ostrane
