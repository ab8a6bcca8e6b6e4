/*
 * Signs a PDF in two passes over bytes in memory. ConCampo has qpdf write the file with a
 * signature field whose ranges and contents are fillers of fixed length; Colocar then finds those
 * fillers in the written bytes, puts in the real ranges, digests everything outside the contents
 * and puts in the CMS that Cms has NSS make and EnDer rewrites. Nothing may change the length of
 * the file after the first pass, since the ranges are offsets into it. The output is written only
 * once all of this has worked.
 */
#include "platform/pdf/modulo/FirmaCms.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"

#include <QCryptographicHash>

#include <cert.h>
#include <cms.h>
#include <openssl/cms.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace ostrane::motor_pdf {
namespace {

/// Room kept for the CMS, in bytes: the signer's certificate and a chain of a few more fit well.
constexpr qsizetype LargoFirma = 16384;

[[noreturn]] void Fallar(const QString& motivo) {
    throw Error(Error::Documento, "No se ha podido firmar: " + motivo);
}

/// "D:20260201103000+01'00'", as PDF writes a moment.
std::string FechaPdf(const QDateTime& momento) {
    // The sign is taken from the whole offset, since the hours alone would lose it: -30 minutes
    // has 0 hours and gives -00'30'. An offset of -210 gives -03'30'.
    const int minutos = momento.offsetFromUtc() / 60;
    const QString zona = QString::asprintf("%c%02d'%02d'", minutos < 0 ? '-' : '+', std::abs(minutos) / 60,
                                           std::abs(minutos) % 60);
    return ("D:" + momento.toString("yyyyMMddHHmmss") + zona).toStdString();
}

/// The file with an unsigned signature field on its first page: the value's /ByteRange and /Contents are
/// placeholders, written in full, for Colocar to fill in.
QByteArray ConCampo(const QByteArray& contenido, CERTCertificate* certificado,
                    const AlmacenCertificados::Firma& firma) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("PDF", contenido.constData(), contenido.size());
    auto paginas = QPDFPageDocumentHelper(pdf).getAllPages();
    if (paginas.empty())
        throw std::runtime_error("no tiene páginas");
    QPDFObjectHandle pagina = paginas.front().getObjectHandle();

    // Each range starts with ten digits, the most that Colocar can put there without moving the
    // bytes behind it.
    auto valor =
        QPDFObjectHandle::parse("<< /Type /Sig /Filter /Adobe.PPKLite /SubFilter /adbe.pkcs7.detached "
                                "/ByteRange [ 0 1000000000 1000000000 1000000000 ] >>");
    // qpdf writes the /Contents of a signature dictionary in hexadecimal, so these 16384 zero
    // bytes come out as 32768 zeros between angle brackets, the run that Colocar looks for.
    valor.replaceKey("/Contents", QPDFObjectHandle::newString(std::string(LargoFirma, '\0')));
    valor.replaceKey("/M", QPDFObjectHandle::newString(FechaPdf(QDateTime::currentDateTime())));
    const std::unique_ptr<char, decltype(&PORT_Free)> nombre(CERT_GetCommonName(&certificado->subject),
                                                             &PORT_Free);
    if (nombre)
        valor.replaceKey("/Name", QPDFObjectHandle::newUnicodeString(nombre.get()));
    valor.replaceKey("/Reason", QPDFObjectHandle::newUnicodeString(firma.Motivo.toStdString()));
    valor.replaceKey("/Location", QPDFObjectHandle::newUnicodeString(firma.Lugar.toStdString()));

    // The field draws nothing: the stamp under it speaks.
    const auto caja = paginas.front().getCropBox().getArrayAsRectangle();
    // Campo counts from the lower left corner of the crop box, with y upwards, so top() is the
    // lower edge in /Rect. A field at 0, 0 of 380 by 68 on a page whose crop box starts at 10, 20
    // gets 10 20 390 88.
    const QRectF sitio = firma.Campo.translated(caja.llx, caja.lly);
    auto aspecto = QPDFObjectHandle::newStream(&pdf, "");
    aspecto.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    aspecto.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    aspecto.getDict().replaceKey("/BBox",
                                 QPDFObjectHandle::newFromRectangle({0, 0, sitio.width(), sitio.height()}));
    auto campo = QPDFObjectHandle::parse("<< /Type /Annot /Subtype /Widget /FT /Sig /F 4 /T (Firma) >>");
    campo.replaceKey("/Rect", QPDFObjectHandle::newFromRectangle(
                                  {sitio.left(), sitio.top(), sitio.right(), sitio.bottom()}));
    campo.replaceKey("/P", pagina);
    // An object of its own, because Colocar looks for the ranges between the "obj" before the
    // contents and the "endobj" after them.
    campo.replaceKey("/V", pdf.makeIndirectObject(valor));
    campo.replaceKey("/AP", QPDFObjectHandle::newDictionary({{"/N", aspecto}}));
    // Field and widget are one dictionary. It must be indirect for the page's /Annots and the
    // form's /Fields to refer to the same object.
    campo = pdf.makeIndirectObject(campo);

