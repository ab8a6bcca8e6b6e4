/*
 * Passes each request about certificates and signatures to the PDF module, which the first call to
 * Cargar loads; the store opened by the constructor serves every method of the object.
 */
#include "platform/pdf/AlmacenCertificados.h"

#include "platform/pdf/MotorPdf.h"

namespace ostrane {

// The match is exact: "EC", "DSA" and even "rsa" give false.
bool ClaveDeFirma(const QString& clave) {
    return clave == "RSA";
}

AlmacenCertificados::AlmacenCertificados() : almacen_(motor_pdf::Cargar().AbrirAlmacen()) {}

// Defined here because unique_ptr needs the whole Almacen type, which the header only declares.
AlmacenCertificados::~AlmacenCertificados() = default;

bool AlmacenCertificados::PideClave() const {
    return almacen_->PideClave();
}

void AlmacenCertificados::Desbloquear(const QString& clave) {
    almacen_->Desbloquear(clave);
}

QList<Certificado> AlmacenCertificados::Listar() const {
    return almacen_->Listar();
}

void AlmacenCertificados::Firmar(const QString& entrada, const QString& salida, const Firma& firma) const {
    almacen_->Firmar(entrada, salida, firma);
}

bool VerificarFirma(const QString& ruta, const QString& numSerie) {
    return motor_pdf::Cargar().VerificarFirma(ruta, numSerie);
}

} // namespace ostrane
