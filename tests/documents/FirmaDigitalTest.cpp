#include "documents/FirmaDigital.h"

#include "platform/os/Regional.h"
#include "platform/pdf/PaginaSuelta.h"
#include "platform/pdf/UnionPdf.h"
#include "support/CarpetaPequena.h"
#include "support/Certificados.h"
#include "support/OtraCopia.h"
#include "support/PdfLeido.h"
#include "support/Prueba.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace ostrane {
namespace {

using testing::HasSubstr;

constexpr double MmPorPunto = 25.4 / 72;

/// A portrait page with a mark near its top left corner, a landscape one, and two pages that an attached
/// certificate of a company might have: one that is ink to its edges, and one with a hairline in the corner.
class Firma : public PruebaConCarpeta {
protected:
    Firma() {
        UnionPdf documento;
        const auto marca = [](QPainter& pintor) { pintor.fillRect(100, 100, 10, 10, Qt::black); };
        const auto entera = [](QPainter& pintor) { pintor.fillRect(0, 0, 595, 842, Qt::black); };
        const auto fina = [](QPainter& pintor) { pintor.drawLine(QPointF(20, 830), QPointF(300, 830)); };
        for (const auto& [tamano, pintar] :
             {std::pair<QSizeF, std::function<void(QPainter&)>>{{595, 842}, marca},
              {{842, 595}, [](QPainter&) {}},
              {{595, 842}, entera},
              {{595, 842}, fina}}) {
            EscribirArchivo(pdf, PintarPaginaSuelta(tamano, pintar));
            documento.Anadir(pdf);
        }
        documento.Guardar(pdf);
    }

    void Firmar(const AlmacenCertificados& almacen, const Certificado& certificado) {
        FirmarPdf(
            almacen,
            {certificado.NumSerie, certificado.Sujeto, " Luz, S.L. ", "Alcalá", certificado.EmisorCompleto},
            pdf, Ruta("Tahoma.ttf"));
    }

    /// What the page draws, without its stamp, at one pixel to the point.
    QImage Dibujo(int pagina) const {
        Ejecutar("pdftoppm", {"-hide-annotations", "-r", "72", "-f", QString::number(pagina), "-l",
                              QString::number(pagina), "-png", "-singlefile", firmado, Ruta("Temp/dibujo")});
        return QImage(Ruta("Temp/dibujo.png"));
    }

