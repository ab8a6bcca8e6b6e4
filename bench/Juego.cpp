// A whole document set, from the stored project to the merged file, against painting its finished pages; and
// the same set signed, against the set alone.

#include "Banco.h"

#include "design_report/Quelix.h"
#include "documents/ArchivosDelJuego.h"
#include "documents/FirmaDigital.h"
#include "documents/Generador.h"
#include "platform/os/Archivos.h"
#include "reports/Formularios.h"
#include "supplyline_reports/FormulariosDaz.h"
#include "support/Proyectos.h"

#include <QFileInfo>
#include <QProcess>

namespace ostrane {
namespace {

constexpr qint16 Tienda = 2, Mayor = 100;
constexpr double MsPorPagina = 30, KBPorPagina = 40;

// Produces, signs and measures sets in the Temp folder of the program, with one trabajo_ for all
// of them. The counts in it belong to the last project produced, and ComponerMayor depends on
// them.
class Juego {
public:
    explicit Juego(Entorno& entorno) : entorno_(entorno) { edicion_.Estado.ImprimiendoProyecto = true; }

    /// Gives the number of pages.
    int Producir(int proyecto) {
        // Filled in by position, so the values depend on the order of the fields in
        // DocumentosElegidos.
        const DocumentosElegidos todos{proyecto, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, true};
        Imprimir_Proyecto_WebBrowser(entorno_, edicion_, trabajo_, todos, carpeta_);
        return trabajo_.NumTotalPaginas;
    }

    /// Signs the project's merged file, as the print window does: the signed copy takes its place.
    void Firmar(int proyecto, const AlmacenCertificados& almacen, const FirmaDigital& firma) {
        const QString ruta = RutaDelJuego(carpeta_, proyecto);
        FirmarPdf(almacen, firma, ruta, entorno_.Aplicacion.Ruta("Tahoma.ttf"), true);
        EscribirArchivo(ruta, LeerArchivo(RutaFirmada(ruta)));
        // Deleted only once its bytes stand in the merged file.
        BorrarArchivo(RutaFirmada(ruta));
    }

    double Bytes(int proyecto) const {
        return static_cast<double>(QFileInfo(RutaDelJuego(carpeta_, proyecto)).size());
    }

    /// The documents of the largest project's set, which must have been produced last, ready to be painted.
    std::vector<Informe> ComponerMayor() {
        std::vector<Informe> informes;
        // Sets the project itself, so a caller gives just the sub-panel or sheet.
        const auto componer = [&](const FormularioInforme& formulario, Peticion peticion = {}) {
            peticion.Proyecto = Mayor;
            informes.push_back(formulario.Componer(entorno_, trabajo_, peticion));
        };
        for (const auto* formulario :
             {&frmRptImprimirSoli1, &frmRptImprimirSoli2, &frmRptImprimirSoli3, &frmRptImprimirDR,
              &frmRptImprimirCerti1, &frmRptImprimirElec2DifOpc, &frmRptImprimirQuelix1,
              &frmRptImprimirQuelix6, &frmRptImprimirMante, &frmRptImprimirMante2})
            componer(*formulario);
        for (const FormularioInforme& formulario : InstruccionesInforme)
            componer(formulario);
        // Sub-panels count from 0, the sheets further down from 1.
        for (int s = 0; s < MaxSubcuadrosIga; ++s)
            componer(frmRptImprimirElec2SubcuadroIga, {.Subcuadro = s});
        for (int d = 0; d < MaxDiferenciales; ++d)
            componer(frmRptImprimirElec2Subcuadro, {.Subcuadro = d});

        auto& base = entorno_.Conexiones.ConexionBD;
        auto& daz = entorno_.Conexiones.ConexionDaz;
        // Each form is composed straight after its own preparation, which leaves the rows it reads
        // in the work tables.
        PrepararQuelix2(base, daz, Mayor, 0, 1);
        componer(frmRptImprimirQuelix2, {.Hoja = 1});
        PrepararQuelix3(daz, 0, 1);
        componer(frmRptImprimirQuelix3, {.Hoja = 1});
        PrepararQuelix4(daz, 0, 0, 1);
        componer(frmRptImprimirQuelix4, {.Hoja = 1});
        for (int hoja = 1; hoja <= trabajo_.PaginasDocumentos.PaginasQuelix5; ++hoja) {
            PrepararQuelix5(base, daz, Mayor, 0, hoja);
            componer(frmRptImprimirQuelix5, {.Hoja = hoja});
        }
        return informes;
    }

private:
    Entorno& entorno_;
    Edicion edicion_;
    TrabajoImpresion trabajo_;
    const QString carpeta_ = entorno_.Aplicacion.Ruta("Temp");
};

void Ejecutar(const QString& programa, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(programa, argumentos);
    // Waits without a time limit, as making a key can take long. A program that does not start,
    // crashes or returns a code other than 0 counts as failed.
    if (!proceso.waitForFinished(-1) || proceso.exitStatus() != QProcess::NormalExit ||
        proceso.exitCode() != 0)
        throw Error(Error::ArchivoInaccesible, programa + " " + argumentos.join(' ') + " has failed");
}

/// Makes `hogar` the user's home, with a store that holds a certificate of a signer, key and all, that may
/// sign.
void PrepararAlmacen(const QString& hogar) {
    const QString almacen = "sql:" + hogar + "/.pki/nssdb";
    // certutil does not create the folder, so it has to exist first.
    CrearCarpeta(hogar + "/.pki/nssdb");
    Ejecutar("certutil", {"-N", "-d", almacen, "--empty-password"});
    // A self-signed certificate and its key; -nodes leaves the key unencrypted, so nothing asks
    // for a password.
    Ejecutar("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=Firmante de Prueba",
                         "-days", "30", "-addext", "keyUsage=critical,digitalSignature,nonRepudiation",
                         "-keyout", hogar + "/clave.pem", "-out", hogar + "/certificado.pem"});
    // pk12util imports key and certificate together from a PKCS #12 file. The password set here is
    // the one it gets with -W.
    Ejecutar("openssl",
             {"pkcs12", "-export", "-in", hogar + "/certificado.pem", "-inkey", hogar + "/clave.pem", "-name",
              "firmante", "-passout", "pass:p12", "-out", hogar + "/certificado.p12"});
    Ejecutar("pk12util", {"-d", almacen, "-i", hogar + "/certificado.p12", "-W", "p12", "-K", ""});
    // Changes this process's own environment, for what looks up the home from here on.
    qputenv("HOME", hogar.toUtf8());
}

} // namespace

