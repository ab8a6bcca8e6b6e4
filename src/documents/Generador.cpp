#include "documents/Generador.h"

#include "documents/ArchivosDelJuego.h"
#include "documents/GruposDeDocumentos.h"
#include "documents/PlanoEmplazamiento.h"
#include "documents/ReglasAntesDeImprimir.h"
#include "documents/TallerDelJuego.h"
#include "model/Almacen.h"
#include "model/Consultas.h"
#include "platform/os/Regional.h"
#include "platform/pdf/UnionPdf.h"
#include "platform/report/Sello.h"
#include "reports/Formularios.h"
#include "reports/TablasEsquema.h"
#include "supplyline/Asignaciones.h"
#include "supplyline_docs/EsquemaDaz.h"
#include "supplyline_docs/ImprimirQuelix.h"
#include "supplyline_docs/MemoriaDaz.h"
#include "supplyline_reports/FormulariosDaz.h"

#include <QPainter>
#include <QScopeGuard>

#include <cerrno>

namespace ostrane {
namespace {

/// Runs the making of one document, and names it in its failure.
template <typename Paso>
void Hacer(const QString& documento, Paso&& paso) {
    try {
        paso();
    } catch (const FalloDelJuego&) {
        throw;
    } catch (const Error& causa) {
        throw FalloDelJuego(documento, causa);
    } catch (const std::exception& causa) {
        throw FalloDelJuego(documento, Error(Error::Documento, QString::fromUtf8(causa.what())));
    }
}

/// "Página n de N" as the templates put it: 8 points, grey, right-aligned 15 mm from the right edge and with
/// its box 15 mm above the bottom one.
void PintarPie(QPainter& pintor, QSizeF pagina, const QString& pie) {
    constexpr double PuntosPorMm = 72 / 25.4;
    QFont fuente("Liberation Sans");
    fuente.setPixelSize(100); // laid out large and scaled down, so that no advance is rounded
    fuente.setHintingPreference(QFont::PreferNoHinting);
    const double escala = 8.0 / 100;
    const QRectF caja(pagina.width() - 55 * PuntosPorMm, pagina.height() - 15 * PuntosPorMm, 40 * PuntosPorMm,
                      4 * PuntosPorMm);
    pintor.translate(caja.topLeft());
    pintor.scale(escala, escala);
    pintor.setFont(fuente);
    pintor.setPen(QColor("#5c5c5c"));
    pintor.drawText(QRectF(QPointF(), caja.size() / escala), Qt::AlignRight | Qt::AlignVCenter, pie);
}

/// The project as it was stored when the run began to read it. Every read of the run, and its work tables,
/// go to a copy of the project database taken in one short read, which stands in the shared connection
/// while the object lives: a save or a delete in another window neither waits for the set nor reaches it.
class VersionDelProyecto {
public:
    /// Throws, naming the project, when it is no longer stored.
    VersionDelProyecto(BaseDatos& base, int idProyecto) : base_(base), original_(base.Instantanea()) {
        if (!ExisteProyecto(original_, static_cast<qint16>(idProyecto)))
            throw Error(Error::DatoNoValido,
                        QString("El proyecto nº %1 se ha eliminado en otra ventana mientras se preparaba su "
                                "documentación")
                            .arg(idProyecto));
        std::swap(base_, original_);
    }
    ~VersionDelProyecto() { std::swap(base_, original_); }
    VersionDelProyecto(const VersionDelProyecto&) = delete;
    VersionDelProyecto& operator=(const VersionDelProyecto&) = delete;

private:
    BaseDatos& base_;
    BaseDatos original_; ///< the copy until the swap, then the connection to the file
};

/// One run. Its stages, from Solicitud() down, are the order of the documents.
class Generador {
public:
    Generador(Entorno& entorno, const Edicion& edicion, TrabajoImpresion& trabajo,
              const DocumentosElegidos& elegidos, const QString& carpeta)
        : entorno_(entorno), edicion_(edicion), trabajo_(trabajo), elegidos_(elegidos),
          carpeta_(carpeta.trimmed()) {}

