#pragma once

#include "platform/sql/BaseDatos.h"

#include <span>

// A record made of texts, with each stored column declared once for reading and for writing.
namespace ostrane {

template <typename Ficha>
struct ColumnaDe {
    const char* Nombre;
    QString Ficha::*Campo;
};

/// Null reads as "".
template <typename Ficha>
Ficha LeerFicha(const Fila& fila, std::span<const ColumnaDe<Ficha>> columnas) {
    Ficha ficha;
    for (const auto& columna : columnas)
        ficha.*columna.Campo = fila.Texto(columna.Nombre);
    return ficha;
}

template <typename Ficha>
Registro RegistroDe(const Ficha& ficha, std::span<const ColumnaDe<Ficha>> columnas) {
    Registro registro;
    for (const auto& columna : columnas)
        registro.emplace_back(columna.Nombre, ficha.*columna.Campo);
    return registro;
}

} // namespace ostrane