MEDICION(Juego) {
    GuardarProyecto(banco.base, Mayor, ProyectoMayor());
    Juego juego(banco.entorno);
    // The usual set goes first: ComponerMayor needs trabajo_ as the largest one leaves it.
    const int usuales = juego.Producir(Tienda);
    const int paginas = juego.Producir(Mayor);
    // Read before ComponerMayor, whose documents stay in memory and would raise the peak.
    banco.Memoria(QString("largest set, %1 pages").arg(paginas), 200);
    banco.Tamano("largest set, a page", juego.Bytes(Mayor) / paginas, KBPorPagina);
    banco.Tamano("usual set, a page", juego.Bytes(Tienda) / usuales, KBPorPagina);

    const std::vector<Informe> informes = juego.ComponerMayor();
    const auto pintar = [&] { std::ranges::for_each(informes, &Informe::ComoPdf); };
    banco.Comparar(
        "largest set", [&] { juego.Producir(Mayor); }, pintar, {.Veces = 2.5, .Ms = MsPorPagina * paginas},
        5);

    // About as many pages, in usual sets; the limit allows for the few by which they differ.
    const int juegos = paginas / usuales;
    const auto producirUsuales = [&] {
        for (int i = 0; i < juegos; ++i)
            juego.Producir(Tienda);
    };
    // The limit grows with the missing pages: 1.25 * 100 / 96 allows 1.30 x.
    banco.Comparar(
        "its pages against usual ones", [&] { juego.Producir(Mayor); }, producirUsuales,
        {.Veces = 1.25 * paginas / (juegos * usuales)}, 5);
}

MEDICION(JuegoFirmado) {
    GuardarProyecto(banco.base, Mayor, ProyectoMayor());
    // Before almacen is built, since it moves HOME to the folder with the new store.
    PrepararAlmacen(banco.entorno.Aplicacion.Ruta("hogar"));
    const AlmacenCertificados almacen;
    const Certificado certificado = almacen.Listar().at(0);
    const FirmaDigital firma{certificado.NumSerie, certificado.Sujeto, "Instalaciones Ejemplo, S.L.",
                             "Villaejemplo", certificado.EmisorCompleto};
    Juego juego(banco.entorno);
    // 1.3 lets signing add 30 percent: 1000 ms for the set allows 1300 ms signed.
    banco.Comparar(
        "largest set, signed",
        [&] {
            // A new set in each turn, so that what gets signed is an unsigned file.
            juego.Producir(Mayor);
            juego.Firmar(Mayor, almacen, firma);
        },
        [&] { juego.Producir(Mayor); }, {.Veces = 1.3}, 5);
}

} // namespace ostrane
