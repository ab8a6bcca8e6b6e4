#pragma once

#include "services/Entorno.h"

// What the program does when either of its databases comes in Access format.
namespace ostrane {

/// Converts an Access-format project database in place, and leaves any other file alone. The original stays
/// beside it, as "quelix-access.mdb" for "quelix.mdb", once however often a conversion was cut short; what a
/// killed one left is cleared. Copies of the program take turns, and `paciencia` is told while this one
/// waits. Throws, having changed nothing, also when the user gives up waiting.
void ConvertirBaseDeProyectos(const QString& ruta, Paciencia* paciencia = nullptr);

/// Opens ConexionDaz, or throws. An Access-format file belongs to the sibling program: what is opened then is
/// a copy in Temp, with our work tables and views, made again whenever the original has changed.
void AbrirBaseDeLineas(Entorno& entorno);

/// Catches up with what the sibling has written to such a file since. Not while a window is using it.
void RenovarBaseDeLineas(Entorno& entorno);

} // namespace ostrane