    /// The complete set, or nothing when it went to the printer.
    QByteArray Producir(const AlAvanzar& alAvanzar, const AlEsperar& alEsperar) {
        static constexpr std::pair<const char*, void (Generador::*)()> Etapas[EtapasDelJuego] = {
            {"Solicitud Inscripción", &Generador::Solicitud},
            {"Certificado Instalación", &Generador::Certificado},
            {"Esquema Unifilar Instalación", &Generador::Esquemas},
            {"Memoria Técnica Instalación", &Generador::Memoria},
            {"Contrato Mantenimiento", &Generador::Contrato},
            {"Certificado Linea de Enlace", &Generador::CertificadoDeEnlace},
            {"Linea de Enlace", &Generador::LineasDeEnlace},
            {"Instrucciones", &Generador::Instrucciones},
            {"Documento completo", &Generador::Unir},
        };
        trabajo_.ListaPdf.clear();
        trabajo_.NumPagina = 0;
        // From the first fill of a work table to the last read, and the work folder made inside it.
        const std::vector<Cerrojo> turno = EsperarTurnoDeDocumentos(entorno_, alEsperar);
        BorrarTalleresMuertos(entorno_);
        const VersionDelProyecto version(base_, elegidos_.IdProyecto);
        // The supply line of that version, not the one that the list showed when the window was opened.
        elegidos_ =
            ParaProyecto(elegidos_, elegidos_.IdProyecto,
                         LeerAsignaciones(base_, static_cast<qint16>(elegidos_.IdProyecto)).Principal);
        proyecto_ = DelProyecto();
        for (const int linea : {elegidos_.IdDaz, elegidos_.IdDaz2})
            AEntero16(linea); // throws for a number that no supply line can have
        if (EsPdf())
            taller_ = carpetaTaller_.emplace(entorno_).Ruta();
        trabajo_.Taller = taller_;
        const QScopeGuard sinTaller([this] { trabajo_.Taller.clear(); });
        Hacer("Recuento de páginas", [&] {
            trabajo_.NumTotalPaginas =
                CalculoTotalPaginas(entorno_, trabajo_, elegidos_) + PaginasDeLosAnexos();
        });
        if (trabajo_.NumTotalPaginas == 0)
            throw Error(Error::DatoNoValido, "Ninguno de los documentos elegidos es de este proyecto");

        for (const auto& [nombre, etapa] : Etapas) {
            if (alAvanzar)
                alAvanzar(nombre);
            Hacer(nombre, [&] { (this->*etapa)(); }); // a document names itself; this names the rest
        }
        return juego_;
    }

    /// Where the documents of the run are written, while it lasts.
    const QString& Taller() const { return taller_; }

private:
    void Solicitud() {
        const std::pair<const FormularioInforme*, const char*> hojas[] = {
            {&frmRptImprimirSoli1, "Solicitud de inscripción, hoja 1"},
            {&frmRptImprimirSoli2, "Solicitud de inscripción, hoja 2"},
            {&frmRptImprimirSoli3, "Solicitud de inscripción, hoja 3"},
            {&frmRptImprimirDR, "Declaración responsable"}};
        for (const auto& [formulario, nombre] : hojas)
            Documento(nombre, *formulario, proyecto_, elegidos_.CopiasSoli);
    }

    void Certificado() {
        Documento("Certificado de instalación", frmRptImprimirCerti1, proyecto_, elegidos_.CopiasCerti);
        if (certificadoEmpresa_)
            Hacer("Certificado de la empresa instaladora",
                  [&] { Anexar(*certificadoEmpresa_, "CertificadoEmpresa"); });
    }

