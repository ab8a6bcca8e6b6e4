/*
 * Turns the description of a form into a finished document and sends it to a PDF file, a printer
 * or a preview window. Componer is the common path: it runs the sources, chooses the template,
 * gathers the parameters and hands them to the report engine, and both ImprimirReport and
 * Cargar_Report go through it. The page numbers come from the counters in TrabajoImpresion, which
 * nothing here advances, so a caller must set them before each document.
 */
#include "reports/FormularioInforme.h"

#include "platform/os/Impresora.h"
#include "platform/os/Regional.h"
#include "widgets/Disposicion.h"
#include "widgets/Ventana.h"
#include "widgets/VisorPaginas.h"

#include <QFileInfo>

namespace ostrane {
namespace {

// Subcuadro is counted from 0 in the request and from 1 in texts, so 0 is written as "1". Archivo
// goes in last, so a "{Hoja}" inside that tag stays as it is.
QString Completar(QString texto, const Peticion& peticion) {
    return texto.replace("{Subcuadro}", QString::number(peticion.Subcuadro + 1))
        .replace("{Hoja}", QString::number(peticion.Hoja))
        .replace("{Archivo}", peticion.Archivo);
}

// The values are bound in the order of Claves, which must be the order of the "?" marks in the
// query. A null entry is an unused slot and binds nothing, so a source with one key passes one
// value.
Filas Leer(const Fuente& fuente, ConexionesDatos& conexiones, const Peticion& peticion) {
    Valores claves;
    for (const auto clave : fuente.Claves)
        if (clave)
            claves << peticion.*clave;
    return (conexiones.*fuente.Conexion).Consultar(fuente.Sql, claves);
}

/// Beside the supply-line database, unless that folder has no such module: the sibling program keeps binary
/// files of the same names there. The shipped template serves then.
QString BuscarJuntoADaz(const Entorno& entorno, const QString& archivo) {
    const QString ruta =
        ResolverRuta(archivo, CarpetaDe(entorno.Aplicacion.Ruta(entorno.Conexiones.RutaBDDaz)));
    // A file that cannot be read leaves this empty. It then contains no "export", and the shipped
    // template is chosen without an error.
    QByteArray contenido;
    Intentar([&] { contenido = LeerArchivo(ruta); });
    const bool esModulo = contenido.contains("export") && !contenido.contains('\0');
    return esModulo ? ruta : entorno.Aplicacion.Ruta("TarvelC/" + archivo);
}

/// Tells whether the step went through, unless its failure is to be thrown.
bool Realizar(bool lanzar, const std::function<void()>& paso) {
    const PunteroDeEspera espera;
    if (!lanzar)
        return Intentar(paso);
    paso();
    return true;
}

class VistaPrevia : public Ventana {
public:
    VistaPrevia(const QString& nombre, const QString& titulo, Mensajes& mensajes, const Informe& informe)
        : Ventana(nombre, titulo, mensajes, nullptr, Cierre::Libre) {
        // The painting function keeps its own copy of the report, because the window outlives the
        // call that composed it. A report without pages gives an empty list of sizes, hence an
        // empty viewer.
        auto* visor = new VisorPaginas(
            {.Tamanos = QList<QSizeF>(std::ssize(informe.Paginas), informe.Tamano(QPageLayout::Point)),
             .Pintar = [informe](int pagina, double escala) { return informe.ComoImagen(pagina, escala); }});
        Disponer(EnColumna({ConNombre(visor, "CRViewer1")}), Tamano::Variable);
        layout()->setContentsMargins({});
        setWindowState(Qt::WindowMaximized);
    }
};

} // namespace

Informe FormularioInforme::Componer(Entorno& entorno, TrabajoImpresion& trabajo,
                                    const Peticion& peticion) const {
    const EstadoAplicacion& aplicacion = entorno.Aplicacion;
    Encargo encargo{.Kit = aplicacion.Ruta("rpt/kit/indice.mjs"), .Orientacion = Orientacion};
    // The tables keep the order of Fuentes. Variante finds them by position, so moving a source
    // can change which template is chosen.
    for (const Fuente& fuente : Fuentes)
        encargo.Tablas.push_back(Leer(fuente, entorno.Conexiones, peticion));

    // This has to follow the queries, because the variant may depend on their rows.
    const QString variante = Variante ? Variante(entorno, peticion, encargo.Tablas) : QString();
    const QString archivo = "rpt/" + Plantilla + variante + ".rpt";
    encargo.Plantilla =
        Carpeta == Lugar::JuntoADaz ? BuscarJuntoADaz(entorno, archivo) : aplicacion.Ruta(archivo);

    if (Parametros)
        encargo.Parametros = Parametros(entorno, peticion);
    // A Cuadro of 0 means that no page counts are at hand, and the template then gets no such
    // parameter.
    if (trabajo.Esquemas.Cuadro > 0)
        encargo.Parametros["HojasDeLosEsquemas"] = trabajo.Esquemas.ComoParametro();
    if (peticion.SoloHojas)
        encargo.Parametros["SoloHojas"] = true;
    // Set last, so these two win over a form's own parameters of the same name.
    encargo.Parametros["Pagina"] = trabajo.NumPagina;
    encargo.Parametros["TotalPaginas"] = trabajo.NumTotalPaginas;

    Informe informe = trabajo.AppInformes.Componer(encargo);
    // The title is the file ending without its first character and its extension:
    // "_Certificado1.pdf" gives "Certificado1".
    informe.Titulo = Completar(Terminacion, peticion).mid(1).section('.', 0, -2);
    return informe;
}

// The name depends on the running page, so it matches the file that ImprimirReport wrote only
// while NumPagina is unchanged.
QString FormularioInforme::RutaPdf(const TrabajoImpresion& trabajo, const Peticion& peticion,
                                   const QString& carpeta) const {
    return carpeta.trimmed() + QString("/%1_%2").arg(peticion.Proyecto).arg(trabajo.NumPagina) +
           Completar(Terminacion, peticion);
}

void FormularioInforme::ImprimirReport(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion,
                                       int copias, const QString& carpeta, int paginas) const {
    const PunteroDeEspera espera;
    const bool aPdf = !EnBlanco(carpeta);
    const QString ruta = aPdf ? RutaPdf(trabajo, peticion, carpeta) : QString();
    const bool deTrabajo = aPdf && !trabajo.Taller.isEmpty() && carpeta.trimmed() == trabajo.Taller;
    if (aPdf) // an earlier file must not pass for this document if it fails
        deTrabajo ? BorrarArchivoDeTrabajo(ruta) : BorrarArchivo(ruta);
    const Informe informe = Componer(entorno, trabajo, peticion);
    // Checked before any output, so a document of the wrong length leaves neither a file nor a
    // printout.
    if (const auto hechas = std::ssize(informe.Paginas); hechas != paginas)
        throw Error(Error::Documento, QString("La plantilla %1 ha salido con %2 %3 en lugar de %4")
                                          .arg(QFileInfo(informe.Plantilla).fileName())
                                          .arg(hechas)
                                          .arg(hechas == 1 ? "página" : "páginas")
                                          .arg(paginas));
    // The folder decides first, and `copias` counts only when printing. With a blank folder and 0
    // copies the document is still composed and its pages checked, but nothing comes out.
    if (deTrabajo)
        EscribirArchivoDeTrabajo(ruta, informe.ComoPdf());
    else if (aPdf)
        EscribirArchivo(ruta, informe.ComoPdf());
    else if (copias > 0 && trabajo.Impresora)
        trabajo.Impresora->Imprimir(informe.Titulo, informe.ComoPdf(), copias);
    else if (copias > 0)
        Impresora().Imprimir(informe.Titulo, informe.ComoPdf(), copias); // a document printed on its own
}

std::unique_ptr<Ventana> FormularioInforme::Cargar_Report(Entorno& entorno, TrabajoImpresion& trabajo,
                                                          const Peticion& peticion) const {
    // The form is a shared constant, so the preview's paper is set on a copy.
    FormularioInforme vista = *this;
    vista.Orientacion = OrientacionVista.value_or(Orientacion);
    Informe informe;
    // With Lanzar::Nunca a failure leaves the report empty and the window is still made. With
    // Lanzar::EnLaVista the exception leaves from here, and the caller gets no window.
    Realizar(Fallos != Lanzar::Nunca, [&] { informe = vista.Componer(entorno, trabajo, peticion); });
    const QString titulo = TituloVista.isEmpty() ? Titulo : Completar(TituloVista, peticion);
    return std::make_unique<VistaPrevia>(Nombre, titulo, entorno.Mensajes, informe);
}

} // namespace ostrane
