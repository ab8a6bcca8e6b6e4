/*
 * Times GuardarProyecto on the largest project against bare SQLite inserts of the same rows.
 * InsercionDesnuda opens its own connection to the same file, copies the rows of a saved project
 * into memory and writes them back under new numbers, each project in one transaction. Three
 * comparisons share that floor: a new project, an overwrite of a stored one, and a new project
 * with neither connection waiting for the disk.
 */
#include "Banco.h"
#include "model/Almacen.h"
#include "support/Proyectos.h"

#include <QFile>

#include <sqlite3.h>

namespace ostrane {
namespace {

/// Inserts the rows of a stored project again under other numbers, through the engine's own calls and with
/// every value ready beforehand.
class InsercionDesnuda {
public:
    // origen must already be stored: its rows are read here, once, so that Insertar does no
    // reading.
    InsercionDesnuda(const QString& ruta, int origen) {
        Comprobar(sqlite3_open(QFile::encodeName(ruta), &conexion_));
        for (const QString& nombre : TablasDeProyecto) {
            sqlite3_stmt* consulta =
                Preparar(QString("SELECT * FROM %1 WHERE IdProyecto = %2").arg(nombre).arg(origen));
            const int columnas = sqlite3_column_count(consulta);
            Tabla& tabla = tablas_.emplace_back(
                Preparar("INSERT INTO " + nombre + " VALUES (" + QStringList(columnas, "?").join(',') + ")"));
            while (sqlite3_step(consulta) == SQLITE_ROW) {
                tabla.Filas.emplace_back();
                // A column value is valid only until the next step, hence the copy. Column 0 is
                // left out because Insertar binds its own number there; the code relies on
                // IdProyecto being first.
                for (int c = 1; c < columnas; ++c) // after IdProyecto
                    tabla.Filas.back().emplace_back(sqlite3_value_dup(sqlite3_column_value(consulta, c)),
                                                    sqlite3_value_free);
            }
            sqlite3_finalize(consulta);
        }
    }

    // Statements go first: sqlite3_close refuses a connection that still has some.
    ~InsercionDesnuda() {
        for (const Tabla& tabla : tablas_)
            sqlite3_finalize(tabla.Alta);
        sqlite3_close(conexion_);
    }

    void Ejecutar(const char* sql) { Comprobar(sqlite3_exec(conexion_, sql, nullptr, nullptr, nullptr)); }

    void Insertar(int idProyecto) {
        Ejecutar("BEGIN");
        for (const Tabla& tabla : tablas_)
            for (const auto& fila : tabla.Filas) {
                int posicion = 1;
                sqlite3_bind_int(tabla.Alta, posicion, idProyecto);
                for (const auto& valor : fila)
                    sqlite3_bind_value(tabla.Alta, ++posicion, valor.get());
                // The result of the step is not lost: sqlite3_reset returns its error, and also
                // readies the statement for the next row.
                sqlite3_step(tabla.Alta);
                Comprobar(sqlite3_reset(tabla.Alta));
            }
        Ejecutar("COMMIT");
    }

private:
    struct Tabla {
        sqlite3_stmt* Alta;
        std::vector<std::vector<std::shared_ptr<sqlite3_value>>> Filas;
    };

    void Comprobar(int codigo) const {
        if (codigo != SQLITE_OK)
            throw Error(Error::BaseDeDatos, sqlite3_errmsg(conexion_));
    }

    sqlite3_stmt* Preparar(const QString& sql) const {
        sqlite3_stmt* sentencia = nullptr;
        Comprobar(sqlite3_prepare_v2(conexion_, sql.toUtf8(), -1, &sentencia, nullptr));
        return sentencia;
    }

    sqlite3* conexion_ = nullptr;
    std::vector<Tabla> tablas_;
};

} // namespace

MEDICION(Guardar) {
    std::array modelos = {ProyectoMayor(), ProyectoMayor()};
    modelos[1].Cabecera.CaidaParcialIga += 0.1; // which changes the total drop of every line
    const qint16 primero = SiguienteNumeroLibre(banco.base);
    GuardarProyecto(banco.base, primero, modelos[0]);
    InsercionDesnuda desnuda(banco.entorno.Conexiones.RutaBD, primero);

    qint16 ultimo = primero;
    int cambios = 0;
    const auto nuevo = [&] { GuardarProyecto(banco.base, ++ultimo, modelos[0]); };
    // The pre-increment picks modelos[1] first, as modelos[0] is what is stored, so each save
    // brings a change.
    const auto modificado = [&] { GuardarProyecto(banco.base, primero, modelos[++cambios % 2]); };
    // Both ways of adding draw on ultimo, so they never take the same number.
    const auto suelo = [&] { desnuda.Insertar(++ultimo); };
    banco.Comparar("Saving the largest project", nuevo, suelo, {.Veces = 3});
    banco.Comparar("  over its stored rows", modificado, suelo, {.Veces = 3});

    // Waiting for the disk costs both the same, and would hide a slow store.
    banco.base.Ejecutar("PRAGMA synchronous = OFF");
    // The setting belongs to a connection, so each one needs it.
    desnuda.Ejecutar("PRAGMA synchronous = OFF");
    banco.Comparar("  without waiting for the disk", nuevo, suelo, {.Veces = 3});
}

} // namespace ostrane
