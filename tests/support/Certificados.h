#pragma once

#include <QString>

namespace ostrane {

/// How a certificate of a test is made.
struct Emision {
    QString Clave = "rsa"; ///< or "ec"
    int Desde = 0;         ///< the first day of its validity, counted from today
    int Hasta = 30;        ///< the last one
};

/// Makes `carpeta` the user's home for as long as it lives, and keeps a certificate store there.
class AlmacenDePrueba {
public:
    explicit AlmacenDePrueba(const QString& carpeta, const QString& clave = {});
    ~AlmacenDePrueba();

    /// Makes a self-signed certificate and imports it as the README says. `sujeto` is written "/CN=Ana/C=ES".
    /// Gives the file of the certificate alone, in PEM.
    QString Importar(const QString& apodo, const QString& sujeto, const Emision& emision = {}) const;
    void Quitar(const QString& apodo) const;

    /// What `pdfsig` says of a file; of the signer's certificate too when asked.
    QString Dictamen(const QString& ruta, bool certificado = false) const;

private:
    QString carpeta_;
    QString almacen_;
    QByteArray hogarAnterior_;
};

} // namespace ostrane
