#pragma once

#include "platform/pdf/MotorPdf.h"

// Private to the module: what each of its files makes.
namespace ostrane::motor_pdf {

std::unique_ptr<Documento> AbrirDocumentoPoppler(const QString& ruta);
std::unique_ptr<Union> CrearUnionQpdf();
std::unique_ptr<Almacen> AbrirAlmacenNss();
bool VerificarFirmaPoppler(const QString& ruta, const QString& numSerie);

} // namespace ostrane::motor_pdf
