#pragma once

#include "model/ModeloProyecto.h"

// A sub-panel of the main switch that feeds one receiver directly holds a single line, the receiver's. Its
// editor shows no other, ticking the mode takes the others away, and no document prints another of one that
// an earlier version stored with more.
namespace ostrane {

/// Whether line `linea` (from 0) of differential `diferencial` is the receiver's.
bool LineaDelReceptor(int diferencial, int linea);
/// Whether the differential holds the receiver's line.
bool DiferencialDelReceptor(int diferencial);

/// Empties every line but the receiver's, and every differential that does not hold it.
void QuitarLoQueNoEsDelReceptor(DatosSubcuadro& subcuadro);
/// Puts back what that took away, from the differentials as they were before.
void ReponerLoQueNoEsDelReceptor(DatosSubcuadro& subcuadro,
                                 const std::array<DiferencialSub, MaxDiferencialesSub>& antes);

/// The stored lines of the sub-panels of the main switch that the documents print: the rows of
/// `SubcuadroIga` that their sub-panel holds. A table expression that reads as that table.
QString LineasImpresasSubcuadroIga();

} // namespace ostrane
