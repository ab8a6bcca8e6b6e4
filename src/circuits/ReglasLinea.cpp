/*
 * Turns the texts typed for a line into numbers and judges them against the drop limit and the
 * catalogue. LeerEntero and LeerLongitud return nothing on bad input, while NumeroOCero throws, so
 * a caller picks by how it recovers.
 */
#include "circuits/ReglasLinea.h"

#include "model/Calculos.h"
#include "platform/os/Regional.h"

#include <QRegularExpression>

#include <cmath>

namespace ostrane {

bool EsCaidaExcesiva(const QString& caida, const EstadoEdicion& estado) {
    // A text that is no number counts as 0. With a margin of 0.5 the limit is 3.5, and exactly 3.5
    // still passes.
    return LeerNumero(caida).value_or(0) > LimiteCaida + estado.MargenCaidaParcial;
}

QString SeccionDeCatalogo(BaseDatos& base, int intensidad, int tension) {
    return ComoTexto(base.Escalar(
        "SELECT Seccion FROM LineasInteriores WHERE Descripcion = ? AND Tension = ?", {intensidad, tension}));
}

bool EsSeccionLegible(const QString& designacion) {
    static const QRegularExpression puntoDecimal(R"([0-9]\.[0-9])");
    return !designacion.contains(puntoDecimal) && Intentar([&] {
        ObtenerSeccion(designacion);
        ObtenerProteccion(designacion);
    });
}

std::optional<qint16> LeerEntero(const QString& texto) {
    const auto numero = LeerNumero(texto);
    // The range is symmetric, so -32768 is refused too; testing before the cast keeps it from
    // overflowing.
    if (!numero || *numero != std::trunc(*numero) || std::abs(*numero) > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(*numero);
}

std::optional<qint16> LeerLongitud(Mensajes& mensajes, const QString& texto) {
    const auto longitud = LeerEntero(texto);
    if (!longitud)
        Rechazar(mensajes, "Error en la longitud");
    return longitud;
}

bool EnBlancoOCero(const QString& texto) {
    // Text that is no number gives no value, which differs from 0, so it does not count as blank.
    return EnBlanco(texto) || LeerNumero(texto) == 0;
}

QString TextoOVacio(double valor) {
    return valor == 0 ? QString() : TextoNumero(valor);
}

double NumeroOCero(const QString& texto) {
    return EnBlanco(texto) ? 0 : ANumero(texto);
}

void Rechazar(Mensajes& mensajes, const QString& motivo) {
    mensajes.Avisar(Icono::Critico, "Error", motivo);
}

} // namespace ostrane