    void Esquemas() {
        const int copias = elegidos_.CopiasElec2;
        if (copias <= 0)
            return;
        const int id = elegidos_.IdProyecto;
        const Consultas consultas(entorno_.Mensajes, base_, static_cast<qint16>(id));

        const QString cuadro = "Esquema unifilar de la instalación";
        Hacer(cuadro, [&] { PrepararEsquema(base_, id); });
        Documento(cuadro, consultas.HayDifCab() ? frmRptImprimirElec2DifOpc : frmRptImprimirElec2, proyecto_,
                  copias, paginas_.PaginasEsquema);

        // The very lists by which the pages were counted.
        Hacer("Esquema unifilar de los subcuadros del IGA", [&] { PrepararEsquemaSubcuadroIga(base_, id); });
        for (const int s : SubcuadrosIgaImpresos(base_, id))
            Documento(
                QString("Esquema unifilar del subcuadro %1 del IGA").arg(s + 1),
                frmRptImprimirElec2SubcuadroIga,
                {.Proyecto = id, .Subcuadro = s, .Directo = consultas.SubcuadroDirReceptor(s, edicion_)},
                copias, trabajo_.Esquemas.PaginasDe(trabajo_.Esquemas.Iga, s));

        const std::vector<int> subcuadros = SubcuadrosImpresos(base_, id);
        if (subcuadros.empty())
            return;
        Hacer("Esquema unifilar de los subcuadros", [&] { PrepararEsquemaSubcuadro(base_, id); });
        for (const int d : subcuadros)
            Documento(QString("Esquema unifilar del subcuadro del diferencial %1").arg(d + 1),
                      frmRptImprimirElec2Subcuadro, {.Proyecto = id, .Subcuadro = d}, copias,
                      trabajo_.Esquemas.PaginasDe(trabajo_.Esquemas.Diferencial, d));
    }

    /// The parts of a second supply line that is not there have no sheets.
    void Memoria() {
        const int copias = elegidos_.CopiasQuelix;
        if (copias <= 0)
            return;
        const auto parte = [](int numero) {
            return QString("Memoria técnica de diseño, parte %1").arg(numero);
        };
        const auto hojas = [&](int numero, auto* imprimir, const Peticion& peticion, int cuantas) {
            if (cuantas > 0)
                Hacer(parte(numero),
                      [&] { imprimir(entorno_, trabajo_, peticion, copias, taller_, cuantas); });
        };
        Documento(parte(1), frmRptImprimirQuelix1, DelProyecto("Quelix1"), copias);
        hojas(2, ImprimirQuelix2, DeLinea(1, "Quelix2"), paginas_.PaginasQuelix2Daz1);
        hojas(3, ImprimirQuelix3, DeLinea(1, "Quelix3"), paginas_.PaginasQuelix3Daz1);
        hojas(2, ImprimirQuelix2, DeLinea(2, "Quelix2"), paginas_.PaginasQuelix2Daz2);
        hojas(3, ImprimirQuelix3, DeLinea(2, "Quelix3"), paginas_.PaginasQuelix3Daz2);
        hojas(4, ImprimirQuelix4, DelProyecto("Quelix4"), paginas_.PaginasQuelix4);
        hojas(5, ImprimirQuelix5, proyecto_, paginas_.PaginasQuelix5);
        Documento(parte(6), frmRptImprimirQuelix6, proyecto_, copias);
    }

    void Contrato() {
        Documento("Contrato de mantenimiento", frmRptImprimirMante, proyecto_, elegidos_.CopiasMante);
        Documento("Contrato de mantenimiento, segunda hoja", frmRptImprimirMante2, proyecto_,
                  elegidos_.CopiasMante);
    }

    void CertificadoDeEnlace() {
        if (elegidos_.IdDaz != 0)
            Documento("Certificado de la instalación de enlace", frmRptImprimirCertiDAZ1, proyecto_,
                      elegidos_.CopiasCertiDaz);
    }

