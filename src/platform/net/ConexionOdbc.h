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

/// Throws, naming it, when a registry file of the driver manager in `carpeta`, odbcinst.ini or odbc.ini, is
/// there as no regular file: the manager opens them itself, and would wait for ever on a FIFO or read a
/// device without end. Every call below, and every connection, looks first.
void ExigirRegistroOdbc(const QString& carpeta);

/// Registers a driver under `nombre` in the odbcinst.ini of `carpeta`, counting one more use of it, with the
/// driver manager of this machine and without starting any program. False when the driver manager refuses;
/// throws when there is none.
bool RegistrarDriverOdbc(const QString& carpeta, const QString& nombre, const QString& driver,
                         const QString& configuracion);
/// Counts one use less of the driver there, and removes it with the last. The same results.
bool QuitarDriverOdbc(const QString& carpeta, const QString& nombre);

} // namespace ostrane