    const QString pdf = Ruta("Temp/a.pdf.b.pdf");
    const QString firmado = Ruta("Temp/a.pdf.b-Firmado.pdf");
};

/// Checks the signature as a reader without Poppler or NSS would: it covers every byte of the file but its
/// own, and OpenSSL finds the CMS sound over those bytes, by the certificate in `pem` and fit for the purpose
/// of signing mail, or of any purpose. Gives what is wrong.
QString ComprobarConOpenSsl(const QString& ruta, const QString& pem, const QString& taller,
                            const QString& proposito = "smimesign") {
    const QByteArray archivo = LeerArchivo(ruta);
    static const QRegularExpression rangos(R"(/ByteRange\s*\[\s*(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s*\])");
    const QString texto = QString::fromLatin1(archivo);
    const auto hallado = rangos.match(texto);
    if (!hallado.hasMatch() || rangos.match(texto, hallado.capturedEnd()).hasMatch())
        return "not one /ByteRange";
    const qsizetype inicio = hallado.captured(1).toLongLong(), largo = hallado.captured(2).toLongLong(),
                    resto = hallado.captured(3).toLongLong(), fin = hallado.captured(4).toLongLong();
    if (inicio != 0 || resto + fin != archivo.size())
        return "the ranges leave out the file's start or end";
    // The gap is exactly the value of /Contents, a hexadecimal string.
    const QByteArray hueco = archivo.mid(largo, resto - largo);
    if (!archivo.left(largo).trimmed().endsWith("/Contents") ||
        !QRegularExpression("^<[0-9A-Fa-f]+>$").match(QString::fromLatin1(hueco)).hasMatch())
        return "the gap is not the signature";

    EscribirArchivo(taller + "/firma.der", QByteArray::fromHex(hueco.mid(1, hueco.size() - 2)));
    EscribirArchivo(taller + "/firmado.bin", archivo.left(largo) + archivo.mid(resto, fin));
    QProcess openssl;
    openssl.start("openssl", {"cms", "-verify", "-binary", "-inform", "DER", "-in", taller + "/firma.der",
                              "-content", taller + "/firmado.bin", "-CAfile", pem, "-partial_chain",
                              "-purpose", proposito, "-out", taller + "/contenido.bin"});
    openssl.waitForFinished(-1);
    return openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0
               ? QString()
               : openssl.readAllStandardError();
}

QString SerieDe(const QString& pem) {
    return Ejecutar("openssl", {"x509", "-noout", "-serial", "-in", pem}).trimmed().section('=', 1);
}

/// Stores as holders keep them, all of one subject and nickname. Each certificate that can sign today signs,
/// superseded or not, and the set is found signed by exactly that one; the others are refused before
/// anything is written.
TEST_F(Firma, SoloFirmaLoQuePuedeFirmarYConElCertificadoElegido) {
    const QString cifrado = "keyEncipherment, dataEncipherment";
    const struct {
        const char* Nombre;
        std::vector<Emision> Emitidos;
        std::vector<int> Ofrecidos; ///< of Emitidos, in the order shown, those valid now first
        QString Nota;
        QString Clave = {};
        bool EnCualquierOrden = false; ///< of the same dates, as twins
        /// OpenSSL and pdfsig judge a signature as one of mail: by a certificate made only to sign documents,
        /// they find it sound but the certificate unfit.
        bool DeCorreo = true;
    } casos[] = {
        {"cifrado solo", {{.Uso = cifrado}}, {}, "No se ofrece 1 certificado: 1 que no sirve para firmar."},
        {"par de firma y cifrado",
         {{}, {.Minutos = 1, .Uso = cifrado}},
         {0},
         "No se ofrece 1 certificado: 1 que no sirve para firmar.",
         "contraseña"},
        {"renovado sin su clave",
         {{.Desde = -300, .Hasta = 65}, {.Desde = -1, .Hasta = 700, .ConClave = false}},
         {0},
         "No se ofrece 1 certificado: 1 sin su clave privada en este equipo."},
        {"renovado aún no válido", {{.Desde = -300, .Hasta = 65}, {.Desde = 10, .Hasta = 700}}, {0, 1}, ""},
        {"gemelos", {{}, {}}, {0, 1}, "", "", true},
        {"de no repudio, como el de firma del DNI", {{.Uso = "nonRepudiation"}}, {0}, ""},
        {"renovado, sin uso declarado",
         {{.Desde = -300, .Hasta = 65}, {.Desde = -1, .Uso = ""}},
         {1},
         "No se ofrece 1 certificado: 1 sustituido por otro más reciente del mismo titular."},
        {"de autenticación solo",
         {{.Uso = "digitalSignature", .UsoExtendido = "clientAuth"}},
         {},
         "No se ofrece 1 certificado: 1 que no sirve para firmar."},
        {"de no repudio y, un minuto después, de autenticación",
         {{.Desde = -1, .Uso = "nonRepudiation"},
          {.Desde = -1, .Minutos = 1, .Uso = "digitalSignature", .UsoExtendido = "clientAuth"}},
         {0},
         "No se ofrece 1 certificado: 1 que no sirve para firmar."},
        {"de correo y de autenticación", {{.UsoExtendido = "emailProtection, clientAuth"}}, {0}, ""},
        {"de firma de documentos o de cualquier uso",
         {{.Uso = "digitalSignature", .UsoExtendido = "1.3.6.1.5.5.7.3.36"},
          {.Uso = "digitalSignature", .UsoExtendido = "1.3.6.1.4.1.311.10.3.12"},
          {.Uso = "digitalSignature", .UsoExtendido = "1.2.840.113583.1.1.5"},
          {.Uso = "digitalSignature", .UsoExtendido = "anyExtendedKeyUsage"}},
         {0, 1, 2, 3},
         "",
         "",
         true,
         false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nombre);
        const AlmacenDePrueba usuario(Ruta(caso.Nombre), caso.Clave);
        QStringList series, pems;
        for (Emision emision : caso.Emitidos) {
            emision.DeAutoridad = true; // self-signed ones of one subject would pass for each other's issuers
            pems << usuario.Importar("Ana", "/CN=Ana Gil", emision);
            series << SerieDe(pems.back());
        }
        const QByteArray antes = usuario.Contenido();
        AlmacenCertificados almacen;
        if (!caso.Clave.isEmpty())
            almacen.Desbloquear(caso.Clave);

        QString nota;
        const QList<Certificado> ofrecidos = Ofrecidos(almacen.Listar(), nota);
        EXPECT_EQ(nota, caso.Nota);
        QStringList esperados, vistos;
        for (const int i : caso.Ofrecidos)
            esperados << series[i];
        for (const Certificado& certificado : ofrecidos)
            vistos << certificado.NumSerie;
        if (caso.EnCualquierOrden)
            std::ranges::sort(esperados), std::ranges::sort(vistos);
        EXPECT_EQ(vistos, esperados);

        for (const Certificado& certificado : almacen.Listar()) {
            SCOPED_TRACE(certificado.NumSerie.toStdString());
            const qsizetype i = series.indexOf(certificado.NumSerie);
            ASSERT_GE(i, 0);
            BorrarArchivo(firmado);
            if (!Impedimento(certificado).isEmpty()) {
                EXPECT_THROW(Firmar(almacen, certificado), Error);
                EXPECT_FALSE(ExisteArchivo(firmado));
                continue;
            }
            Firmar(almacen, certificado);
            EXPECT_EQ(
                ComprobarConOpenSsl(firmado, pems[i], Ruta("Temp"), caso.DeCorreo ? "smimesign" : "any"), "");
            const QString dictamen = usuario.Dictamen(firmado, true);
            QStringList frases{"Signature is Valid", "Total document signed"};
            if (caso.DeCorreo)
                frases << "Certificate is Trusted";
            for (const QString& frase : frases)
                EXPECT_TRUE(dictamen.contains(frase)) << qUtf8Printable(dictamen);
            for (const QString& serie : series)
                EXPECT_EQ(VerificarFirma(firmado, serie), serie == certificado.NumSerie);
        }
        EXPECT_EQ(usuario.Contenido(), antes);
    }
}

/// On its last day a certificate may still sign for some hours, or no longer: the day alone cannot say.
TEST(Vigencia, UnExtremoQueCaeHoyDiceSuHora) {
    const QDate hoy(2026, 12, 29);
    const QDateTime ahora(hoy, QTime(9, 0));
    const struct {
        QDateTime Desde, Hasta;
        QString Texto, Motivo;
    } casos[] = {
        {{hoy.addDays(-300), {}}, {hoy.addDays(30), {}}, "válido del 04/03/2026 al 28/01/2027", ""},
        {{hoy.addDays(-300), {}}, {hoy, QTime(17, 5)}, "válido del 04/03/2026 al 29/12/2026 a las 17:05", ""},
        {{hoy.addDays(-300), {}},
         {hoy, QTime(8, 30)},
         "válido del 04/03/2026 al 29/12/2026 a las 8:30",
         "ha caducado"},
        {{hoy, QTime(18, 0)},
         {hoy.addDays(30), {}},
         "válido del 29/12/2026 a las 18:00 al 28/01/2027",
         "aún no es válido"},
    };
    for (const auto& caso : casos) {
        const Certificado certificado{
            .Sujeto = "CN=Ana", .Desde = caso.Desde, .Hasta = caso.Hasta, .Clave = "RSA"};
        EXPECT_EQ(Vigencia(certificado, ahora), caso.Texto);
        const QString motivo = Impedimento(certificado, ahora);
        EXPECT_EQ(motivo.isEmpty(), caso.Motivo.isEmpty()) << qUtf8Printable(motivo);
        EXPECT_TRUE(motivo.contains(caso.Motivo) && (motivo.isEmpty() || motivo.contains(caso.Texto)))
            << qUtf8Printable(motivo);
    }
}

TEST_F(Firma, SellaCadaPaginaYCubreTodoElDocumento) {
    const AlmacenDePrueba usuario(Ruta("d'Or"));
    usuario.Importar("otro", "/CN=Otro");
    const QString pem =
        usuario.Importar("mío", "/C=ES/serialNumber=IDCES-00000000T/GN=MARÍA DE LOS ÁNGELES/SN=MUÑOZ DE LA "
                                "FUENTE/CN=MUÑOZ DE LA FUENTE MARÍA DE LOS ÁNGELES - 00000000T");
    const AlmacenCertificados almacen;
    ASSERT_FALSE(almacen.PideClave());
    ASSERT_EQ(almacen.Listar().size(), 2);
    const Certificado mio = almacen.Listar().at(almacen.Listar()[0].Emisor == "Otro");
    Firmar(almacen, mio);

    Ejecutar("qpdf", {"--check", firmado});
    // Most readers find a signature only through the document's form.
    EXPECT_TRUE(
        Ejecutar("qpdf", {"--json", "--json-key=qpdf", firmado}).simplified().contains("\"/Fields\": [ \""));
    const QString dictamen = usuario.Dictamen(firmado);
    for (const char* frase : {"Signature is Valid", "Total document signed", "Common Name: MUÑOZ"})
        EXPECT_TRUE(dictamen.contains(frase)) << qUtf8Printable(dictamen);
    const QString texto = Ejecutar("pdftotext", {firmado, "-"}).simplified();
    for (const char* frase :
         {"Firmado Digitalmente por CN=MUÑOZ", "C=ES Empresa: Luz, S.L. Población: Alcalá Fecha: "})
        EXPECT_EQ(texto.count(frase), 4) << qUtf8Printable(texto);

    EXPECT_EQ(ComprobarConOpenSsl(firmado, pem, Ruta("Temp")), "");
    const QByteArray entero = LeerArchivo(firmado);
    for (const QByteArray& tocado : {entero + "\n% más\n", QByteArray(entero).replace("/Stamp", "/Stomp")}) {
        EscribirArchivo(firmado, tocado);
        EXPECT_FALSE(VerificarFirma(firmado, mio.NumSerie));
        EXPECT_NE(ComprobarConOpenSsl(firmado, pem, Ruta("Temp")), "");
    }
}

TEST_F(Firma, ElSelloSeImprimeEnteroYNoTapaNada) {
    const QString largo =
        "/C=ES/ST=MADRID/L=SAN SEBASTIÁN DE LOS REYES/O=INSTALACIONES ELÉCTRICAS DEL NOROESTE, S.L."
        "/OU=DEPARTAMENTO DE BAJA TENSIÓN Y ALUMBRADO PÚBLICO DE LA PROVINCIA"
        "/serialNumber=IDCES-00000000T/GN=MARÍA DE LOS ÁNGELES ROCÍO"
        "/SN=MUÑOZ DE LA FUENTE GARCÍA-VALDECASAS/CN=MUÑOZ DE LA FUENTE MARÍA - 00000000T";
    const QString enorme = QString("Instalaciones del Noroeste ").repeated(40);
    const struct {
        QString Sujeto, Empresa;
        bool Acortado; ///< what still does not fit at the smallest size ends in "…"
    } casos[] = {{"/CN=Ana", "Luz, S.L.", false}, {largo, "Luz, S.L.", false}, {"/CN=Eva", enorme, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Sujeto.toStdString());
        const AlmacenDePrueba usuario(Ruta(QString::number(caso.Sujeto.size() + caso.Empresa.size())));
        usuario.Importar("mío", caso.Sujeto);
        const AlmacenCertificados almacen;
        const Certificado certificado = almacen.Listar().at(0);
        FirmarPdf(
            almacen,
            {certificado.NumSerie, certificado.Sujeto, caso.Empresa, "Alcalá", certificado.EmisorCompleto},
            pdf, Ruta("Tahoma.ttf"));
        const PdfLeido leido(firmado);
        if (const QString fotos = qEnvironmentVariable("OSTRANE_FOTOS"); !fotos.isEmpty())
            EscribirArchivo(fotos + "/sello-" + QString::number(&caso - casos) + ".pdf",
                            LeerArchivo(firmado));
        for (int pagina = 1; pagina <= leido.Paginas(); ++pagina) {
            SCOPED_TRACE(pagina);
            const double alto = (leido.Apaisada(pagina) ? 595 : 842) * MmPorPunto;
            QString sello;
            for (const PdfLeido::Palabra& palabra : leido.Palabras(pagina)) {
                const QRectF& caja = palabra.Caja;
                sello += palabra.Texto;
                EXPECT_GE(caja.left(), 5) << qUtf8Printable(palabra.Texto);
                EXPECT_LE(caja.bottom(), alto - 5) << qUtf8Printable(palabra.Texto);
                EXPECT_TRUE(QRectF(0, alto - 24, 135, 24).contains(caja)) << qUtf8Printable(palabra.Texto);
                EXPECT_GE(caja.height(), 6 * MmPorPunto) << qUtf8Printable(palabra.Texto);
            }
            // A long name wraps: not a letter of it is left out.
            EXPECT_TRUE(sello.contains("FirmadoDigitalmentepor" + QString(certificado.Sujeto).remove(' ')))
                << qUtf8Printable(sello);
            EXPECT_TRUE(sello.contains("Población:AlcaláFecha:")) << qUtf8Printable(sello);
            EXPECT_EQ(sello.contains("…"), caso.Acortado) << qUtf8Printable(sello);
        }
    }

    // What the pages draw stays where it was, but where it would lie under the stamp.
    const QImage retrato = Dibujo(1), anexo = Dibujo(3);
    EXPECT_EQ(retrato.pixelColor(105, 105), QColor(Qt::black));
    EXPECT_EQ(retrato.pixelColor(98, 98), QColor(Qt::white));
    EXPECT_EQ(anexo.pixelColor(297, 1), QColor(Qt::black)); // from its top
    EXPECT_EQ(anexo.pixelColor(297, 842 - 75), QColor(Qt::black));
    for (const QImage& pagina : {anexo, Dibujo(4)})
        for (int y = 842 - 69; y < 842; ++y)
            for (int x = 0; x < 383; ++x)
                ASSERT_EQ(pagina.pixelColor(x, y), QColor(Qt::white)) << x << ", " << y;
}

TEST_F(Firma, UnAlmacenProtegidoPideSuClaveCadaVezQueSeAbre) {
    const AlmacenDePrueba usuario(carpeta, "contraseña");
    usuario.Importar("mío", "/CN=Ana");
    for (int vez = 0; vez < 2; ++vez) {
        AlmacenCertificados almacen;
        ASSERT_TRUE(almacen.PideClave());
        EXPECT_THROW(almacen.Desbloquear("otra"), Error);
        almacen.Desbloquear("contraseña");
        Firmar(almacen, almacen.Listar().at(0));
    }
}

TEST_F(Firma, LoQueNoPuedeFirmarSeRechazaAntesDeEscribirNada) {
    const AlmacenDePrueba usuario(carpeta);
    const QDate hoy = QDate::currentDate();
    const struct {
        const char* Sujeto;
        Emision Como;
        QString Motivo;
    } casos[] = {
        {"/CN=Caducado",
         {.Desde = -400, .Hasta = -35},
         "ha caducado: era válido del " + TextoFecha(hoy.addDays(-400)) + " al " +
             TextoFecha(hoy.addDays(-35))},
        {"/CN=Temprano",
         {.Desde = 10, .Hasta = 400},
         "aún no es válido: será válido del " + TextoFecha(hoy.addDays(10)) + " al " +
             TextoFecha(hoy.addDays(400))},
        {"/CN=Curva", {.Clave = "ec"}, "tiene una clave EC, y solo se puede firmar con claves RSA"},
        {"/CN=Cifrado", {.Uso = "keyEncipherment"}, "no sirve para firmar: el uso de su clave no lo permite"},
        {"/CN=Autenticación",
         {.Uso = "digitalSignature", .UsoExtendido = "clientAuth"},
         "no sirve para firmar: el uso de su clave no lo permite"},
        {"/CN=Suelto", {.ConClave = false}, "no tiene su clave privada en este equipo"},
    };
    for (const auto& caso : casos)
        usuario.Importar(caso.Sujeto, caso.Sujeto, caso.Como);
    const AlmacenCertificados almacen;
    EscribirArchivo(firmado, "anterior");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Sujeto);
        const QList<Certificado> todos = almacen.Listar();
        const auto certificado = std::ranges::find(todos, QString(caso.Sujeto).mid(1), &Certificado::Sujeto);
        ASSERT_NE(certificado, todos.end());
        try {
            Firmar(almacen, *certificado);
            ADD_FAILURE() << "signed";
        } catch (const Error& error) {
            EXPECT_THAT(error.Descripcion().toStdString(), HasSubstr(caso.Motivo.toStdString()));
        }
        EXPECT_EQ(ListarArchivos(Ruta("Temp"), "*"), (QStringList{firmado, pdf}));
        EXPECT_EQ(LeerArchivo(firmado), "anterior");
    }

    QString nota;
    EXPECT_EQ(Ofrecidos(almacen.Listar(), nota).size(), 2);
    EXPECT_EQ(nota,
              "No se ofrecen 4 certificados: 1 sin su clave privada en este equipo, 2 que no sirven para "
              "firmar y 1 con clave EC (solo se firma con claves RSA).");
}

