#pragma once

#include "platform/pdf/AlmacenCertificados.h"

namespace ostrane {

/// Who signs, as confirmed in the certificate chooser.
struct FirmaDigital {
    QString CertNumSerie;
    QString CertSujeto;
    QString CertEmpresa;
    QString CertPoblacion;
};

/// The path with "-Firmado.pdf" in place of its final ".pdf".
QString RutaFirmada(const QString& ruta);

/// Stamps every page of a copy of the file, signs the copy as RutaFirmada(ruta) and verifies it as saved.
/// Throws, leaving no copy, unless the signature holds and covers the whole document.
void FirmarPdf(const AlmacenCertificados& almacen, const FirmaDigital& firma, const QString& ruta,
               const QString& rutaFuente);

} // namespace ostrane
