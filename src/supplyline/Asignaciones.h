#pragma once

#include "platform/sql/BaseDatos.h"

// The supply lines of a project: a main one and any number of secondary ones. A line is assigned to a project
// at most once, since the certificates add up the powers of them all.
namespace ostrane {

struct Asignaciones {
    int Principal = 0;      ///< 0 for none
    QList<int> Secundarias; ///< by number

    bool Incluye(int idDaz) const { return idDaz == Principal || Secundarias.contains(idDaz); }
    bool operator==(const Asignaciones&) const = default;
};

Asignaciones LeerAsignaciones(BaseDatos& base, qint16 idProyecto);

/// Replaces the main line; 0 clears it. A line that was secondary stops being so.
void AsignarPrincipal(BaseDatos& base, qint16 idProyecto, int idDaz);
/// Does nothing when the project has the line already.
void AnadirSecundaria(BaseDatos& base, qint16 idProyecto, int idDaz);
void QuitarSecundaria(BaseDatos& base, qint16 idProyecto, int idDaz);
/// Leaves the project with just these secondary lines, but its main one.
void PonerSecundarias(BaseDatos& base, qint16 idProyecto, const QList<int>& lineas);

} // namespace ostrane