/// What happens when the signer is asked to sign with a certificate that has expired, as it once was.
TEST_F(Firma, LaVerificacionNoAceptaUnaFirmaConUnCertificadoCaducado) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("viejo", "/CN=Viejo", {.Desde = -400, .Hasta = -35});
    const AlmacenCertificados almacen;
    const Certificado viejo = almacen.Listar().at(0);
    almacen.Firmar(pdf, firmado, {viejo.NumSerie, viejo.EmisorCompleto, "", "", {10, 10, 100, 20}});
    EXPECT_THAT(usuario.Dictamen(firmado, true).toStdString(), HasSubstr("Certificate has Expired"));
    EXPECT_FALSE(VerificarFirma(firmado, viejo.NumSerie));
}

TEST_F(Firma, UnAnexoYaFirmadoGiradoYCifradoNoEstropeaLaFirma) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("mío", "/CN=Ana");
    const AlmacenCertificados almacen;
    Firmar(almacen, almacen.Listar().at(0));
    Ejecutar("qpdf", {firmado, "--rotate=90", "--encrypt", "", "dueño", "256", "--", Ruta("anexo.pdf")});
    UnionPdf documento;
    documento.Anadir(Ruta("anexo.pdf"));
    documento.Guardar(pdf);

    Firmar(almacen, almacen.Listar().at(0));
    Ejecutar("qpdf", {"--check", firmado});
    EXPECT_EQ(usuario.Dictamen(firmado).count("Signature #"), 1);
    EXPECT_EQ(Ejecutar("pdftotext", {firmado, "-"}).count("Firmado Digitalmente"), 8); // its own stamps stay
}

