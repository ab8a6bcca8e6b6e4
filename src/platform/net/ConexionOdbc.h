#pragma once

#include "platform/sql/Filas.h"

#include <chrono>

namespace ostrane {

struct OpcionesOdbc {
    QString CarpetaDrivers; ///< where the drivers are registered
    int Puerto = 3306;
    std::chrono::seconds Paciencia{2}; ///< how long the server may stay silent
};

/// A connection to a MySQL or MariaDB server through ODBC, open for as long as it lives. Every failure
/// throws.
class ConexionOdbc {
public:
    /// The port, the time limits and the character set are added to `cadena`.
    ConexionOdbc(const QString& cadena, const OpcionesOdbc& opciones);
    ~ConexionOdbc();

    /// Every value of the result is a text or Null.
    Filas Consultar(const QString& sql, const QStringList& parametros = {});

private:
    struct Datos;
    std::unique_ptr<Datos> datos_;
};

} // namespace ostrane
