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

/// "válido del 01/02/2026 al 01/02/2028".
QString Vigencia(const Certificado& certificado);

/// Why the certificate cannot sign at `ahora`, in words for the user; empty when it can.
QString Impedimento(const Certificado& certificado, const QDateTime& ahora = QDateTime::currentDateTime());

/// The certificates that the chooser offers, newest first: all but those superseded by a newer one of the
/// same subject, and those whose key the signer cannot use. `nota` says how many were left out and why, or is
/// empty. Those out of their dates are offered, and refused when chosen.
QList<Certificado> Ofrecidos(QList<Certificado> certificados, QString& nota);

/// The path with "-Firmado.pdf" in place of its final ".pdf".
QString RutaFirmada(const QString& ruta);

/// Stamps every page of a copy of the file, signs the copy as RutaFirmada(ruta) and verifies it as saved.
/// Throws, leaving no copy, unless the signature holds and covers the whole document. A certificate that
/// cannot sign today is refused before anything is written.
void FirmarPdf(const AlmacenCertificados& almacen, const FirmaDigital& firma, const QString& ruta,
               const QString& rutaFuente);

} // namespace ostrane
