#include "documents/Generador.h"

#include "documents/ArchivosDelJuego.h"
#include "documents/PlanoEmplazamiento.h"
#include "documents/TablasEsquema.h"
#include "model/Consultas.h"
#include "platform/os/Regional.h"
#include "reports/Formularios.h"
#include "services/Pdf.h"
#include "supplyline_docs/EsquemaDaz.h"
#include "supplyline_docs/ImprimirQuelix.h"
#include "supplyline_docs/MemoriaDaz.h"
#include "supplyline_reports/FormulariosDaz.h"

namespace ostrane {
namespace {

constexpr const char* CopiaCertificadoEmpresa = "Temp\\CertiEmpresa.pdf";

/// Ends the run after a step that has already said all that it has to say.
struct Abandono {};

void Exigir(bool hecho) {
    if (!hecho)
        throw Abandono();
}

/// One run. Its stages, from Solicitud() down, are the order of the documents.
class Generador {
public:
    Generador(Entorno& entorno, const Edicion& edicion, TrabajoImpresion& trabajo,
              const DocumentosElegidos& elegidos, const QString& carpeta)
        : entorno_(entorno), edicion_(edicion), trabajo_(trabajo), elegidos_(elegidos),
          carpeta_(carpeta.trimmed()) {}

    void Producir(const AlAvanzar& alAvanzar) {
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
        for (const int linea : {elegidos_.IdDaz, elegidos_.IdDaz2})
            AEntero16(linea); // throws for a number that no supply line can have
        trabajo_.ListaPdf.clear();
        trabajo_.NumPagina = 0;
        trabajo_.NumTotalPaginas = CalculoTotalPaginas(entorno_.Conexiones, elegidos_, paginas_);
        Exigir(trabajo_.NumTotalPaginas > 0);

        for (const auto& [nombre, etapa] : Etapas) {
            if (alAvanzar)
                alAvanzar(nombre);
            (this->*etapa)();
        }
    }

private:
    void Solicitud() {
        for (const auto* formulario :
             {&frmRptImprimirSoli1, &frmRptImprimirSoli2, &frmRptImprimirSoli3, &frmRptImprimirDR})
            Documento(*formulario, proyecto_, elegidos_.CopiasSoli);
    }

    void Certificado() {
        Documento(frmRptImprimirCerti1, proyecto_, elegidos_.CopiasCerti);
        if (elegidos_.CopiasCerti > 0 && EsPdf())
            AdjuntarCertificadoEmpresa();
    }

    void Esquemas() {
        const int copias = elegidos_.CopiasElec2;
        if (copias <= 0)
            return;
        const int id = elegidos_.IdProyecto;
        const Consultas consultas(entorno_.Mensajes, base_, static_cast<qint16>(id));

        Exigir(PrepararEsquema(entorno_.Mensajes, base_, id));
        Documento(consultas.HayDifCab() ? frmRptImprimirElec2DifOpc : frmRptImprimirElec2, proyecto_, copias,
                  paginas_.PaginasEsquema);

        Exigir(PrepararEsquemaSubcuadroIga(entorno_.Mensajes, base_, id));
        for (int s = 0; s < MaxSubcuadrosIga; ++s)
            if (consultas.HaySubcuadroIga(s, edicion_))
                Documento(
                    frmRptImprimirElec2SubcuadroIga,
                    {.Proyecto = id, .Subcuadro = s, .Directo = consultas.SubcuadroDirReceptor(s, edicion_)},
                    copias);

        if (!consultas.HaySubcuadro())
            return;
        Exigir(PrepararEsquemaSubcuadro(entorno_.Mensajes, base_, id));
        for (int d = 0; d < MaxDiferenciales; ++d)
            if (consultas.HaySubcuadroDiferencial(d))
                Documento(frmRptImprimirElec2Subcuadro, {.Proyecto = id, .Subcuadro = d}, copias);
    }

    /// The parts of a second supply line that is not there have no sheets.
    void Memoria() {
        const int copias = elegidos_.CopiasQuelix;
        if (copias <= 0)
            return;
        const auto hojas = [&](auto* imprimir, const Peticion& peticion, int numero) {
            Exigir(numero == 0 || imprimir(entorno_, trabajo_, peticion, copias, carpeta_, numero));
        };
        Documento(frmRptImprimirQuelix1, DelProyecto("Quelix1"), copias);
        hojas(ImprimirQuelix2, DeLinea(1, "Quelix2"), paginas_.PaginasQuelix2Daz1);
        hojas(ImprimirQuelix3, DeLinea(1, "Quelix3"), paginas_.PaginasQuelix3Daz1);
        hojas(ImprimirQuelix2, DeLinea(2, "Quelix2"), paginas_.PaginasQuelix2Daz2);
        hojas(ImprimirQuelix3, DeLinea(2, "Quelix3"), paginas_.PaginasQuelix3Daz2);
        hojas(ImprimirQuelix4, DelProyecto("Quelix4"), paginas_.PaginasQuelix4);
        hojas(ImprimirQuelix5, proyecto_, paginas_.PaginasQuelix5);
        Documento(frmRptImprimirQuelix6, proyecto_, copias);
    }

    void Contrato() {
        Documento(frmRptImprimirMante, proyecto_, elegidos_.CopiasMante);
        Documento(frmRptImprimirMante2, proyecto_, elegidos_.CopiasMante);
    }

