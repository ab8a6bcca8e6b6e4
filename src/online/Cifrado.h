#pragma once

#include <QString>

// The form in which server parameters are stored. It keeps them from a casual look and no more, since the
// key is shipped with them.
namespace ostrane {

/// One byte for every two hex digits; an odd last digit is read alone. Throws on any other character.
QByteArray HexATexto(const QString& texto);

/// RC4, except that a byte equal to its keystream byte stays as it is, so that none becomes 0. The same
/// call enciphers. Throws when `clave` is empty.
QByteArray Descifrar(QByteArray texto, const QByteArray& clave);

} // namespace ostrane
