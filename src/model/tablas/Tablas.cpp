/*
 * Saves, loads and deletes the rows of a project in a table, driven by that table's keys and
 * columns. Saving walks all the slots that the keys can name and writes a row for each; loading
 * goes the other way, from a row's key numbers to its slot. The SQL is built from the same lists
 * that supply the values, so their order has to match: the project, the keys, then the columns.
 */
#include "model/tablas/Tablas.h"

#include "platform/os/Error.h"

#include <span>

namespace ostrane::tablas {
namespace {

/// Calls `visitar` with every slot under `ranura` and the values of its keys.
template <typename Visitar>
void Recorrer(std::span<const Clave> claves, const Ranura& ranura, const Valores& valores, Visitar visitar) {
    // With no keys left the slot is complete. A table without keys comes here at once, and so has
    // one row per project.
    if (claves.empty())
        return visitar(ranura, valores);
    const Clave& clave = claves.front();
    // The stored number is the index plus Primero: for project 7, differential 2 and row 0 of a
    // key that starts at 1, the values are 7, 2, 1.
    for (int i = 0; i < clave.Cuantos; ++i)
        Recorrer(claves.subspan(1), clave.Elegir(ranura, i), valores + Valores{clave.Primero + i}, visitar);
}

/// Nothing for a row whose keys name no slot.
std::optional<Ranura> RanuraDe(const Fila& fila, const std::vector<Clave>& claves, Ranura ranura) {
    for (const Clave& clave : claves) {
        const int numero = fila.Entero(clave.Nombre);
        // The check has to come before Elegir, which uses the number as an index. With Primero 1
        // and Cuantos 12, the numbers 1 to 12 pass.
        if (numero < clave.Primero || numero >= clave.Primero + clave.Cuantos)
            return std::nullopt;
        ranura = clave.Elegir(ranura, numero - clave.Primero);
    }
    return ranura;
}

/// Runs `accion`, and names the column in its failure.
template <typename Accion>
void EnColumna(const Columna& columna, Accion accion) {
    try {
        accion();
    } catch (const Error& error) {
        // The error number is kept, so code that tells errors apart by it still can.
        throw Error(error.Numero(), columna.Nombre + ": " + error.Descripcion());
    }
}

QStringList NombresDeClaves(const Tabla& tabla) {
    // IdProyecto comes first because Grabar puts the project's id first among the values.
    QStringList nombres = {"IdProyecto"};
    for (const Clave& clave : tabla.Claves)
        nombres << clave.Nombre;
    return nombres;
}

// Both statements take the same parameters: the keys, then the columns.

QString SqlAlta(const Tabla& tabla) {
    QStringList nombres = NombresDeClaves(tabla);
    QStringList huecos(nombres.size(), "?");
    for (const Columna& columna : tabla.Columnas) {
        nombres << columna.Nombre;
        huecos << (columna.NuloConserva ? "IFNULL(?, 0)" : "?");
    }
    return QString("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabla.Nombre, nombres.join(", "), huecos.join(", "));
}

QString SqlCambio(const Tabla& tabla) {
    // Parameters carry explicit numbers because the conditions stand last in the statement but
    // their values come first. With two keys, IdProyecto is ?1, the keys are ?2 and ?3, and the
    // first column is ?4.
    int parametro = 0;
    QStringList condiciones, asignaciones;
    for (const QString& clave : NombresDeClaves(tabla))
        condiciones << QString("%1 = ?%2").arg(clave).arg(++parametro);
    for (const Columna& columna : tabla.Columnas)
        asignaciones << QString(columna.NuloConserva ? "%1 = IFNULL(?%2, %1)" : "%1 = ?%2")
                            .arg(columna.Nombre)
                            .arg(++parametro);
    return QString("UPDATE %1 SET %2 WHERE %3")
        .arg(tabla.Nombre, asignaciones.join(", "), condiciones.join(" AND "));
}

} // namespace

void Tabla::Grabar(BaseDatos& base, qint16 idProyecto, const ModeloProyecto& modelo,
                   const EstadoEdicion& estado) const {
    // Without this, the rows of a sub-panel that has since been removed would remain. The rows of
    // such a table are therefore inserted anew.
    if (TieneFila)
        Borrar(base, idProyecto);
    // Rows are changed in place, so that columns which this program does not know keep their values.
    std::optional<Sentencia> cambio;
    // A project without rows gets no update statement and goes straight to inserting.
    if (base.HayFilas("SELECT 1 FROM " + Nombre + " WHERE IdProyecto = ?", {idProyecto}))
        cambio = base.Preparar(SqlCambio(*this));
    Sentencia alta = base.Preparar(SqlAlta(*this));

    // A slot serves both directions; Escribir only reads through it.
    auto& origen = const_cast<ModeloProyecto&>(modelo);
    const Ranura proyecto = Ranura().Con(origen, origen.Cabecera, const_cast<EstadoEdicion&>(estado));
    Recorrer(Claves, proyecto, {idProyecto}, [&](const Ranura& ranura, Valores fila) {
        if (TieneFila && !TieneFila(ranura))
            return;
        fila.reserve(fila.size() + std::ssize(Columnas));
        for (const Columna& columna : Columnas)
            EnColumna(columna, [&] { fila << columna.Escribir(ranura); });
        // An update that changes no row means that this slot was not stored yet, so the same
        // values are inserted.
        if (!cambio || cambio->Ejecutar(fila) == 0)
            alta.Ejecutar(fila);
    });
}

void Tabla::Cargar(BaseDatos& base, qint16 idProyecto, ModeloProyecto& modelo, EstadoEdicion& estado,
                   Lectura lectura) const {
    // Under ComoLosDocumentos, finding the slot and reading each column go through Intentar one by
    // one; otherwise an error ends the load.
    const auto paso = [lectura](auto accion) {
        if (lectura == Lectura::ComoLosDocumentos)
            Intentar(accion);
        else
            accion();
    };
    const Ranura proyecto = Ranura().Con(modelo, modelo.Cabecera, estado);
    // Sorting by the keys gives a fixed reading order, which settles which row has the last word
    // on a field that several rows repeat.
    const QString consulta =
        "SELECT * FROM " + Nombre + " WHERE IdProyecto = ? ORDER BY " + NombresDeClaves(*this).join(", ");
    for (const Fila& fila : base.Consultar(consulta, {idProyecto})) {
        std::optional<Ranura> ranura;
        paso([&] { ranura = RanuraDe(fila, Claves, proyecto); });
        if (ranura)
            for (const Columna& columna : Columnas)
                if (columna.Leer)
                    paso([&] { EnColumna(columna, [&] { columna.Leer(*ranura, fila[columna.Nombre]); }); });
    }
}

void Tabla::Borrar(BaseDatos& base, qint16 idProyecto) const {
    base.Ejecutar("DELETE FROM " + Nombre + " WHERE IdProyecto = ?", {idProyecto});
}

} // namespace ostrane::tablas
