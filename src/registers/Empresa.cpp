/*
 * Stores the installer company as a single row and its technicians under the numbers 1 to
 * MaxTecnicos, and reads both back. GrabarEmpresa makes the tables match what it is given, inside
 * one transaction: technicians present in the map are written and the numbers missing from it are
 * deleted.
 */
#include "registers/Empresa.h"

#include "platform/os/Regional.h"
#include "registers/Ficha.h"

namespace ostrane {
namespace {

// The company is read and written under this one key, so a second save updates the same row.
constexpr int IdEmpresa = 1;

constexpr ColumnaDe<Empresa> ColumnasEmpresa[] = {
    {"Nombre", &Empresa::Nombre},
    {"Nif", &Empresa::Nif},
    {"Reic", &Empresa::Reic},
    {"Direccion", &Empresa::Direccion},
    {"Poblacion", &Empresa::Poblacion},
    {"CodigoPostal", &Empresa::CodigoPostal},
    {"Provincia", &Empresa::Provincia},
    {"Telefono", &Empresa::Telefono},
    {"Fax", &Empresa::Fax},
    {"Email", &Empresa::Email},
    {"Certificado", &Empresa::Certificado},
};

constexpr ColumnaDe<Tecnico> ColumnasTecnico[] = {
    {"Nombre", &Tecnico::Nombre}, {"Apellidos", &Tecnico::Apellidos}, {"Dni", &Tecnico::Dni},
    {"Carnet", &Tecnico::Carnet}, {"Categoria", &Tecnico::Categoria},
};

/// In place when the row exists, so that any further column of it keeps its value.
void GrabarFila(BaseDatos& base, const QString& tabla, const QString& clave, int id, Registro registro) {
    // A count of 0 means that no row has this key yet. The key then joins the record, which the
    // update needed only as its condition.
    if (base.Actualizar(tabla, registro, {{clave, id}}) > 0)
        return;
    registro.emplace_back(clave, id);
    base.Insertar(tabla, registro);
}

} // namespace

bool Tecnico::Existe() const {
    // One text that is not blank among the four is enough, such as a lone Carnet.
    return !EnBlanco(Nombre + Apellidos + Dni + Carnet);
}

std::optional<Empresa> LeerEmpresa(BaseDatos& base) {
    const auto fila = base.Primera("SELECT * FROM Empresa WHERE IdEmpresa = ?", {IdEmpresa});
    return fila ? std::optional(LeerFicha<Empresa>(*fila, ColumnasEmpresa)) : std::nullopt;
}

Tecnicos LeerTecnicos(BaseDatos& base) {
    Tecnicos tecnicos;
    // The range matters to frmEmpresa, which has a row of boxes for just these numbers and looks
    // them up with at().
    for (const Fila& fila :
         base.Consultar("SELECT * FROM Tecnicos WHERE IdTecnico BETWEEN 1 AND ?", {MaxTecnicos}))
        if (const auto tecnico = LeerFicha<Tecnico>(fila, ColumnasTecnico); tecnico.Existe())
            tecnicos[fila.Entero("IdTecnico")] = tecnico;
    return tecnicos;
}

void GrabarEmpresa(BaseDatos& base, const Empresa& empresa, const Tecnicos& tecnicos) {
    Transaccion transaccion(base);
    GrabarFila(base, "Empresa", "IdEmpresa", IdEmpresa, RegistroDe<Empresa>(empresa, ColumnasEmpresa));
    // Goes through the numbers rather than the map: given 1 and 3, it deletes 2, 4 and 5, and 3
    // keeps its number.
    for (int id = 1; id <= MaxTecnicos; ++id) {
        if (tecnicos.contains(id))
            GrabarFila(base, "Tecnicos", "IdTecnico", id,
                       RegistroDe<Tecnico>(tecnicos.at(id), ColumnasTecnico));
        else
            base.Ejecutar("DELETE FROM Tecnicos WHERE IdTecnico = ?", {id});
    }
    transaccion.Confirmar();
}

} // namespace ostrane
