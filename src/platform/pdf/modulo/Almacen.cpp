#include "platform/os/Archivos.h"
#include "platform/os/Error.h"
#include "platform/pdf/modulo/FirmaCms.h"
#include "platform/pdf/modulo/Modulo.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <functional>

#include <cert.h>
#include <keyhi.h>
#include <nss.h>
#include <pk11pub.h>
#include <poppler-form.h>
#include <poppler-qt6.h>
#include <prprf.h>
#include <secerr.h>

#include <fcntl.h>
#include <unistd.h>

namespace ostrane::motor_pdf {
namespace {

template <auto Liberar>
struct Liberador {
    void operator()(auto* objeto) const { Liberar(objeto); }
};

void CerrarRanura(PK11SlotInfo* ranura) {
    PK11_Logout(ranura);
    SECMOD_CloseUserDB(ranura);
    PK11_FreeSlot(ranura);
}

/// Without a database of its own: the user's is attached for each use, so that it is always read afresh.
void IniciarNss() {
    if (!NSS_IsInitialized() && NSS_NoDB_Init(nullptr) != SECSuccess)
        throw Error(Error::Documento, "No se han podido iniciar los componentes de firma");
}

QString TomarTexto(char* texto) {
    const std::unique_ptr<char, Liberador<PORT_Free>> propio(texto);
    return QString::fromUtf8(texto);
}

QDateTime ComoFecha(PRTime microsegundos) {
    return QDateTime::fromMSecsSinceEpoch(microsegundos / PR_USEC_PER_MSEC);
}

QString TipoDeClave(CERTCertificate* certificado) {
    const std::unique_ptr<SECKEYPublicKey, Liberador<SECKEY_DestroyPublicKey>> clave(
        CERT_ExtractPublicKey(certificado));
    switch (clave ? SECKEY_GetPublicKeyType(clave.get()) : nullKey) {
    case rsaKey:
        return "RSA";
    case ecKey:
        return "EC";
    case dsaKey:
        return "DSA";
    default:
        return "desconocida";
    }
}

/// Whether the key usage, and the extended key usage, where the certificate states them, allow signing a
/// document: a certificate meant for logging in to a server, say, makes a signature that readers refuse.
bool UsoDeFirma(CERTCertificate* certificado) {
    // digitalSignature or nonRepudiation, where it states its key usage.
    if (CERT_CheckCertUsage(certificado, KU_DIGITAL_SIGNATURE | KU_NON_REPUDIATION) != SECSuccess)
        return false;
    SECItem extension{};
    if (CERT_FindCertExtension(certificado, SEC_OID_X509_EXT_KEY_USAGE, &extension) != SECSuccess)
        return PORT_GetError() == SEC_ERROR_EXTENSION_NOT_FOUND;
    const std::unique_ptr<CERTOidSequence, Liberador<CERT_DestroyOidSequence>> usos(
        CERT_DecodeOidSequence(&extension));
    SECITEM_FreeItem(&extension, PR_FALSE);
    if (!usos)
        return false;
    // Mail protection and any use, and the document signing of the standard, of Microsoft and of Adobe.
    static const QStringList DeFirma{"OID.1.3.6.1.5.5.7.3.4", "OID.2.5.29.37.0", "OID.1.3.6.1.5.5.7.3.36",
                                     "OID.1.3.6.1.4.1.311.10.3.12", "OID.1.2.840.113583.1.1.5"};
    for (SECItem** uso = usos->oids; uso && *uso; ++uso) {
        const std::unique_ptr<char, Liberador<PR_smprintf_free>> texto(CERT_GetOidString(*uso));
        if (texto && DeFirma.contains(QString::fromLatin1(texto.get())))
            return true;
    }
    return false;
}

/// Whether the authorities above the certificate can be found, up to one that issued itself: without them
/// the signature carries the certificate alone, and no reader can tell who vouches for it.
bool CadenaCompleta(CERTCertificate* certificado) {
    std::unique_ptr<CERTCertificate, Liberador<CERT_DestroyCertificate>> actual(
        CERT_DupCertificate(certificado));
    for (int nivel = 0; actual && nivel < 10; ++nivel) {
        if (SECITEM_CompareItem(&actual->derSubject, &actual->derIssuer) == SECEqual)
            return true;
        actual.reset(CERT_FindCertIssuer(actual.get(), PR_Now(), certUsageAnyCA));
    }
    return false;
}

QString SinCerosDelante(QByteArray hexadecimal) {
    while (hexadecimal.size() > 2 && hexadecimal.startsWith("00"))
        hexadecimal.remove(0, 2);
    return hexadecimal.toUpper();
}

/// Whether another program holds one of the store's databases for writing: SQLite then keeps a lock on the
/// bytes from 2³⁰ on, and NSS gives up on a database that it calls bad.
bool EnUsoPorOtro(const QString& carpeta) {
    for (const char* base : {"/cert9.db", "/key4.db"}) {
        const int archivo = open(QFile::encodeName(carpeta + base).constData(), O_RDONLY | O_CLOEXEC);
        if (archivo < 0)
            continue;
        struct flock cerrojo {};
        cerrojo.l_type = F_RDLCK;
        cerrojo.l_whence = SEEK_SET;
        cerrojo.l_start = 0x40000000;
        cerrojo.l_len = 512;
        const bool ocupado = fcntl(archivo, F_GETLK, &cerrojo) == 0 && cerrojo.l_type != F_UNLCK;
        close(archivo);
        if (ocupado)
            return true;
    }
    return false;
}

/// What NSS could not do with the store, or that another program is using it.
[[noreturn]] void FalloDelAlmacen(const QString& carpeta, const QString& accion) {
    if (EnUsoPorOtro(carpeta))
        throw Error(Error::Documento, "El almacén de certificados está en uso por otro programa: ciérrelo y "
                                      "vuelva a intentarlo");
    throw Error(Error::Documento, "No se ha podido " + accion + " el almacén de certificados");
}

struct Estado {
    std::unique_ptr<PK11SlotInfo, Liberador<CerrarRanura>> Ranura;
    QString Carpeta;

