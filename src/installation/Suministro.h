#pragma once

#include "platform/sql/BaseDatos.h"

// What follows from a supply's voltage, given as its text ("230", "3x230/400"...), and its main switch.
namespace ostrane {

/// The main switches that the catalogue has for that voltage, in amperes, lowest first.
QStringList CalibresIga(BaseDatos& base, const QString& tension);

/// The derivation line that the catalogue proposes for a main switch; nothing when it lacks that switch.
std::optional<QString> SeccionParaIga(BaseDatos& base, const QString& tension, double iga);

/// In kW, as its box shows it: for what the supply gives, so a single phase whatever the cable. Blank without
/// a voltage, a main switch, or a cable designation that begins with its number of conductors.
QString PotenciaAdmisible(const QString& tension, const QString& iga, const QString& seccion);

/// Whether "Bàsica" may be ticked for that power to install, in kW.
bool AdmiteBasica(double potencia);

} // namespace ostrane
