#pragma once

#include "platform/sql/BaseDatos.h"

// The client register. A client's number is never 0, which stands for none.
namespace ostrane {

struct Cliente {
    QString Dni, Titular;
    QString Via, Direccion, Numero, Piso, Puerta, Poblacion, CodigoPostal, Provincia;
    QString Telefono, Fax, Email;

    bool operator==(const Cliente&) const = default;
};

/// The clients whose name or identity number contains a text, which is the value of both parameters.
extern const char* const BusquedaClientes;

std::optional<Cliente> LeerCliente(BaseDatos& base, int idCliente);
/// Gives the new client's number. Throws when none is left that a project could store.
qint16 AnadirCliente(BaseDatos& base, const Cliente& cliente);
void ModificarCliente(BaseDatos& base, int idCliente, const Cliente& cliente);
/// Projects keep their own copy of their owner's data.
void EliminarCliente(BaseDatos& base, int idCliente);

} // namespace ostrane