    /// Calls `ver` with each certificate that Listar gives. What it is handed lives as long as the call.
    void Recorrer(const std::function<void(CERTCertificate*, const Certificado&)>& ver) const {
        if (!Ranura)
            return;
        const std::unique_ptr<CERTCertList, Liberador<CERT_DestroyCertList>> lista(
            PK11_ListCertsInSlot(Ranura.get()));
        if (!lista)
            FalloDelAlmacen(Carpeta, "leer");
        for (auto* nodo = CERT_LIST_HEAD(lista); !CERT_LIST_END(nodo, lista); nodo = CERT_LIST_NEXT(nodo)) {
            CERTCertificate* certificado = nodo->cert;
            const std::unique_ptr<SECKEYPrivateKey, Liberador<SECKEY_DestroyPrivateKey>> clave(
                PK11_FindKeyByDERCert(Ranura.get(), certificado, nullptr));
            if (!clave && CERT_IsCACert(certificado, nullptr))
                continue; // an authority's
            PRTime desde = 0, hasta = 0;
            if (CERT_GetCertTimes(certificado, &desde, &hasta) != SECSuccess)
                continue; // no sound certificate
            const QByteArray serie(reinterpret_cast<const char*>(certificado->serialNumber.data),
                                   certificado->serialNumber.len);
            ver(certificado, {.Sujeto = QString::fromUtf8(certificado->subjectName),
                              .Emisor = TomarTexto(CERT_GetCommonName(&certificado->issuer)),
                              .EmisorCompleto = QString::fromUtf8(certificado->issuerName),
                              .NumSerie = SinCerosDelante(serie.toHex()),
                              .Desde = ComoFecha(desde),
                              .Hasta = ComoFecha(hasta),
                              .Clave = TipoDeClave(certificado),
                              .ConClave = clave != nullptr,
                              .UsoDeFirma = UsoDeFirma(certificado),
                              .ConCadena = CadenaCompleta(certificado)});
        }
    }
};

class AlmacenNss : public Almacen {
public:
    AlmacenNss();

