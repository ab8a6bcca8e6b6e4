#pragma once

#include "reports/FormularioInforme.h"

// The sheet loops of parts 2 to 5 of the design report. For each sheet from 1 to `hojas`, a loop builds it,
// takes the next page number and has its form print it or, when `carpeta` is not blank, export it; the file
// then joins ListaPdf. `peticion` is that of the part's form, without the sheet.
//
// A sheet that cannot be built ends the loop with its exception. A sheet that its form fails to make keeps
// its number and its place in the list, and the loop gives false once it has made the others.
namespace ostrane {

[[nodiscard]] bool ImprimirQuelix2(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion,
                                   int copias, const QString& carpeta, int hojas);
[[nodiscard]] bool ImprimirQuelix3(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion,
                                   int copias, const QString& carpeta, int hojas);
[[nodiscard]] bool ImprimirQuelix4(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion,
                                   int copias, const QString& carpeta, int hojas);
[[nodiscard]] bool ImprimirQuelix5(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion,
                                   int copias, const QString& carpeta, int hojas);

} // namespace ostrane