    void LineasDeEnlace() {
        LineaDeEnlace(1, paginas_.PaginasEsquemaDaz1, paginas_.PaginasMemoriaDaz1);
        if (elegidos_.IdDaz2 != 0)
            LineaDeEnlace(2, paginas_.PaginasEsquemaDaz2, paginas_.PaginasMemoriaDaz2);
    }

    void LineaDeEnlace(int linea, int paginasEsquema, int paginasMemoria) {
        const int idDaz = IdDaz(linea);
        const QString deLinea = QString(" de la línea de enlace %1").arg(idDaz);
        if (elegidos_.CopiasEsquemaDaz > 0) {
            const QString esquema = "Esquema unifilar" + deLinea;
            Hacer(esquema,
                  [&] { daz_.Ejecutar("UPDATE imprimir SET imprimirDAZ = ? WHERE Id = 1", {idDaz}); });
            // Its meters read once; as many pages as they need, each made from the work tables filled for it.
            std::optional<EsquemaDAZ> contadores;
            std::optional<TransaccionPorTramos> tramos;
            Hacer(esquema, [&] {
                contadores.emplace(daz_, idDaz);
                tramos.emplace(daz_); // as the sheets of the memoria take them
            });
            for (int hoja = 1; hoja <= paginasEsquema; ++hoja) {
                Hacer(esquema, [&] { contadores->Preparar(hoja); });
                Peticion peticion = DeLinea(linea, "Esquema" + QString::number(hoja));
                peticion.Hoja = hoja;
                peticion.Hojas = paginasEsquema;
                Documento(esquema, FormularioDeEsquemaDAZ(hoja), peticion, elegidos_.CopiasEsquemaDaz);
                Hacer(esquema, [&] { tramos->Seguir(); });
            }
            Hacer(esquema, [&] { tramos->Confirmar(); });
        }
        if (elegidos_.CopiasMemoriaDaz > 0) {
            const QString memoria = "Memoria técnica" + deLinea;
            Hacer(memoria, [&] { PrepararMemoriaDAZ(daz_, idDaz); });
            Documento(memoria, frmRptImprimirMemoriaDaz, DeLinea(linea, "Memoria"),
                      elegidos_.CopiasMemoriaDaz, paginasMemoria);
        }
        if (const auto& imagen = planos_.at(linea - 1))
            Hacer("Plano de emplazamiento" + deLinea, [&] {
                const QString plano = QString("Emplazamiento%1").arg(linea);
                CrearPlanoEmplazamiento(*imagen, Ruta(plano));
                Anexar(Ruta(plano), plano);
            });
    }

    void Instrucciones() {
        int pagina = 0;
        for (const FormularioInforme& formulario : InstruccionesInforme)
            Documento(QString("Instrucciones de uso, hoja %1").arg(++pagina), formulario, proyecto_,
                      elegidos_.Instrucciones ? 1 : 0);
    }

    /// The file must have as many pages as were numbered, and those as many as were counted.
    void Unir() {
        Hacer("Documento completo", [&] {
            if (trabajo_.NumPagina != trabajo_.NumTotalPaginas)
                throw Error(Error::Documento, QString("Se han hecho %1 páginas de las %2 contadas")
                                                  .arg(trabajo_.NumPagina)
                                                  .arg(trabajo_.NumTotalPaginas));
            if (!EsPdf())
                return;
            UnionPdf juego;
            for (const QString& documento : trabajo_.ListaPdf)
                juego.Anadir(documento);
            if (juego.Paginas() != trabajo_.NumTotalPaginas)
                throw Error(Error::Documento,
                            QString("El documento completo tiene %1 páginas y se han numerado %2")
                                .arg(juego.Paginas())
                                .arg(trabajo_.NumTotalPaginas));
            juego_ = juego.Contenido();
        });
    }

