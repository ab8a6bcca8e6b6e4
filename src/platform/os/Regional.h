#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Numbers and dates as Spanish settings write them, whatever the machine's locale.
namespace ostrane {

/// Up to 15 significant digits, a decimal comma and no thousands separator: "0,5", "1", "27,71".
QString TextoNumero(double valor);

/// Reads "7,5", "-3" or "1.200,50". A full stop only separates thousands, so "1.5" is no number.
std::optional<double> LeerNumero(const QString& texto);

/// As LeerNumero, but throws when the text is no number. A blank text is none.
double ANumero(const QString& texto);

/// Rounds to a whole number, halves to even, and throws when that does not fit 16 bits.
qint16 AEntero16(double valor);
qint16 AEntero16(const QString& texto);

/// Rounds to the given decimals; a value halfway goes to the even last digit.
double Redondear(double valor, int decimales);

/// Reads a date written day first ("5/3/26", "05-03-2026") or as "2026-03-05", with or without a time.
std::optional<QDate> LeerFecha(const QString& texto);

inline bool EsFecha(const QString& texto) {
    return LeerFecha(texto).has_value();
}

/// "dd/mm/yyyy".
QString TextoFecha(QDate fecha);

inline bool EnBlanco(const QString& texto) {
    return QStringView(texto).trimmed().isEmpty();
}

} // namespace ostrane