    void CertificadoDeEnlace() {
        if (elegidos_.IdDaz != 0)
            Documento(frmRptImprimirCertiDAZ1, proyecto_, elegidos_.CopiasCertiDaz);
    }

    void LineasDeEnlace() {
        LineaDeEnlace(1, paginas_.PaginasEsquemaDaz1, paginas_.PaginasMemoriaDaz1);
        if (elegidos_.IdDaz2 != 0)
            LineaDeEnlace(2, paginas_.PaginasEsquemaDaz2, paginas_.PaginasMemoriaDaz2);
    }

    void LineaDeEnlace(int linea, int paginasEsquema, int paginasMemoria) {
        const int idDaz = IdDaz(linea);
        if (elegidos_.CopiasEsquemaDaz > 0) {
            daz_.Ejecutar("UPDATE imprimir SET imprimirDAZ = ? WHERE Id = 1", {idDaz});
            Exigir(PrepararEsquemaDAZ(entorno_.Mensajes, daz_, idDaz));
            const std::array hojas = {&frmRptImprimirEsquemaDaz, &frmRptImprimirEsquemaDaz2,
                                      &frmRptImprimirEsquemaDaz3};
            for (int hoja = 1; hoja <= paginasEsquema; ++hoja)
                Documento(*hojas.at(hoja - 1), DeLinea(linea, "Esquema" + QString::number(hoja)),
                          elegidos_.CopiasEsquemaDaz);
        }
        if (elegidos_.CopiasMemoriaDaz > 0) {
            PrepararMemoriaDAZ(daz_, idDaz);
            Documento(frmRptImprimirMemoriaDaz, DeLinea(linea, "Memoria"), elegidos_.CopiasMemoriaDaz,
                      paginasMemoria);
        }
        if (EsPdf() && (elegidos_.CopiasEsquemaDaz > 0 || elegidos_.CopiasMemoriaDaz > 0))
            AdjuntarPlano(linea);
    }

    void Instrucciones() {
        for (const FormularioInforme& formulario : InstruccionesInforme)
            Documento(formulario, proyecto_, elegidos_.Instrucciones ? 1 : 0);
    }

    void Unir() {
        if (trabajo_.NumPagina != trabajo_.NumTotalPaginas)
            throw Error(Error::Documento, "Las páginas hechas no coinciden con las contadas");
        if (EsPdf())
            Exigir(UnirPDF(entorno_.Mensajes, trabajo_.ListaPdf, carpeta_,
                           RutaDelJuego(carpeta_, elegidos_.IdProyecto)));
    }

    /// Numbers, makes and records one document, unless it has no copies.
    void Documento(const FormularioInforme& formulario, const Peticion& peticion, int copias,
                   int paginas = 1) {
        if (copias <= 0)
            return;
        ++trabajo_.NumPagina;
        Exigir(formulario.ImprimirReport(entorno_, trabajo_, peticion, copias, carpeta_));
        if (EsPdf())
            trabajo_.ListaPdf << formulario.RutaPdf(trabajo_, peticion, carpeta_);
        trabajo_.NumPagina += std::max(paginas - 1, 0);
    }

    // The two attachments carry no page number, and are left out when their file is not there.

    void AdjuntarCertificadoEmpresa() {
        const QString original =
            ArchivoNombrado(base_.Escalar("SELECT Certificado FROM Empresa WHERE IdEmpresa = 1"));
        if (original.isEmpty())
            return;
        const QString copia =
            entorno_.Aplicacion.Ruta(CopiaCertificadoEmpresa); // the merge deletes its inputs
        EscribirArchivo(copia, LeerArchivo(original));
        trabajo_.ListaPdf << copia;
    }

    void AdjuntarPlano(int linea) {
        const Filas filas =
            daz_.Consultar("SELECT RutaEmplaza FROM DadesDAZ2 WHERE IdDaz = ?", {IdDaz(linea)});
        const QString imagen = filas.size() == 1 ? ArchivoNombrado(filas[0][0]) : QString();
        if (imagen.isEmpty())
            return;
        trabajo_.ListaPdf << RutaDelPlano(carpeta_, elegidos_.IdProyecto, linea);
        CrearPlanoEmplazamiento(imagen, trabajo_.ListaPdf.last());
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
    const DocumentosElegidos& elegidos_;
    const QString carpeta_;
    const Peticion proyecto_ = DelProyecto();
    PaginasDocumentos& paginas_ = trabajo_.PaginasDocumentos;
    BaseDatos& base_ = entorno_.Conexiones.ConexionBD;
    BaseDatos& daz_ = entorno_.Conexiones.ConexionDaz;
};

} // namespace

bool Imprimir_Proyecto_WebBrowser(Entorno& entorno, const Edicion& edicion, TrabajoImpresion& trabajo,
                                  const DocumentosElegidos& elegidos, const QString& carpeta,
                                  const AlAvanzar& alAvanzar) {
    const auto limpiar = [&] {
        Intentar([&] { BorrarArchivo(entorno.Aplicacion.Ruta(CopiaCertificadoEmpresa)); });
        Intentar([&] { BorrarJuego(carpeta, elegidos.IdProyecto); });
    };
    limpiar();
    try {
        Generador(entorno, edicion, trabajo, elegidos, carpeta).Producir(alAvanzar);
        return true;
    } catch (const Abandono&) {
    } catch (const std::exception& fallo) {
        entorno.Mensajes.MostrarError("Imprimir_Proyecto_WebBrowser", fallo);
    }
    limpiar();
    return false;
}

} // namespace ostrane