    /// Numbers, makes and records one document, unless it has no copies.
    void Documento(const QString& nombre, const FormularioInforme& formulario, const Peticion& peticion,
                   int copias, int paginas = 1) {
        if (copias <= 0)
            return;
        Hacer(nombre, [&] {
            ++trabajo_.NumPagina;
            formulario.ImprimirReport(entorno_, trabajo_, peticion, copias, taller_, std::max(paginas, 1));
            if (EsPdf())
                trabajo_.ListaPdf << formulario.RutaPdf(trabajo_, peticion, taller_);
            trabajo_.NumPagina += std::max(paginas - 1, 0);
        });
    }

    // The attachments: the company's certificate, as it is, and the site plans. They join the set only as a
    // PDF, and only when their file is there; their pages are counted and numbered like any other.

    int PaginasDeLosAnexos() {
        if (!EsPdf())
            return 0;
        int paginas = 0;
        if (elegidos_.CopiasCerti > 0)
            if (const QString ruta =
                    ArchivoNombrado(base_.Escalar("SELECT Certificado FROM Empresa WHERE IdEmpresa = 1"));
                !ruta.isEmpty()) {
                Hacer("Certificado de la empresa instaladora", [&] { paginas += PaginasDe(ruta); });
                certificadoEmpresa_ = ruta;
            }
        for (const int linea : {1, 2})
            if (IdDaz(linea) != 0 && (elegidos_.CopiasEsquemaDaz > 0 || elegidos_.CopiasMemoriaDaz > 0)) {
                const Filas filas =
                    daz_.Consultar("SELECT RutaEmplaza FROM DadesDAZ2 WHERE IdDaz = ?", {IdDaz(linea)});
                if (const QString imagen = filas.size() == 1 ? ArchivoNombrado(filas[0][0]) : QString();
                    !imagen.isEmpty()) {
                    planos_.at(linea - 1) = imagen;
                    ++paginas;
                }
            }
        return paginas;
    }

    static int PaginasDe(const QString& pdf) {
        UnionPdf documento;
        try {
            documento.Anadir(pdf);
        } catch (const Error&) {
            throw Error(Error::Documento, "El archivo " + pdf + " no es un PDF que se pueda leer");
        }
        return documento.Paginas();
    }

    /// A copy of the file, with the number on each of its pages, joins the list as a document of that name.
    void Anexar(const QString& pdf, const QString& nombre) {
        UnionPdf anexo;
        anexo.Anadir(pdf);
        // Before the numbers, so that the stamp of a signature does not move them.
        anexo.DespejarEsquina(EsquinaDelSello * 72 / 25.4);
        const int primera = trabajo_.NumPagina + 1;
        for (int i = 0; i < anexo.Paginas(); ++i)
            anexo.Rotular(i, [&](QPainter& pintor, QSizeF tamano) {
                PintarPie(pintor, tamano,
                          QString("Página %1 de %2").arg(++trabajo_.NumPagina).arg(trabajo_.NumTotalPaginas));
            });
        const QString copia = Ruta(QString("%1_%2").arg(primera).arg(nombre));
        anexo.Guardar(copia);
        trabajo_.ListaPdf << copia;
    }

    /// A file of the run in the work folder: "27_Emplazamiento1.pdf".
    QString Ruta(const QString& nombre) const {
        return taller_ + '/' + QString::number(elegidos_.IdProyecto) + '_' + nombre + ".pdf";
    }

    /// The file that a stored path names, or "".
    QString ArchivoNombrado(const Valor& ruta) const {
        const QString archivo = entorno_.Aplicacion.Ruta(ComoTexto(ruta).trimmed());
        return ExisteArchivo(archivo) ? archivo : QString();
    }

    bool EsPdf() const { return !carpeta_.isEmpty(); }
    int IdDaz(int linea) const { return linea == 1 ? elegidos_.IdDaz : elegidos_.IdDaz2; }

    Peticion DelProyecto(const QString& archivo = {}) const {
        return {.Proyecto = elegidos_.IdProyecto,
                .Daz = elegidos_.IdDaz,
                .Daz2 = elegidos_.IdDaz2,
                .Archivo = archivo};
    }
    Peticion DeLinea(int linea, const QString& archivo) const {
        return {.Proyecto = elegidos_.IdProyecto,
                .Daz = IdDaz(linea),
                .Archivo = archivo + QString::number(linea)};
    }

