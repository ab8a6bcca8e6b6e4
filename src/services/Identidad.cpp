/*
 * Checks Spanish identity numbers by arithmetic alone. ValidarNIF and the X, Y, Z branch of
 * ValidarCIF rest on LetraNIF, while company codes use ValorDeControl. Malformed text gives false
 * or an empty string.
 */
#include "services/Identidad.h"

#include <algorithm>

namespace ostrane {
namespace {

bool SonDigitos(QStringView texto) {
    return std::ranges::all_of(texto, [](QChar c) { return c >= '0' && c <= '9'; });
}

int ValorDeControl(QStringView digitos) {
    int suma = 0;
    for (int i = 0; i < digitos.size(); ++i) {
        const int termino = digitos[i].digitValue() * (i % 2 == 0 ? 2 : 1);
        suma += termino / 10 + termino % 10;
    }
    // The digits 1234567 sum to 2+2+6+4+1+6+5 = 26, which gives 4; the outer remainder turns a 10
    // into 0.
    return (10 - suma % 10) % 10;
}

} // namespace

QString LetraNIF(const QString& numero) {
    if (numero.size() < 7 || !SonDigitos(numero))
        return {};
    int resto = 0;
    // Reducing at each digit keeps `resto` below 23, so a long number cannot overflow; 12345678
    // ends at 14, which is Z.
    for (const QChar digito : numero)
        resto = (resto * 10 + digito.digitValue()) % 23;
    return QChar("TRWAGMYFPDXBNJZSQVHLCKE"[resto]);
}

bool ValidarNIF(const QString& texto) {
    return !texto.isEmpty() && LetraNIF(texto.chopped(1)) == texto.last(1).toUpper();
}

bool ValidarCIF(const QString& texto) {
    const QString codigo = texto.toUpper();
    if (codigo.size() != 9)
        return false;
    const QChar clase = codigo.front();
    const QString digitos = codigo.mid(1, 7);
    const QChar control = codigo.back();
    if (!SonDigitos(digitos))
        return false;

    // X, Y and Z count as a leading 0, 1 and 2, which gives LetraNIF eight digits.
    if (const qsizetype prefijo = QStringView(u"XYZ").indexOf(clase); prefijo >= 0)
        return LetraNIF(QString::number(prefijo) + digitos) == control;
    const int valor = ValorDeControl(digitos);
    const bool admiteLetra = QStringView(u"KNPQRSW").contains(clase);
    const bool admiteDigito = QStringView(u"ABCDEFGHJLMNRUVW").contains(clase);
    return (admiteLetra && control == QChar("JABCDEFGHI"[valor])) ||
           (admiteDigito && control == QChar('0' + valor));
}

} // namespace ostrane
