#pragma once

#include "platform/pdf/AlmacenCertificados.h"

namespace ostrane {

/// Who signs, as confirmed in the certificate chooser.
struct FirmaDigital {
    QString CertNumSerie;
    QString CertSujeto;
    QString CertEmpresa;
    QString CertPoblacion;
    QString CertEmisor;    ///< the issuer's whole name: with the serial number, it tells the certificate
    QString CertSinCadena; ///< what SinCadena says of it, or empty
};

/// "válido del 01/02/2026 al 01/02/2028"; an end that falls on the day of `ahora` shows its hour.
QString Vigencia(const Certificado& certificado, const QDateTime& ahora = QDateTime::currentDateTime());

/// Why the certificate cannot sign at `ahora`, in words for the user; empty when it can.
QString Impedimento(const Certificado& certificado, const QDateTime& ahora = QDateTime::currentDateTime());

/// What a signature by a certificate lacks when the store has no chain up to its root, in words for the user.
QString SinCadena(const Certificado& certificado);
/// The certificates that the chooser offers: those that may sign, but any superseded by a newer one of the
/// same subject that may sign and is valid at `ahora`. Those valid come first, then those not valid yet, then
/// those expired, each newest first; these two are refused when chosen. `nota` names those offered that would
/// sign without their chain, then says how many were left out and why, or is empty.
QList<Certificado> Ofrecidos(QList<Certificado> certificados, QString& nota,
                             const QDateTime& ahora = QDateTime::currentDateTime());

/// The path with "-Firmado.pdf" in place of its final ".pdf".
QString RutaFirmada(const QString& ruta);

/// Stamps every page of a copy of the file, made beside it, signs the copy as RutaFirmada(ruta) with exactly
/// the chosen certificate and verifies it as saved. A page that draws in the stamp's corner shrinks to leave
/// it free, unless `esquinaLibre` says that every page does, as those of a document set do.
/// Throws, leaving no copy, unless the signature holds and covers the whole document. A certificate that
/// cannot sign today is refused before anything is written.
void FirmarPdf(const AlmacenCertificados& almacen, const FirmaDigital& firma, const QString& ruta,
               const QString& rutaFuente, bool esquinaLibre = false);

} // namespace ostrane
