#pragma once

#include <QString>

#include <chrono>

namespace ostrane {

/// True when the host of a web address, written with or without "http://", takes a connection in time.
/// Nothing is sent to it, and a blank address contacts nothing.
bool HayConexion(const QString& direccion, std::chrono::milliseconds espera = std::chrono::seconds(5));

} // namespace ostrane
