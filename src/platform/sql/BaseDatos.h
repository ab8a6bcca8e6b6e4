#pragma once

#include "platform/os/Error.h"
#include "platform/sql/Filas.h"

#include <memory>
#include <optional>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace ostrane {

/// Named values for one row.
using Registro = std::vector<std::pair<QString, Valor>>;

/// A statement prepared once and run many times. Its parameters are written "?". Each run binds them all
/// and is over when it returns, so that copies of one statement may take turns.
class Sentencia {
public:
    /// Gives the number of rows changed.
    int Ejecutar(const Valores& parametros = {});
    Filas Consultar(const Valores& parametros = {});

private:
    friend class BaseDatos;
    explicit Sentencia(std::shared_ptr<sqlite3_stmt> sentencia) : sentencia_(std::move(sentencia)) {}
    void Enlazar(const Valores& parametros);
    bool Avanzar();

    std::shared_ptr<sqlite3_stmt> sentencia_;
};

/// A connection to one database file. Every failure throws, with a description that names the file, and so
/// does every use while it is not open.
///
/// Queries have three additions to SQLite's own SQL, which must stay out of the schema:
/// - `COLLATE ES` orders and compares texts as Spanish does, without regard to case;
/// - `ORDER BY ClaveEs(texto)` orders in the same way, and much faster over many rows;
/// - `Contiene(texto, buscado)` finds a text inside another as it stands, without regard to case.
class BaseDatos {
public:
    BaseDatos();

    /// Opens a database that exists. A file that is missing or is no database is left as it is. After a
    /// failure, every use throws what prevented the opening.
    void Abrir(const QString& ruta);
    /// Opens it again when another program held it locked at the last attempt. True when this opened it.
    bool ReintentarApertura();
    /// Makes a new, empty database and opens it.
    void Crear(const QString& ruta);
    void Cerrar();
    bool EstaAbierta() const { return conexion_ != nullptr; }

    /// A copy in memory of the whole database as it stands, taken in one short read: nothing that another
    /// connection writes afterwards reaches it, and nothing written to it reaches the file. Its failures name
    /// the file it was copied from. Throws, naming the file, when it cannot be read.
    BaseDatos Instantanea();
    bool EnTransaccion() const;

    /// The statements last prepared are kept, and the same text is not prepared again.
    Sentencia Preparar(const QString& sql);
    /// Gives the number of rows changed.
    int Ejecutar(const QString& sql, const Valores& parametros = {}) {
        return Preparar(sql).Ejecutar(parametros);
    }
    /// Runs any number of statements without parameters.
    void EjecutarGuion(const QString& sql);

    Filas Consultar(const QString& sql, const Valores& parametros = {}) {
        return Preparar(sql).Consultar(parametros);
    }
    std::optional<Fila> Primera(const QString& sql, const Valores& parametros = {});
    bool HayFilas(const QString& sql, const Valores& parametros = {});
    /// The first column of the first row; Null when there is no row.
    Valor Escalar(const QString& sql, const Valores& parametros = {});

    void Insertar(const QString& tabla, const Registro& registro);
    /// Sets `cambios` in the rows that match every value of `clave`, and gives their number.
    int Actualizar(const QString& tabla, const Registro& cambios, const Registro& clave);

private:
    void Conectar(const QString& ruta, int modo);
    sqlite3* Conexion() const;

    std::unique_ptr<sqlite3, void (*)(sqlite3*)> conexion_;
    struct Preparada {
        std::shared_ptr<sqlite3_stmt> Sentencia;
        quint64 Uso; ///< when it was last asked for
    };
    std::unordered_map<QString, Preparada> preparadas_;
    quint64 usos_ = 0;
    std::optional<std::pair<QString, Error>> falloAlAbrir_; ///< with the path that was to be opened
};

/// Rolls back on leaving its scope unless it was confirmed. One may stand inside another.
class Transaccion {
public:
    explicit Transaccion(BaseDatos& base);
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

    void Confirmar();

private:
    BaseDatos& base_;
    bool anidada_;
    bool confirmada_ = false;
};

/// Holds the small transactions of a long run of work inside a few, so that each does not wait for the disk.
/// One stays open, and once it has lasted `ms` it is confirmed and the next is opened: so another program
/// waits no longer than about that to write. What the open one did is rolled back unless it is confirmed.
class TransaccionPorTramos {
public:
    explicit TransaccionPorTramos(BaseDatos& base, int ms = 500);

    /// Between two steps of the work.
    void Seguir();
    void Confirmar();

private:
    BaseDatos& base_;
    int ms_;
    std::optional<Transaccion> tramo_;
    qint64 inicio_ = 0; ///< of the open one, on the monotonic clock
};

/// A table or column name, quoted for use in SQL text.
QString Identificador(const QString& nombre);

/// True when the table can be read and has that column. Never throws.
bool ExisteCampo(BaseDatos& base, const QString& tabla, const QString& campo);

} // namespace ostrane
