#pragma once

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>

namespace ostrane::motor_pdf {
class Almacen;
}

namespace ostrane {

struct Certificado {
    QString Sujeto;         ///< the whole name
    QString Emisor;         ///< the issuer's common name
    QString EmisorCompleto; ///< the issuer's whole name: with the serial number, it tells this certificate
    QString NumSerie;       ///< in hexadecimal
    QDateTime Desde;        ///< the first moment of its validity
    QDateTime Hasta;        ///< the last one
    QString Clave;          ///< the kind of its key: "RSA", "EC", "DSA"…
    bool ConClave = true;   ///< its private key is in the store
    bool UsoDeFirma = true; ///< its key usage and extended key usage, where it states them, allow signing
    /// The store holds every authority above it up to a root, so that its signature carries the whole chain.
    bool ConCadena = true;
};

/// Whether Firmar can sign with a key of that kind.
bool ClaveDeFirma(const QString& clave);

/// The user's personal certificates in the NSS database ~/.pki/nssdb: those with a private key there, and
/// those of no authority without one, such as a renewal imported alone. The store is only read. It stays
/// unlocked while this object lives, and no password is kept.
class AlmacenCertificados {
public:
    /// A user who has no store yet gets an empty one. Throws when it exists and cannot be opened.
    AlmacenCertificados();
    ~AlmacenCertificados();

    bool PideClave() const;
    /// Throws when the password is wrong.
    void Desbloquear(const QString& clave);

    QList<Certificado> Listar() const;

    struct Firma {
        QString NumSerie;
        QString Emisor; ///< the whole name
        QString Motivo;
        QString Lugar;
        QRectF Campo; ///< on page 1, in points from its lower left corner
    };
    /// Writes a copy of a PDF file signed with exactly that certificate. Throws when it cannot, or when the
    /// certificate or its private key is not there. Asks for no password.
    void Firmar(const QString& entrada, const QString& salida, const Firma& firma) const;

private:
    std::unique_ptr<motor_pdf::Almacen> almacen_;
};

/// True when the file carries a sound signature, by that certificate while it was valid, that covers all of
/// it. Who issued the certificate is not judged, and nothing is asked of the network.
bool VerificarFirma(const QString& ruta, const QString& numSerie);

} // namespace ostrane
