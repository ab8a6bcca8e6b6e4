#pragma once

#include <QDateTime>
#include <QString>

namespace ostrane {

/// How a certificate of a test is made.
struct Emision {
    QString Clave = "rsa"; ///< or "ec"
    int Desde = 0;         ///< the first day of its validity, counted from the store's making
    int Hasta = 30;        ///< the last one
    int Minutos = 0;       ///< added to both, as for a certificate issued a minute after another
    int Segundos = 0;      ///< added to its end alone, as for one that runs out while it is used
    QString Uso = "digitalSignature, nonRepudiation"; ///< its key usage; empty for none
    QString UsoExtendido; ///< its extended key usage, names or OIDs; empty for none
    bool ConClave = true; ///< false: the certificate is imported alone
    /// Issued by the store's authority, which the store holds and trusts, instead of by itself.
    bool DeAutoridad = false;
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

    /// What `pdfsig` says of a file; of the signer's certificate too when asked, which it judges trusting
    /// the authority and every self-signed certificate imported here.
    QString Dictamen(const QString& ruta, bool certificado = false) const;

    /// The store's files, to tell whether anything wrote to them.
    QByteArray Contenido() const;

private:
    QString carpeta_;
    QString almacen_;
    QString confianza_;
    QDateTime hecho_ = QDateTime::currentDateTimeUtc();
    QByteArray hogarAnterior_;
};

} // namespace ostrane
