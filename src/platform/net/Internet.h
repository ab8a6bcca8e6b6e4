#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace ostrane {

/// True when the host of a web address, written with or without "http://", takes a connection in time.
/// Nothing is sent to it, and a blank address contacts nothing. `esperando` is called several times a
/// second meanwhile.
bool HayConexion(const QString& direccion, std::chrono::milliseconds espera = std::chrono::seconds(5),
                 const std::function<void()>& esperando = {});

} // namespace ostrane
