#pragma once

#include "model/Almacen.h"

namespace ostrane {

/// Stores `modelo` as the new project `numero`, with the secondary supply lines that it holds: the main line
/// comes with the header, and without the others the copy's certificate would state less power. All or
/// nothing; false once the store has told the user why.
[[nodiscard]] bool GrabarCopia(Mensajes& mensajes, BaseDatos& base, qint16 numero,
                               const ModeloProyecto& modelo, const EstadoEdicion& estado,
                               const AnunciarPaso& anunciar = {});

} // namespace ostrane