    // Annotations and form fields already in the document are kept: an array or dictionary is made
    // only where there is none, and the new field goes at its end.
    if (!pagina.getKey("/Annots").isArray())
        pagina.replaceKey("/Annots", QPDFObjectHandle::newArray());
    pagina.getKey("/Annots").appendItem(campo);
    QPDFObjectHandle raiz = pdf.getRoot();
    if (!raiz.getKey("/AcroForm").isDictionary())
        raiz.replaceKey("/AcroForm", pdf.makeIndirectObject(QPDFObjectHandle::newDictionary()));
    QPDFObjectHandle formulario = raiz.getKey("/AcroForm");
    if (!formulario.getKey("/Fields").isArray())
        formulario.replaceKey("/Fields", QPDFObjectHandle::newArray());
    formulario.getKey("/Fields").appendItem(campo);
    formulario.replaceKey("/SigFlags", QPDFObjectHandle::newInteger(3)); // signed, to be changed by appending

    QPDFWriter escritor(pdf);
    escritor.setOutputMemory();
    escritor.setObjectStreamMode(qpdf_o_disable); // the placeholders stay where they can be found
    escritor.setMinimumPDFVersion("1.7");         // SHA-256 under adbe.pkcs7.detached
    escritor.write();
    const auto escrito = escritor.getBufferSharedPointer();
    // Copies the bytes, as qpdf's buffer goes when the function returns.
    return {reinterpret_cast<const char*>(escrito->getBuffer()), static_cast<qsizetype>(escrito->getSize())};
}

/// The same CMS in DER, as a PDF signature must be: NSS writes the lengths of its structures as open ones.
QByteArray EnDer(const SECItem& cms) {
    // d2i_CMS_ContentInfo moves the pointer that it is given, so it gets a copy and `cms` keeps
    // its own.
    const unsigned char* leido = cms.data;
    const std::unique_ptr<CMS_ContentInfo, decltype(&CMS_ContentInfo_free)> mensaje(
        d2i_CMS_ContentInfo(nullptr, &leido, static_cast<long>(cms.len)), &CMS_ContentInfo_free);
    // Null makes OpenSSL allocate the output, which is then ours to free once copied.
    unsigned char* der = nullptr;
    const int largo = mensaje ? i2d_CMS_ContentInfo(mensaje.get(), &der) : -1;
    if (largo <= 0)
        Fallar("no se ha podido escribir la firma en DER");
    const QByteArray escrita(reinterpret_cast<const char*>(der), largo);
    OPENSSL_free(der);
    return escrita;
}

/// A detached CMS by `certificado` over the data of that SHA-256 digest, with its chain.
QByteArray Cms(CERTCertificate* certificado, QByteArray resumen) {
    const std::unique_ptr<NSSCMSMessage, decltype(&NSS_CMSMessage_Destroy)> mensaje(
        NSS_CMSMessage_Create(nullptr), &NSS_CMSMessage_Destroy);
    NSSCMSSignedData* firmados = mensaje ? NSS_CMSSignedData_Create(mensaje.get()) : nullptr;
    if (!firmados)
        Fallar("no se ha podido preparar la firma");
    if (NSS_CMSContentInfo_SetContent_SignedData(mensaje.get(), NSS_CMSMessage_GetContentInfo(mensaje.get()),
                                                 firmados) != SECSuccess) {
        // The message takes over the signed data only when this call succeeds; until then it has
        // to be destroyed by hand.
        NSS_CMSSignedData_Destroy(firmados);
        Fallar("no se ha podido preparar la firma");
    }
    NSSCMSSignerInfo* firmante = NSS_CMSSignerInfo_Create(mensaje.get(), certificado, SEC_OID_SHA256);
    if (!firmante)
        Fallar("no se ha podido preparar la firma");
    if (NSS_CMSSignerInfo_IncludeCerts(firmante, NSSCMSCM_CertChain, certUsageEmailSigner) != SECSuccess ||
        NSS_CMSSignerInfo_AddSigningTime(firmante, PR_Now()) != SECSuccess ||
        NSS_CMSSignedData_AddSignerInfo(firmados, firmante) != SECSuccess) {
        // Likewise the signer, which belongs to the signed data only once it has been added.
        NSS_CMSSignerInfo_Destroy(firmante);
        Fallar("no se ha podido preparar la firma");
    }
    // Only points at the bytes of `resumen`, which must therefore live until the message is
    // encoded.
    SECItem digesto{siBuffer, reinterpret_cast<unsigned char*>(resumen.data()),
                    static_cast<unsigned>(resumen.size())};
    // No data and PR_TRUE make the signature detached: the CMS carries no content, and the digest
    // worked out by Colocar is set in its place.
    if (NSS_CMSContentInfo_SetContent_Data(mensaje.get(), NSS_CMSSignedData_GetContentInfo(firmados), nullptr,
                                           PR_TRUE) != SECSuccess ||
        NSS_CMSSignedData_SetDigestValue(firmados, SEC_OID_SHA256, &digesto) != SECSuccess)
        Fallar("no se ha podido preparar la firma");

    // Owns the encoded bytes, which EnDer copies before the arena is freed on return.
    const std::unique_ptr<PLArenaPool, void (*)(PLArenaPool*)> arena(
        PORT_NewArena(DER_DEFAULT_CHUNKSIZE), [](PLArenaPool* arena) { PORT_FreeArena(arena, PR_FALSE); });
    SECItem firma{};
    // The private key is used only here, while encoding, so a key that cannot be reached shows up
    // at this step and not when the signer is made.
    if (!arena || NSS_CMSDEREncode(mensaje.get(), nullptr, &firma, arena.get()) != SECSuccess)
        Fallar("la clave privada del certificado no ha firmado");
    return EnDer(firma);
}