/// The stamp's font is read as the program reads its own files: a FIFO in its place is not waited on, and the
/// stamp is written in the font of the system, as without the file.
TEST_F(Firma, UnaFuenteQueEsUnaTuberiaNoSeEsperaYElSelloSeEscribeIgual) {
    BorrarArchivo(Ruta("Tahoma.ttf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Ruta("Tahoma.ttf")).constData(), 0666), 0);
    const std::optional<QString> sellos = EnOtraCopia([&] {
        const AlmacenDePrueba usuario(carpeta);
        usuario.Importar("mío", "/CN=Ana");
        const AlmacenCertificados almacen;
        Firmar(almacen, almacen.Listar().at(0));
        return QString::number(
            Ejecutar("pdftotext", {firmado, "-"}).count("Firmado Digitalmente por CN=Ana"));
    });
    ASSERT_TRUE(sellos) << "the signature waited on the font";
    EXPECT_EQ(*sellos, "4");
}

TEST_F(Firma, UnCertificadoRetiradoNoDejaCopia) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("mío", "/CN=Ana");
    const AlmacenCertificados almacen;
    const Certificado certificado = almacen.Listar().at(0);
    usuario.Quitar("mío");
    EscribirArchivo(firmado, "anterior");
    EXPECT_THROW(Firmar(almacen, certificado), Error);
    EXPECT_EQ(ListarArchivos(Ruta("Temp"), "*"), (QStringList{firmado, pdf}));
    EXPECT_EQ(LeerArchivo(firmado), "anterior");
}

TEST_F(Firma, LaCopiaSelladaSeHaceJuntoAlDocumentoYUnDiscoLlenoLoDice) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("mío", "/CN=Ana");
    const AlmacenCertificados almacen;
    const Certificado certificado = almacen.Listar().at(0);
    // Nothing goes to the system's temporary folder, where a run that is killed would leave it for good.
    const QString sistema = Ruta("sistema");
    const CarpetaPequena delSistema(sistema, 512);
    if (!delSistema.Valida())
        GTEST_SKIP() << "no file system may be mounted here";
    delSistema.Llenar(0);
    const QByteArray anterior = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(sistema));
    EXPECT_NO_THROW(Firmar(almacen, certificado));
    qputenv("TMPDIR", anterior);
    EXPECT_EQ(QDir(sistema).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{".relleno"});
    EXPECT_EQ(ListarArchivos(Ruta("Temp"), "*"), (QStringList{firmado, pdf}));

    // Beside the document, a full disk is told as such.
    const QString lleno = Ruta("lleno");
    const CarpetaPequena pequena(lleno, 512);
    ASSERT_TRUE(pequena.Valida());
    const QString documento = lleno + "/1_MemoriaTecnica.pdf";
    EscribirArchivo(documento, LeerArchivo(pdf));
    pequena.Llenar(0);
    try {
        FirmarPdf(
            almacen,
            {certificado.NumSerie, certificado.Sujeto, "Luz, S.L.", "Alcalá", certificado.EmisorCompleto},
            documento, Ruta("Tahoma.ttf"));
        ADD_FAILURE() << "signed on a full disk";
    } catch (const Error& error) {
        EXPECT_TRUE(error.Descripcion().startsWith("No se ha podido escribir el archivo " + lleno + '/') &&
                    error.Descripcion().endsWith(": " + CausaDelSistema(ENOSPC)))
            << qUtf8Printable(error.Descripcion());
    }
    EXPECT_EQ(QDir(lleno).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{".relleno", "1_MemoriaTecnica.pdf"}));
}

} // namespace
} // namespace ostrane
