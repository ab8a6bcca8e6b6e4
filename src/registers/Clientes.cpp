/*
 * Reads, adds, changes and deletes the rows of Clientes. One column list serves both directions,
 * through LeerFicha and RegistroDe. The client's number is not in that list, so it travels beside
 * the record and an edit cannot change it.
 */
#include "registers/Clientes.h"

#include "platform/os/Error.h"
#include "registers/Ficha.h"

#include <limits>

namespace ostrane {
namespace {

// A text of Cliente without an entry here would be neither read nor stored.
constexpr ColumnaDe<Cliente> ColumnasCliente[] = {
    {"Dni", &Cliente::Dni},
    {"Titular", &Cliente::Titular},
    {"Via", &Cliente::Via},
    {"Direccion", &Cliente::Direccion},
    {"Numero", &Cliente::Numero},
    {"Piso", &Cliente::Piso},
    {"Puerta", &Cliente::Puerta},
    {"Poblacion", &Cliente::Poblacion},
    {"CodigoPostal", &Cliente::CodigoPostal},
    {"Provincia", &Cliente::Provincia},
    {"Telefono", &Cliente::Telefono},
    {"Fax", &Cliente::Fax},
    {"Email", &Cliente::Email},
};

/// Never that of a deleted client whom a project still names, or the project would change hands.
qint16 SiguienteCliente(BaseDatos& base) {
    // The highest number in either table counts: with 7 in Clientes and 9 in CabeceraProyecto, the
    // new client is 10. A table without rows gives Null, which counts as 0.
    qint64 ultimo = 0;
    for (const QString tabla : {"Clientes", "CabeceraProyecto"})
        ultimo = std::max(ultimo, base.Escalar("SELECT MAX(IdCliente) FROM " + tabla).toLongLong());
    // Checked in 64 bits before the cast: after 32766 comes 32767, and after that the sum would no
    // longer fit a qint16.
    if (ultimo >= std::numeric_limits<qint16>::max())
        throw Error(Error::Desbordamiento, "No quedan números de cliente libres: el máximo es 32767");
    return static_cast<qint16>(ultimo + 1);
}

} // namespace

// frmClientes reads the columns "Id" and "Titular" by these names, and sets its grid widths in
// this order.
const char* const BusquedaClientes = R"(
    SELECT IdCliente AS Id, Dni, Titular, Direccion AS Dirección, Numero AS Número, Piso, Puerta,
           Poblacion AS Población, Telefono AS Teléfono
    FROM Clientes WHERE Contiene(Titular, ?) OR Contiene(Dni, ?)
    ORDER BY ClaveEs(Titular))";

std::optional<Cliente> LeerCliente(BaseDatos& base, int idCliente) {
    const auto fila = base.Primera("SELECT * FROM Clientes WHERE IdCliente = ?", {idCliente});
    return fila ? std::optional(LeerFicha<Cliente>(*fila, ColumnasCliente)) : std::nullopt;
}

qint16 AnadirCliente(BaseDatos& base, const Cliente& cliente) {
    const qint16 idCliente = SiguienteCliente(base);
    Registro registro = RegistroDe<Cliente>(cliente, ColumnasCliente);
    registro.emplace_back("IdCliente", idCliente);
    base.Insertar("Clientes", registro);
    return idCliente;
}

void ModificarCliente(BaseDatos& base, int idCliente, const Cliente& cliente) {
    base.Actualizar("Clientes", RegistroDe<Cliente>(cliente, ColumnasCliente), {{"IdCliente", idCliente}});
}

void EliminarCliente(BaseDatos& base, int idCliente) {
    base.Ejecutar("DELETE FROM Clientes WHERE IdCliente = ?", {idCliente});
}

} // namespace ostrane
