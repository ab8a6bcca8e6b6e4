#pragma once

#include <QString>

#include <functional>

namespace ostrane {

/// Whether this process may act as another user: only the administrator may.
bool PuedeSerOtroUsuario();

/// Makes `carpeta` a folder where anyone may write, but only replace what is their own, as shared ones
/// are, and lets anyone pass through the folders above it up to `raiz`.
void CompartirCarpeta(const QString& carpeta, const QString& raiz);

/// Runs `hacer` in a child process as the user "nobody", of no group but its own, and gives what it returned,
/// or why it could not become that user. The child ends there, also when `hacer` throws, so no test goes on
/// in it.
QString ComoOtroUsuario(const std::function<QString()>& hacer);

} // namespace ostrane