/// Fills in the placeholders of ConCampo: the ranges, then the CMS over them.
void Colocar(QByteArray& archivo, CERTCertificate* certificado) {
    const QByteArray hueco = '<' + QByteArray(2 * LargoFirma, '0') + '>';
    // A search that finds nothing gives -1 and the later ones still run; the results are judged
    // together below.
    const qsizetype inicio = archivo.indexOf(hueco), fin = inicio + hueco.size();
    const qsizetype objeto = archivo.lastIndexOf(" obj", inicio),
                    rango = archivo.indexOf("/ByteRange", objeto);
    const qsizetype abre = archivo.indexOf('[', rango), cierra = archivo.indexOf(']', abre);
    // A second run of the same zeros is refused, as either could be the signature's. The object's
    // end must come after both the contents and the closing bracket, so that both fillers are
    // known to lie in the same object.
    if (inicio < 0 || archivo.indexOf(hueco, fin) >= 0 || objeto < 0 || rango < 0 ||
        archivo.indexOf("endobj", objeto) < std::max(fin, cierra))
        Fallar("no se encuentra el sitio de la firma");
    // The two stretches around the contents, each as offset and length. With the contents at 5000
    // in a file of 100000 bytes, `fin` is 5000 + 32770 = 37770 and the result is [0 5000 37770
    // 62230].
    const QByteArray rangos = QString::asprintf("[0 %lld %lld %lld]", qlonglong(inicio), qlonglong(fin),
                                                qlonglong(archivo.size() - fin))
                                  .toLatin1();
    if (rangos.size() > cierra + 1 - abre)
        Fallar("el documento es demasiado grande");
    // Padded with spaces to the old length, so that `inicio` and `fin` still hold. It must come
    // before the digest, because the ranges are among the signed bytes.
    archivo.replace(abre, cierra + 1 - abre, rangos.leftJustified(cierra + 1 - abre, ' '));

    QCryptographicHash resumen(QCryptographicHash::Sha256);
    resumen.addData(QByteArrayView(archivo).first(inicio));
    // Goes on after the closing angle bracket: both brackets are left out of the digest along with
    // the digits.
    resumen.addData(QByteArrayView(archivo).sliced(fin));
    const QByteArray cms = Cms(certificado, resumen.result()).toHex();
    if (cms.size() > hueco.size() - 2)
        Fallar("la firma no cabe en el sitio que se le ha dejado");
    // A shorter CMS leaves zeros behind it: 6000 bytes take 12000 digits and 20768 zeros remain.
    // DER states its own length, so a reader can tell where the CMS ends.
    archivo.replace(inicio + 1, cms.size(), cms);
}

} // namespace

void FirmarConCms(const QString& entrada, const QString& salida, CERTCertificate* certificado,
                  const AlmacenCertificados::Firma& firma) {
    const QByteArray contenido = LeerArchivo(entrada);
    QByteArray archivo;
    // Covers only the qpdf pass; the failures of Colocar already carry their own message.
    try {
        archivo = ConCampo(contenido, certificado, firma);
    } catch (const std::exception& causa) { // qpdf's
        throw Error(Error::Documento, "No se puede leer el PDF " + entrada + ": " + causa.what());
    }
    Colocar(archivo, certificado);
    EscribirArchivo(salida, archivo);
}

} // namespace ostrane::motor_pdf
