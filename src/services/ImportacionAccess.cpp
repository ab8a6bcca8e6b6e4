#include "services/ImportacionAccess.h"

#include "platform/os/Error.h"
#include "platform/sql/Access.h"

namespace ostrane {
namespace {

bool EsDeTrabajo(BaseDatos& base, const QString& tabla) {
    const QString nombre = tabla.toLower();
    return (nombre.startsWith("temp") || nombre == "imprimir") &&
           base.HayFilas("SELECT 1 FROM pragma_table_info(?)", {tabla});
}

/// The file's columns keep its types, so that no value is converted on its way in.
QString DefinirColumnas(BaseDatos& base, const TablaAccess& tabla) {
    QStringList definiciones;
    for (qsizetype c = 0; c < tabla.Columnas.size(); ++c)
        definiciones << Identificador(tabla.Columnas[c]) + ' ' + tabla.Tipos.at(c);
    for (const Fila& propia : base.Consultar("SELECT * FROM pragma_table_info(?)", {tabla.Nombre}))
        if (!tabla.Columnas.contains(propia.Texto("name"), Qt::CaseInsensitive))
            definiciones << Identificador(propia.Texto("name")) + ' ' + propia.Texto("type") +
                                (propia.EsNulo("dflt_value") ? "" : " DEFAULT " + propia.Texto("dflt_value"));
    return definiciones.join(", ");
}

/// Puts the rows gathered in `Leida` in the place of the shipped table.
void Sustituir(BaseDatos& base, const TablaAccess& tabla) {
    const QString nombre = Identificador(tabla.Nombre);
    const QString columnas = DefinirColumnas(base, tabla);
    const QString clave =
        base.Consultar("SELECT name FROM pragma_table_info(?) WHERE pk ORDER BY pk", {tabla.Nombre})
            .Textos("name")
            .join(", ");
    const auto crear = [&](const QString& restriccion) {
        Transaccion intento(base);
        base.Ejecutar("DROP TABLE IF EXISTS main." + nombre);
        base.Ejecutar("CREATE TABLE " + nombre + " (" + columnas + restriccion + ")");
        QStringList leidas = tabla.Columnas;
        std::ranges::transform(leidas, leidas.begin(), Identificador);
        base.Ejecutar("INSERT INTO main." + nombre + " (" + leidas.join(", ") + ") SELECT * FROM temp.Leida");
        intento.Confirmar();
    };
    if (clave.isEmpty()) {
        crear({});
    } else if (!Intentar([&] { crear(", PRIMARY KEY (" + clave + ")"); })) {
        // The file repeats a key. Better a table without one than a row lost.
        crear({});
        base.Ejecutar("CREATE INDEX " + Identificador("Clave" + tabla.Nombre) + " ON " + nombre + " (" +
                      clave + ")");
    }
    base.Ejecutar("DROP TABLE temp.Leida");
}

/// Creates `Leida` with that many columns of no type, and gives the statement that adds a row to it.
Sentencia PrepararLectura(BaseDatos& base, qsizetype columnas) {
    QStringList nombres;
    for (qsizetype c = 0; c < columnas; ++c)
        nombres << "c" + QString::number(c);
    base.Ejecutar("CREATE TEMP TABLE Leida (" + nombres.join(", ") + ")");
    return base.Preparar("INSERT INTO temp.Leida VALUES (" + QStringList(columnas, "?").join(", ") + ")");
}

} // namespace

QStringList ImportarAccess(BaseDatos& base, const QString& ruta) {
    Transaccion transaccion(base);
    QStringList nombres;
    TablaAccess actual;
    std::optional<Sentencia> alta; // none while a table is passed over
    const auto terminarTabla = [&] {
        if (std::exchange(alta, std::nullopt))
            Sustituir(base, actual);
    };
    const auto empezarTabla = [&](const TablaAccess& tabla) {
        terminarTabla();
        if (EsDeTrabajo(base, tabla.Nombre))
            return;
        actual = tabla;
        nombres << tabla.Nombre;
        alta = PrepararLectura(base, tabla.Columnas.size());
    };
    LeerAccess(ruta, empezarTabla, [&](const Valores& fila) {
        if (alta)
            alta->Ejecutar(fila);
    });
    terminarTabla();
    transaccion.Confirmar();
    return nombres;
}

} // namespace ostrane
