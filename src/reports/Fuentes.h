#pragma once

#include "reports/FormularioInforme.h"

// The sources that many forms share.
namespace ostrane {

/// The project's header, its extension and the installer company: at most one row.
inline const Fuente FuenteProyecto{
    &ConexionesDatos::ConexionBD,
    "SELECT * FROM CabeceraProyecto"
    " LEFT JOIN CabeceraProyecto2 ON CabeceraProyecto.IdProyecto = CabeceraProyecto2.IdProyecto"
    " LEFT JOIN Empresa ON CabeceraProyecto.IdEmpresa = Empresa.IdEmpresa"
    " WHERE CabeceraProyecto.IdProyecto = ?",
    {&Peticion::Proyecto}};

/// The two records of the first supply line, and of the second: at most one row each.
inline const Fuente FuenteDaz{
    &ConexionesDatos::ConexionDaz,
    "SELECT * FROM DadesDAZ LEFT JOIN DadesDAZ2 ON DadesDAZ.IdDaz = DadesDAZ2.IdDaz WHERE DadesDAZ.IdDaz = ?",
    {&Peticion::Daz}};
inline const Fuente FuenteDaz2{FuenteDaz.Conexion, FuenteDaz.Sql, {&Peticion::Daz2}};

} // namespace ostrane
