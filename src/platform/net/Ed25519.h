#pragma once

#include <QByteArray>

namespace ostrane {

/// True when `firma` (64 bytes) was made over `contenido` with the private half of `clavePublica` (32 bytes).
bool VerificarEd25519(const QByteArray& contenido, const QByteArray& firma, const QByteArray& clavePublica);

} // namespace ostrane
