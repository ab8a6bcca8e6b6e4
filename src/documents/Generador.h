#pragma once

#include "model/Edicion.h"
#include "supplyline_docs/Paginas.h"

#include <functional>

namespace ostrane {

/// Told of each stage of a set as it starts, whether or not any of its documents was chosen.
using AlAvanzar = std::function<void(const QString& etapa)>;
inline constexpr int EtapasDelJuego = 9;

/// Produces the chosen documents of one stored project, numbered from page 1. With a blank `carpeta` they go
/// to the default printer; otherwise they end there as the one file RutaDelJuego().
///
/// False when any of them failed, or when there was none to make: the run stops there and leaves no file.
/// A form fails in silence; any other failure shows the error box. The caller has set one of the printing
/// flags of `edicion`.
bool Imprimir_Proyecto_WebBrowser(Entorno& entorno, const Edicion& edicion, TrabajoImpresion& trabajo,
                                  const DocumentosElegidos& elegidos, const QString& carpeta,
                                  const AlAvanzar& alAvanzar = {});

} // namespace ostrane
