#pragma once

#include "platform/sql/BaseDatos.h"

namespace ostrane {

/// Holds a stored project to the rules that "Finalizar" holds the project being edited to, before any of its
/// documents is made: one that an earlier version saved, or that was converted, may break them, and would
/// be printed as it is. The project is read as its documents read it (LeerProyectoComoSeImprime), so that
/// one that the editor cannot read whole is held to them too. Throws an Error that names each rule that it
/// breaks in the words of "Finalizar", and says to open and finalize it.
void ExigirReglasDelProyecto(BaseDatos& base, qint16 idProyecto);

} // namespace ostrane
