/*
 * Puts a caught exception into the critical box as "number, text"; one that is no Error gets the
 * number DatoNoValido.
 */
#include "services/Mensajes.h"

namespace ostrane {

void Mensajes::MostrarError(const QString& titulo, const std::exception& fallo) {
    const auto* propio = dynamic_cast<const Error*>(&fallo);
    const int numero = propio ? propio->Numero() : Error::DatoNoValido;
    Avisar(Icono::Critico, titulo,
           "Se ha producido el siguiente error:\r\n" + QString::number(numero) + ", " + fallo.what());
}

} // namespace ostrane
