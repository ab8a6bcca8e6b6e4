/*
 * Derives from a supply's voltage text the main switches on offer, the cable section for one of
 * them and the power they allow. Both catalogue queries filter by the same voltage class and type,
 * so a rating that is listed can also be looked up for its section.
 */
#include "installation/Suministro.h"

#include "model/Calculos.h"
#include "platform/os/Regional.h"

namespace ostrane {
namespace {

constexpr double PotenciaMinimaBasica = 9.2;

/// Three phases at 230 V on three conductors, whatever number the catalogue gives.
bool EsTrifilar(const QString& tension) {
    return tension == "133/230" || tension == "230/133";
}

/// As the catalogue writes it: "T" for three-phase, "M" for single-phase.
QString TipoDeIga(const QString& tension) {
    return ClasificarTension(tension) == 400 || EsTrifilar(tension) || tension == "3x133/230" ? "T" : "M";
}

} // namespace

QStringList CalibresIga(BaseDatos& base, const QString& tension) {
    return base
        .Consultar("SELECT Descripcion FROM Igas WHERE Tension = ? AND Tipo = ? COLLATE NOCASE "
                   "ORDER BY Descripcion",
                   {ClasificarTension(tension), TipoDeIga(tension)})
        .Textos("Descripcion");
}

std::optional<QString> SeccionParaIga(BaseDatos& base, const QString& tension, double iga) {
    // When several rows match, the lowest IdIga comes first, which keeps the choice repeatable.
    const auto fila = base.Primera("SELECT Seccion FROM Igas WHERE Tension = ? AND Tipo = ? COLLATE NOCASE "
                                   "AND Descripcion = ? ORDER BY IdIga",
                                   {ClasificarTension(tension), TipoDeIga(tension), iga});
    if (!fila)
        return std::nullopt;
    const QString seccion = fila->Texto("Seccion");
    // Only the first character is replaced: "4x10" in the catalogue becomes "3x10" for "133/230".
    return EsTrifilar(tension) ? '3' + seccion.mid(1) : seccion;
}

QString PotenciaAdmisible(const QString& tension, const QString& iga, const QString& seccion) {
    const auto amperios = LeerNumero(iga);
    // The first character is taken as the number of conductors, so "3x10" gives 3.
    if (EnBlanco(tension) || !amperios || seccion.isEmpty() || !seccion[0].isDigit())
        return {};
    return TextoNumero(CalculoPotencia(ClasificarSuministro(tension), *amperios, seccion[0].digitValue()));
}

bool AdmiteBasica(double potencia) {
    // The minimum itself counts: 9.2 is admitted, 9.1 is not.
    return potencia >= PotenciaMinimaBasica;
}

} // namespace ostrane
