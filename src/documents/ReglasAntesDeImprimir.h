#pragma once

#include "platform/sql/BaseDatos.h"

namespace ostrane {

/// Holds a stored project to the rules that "Finalizar" holds the project being edited to, before any of its
/// documents is made: one that an earlier version saved, or that was converted, may break them, and would
/// be printed as it is. Throws an Error that names each rule that it breaks in the words of "Finalizar", and
/// says to open and finalize it. One that cannot be read into the editor is left to the documents.
void ExigirReglasDelProyecto(BaseDatos& base, qint16 idProyecto);

} // namespace ostrane
