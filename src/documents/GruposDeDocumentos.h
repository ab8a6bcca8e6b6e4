#pragma once

#include "supplyline_docs/Paginas.h"

namespace ostrane {

/// One of the groups in which documents are chosen, as the print window and the view window offer it.
struct GrupoDeDocumentos {
    const char* Rotulo;
    int DocumentosElegidos::*Copias;
    const char* Caja;      ///< its control in frmImprimir
    const char* Casilla;   ///< its control in frmVisualizar
    bool DeEnlace = false; ///< there is none for a project without a supply line
    const char* Nota = "";
};

inline constexpr std::array<GrupoDeDocumentos, 8> GruposDeDocumentos = {{
    {"Solicitud Inscripción", &DocumentosElegidos::CopiasSoli, "txtSoli", "chkSoli"},
    {"Certificado Instalación", &DocumentosElegidos::CopiasCerti, "txtCerti", "chkCerti"},
    {"Esquema Unifilar Instalación", &DocumentosElegidos::CopiasElec2, "txtElec2", "chkElec2"},
    {"Memoria Técnica Instalación", &DocumentosElegidos::CopiasQuelix, "txtElec3", "chkElec3"},
    {"Contrato Mantenimiento", &DocumentosElegidos::CopiasMante, "txtMante", "chkMante"},
    {"Certificado Linea de Enlace", &DocumentosElegidos::CopiasCertiDaz, "txtCerti2", "chkCerti2", true,
     "(En caso de Reforma de Finca)"},
    {"Esquema Unifilar Linea de Enlace", &DocumentosElegidos::CopiasEsquemaDaz, "txtEsquema",
     "chkEsquemaContadores", true},
    {"Memoria Técnica Linea de Enlace", &DocumentosElegidos::CopiasMemoriaDaz, "txtMemoria",
     "chkMemoriaContadores", true},
}};

/// The same choice, applied to one project.
inline DocumentosElegidos ParaProyecto(DocumentosElegidos elegidos, int idProyecto, int idDaz) {
    elegidos.IdProyecto = idProyecto;
    elegidos.IdDaz = idDaz;
    for (const GrupoDeDocumentos& grupo : GruposDeDocumentos)
        if (grupo.DeEnlace && idDaz == 0)
            elegidos.*grupo.Copias = 0;
    return elegidos;
}

inline bool HayCopias(const DocumentosElegidos& elegidos) {
    return std::ranges::any_of(GruposDeDocumentos,
                               [&](const auto& grupo) { return elegidos.*grupo.Copias > 0; });
}

} // namespace ostrane
