/*
 * Brings a project database up to date through a fixed chain of steps that starts in
 * ActualizarBaseDatos. A step looks for a column or a row that marks it as done, and writes only
 * when that is missing. Failures stay inside Intentar, so no step reports to the next and the
 * chain runs on to its end. Where one marker answers for several statements, DeUnaVez puts them in
 * a transaction, so that a run that is cut off does not leave the marker without the rest.
 */
#include "services/ActualizacionBD.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"

#include <QRegularExpression>

namespace ostrane {
namespace {

// For a single statement whose failure must not stop what follows, even inside a transaction.
void Probar(BaseDatos& base, const QString& sql, const Valores& parametros = {}) {
    Intentar([&] { base.Ejecutar(sql, parametros); });
}

/// Runs a step of several statements as one, so that a step cut short is tried again at the next start.
template <typename Paso>
void DeUnaVez(BaseDatos& base, Paso paso) {
    // An error in `paso` skips Confirmar, so nothing of the step is kept.
    Intentar([&] {
        Transaccion transaccion(base);
        paso();
        transaccion.Confirmar();
    });
}

// A query that fails counts as a missing row. The insert that follows then fails in its turn and
// is passed over.
bool Falta(BaseDatos& base, const QString& consulta, const Valores& parametros = {}) {
    bool hay = false;
    Intentar([&] { hay = base.HayFilas(consulta, parametros); });
    return !hay;
}

/// Rows that exist get the column's default, or Null.
void AnadirCampo(BaseDatos& base, const QString& tabla, const QString& campo, const QString& tipo = "TEXT") {
    // SQLite refuses to add a column twice, hence the look first. Names cannot be bound as
    // parameters, so they are joined into the text and must be constants of the program.
    if (!ExisteCampo(base, tabla, campo))
        Probar(base, "ALTER TABLE " + tabla + " ADD COLUMN " + campo + " " + tipo);
}

void AnadirIgasA230(BaseDatos& base) {
    if (!Falta(base,
               "SELECT 1 FROM Igas WHERE Descripcion = 0 AND Tension = 230 AND Tipo = 'T' COLLATE NOCASE"))
        return;
    // Descripcion, Tipo and Seccion, in the order of the insert's question marks. The first two
    // identify the row to delete.
    const QList<Valores> semillas = {
        {25, "T", "3X10+10TT"}, {40, "T", "3X16+16TT"}, {50, "T", "3X25+25TT"},
        {63, "T", "3X25+25TT"}, {32, "T", "3X10+10TT"}, {35, "T", "3X10+10TT"},
        {45, "T", "3X16+16TT"}, {0, "T", "0X0+0TT"},    {0, "M", "0X0+0TT"},
    };
    DeUnaVez(base, [&] {
        // All the old rows go before the first insert, so that numbering continues from the rows
        // that stay: if their highest IdIga is 30, the nine seeds get 31 to 39. In an empty table
        // MAX is Null and the first one gets 1.
        for (const Valores& semilla : semillas)
            base.Ejecutar(
                "DELETE FROM Igas WHERE Descripcion = ? AND Tension = 230 AND Tipo = ? COLLATE NOCASE",
                semilla.first(2));
        for (const Valores& semilla : semillas)
            base.Ejecutar("INSERT INTO Igas (IdIga, Descripcion, Tension, Tipo, Seccion, Indicador) "
                          "SELECT IFNULL(MAX(IdIga), 0) + 1, ?, 230, ?, ?, 1 FROM Igas",
                          semilla);
    });
}

/// Moves a project's former single secondary supply line, ProyectoDAZ2, into AsignacionesDAZ.
void CrearAsignaciones(BaseDatos& base) {
    if (!ExisteCampo(base, "AsignacionesDAZ", "IdProyecto"))
        Probar(base, "CREATE TABLE AsignacionesDAZ (IdProyecto INTEGER NOT NULL DEFAULT 0, "
                     "IdDaz REAL NOT NULL DEFAULT 0, PRIMARY KEY (IdProyecto, IdDaz))");
    // Without the column there is nothing to move, or it has been moved already.
    if (!ExisteCampo(base, "CabeceraProyecto2", "ProyectoDAZ2"))
        return;
    // A project's own main line is no assignment of it: the power sums would take it in twice.
    const QString otraQueLaPrincipal =
        ExisteCampo(base, "CabeceraProyecto2", "ProyectoDaz") ? " AND ProyectoDAZ2 IS NOT ProyectoDaz" : "";
    // The column goes only together with a copy of all its values.
    DeUnaVez(base, [&] {
        // `<> 0` also leaves out Null, while IS NOT keeps a project whose main line is Null.
        // EXCEPT drops pairs already assigned, which would break the primary key and undo the
        // step. Project 7 with ProyectoDAZ2 3 and ProyectoDaz 5 gives (7, 3); with both at 3 it
        // gives nothing.
        base.Ejecutar("INSERT INTO AsignacionesDAZ (IdProyecto, IdDaz) "
                      "SELECT IdProyecto, ProyectoDAZ2 FROM CabeceraProyecto2 WHERE ProyectoDAZ2 <> 0" +
                      otraQueLaPrincipal + " EXCEPT SELECT IdProyecto, IdDaz FROM AsignacionesDAZ");
        base.Ejecutar("ALTER TABLE CabeceraProyecto2 DROP COLUMN ProyectoDAZ2");
    });
}

// Goes by the name, not the code: a street type stored under another code is left as it is.
void AnadirVia(BaseDatos& base, const QString& codigo, const QString& nombre) {
    if (Falta(base, "SELECT 1 FROM Vias WHERE Nombre = ? COLLATE NOCASE", {nombre}))
        Probar(base, "INSERT INTO Vias (Id, Nombre) VALUES (?, ?)", {codigo, nombre});
}

void CrearVias(BaseDatos& base, const QString& rutaTipoVia) {
    if (ExisteCampo(base, "Vias", "Id"))
        return;
    QString semillas;
    // If the file cannot be read, the text stays empty and the table is made with just the rows
    // added below.
    Intentar([&] { semillas = DecodificarTexto(LeerArchivo(rutaTipoVia)); });
    DeUnaVez(base, [&] {
        base.Ejecutar("CREATE TABLE Vias (Id TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, Nombre TEXT)");
        for (const QString& linea :
             semillas.remove('"').split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts)) {
            // The line "c.";"Calle" has lost its quotes by now and gives Id c. and Nombre Calle.
            // Without a semicolon the name is Null. A repeated code fails alone, and the first one
            // stays.
            const QStringList campos = linea.split(';');
            Probar(base, "INSERT INTO Vias VALUES (?, ?)",
                   {campos[0], campos.size() > 1 ? campos[1] : Valor()});
        }
        AnadirVia(base, "pl.", "Plaza");
        AnadirVia(base, "gta.", "Glorieta");
    });
}

/// The first receiver is the marker: while it is there, none is added.
void AnadirReceptores(BaseDatos& base, const QStringList& receptores) {
    // The list must not be empty. Each insert sees the one before, so after a highest IdReceptor
    // of 20 the new ones get 21, 22 and so on.
    if (Falta(base, "SELECT 1 FROM Receptores WHERE Descripcion = ? COLLATE NOCASE", {receptores.first()}))
        DeUnaVez(base, [&] {
            for (const QString& receptor : receptores)
                base.Ejecutar("INSERT INTO Receptores (IdReceptor, Descripcion, Indicador) "
                              "SELECT IFNULL(MAX(IdReceptor), 0) + 1, ?, 1 FROM Receptores",
                              {receptor});
        });
}

void ActualizarBD(BaseDatos& base, const QString& rutaTipoVia) {
    AnadirCampo(base, "CabeceraProyecto2", "ProyectoInterior", "INTEGER DEFAULT 0");
    AnadirCampo(base, "CabeceraProyecto2", "NumeroVisado");
    AnadirIgasA230(base);
    AnadirCampo(base, "Clientes", "Via");
    AnadirCampo(base, "Empresa", "Email");
    AnadirCampo(base, "Empresa", "Certificado");
    CrearAsignaciones(base);
    CrearVias(base, rutaTipoVia);
    AnadirCampo(base, "CabeceraProyecto2", "Basica", "INTEGER DEFAULT 0");
    AnadirReceptores(base, {"LAVAVAJILLAS"});
}

void AnadirDifClasse(BaseDatos& base) {
    if (ExisteCampo(base, "DetalleProyecto", "DifClasse"))
        return;
    // The last three are the work table columns into which the diagrams copy the class of each
    // differential.
    DeUnaVez(base, [&] {
        AnadirCampo(base, "DetalleProyecto", "DifClasse");
        AnadirCampo(base, "Subcuadro", "DifClasseSubPia");
        AnadirCampo(base, "SubcuadroIga", "DifClasseSubIga");
        AnadirCampo(base, "tempEsquema", "DifClasse");
        AnadirCampo(base, "tempEsquemaSub", "DifClasseSubPia");
        AnadirCampo(base, "tempEsquemaSubIga", "DifClasseSubIga");
    });
}

// Kept out of CrearVias, which returns at once when the table exists, so that those databases get
// this row too.
void AnadirViaPaseo(BaseDatos& base) {
    AnadirVia(base, "p.", "Paseo");
}

void AnadirReceptoresRVE(BaseDatos& base) {
    AnadirReceptores(base,
                     {"RVE Tipo 1 Pexaro", "RVE Tipo 1 Lumvik", "RVE Tipo 2 Pexaro", "RVE Tipo 2 Lumvik"});
}

void AnadirComunidadAutonoma(BaseDatos& base) {
    AnadirCampo(base, "CabeceraProyecto", "ComunidadAutonoma");
}

} // namespace

void ActualizarBaseDatos(BaseDatos& base, const QString& rutaTipoVia) {
    // A database of another kind under the name of this one, such as a copy of the sibling's, is left alone.
    if (Falta(base, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'CabeceraProyecto' "
                    "COLLATE NOCASE"))
        return;
    // Comes first because it creates Vias, which AnadirViaPaseo needs.
    ActualizarBD(base, rutaTipoVia);
    AnadirDifClasse(base);
    AnadirViaPaseo(base);
    AnadirReceptoresRVE(base);
    AnadirComunidadAutonoma(base);
}

} // namespace ostrane
