#pragma once

#include <QString>

// Spanish tax identity numbers.
namespace ostrane {

/// The check letter of a number of seven digits or more; "" for any other text.
QString LetraNIF(const QString& numero);

/// A personal number (DNI) with its check letter.
bool ValidarNIF(const QString& texto);

/// A company code (CIF) or a foreigner's number (NIE) with its control character.
bool ValidarCIF(const QString& texto);

} // namespace ostrane
