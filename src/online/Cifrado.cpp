#include "online/Cifrado.h"

#include "platform/os/Error.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <numeric>

namespace ostrane {

QByteArray HexATexto(const QString& texto) {
    QByteArray digitos = texto.toLatin1();
    if (!std::ranges::all_of(digitos, [](unsigned char digito) { return std::isxdigit(digito); }))
        throw Error(Error::TipoNoValido, "El texto cifrado no es hexadecimal");
    if (digitos.size() % 2 != 0)
        digitos.insert(digitos.size() - 1, '0');
    return QByteArray::fromHex(digitos);
}

QByteArray Descifrar(QByteArray texto, const QByteArray& clave) {
    if (clave.isEmpty())
        throw Error(Error::DatoNoValido, "Falta la clave de los parámetros");

    // Every sum is taken modulo 256 by its type.
    std::array<quint8, 256> s;
    std::iota(s.begin(), s.end(), 0);
    quint8 j = 0;
    for (int i = 0; i < 256; ++i) {
        j += s[i] + static_cast<quint8>(clave[i % clave.size()]);
        std::swap(s[i], s[j]);
    }

    quint8 i = j = 0;
    for (char& caracter : texto) {
        j += s[++i];
        std::swap(s[i], s[j]);
        const auto mascara = static_cast<char>(s[static_cast<quint8>(s[i] + s[j])]);
        if (caracter != mascara)
            caracter ^= mascara;
    }
    return texto;
}

} // namespace ostrane