    Entorno& entorno_;
    const Edicion& edicion_;
    TrabajoImpresion& trabajo_;
    DocumentosElegidos elegidos_; ///< with the supply line of the version read, once it is read
    const QString carpeta_;
    Peticion proyecto_ = DelProyecto();
    PaginasDocumentos& paginas_ = trabajo_.PaginasDocumentos;
    BaseDatos& base_ = entorno_.Conexiones.ConexionBD;
    BaseDatos& daz_ = entorno_.Conexiones.ConexionDaz;

    std::optional<TallerDelJuego> carpetaTaller_; ///< removed with all that it holds when the run ends
    QString taller_;                              ///< where the documents are written; "" prints them
    std::optional<QString> certificadoEmpresa_;
    std::array<std::optional<QString>, 2> planos_; ///< the picture of each line's site plan
    QByteArray juego_;
};

/// A file of the work folder that could not be written when the disk that holds it is full: that is the
/// cause, and the user knows the folder Temp of the program, not the files of the run. Only such a failure:
/// any other keeps its own cause, however little room there is. The document that it stopped stays.
FalloDelJuego ConSuCausa(const Entorno& entorno, const FalloDelJuego& fallo) {
    constexpr qint64 Margen = 1024 * 1024; // more than any document that failed to fit in what was left
    const QString temporal = entorno.Aplicacion.Ruta("Temp");
    const QString causa = fallo.Causa();
    if (!causa.contains(temporal + '/'))
        return fallo;
    // The system's own cause, when the writer had it; else what the disk has left.
    const qint64 libre = BytesLibres(temporal);
    if (!causa.endsWith(": " + CausaDelSistema(ENOSPC)) && (libre < 0 || libre >= Margen))
        return fallo;
    return FalloDelJuego(fallo.Documento(), Error(Error::ArchivoInaccesible, SinEspacio + temporal));
}

void Producir(Entorno& entorno, const Edicion& edicion, TrabajoImpresion& trabajo,
              const DocumentosElegidos& elegidos, const QString& carpeta, const AlAvanzar& alAvanzar,
              const Rematar& rematar, const AlEsperar& alEsperar) {
    ExigirReglasDelProyecto(entorno.Conexiones.ConexionBD, elegidos.IdProyecto);
    Generador generador(entorno, edicion, trabajo, elegidos, carpeta);
    QByteArray juego = generador.Producir(alAvanzar, alEsperar);
    if (juego.isEmpty())
        return;
    const QString nombre = NombreDelJuego(elegidos.IdProyecto);
    if (rematar)
        Hacer("Firma digital", [&] {
            const QString ruta = generador.Taller() + '/' + nombre;
            EscribirArchivo(ruta, juego);
            rematar(ruta);
            juego = LeerArchivo(ruta);
        });
    Hacer("Documento completo", [&] {
        // A write cut short of any project's set in this folder left its hidden copy, on a stick perhaps.
        BorrarTemporalesMuertos(carpeta.trimmed(), NombresDeLosJuegos());
        ReemplazarArchivo(carpeta.trimmed(), nombre, juego);
    });
}

} // namespace

void Imprimir_Proyecto_WebBrowser(Entorno& entorno, const Edicion& edicion, TrabajoImpresion& trabajo,
                                  const DocumentosElegidos& elegidos, const QString& carpeta,
                                  const AlAvanzar& alAvanzar, const Rematar& rematar,
                                  const AlEsperar& alEsperar) {
    try {
        Producir(entorno, edicion, trabajo, elegidos, carpeta, alAvanzar, rematar, alEsperar);
    } catch (const FalloDelJuego& fallo) {
        if (EnBlanco(carpeta))
            throw;
        throw ConSuCausa(entorno, fallo);
    }
}

} // namespace ostrane
