#pragma once

#include "model/Edicion.h"
#include "services/Entorno.h"

// What is done to the model and to the hub's buttons before the hub shows a project.
namespace ostrane {

/// What the sibling program asks for when it starts this one.
struct OrdenExterna {
    bool Nuevo;
    qint16 IdProyecto;
    double ProyectoDaz;
    bool ProyectoInterior;

    bool operator==(const OrdenExterna&) const = default;
};

/// Reads "Nuevo,0,12,Sencillo" or "Modif,27,0,Completo". Nothing when the line is malformed.
std::optional<OrdenExterna> LeerLineaComando(const QString& linea);

/// Starts a project with the header's ProyectoDaz and ProyectoInterior, filled from that supply line when
/// the sibling program asked for it. Throws when it cannot be numbered, before anyone types into it.
void PrepararProyectoNuevo(Entorno& entorno, Edicion& edicion);

/// Reads a stored project. False, after the error box, when only a part of it could be read.
[[nodiscard]] bool PrepararProyectoGuardado(Entorno& entorno, Edicion& edicion, qint16 idProyecto);

} // namespace ostrane
