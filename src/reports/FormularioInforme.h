#pragma once

#include "reports/TrabajoImpresion.h"
#include "services/Entorno.h"

#include <array>
#include <functional>
#include <optional>

namespace ostrane {

class Ventana;

/// Which document a form is asked for. Each form reads the fields that concern it.
struct Peticion {
    int Proyecto = 0;
    int Daz = 0; ///< a supply line; 0 is none
    int Daz2 = 0;
    int Subcuadro = 0;      ///< from 0: the IGA sub-panel, or the main differential that feeds the sub-panel
    bool Directo = false;   ///< that IGA sub-panel feeds a single receiver
    int Hoja = 0;           ///< from 1
    int Hojas = 0;          ///< of a document that is made one page at a time
    QString Archivo;        ///< a tag for the name of the file
    bool SoloHojas = false; ///< a one-line diagram is laid out to count its pages, and not drawn
};

/// A query whose rows become one table of a template.
struct Fuente {
    BaseDatos ConexionesDatos::*Conexion;
    QString Sql;
    std::array<int Peticion::*, 2> Claves{}; ///< what each "?" stands for
};

/// A report form: the description of one document, and the frame that prints, exports or previews it.
///
/// In its texts, "{Hoja}", "{Archivo}" and "{Subcuadro}" (counted from 1) stand for those of the request.
struct FormularioInforme {
    enum class Lugar { JuntoAlPrograma, JuntoADaz };
    enum class Lanzar { Nunca, EnLaVista };

    QString Nombre;
    QString Titulo;
    QString Plantilla;   ///< without ".rpt"
    QString Terminacion; ///< of the PDF file's name: "_Certificado1.pdf"
    std::vector<Fuente> Fuentes;
    QPageLayout::Orientation Orientacion = QPageLayout::Portrait;
    Lugar Carpeta = Lugar::JuntoAlPrograma;                   ///< where the folder "rpt" with its template is
    QString TituloVista;                                      ///< when the preview has a caption of its own
    std::optional<QPageLayout::Orientation> OrientacionVista; ///< when it has a paper of its own
    /// What follows `Plantilla` in the name of the template, for a form that has several.
    std::function<QString(Entorno&, const Peticion&, const std::vector<Filas>& tablas)> Variante;
    /// Those beyond "Pagina" and "TotalPaginas".
    std::function<QVariantMap(Entorno&, const Peticion&)> Parametros;
    Lanzar Fallos = Lanzar::Nunca; ///< whether the preview shows the error box for a failure

    /// Writes the file RutaPdf() or, when `carpeta` is blank, prints on the printer of the run, or else on
    /// the default printer. Says nothing. Throws when a source, the template, the output or the printer
    /// failed, or when the document does not take the `paginas` that were counted for it: there is then no
    /// file and no printout. In the work folder of the run, `trabajo.Taller`, the file is a work file.
    void ImprimirReport(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion, int copias,
                        const QString& carpeta, int paginas = 1) const;

    /// The preview, for the caller to show. Its viewer is empty when the document failed.
    std::unique_ptr<Ventana> Cargar_Report(Entorno& entorno, TrabajoImpresion& trabajo,
                                           const Peticion& peticion) const;

    /// The project, the running page and the ending, in the trimmed folder: "12_3_Solicitud1.pdf".
    QString RutaPdf(const TrabajoImpresion& trabajo, const Peticion& peticion, const QString& carpeta) const;

    /// The document itself. Every failure throws.
    Informe Componer(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion) const;
};

} // namespace ostrane
