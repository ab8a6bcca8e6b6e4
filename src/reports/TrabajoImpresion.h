#pragma once

#include "platform/os/Impresora.h"
#include "platform/report/MotorInformes.h"

#include <QStringList>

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

/// What the documents of one run share. The shell owns the one instance. Whoever calls a report form sets
/// the page numbers first and records the file afterwards; the forms only read them.
struct TrabajoImpresion {
    int NumPagina = 0; ///< of the first page of the document being made
    int NumTotalPaginas = 0;
    ostrane::PaginasDocumentos PaginasDocumentos;
    QStringList ListaPdf; ///< full paths, in the order of the merge
    /// The work folder of the set being made, while it lasts: its documents are work files of the program.
    QString Taller;
    MotorInformes AppInformes;
    std::optional<ostrane::Impresora> Impresora; ///< of the run that prints, while it lasts
};

} // namespace ostrane
