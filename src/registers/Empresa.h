#pragma once

#include "platform/sql/BaseDatos.h"

#include <map>

// The installer company and its technicians.
namespace ostrane {

struct Empresa {
    QString Nombre, Nif, Reic;
    QString Direccion, Poblacion, CodigoPostal, Provincia;
    QString Telefono, Fax, Email;
    QString Certificado; ///< the path of the company's certificate, a PDF

    bool operator==(const Empresa&) const = default;
};

struct Tecnico {
    QString Nombre, Apellidos, Dni, Carnet;
    QString Categoria; ///< "B", basic, or "E", specialist

    /// A category alone is nobody.
    bool Existe() const;
    QString NombreCompleto() const { return (Nombre + ' ' + Apellidos).trimmed(); }
    bool operator==(const Tecnico&) const = default;
};

inline constexpr int MaxTecnicos = 5;
/// By IdTecnico, 1 to MaxTecnicos. Projects refer to that number, so it stays when another technician leaves.
using Tecnicos = std::map<int, Tecnico>;

/// Nothing until the company has been entered.
std::optional<Empresa> LeerEmpresa(BaseDatos& base);
/// Only those that exist.
Tecnicos LeerTecnicos(BaseDatos& base);
/// Replaces the company and all its technicians, or nothing.
void GrabarEmpresa(BaseDatos& base, const Empresa& empresa, const Tecnicos& tecnicos);

} // namespace ostrane
