/*
 * Converts numbers and dates to and from Spanish text with fixed patterns, never asking the
 * system's locale. ANumero and the text form of AEntero16 build on LeerNumero, and AEntero16
 * rounds through Redondear, so the rules for reading and for halves are each kept in one place.
 */
#include "platform/os/Regional.h"

#include "platform/os/Error.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace ostrane {

// The test for zero also turns -0 into "0". Large values take an exponent, as in "1E+15", which
// LeerNumero accepts.
QString TextoNumero(double valor) {
    return valor == 0 ? "0" : QString::number(valor, 'G', 15).replace('.', ',');
}

std::optional<double> LeerNumero(const QString& texto) {
    static const QRegularExpression forma(
        R"(^[+-]?([0-9]*|[1-9][0-9]{0,2}(\.[0-9]{3})+)(,[0-9]*)?(E[+-][0-9]+)?$)");
    QString limpio = texto.trimmed();
    if (!forma.match(limpio).hasMatch())
        return std::nullopt;
    bool correcto = false;
    // Full stops go first, or the new decimal point would be removed too: "1.200,50" becomes
    // "1200,50", then "1200.50". A blank text or a lone sign passes the pattern and fails here.
    const double valor = limpio.remove('.').replace(',', '.').toDouble(&correcto);
    return correcto ? std::optional(valor) : std::nullopt;
}

double ANumero(const QString& texto) {
    if (const auto valor = LeerNumero(texto))
        return *valor;
    throw Error(Error::TipoNoValido, "«" + texto + "» no es un número");
}

qint16 AEntero16(double valor) {
    using Limites = std::numeric_limits<qint16>;
    const double entero = Redondear(valor, 0);
    // Written as a negation so that NaN, which fails every comparison, throws as well. 32767,5
    // rounds to 32768 and throws.
    if (!(entero >= Limites::min() && entero <= Limites::max()))
        throw Error(Error::Desbordamiento, "El número " + TextoNumero(valor) + " es demasiado grande");
    return static_cast<qint16>(entero);
}

qint16 AEntero16(const QString& texto) {
    return AEntero16(ANumero(texto));
}

// With two decimals, 1,725 scales to 172.5 and gives 1,72, while 1,735 scales to 173.5 and gives
// 1,74. nearbyint takes halves to even under the default rounding mode.
double Redondear(double valor, int decimales) {
    const double escala = std::pow(10.0, decimales);
    double escalado = valor * escala;
    // A decimal half such as 1,725 has no exact binary form: what is that close to one counts as one.
    const double mitad = std::floor(escalado) + 0.5;
    if (std::abs(escalado - mitad) <= std::abs(mitad) * 1e-14)
        escalado = mitad;
    return std::nearbyint(escalado) / escala;
}

std::optional<QDate> LeerFecha(const QString& texto) {
    // The time must be well formed, but it is then dropped.
    static const QString hora = R"((?:[ T]+(?:[01]?[0-9]|2[0-3])(?::[0-5][0-9]){1,2})?$)";
    static const QRegularExpression formas[] = {
        QRegularExpression(R"(^(?<d>[0-9]{1,2})[/.-](?<m>[0-9]{1,2})[/.-](?<a>[0-9]{4}|[0-9]{2}))" + hora),
        QRegularExpression(R"(^(?<a>[0-9]{4})[/-](?<m>[0-9]{1,2})[/-](?<d>[0-9]{1,2}))" + hora)};
    for (const QRegularExpression& forma : formas) {
        const auto partes = forma.match(texto.trimmed());
        if (!partes.hasMatch())
            continue;
        int anyo = partes.captured("a").toInt();
        // 49 becomes 2049 and 50 becomes 1950.
        if (anyo < 100)
            anyo += anyo < 50 ? 2000 : 1900;
        const QDate fecha(anyo, partes.captured("m").toInt(), partes.captured("d").toInt());
        // The patterns check only digits; a date such as 31/2/2026 is refused here.
        if (fecha.isValid())
            return fecha;
    }
    return std::nullopt;
}

QString TextoFecha(QDate fecha) {
    return fecha.toString("dd/MM/yyyy");
}

} // namespace ostrane
