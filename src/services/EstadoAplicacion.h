#pragma once

#include "platform/os/Archivos.h"

#include <QString>

namespace ostrane {

inline constexpr const char* TituloAplicacion = "Ostrane";

struct EstadoAplicacion {
    QString CarpetaPrograma;
    QString FechaVersion = "15/05/19";
    QString NumeroVersion = "2.41";

    QString LineaComando;           ///< kept from start-up until the main window acts on it
    bool AbiertoPorComando = false; ///< the project being edited came from the sibling program
    bool ModoEliminar = false;      ///< the project list is open to delete, not to modify

    // From config.ini. A link always begins with "http://", which alone means no link.
    QString Logo1, Logo2, Logo3, LogoAT1, LogoAT2;
    QString Link1, Link2, Link3, LinkAT1, LinkAT2;
    QString AsistenciaTecnica = "0";

    QString RutaUltimoDocumento;
    QString Idioma; ///< of the status texts of the update transfer

    /// The full path of a file named from the program folder: Ruta("rpt\\pdf.exe"). A full path stays one.
    QString Ruta(const QString& nombre) const { return ResolverRuta(nombre, CarpetaPrograma); }
};

} // namespace ostrane
