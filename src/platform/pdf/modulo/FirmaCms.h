#pragma once

#include "platform/pdf/AlmacenCertificados.h"

struct CERTCertificateStr;

// Private to the module.
namespace ostrane::motor_pdf {

/// Writes `entrada` into `salida` signed by `certificado`, whose private key must be reachable without a
/// password: a field on page 1 over `firma.Campo`, and a detached CMS over every byte of the file but its
/// own.
void FirmarConCms(const QString& entrada, const QString& salida, CERTCertificateStr* certificado,
                  const AlmacenCertificados::Firma& firma);

} // namespace ostrane::motor_pdf
