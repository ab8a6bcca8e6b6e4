#pragma once

#include "reports/FormularioInforme.h"

// The sheet loops of parts 2 to 5 of the design report. For each sheet from 1 to `hojas`, a loop builds it,
// takes the next page number and has its form print it or, when `carpeta` is not blank, export it; the file
// then joins ListaPdf. `peticion` is that of the part's form, without the sheet.
//
// A sheet that cannot be built or made, or that takes other than one page, ends the loop with its exception.
namespace ostrane {

void ImprimirQuelix2(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion, int copias,
                     const QString& carpeta, int hojas);
void ImprimirQuelix3(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion, int copias,
                     const QString& carpeta, int hojas);
void ImprimirQuelix4(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion, int copias,
                     const QString& carpeta, int hojas);
void ImprimirQuelix5(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion, int copias,
                     const QString& carpeta, int hojas);

} // namespace ostrane
