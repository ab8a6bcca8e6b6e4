#pragma once

#include "circuits/Cable.h"
#include "model/Edicion.h"

// The rules of the individual derivation line, which feeds the main switch.
namespace ostrane {

/// The drop of the header's maximum power along that many metres of its section, in percent, for what the
/// supply gives (AlimentacionDeDerivacion). It is 0 for a designation that cannot be read or has other than
/// 2, 3 or 4 conductors.
double CaidaDerivacion(const DatosCabecera& cabecera, const QString& tipoCable, int longitud);

// The line's cable as its boxes show it, but for the drop. The insulation is shown in kΩ and stored in Ω:
// "500" and "500.000".
/// With no more from the header than the length, which a supply line may have brought.
TextosCable CableInicial(const DatosCabecera& cabecera);
TextosCable CableGuardado(const DatosCabecera& cabecera);
/// Stores with it the drop of that very type and length. Throws, before it writes, when the length is
/// neither blank nor a number.
void GuardarCable(const TextosCable& cable, DatosCabecera& cabecera);

/// Lays out the hub's buttons for the main differentials that the installation data count, with their
/// switches. They are offered only once the derivation line is complete.
void OfrecerDiferenciales(Edicion& edicion);

} // namespace ostrane