    bool PideClave() const override;
    void Desbloquear(const QString& clave) override;
    QList<Certificado> Listar() const override;
    void Firmar(const QString& entrada, const QString& salida,
                const AlmacenCertificados::Firma& firma) const override;

private:
    Estado estado_;
};

AlmacenNss::AlmacenNss() {
    QString carpeta = QDir::homePath() + "/.pki/nssdb";
    if (!ExisteArchivo(carpeta + "/cert9.db"))
        return;
    IniciarNss();
    estado_.Carpeta = carpeta;
    // A name of its own each time, since NSS remembers what it saw under a name.
    const QString nombre = "Ostrane" + QString::number(QRandomGenerator::global()->generate());
    const QString modulo = "configDir='sql:" + carpeta.replace('\\', "\\\\").replace('\'', "\\'") +
                           "' tokenDescription='" + nombre + "' flags='readOnly'";
    estado_.Ranura.reset(SECMOD_OpenUserDB(modulo.toUtf8()));
    if (!estado_.Ranura)
        FalloDelAlmacen(estado_.Carpeta, "abrir");
}

bool AlmacenNss::PideClave() const {
    PK11SlotInfo* ranura = estado_.Ranura.get();
    return ranura && PK11_NeedLogin(ranura) && !PK11_IsLoggedIn(ranura, nullptr);
}

void AlmacenNss::Desbloquear(const QString& clave) {
    if (PK11_CheckUserPassword(estado_.Ranura.get(), clave.toUtf8()) != SECSuccess)
        throw Error(Error::Documento, "La contraseña del almacén de certificados no es correcta");
}

QList<Certificado> AlmacenNss::Listar() const {
    QList<Certificado> certificados;
    estado_.Recorrer([&](CERTCertificate*, const Certificado& certificado) { certificados << certificado; });
    return certificados;
}

void AlmacenNss::Firmar(const QString& entrada, const QString& salida,
                        const AlmacenCertificados::Firma& firma) const {
    // Found by what tells it from any other: NSS's own lookups go by a nickname that every certificate of
    // one holder shares.
    bool firmado = false;
    estado_.Recorrer([&](CERTCertificate* certificado, const Certificado& visto) {
        if (firmado || visto.NumSerie != firma.NumSerie || visto.EmisorCompleto != firma.Emisor)
            return;
        if (!visto.ConClave)
            throw Error(Error::Documento, "La clave privada del certificado no está en el almacén");
        FirmarConCms(entrada, salida, certificado, firma);
        firmado = true;
    });
    if (!firmado)
        throw Error(Error::Documento, "El certificado ya no está en el almacén");
}

} // namespace

std::unique_ptr<Almacen> AbrirAlmacenNss() {
    return std::make_unique<AlmacenNss>();
}

bool VerificarFirmaPoppler(const QString& ruta, const QString& numSerie) {
    // The signer's certificate is only handed out when it has been looked into.
    constexpr int SinRed = Poppler::FormFieldSignature::ValidateVerifyCertificate |
                           Poppler::FormFieldSignature::ValidateWithoutOCSPRevocationCheck;
    IniciarNss();
    const auto documento = Poppler::Document::load(ResolverRuta(ruta));
    if (!documento || documento->isLocked())
        return false;
    return std::ranges::any_of(documento->signatures(), [&](const auto& campo) {
        const Poppler::SignatureValidationInfo firma = campo->validate(SinRed, QDateTime());
        return firma.signatureStatus() == Poppler::SignatureValidationInfo::SignatureValid &&
               firma.signsTotalDocument() &&
               firma.certificateStatus() != Poppler::SignatureValidationInfo::CertificateExpired &&
               SinCerosDelante(firma.certificateInfo().serialNumber().toHex()) == numSerie;
    });
}

} // namespace ostrane::motor_pdf
