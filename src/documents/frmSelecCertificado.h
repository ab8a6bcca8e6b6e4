#pragma once

#include "documents/FirmaDigital.h"
#include "services/Entorno.h"
#include "widgets/Ventana.h"

class QLineEdit;

namespace ostrane {

class Rejilla;

/// Lets the user pick a personal certificate and confirm the company and the town of the stamp.
class frmSelecCertificado : public Ventana {
public:
    /// Throws when the store or the company cannot be read.
    frmSelecCertificado(Entorno& entorno, const AlmacenCertificados& almacen, QWidget* padre);

    /// Nothing unless the window closed through "Firmar".
    const std::optional<FirmaDigital>& Eleccion() const { return eleccion_; }

private:
    void Firmar();

    QList<Certificado> ofrecidos_;
    Rejilla* ListView1_;
    QLineEdit* txtAsunto_;
    QLineEdit* txtLugar_;
    std::optional<FirmaDigital> eleccion_;
};

} // namespace ostrane
