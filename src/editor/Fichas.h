#pragma once

#include "model/DatosCabecera.h"
#include "registers/Clientes.h"
#include "registers/Empresa.h"

// A project keeps its own copy of the company, the technician and the owner, so that later changes to the
// registers leave it as it was signed. These make those copies.
namespace ostrane {

void CopiarEmpresa(const Empresa& empresa, DatosCabecera& cabecera);
void CopiarTecnico(int idTecnico, const Tecnico& tecnico, DatosCabecera& cabecera);
void CopiarCliente(int idCliente, const Cliente& cliente, DatosCabecera& cabecera);

} // namespace ostrane
