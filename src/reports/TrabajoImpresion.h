#pragma once

#include "platform/os/Impresora.h"
#include "platform/report/MotorInformes.h"

#include <QStringList>
#include <QVariantMap>

#include <map>

namespace ostrane {

/// The pages of each document of a set that may take more than one; 0 for those that were not chosen.
struct PaginasDocumentos {
    int PaginasQuelix1 = 0;
    int PaginasQuelix2Daz1 = 0;
    int PaginasQuelix2Daz2 = 0;
    int PaginasQuelix3Daz1 = 0;
    int PaginasQuelix3Daz2 = 0;
    int PaginasQuelix4 = 0;
    int PaginasQuelix5 = 0;
    int PaginasQuelix6 = 0;
    int PaginasEsquema = 0;
    int PaginasSubcuadrosIga = 0;
    int PaginasSubcuadros = 0;
    int PaginasEsquemaDaz1 = 0;
    int PaginasMemoriaDaz1 = 0;
    int PaginasEsquemaDaz2 = 0;
    int PaginasMemoriaDaz2 = 0;

    bool operator==(const PaginasDocumentos&) const = default;
};

/// Where the one-line diagrams of a set fall, as their templates laid them out when the pages were counted.
/// A diagram takes as many pages as the names of its receivers need, so only the template can tell them.
struct HojasDeEsquemas {
    int Cuadro = 0;                        ///< pages of the main panel; 0 before they are laid out
    std::map<int, int> HojaDelDiferencial; ///< of the main panel, from 0, where each differential in use is
    std::vector<std::pair<int, int>> Iga;  ///< each IGA sub-panel of the set, from 0, in order, and its pages
    std::vector<std::pair<int, int>> Diferencial; ///< each sub-panel of a differential, likewise

    int PaginasDe(const std::vector<std::pair<int, int>>& subcuadros, int subcuadro) const;
    /// What the diagrams' templates are given.
    QVariantMap ComoParametro() const;
    bool operator==(const HojasDeEsquemas&) const = default;
};

/// What the documents of one run share. The shell owns the one instance. Whoever calls a report form sets
/// the page numbers first and records the file afterwards; the forms only read them.
struct TrabajoImpresion {
    int NumPagina = 0; ///< of the first page of the document being made
    int NumTotalPaginas = 0;
    ostrane::PaginasDocumentos PaginasDocumentos;
    HojasDeEsquemas Esquemas;
    QStringList ListaPdf; ///< full paths, in the order of the merge
    /// The work folder of the set being made, while it lasts: its documents are work files of the program.
    QString Taller;
    MotorInformes AppInformes;
    std::optional<ostrane::Impresora> Impresora; ///< of the run that prints, while it lasts
};

} // namespace ostrane
