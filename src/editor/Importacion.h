#pragma once

#include "model/DatosCabecera.h"
#include "platform/sql/BaseDatos.h"

namespace ostrane {

/// Fills a new project from the company register and from its supply line, ProyectoDaz. What either lacks
/// stays blank.
void CargarDatosDAZ(BaseDatos& base, BaseDatos& daz, DatosCabecera& cabecera);

} // namespace ostrane
