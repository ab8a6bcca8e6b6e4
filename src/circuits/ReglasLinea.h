#pragma once

#include "model/Edicion.h"
#include "platform/sql/BaseDatos.h"
#include "services/Mensajes.h"

// The rules that a circuit and a sub-panel's feeder have in common.
namespace ostrane {

/// The partial drop that a line may have, in percent.
inline constexpr double LimiteCaida = 3;

// The insulation proposed for a new line.
inline constexpr const char* TensionNominalPropuesta = "750";
inline constexpr const char* AislamientoPropuesto = "500";

/// Whether the drop that a label shows is above the limit.
bool EsCaidaExcesiva(const QString& caida, const EstadoEdicion& estado);

/// The section that the catalogue gives a breaker at 230 or 400 V; "" when it gives none.
QString SeccionDeCatalogo(BaseDatos& base, int intensidad, int tension);
/// A decimal point is refused because sections are read without it: "2x2.5" would be taken for 25 mm².
bool EsSeccionLegible(const QString& designacion);

/// Nothing unless the text is a whole number that fits 16 bits.
std::optional<qint16> LeerEntero(const QString& texto);

/// The same for a length, telling the user when it is none.
std::optional<qint16> LeerLongitud(Mensajes& mensajes, const QString& texto);

/// Whether a box holds nothing to compute with.
bool EnBlancoOCero(const QString& texto);
/// "" for 0.
QString TextoOVacio(double valor);
/// 0 for a blank text; throws for any other that is no number.
double NumeroOCero(const QString& texto);

/// Tells the user what is wrong with what they have entered.
void Rechazar(Mensajes& mensajes, const QString& motivo);

} // namespace ostrane
