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

/// Whether the model holds the whole project. One that was read in part can be looked at, but must never be
/// written over the stored one.
enum class Apertura { Completa, Incompleta };

/// Starts a project with the header's ProyectoDaz and ProyectoInterior, filled from that supply line when
/// the sibling program asked for it. Throws when it cannot be numbered, before anyone types into it.
Apertura PrepararProyectoNuevo(Entorno& entorno, Edicion& edicion);

/// Reads a stored project. What cannot be read is reported in the error box.
Apertura PrepararProyectoGuardado(Entorno& entorno, Edicion& edicion, qint16 idProyecto);

} // namespace ostrane
