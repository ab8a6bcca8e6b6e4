/*
 * Refills the work tables of the one-line diagrams, turning stored lines, one row each, into one
 * wide row for each differential with numbered columns. What differs between the tables is data,
 * held in the TablaEsquema constants; Preparacion holds the procedure they share. Ejecutar empties
 * the table, walks through the combinations of key values, reads the lines of each one and writes
 * them as a single row. It all runs in one transaction, yet a step that fails is only noted in
 * fallo_ and thrown after the commit, so the other steps keep their result.
 */
#include "reports/TablasEsquema.h"

#include "model/ModeloProyecto.h"
#include "model/ReceptorDirecto.h"

namespace ostrane {
namespace {

/// A column of a work table, and the stored column that fills it.
struct Copia {
    const char* Destino;
    // With a single name, as in {"Intensidad"}, both columns are called the same.
    const char* Origen = Destino;
};

// Destino is the key's column in the work table; Origen is the column by which LeerLineas filters
// the stored lines.
struct Clave : Copia {
    int Valores = 0; ///< it runs from 0 to one less
};

struct TablaEsquema {
    QString Sufijo; ///< of "tempEsquema", and of the names of its steps
    QString Origen; ///< one row for each line; a table, or an expression that reads as one
    std::vector<Clave> Claves;
    std::vector<Copia> DelDiferencial;
    std::vector<Copia> DeCadaLinea; ///< the work table's columns end in the line's number
    bool Completa = true;           ///< every key has its row, stored or not
    // The row whose first key is 0 also gets ResumenSubcuadros.
    bool ConResumen = false;
    /// Every row names the project, so that a panel without circuits still has its header on the page.
    bool DelProyecto = false;
};

// Has to stay above the tables that copy it: constants of a file are initialised in the order of
// their definition.
const std::vector<Copia> LineaDeSubcuadro = {{"Pia", "PiaSub"},
                                             {"Seccion", "SeccionSub"},
                                             {"Receptor", "ReceptorSub"},
                                             {"Potencia", "KwLineaSub"},
                                             {"TipoCable", "TipoCableSub"}};

const TablaEsquema Cuadro{
    .Origen = "DetalleProyecto",
    .Claves = {{{"IdDif", "IdDiferencial"}, MaxDiferenciales}},
    .DelDiferencial =
        {{"idProyecto"}, {"Intensidad"}, {"Sensibilidad"}, {"DifSinDiferencial"}, {"DifClasse"}},
    .DeCadaLinea = {{"Pia", "ValorPia"},
                    {"Seccion", "SeccionPia"},
                    {"Receptor", "ReceptorPia"},
                    {"Potencia", "PotenciaPia"},
                    {"TipoCable", "TipoConductoPia"}},
    .ConResumen = true,
    .DelProyecto = true,
};

const TablaEsquema Subcuadros{
    .Sufijo = "Sub",
    .Origen = "Subcuadro",
    .Claves = {{{"IdDif", "IdDiferencial"}, MaxDiferenciales},
               {{"IdDifSub", "IdDiferencialSub"}, MaxDiferencialesSub}},
    .DelDiferencial = {{"idProyecto"},
                       {"Intensidad"},
                       {"Sensibilidad"},
                       {"Disjuntor"},
                       {"IntSub", "InterruptorSub"},
                       {"SubSinDiferencial"},
                       {"DifClasseSubPia"}},
    .DeCadaLinea = LineaDeSubcuadro,
};

// Rows exist here only for the pairs of sub-panel and differential that have lines, as Completa is
// false.
const TablaEsquema SubcuadrosIga{
    .Sufijo = "SubIga",
    .Origen = LineasImpresasSubcuadroIga(),
    .Claves = {{{"SubCuadro"}, MaxSubcuadrosIga}, {{"IdDif", "IdDiferencial"}, MaxDiferencialesSub}},
    .DelDiferencial = {{"idProyecto"},
                       {"Intensidad"},
                       {"Sensibilidad"},
                       {"Disjuntor"},
                       {"intdifsubcuadro", "InterruptorSub"},
                       {"DirectoReceptor"},
                       {"SubSinDiferencial"},
                       {"DifClasseSubIga"}},
    .DeCadaLinea = LineaDeSubcuadro,
    .Completa = false,
};

class Preparacion {
public:
    Preparacion(const TablaEsquema& tabla, BaseDatos& base, int idProyecto)
        : tabla_(tabla), nombre_("tempEsquema" + tabla.Sufijo), base_(base), idProyecto_(idProyecto) {}

    void Ejecutar() {
        // The outer step catches a failure to open or commit the transaction. The inner ones keep
        // their failures to themselves, so Confirmar is still reached.
        Paso([&] {
            Transaccion transaccion(base_);
            Paso([&] { Limpiar(); });
            for (const Registro& clave : Claves())
                Paso([&] { CrearRegistro(clave); });
            transaccion.Confirmar();
        });
        if (fallo_)
            throw *fallo_;
    }

private:
    /// Keeps the first failure, and goes on.
    template <typename Accion>
    void Paso(Accion accion) {
        try {
            accion();
        } catch (const Error& fallo) {
            if (!fallo_)
                fallo_ = fallo;
        }
    }

    /// Every key of the work table, in order.
    std::vector<Registro> Claves() const {
        // Starts from one empty key and extends every key so far with each value of the next
        // column, so the last column changes fastest. Columns of 2 and 3 values give six keys:
        // (0,0), (0,1), (0,2), (1,0), (1,1), (1,2).
        std::vector<Registro> claves(1);
        for (const Clave& columna : tabla_.Claves)
            for (const Registro& principio : std::exchange(claves, {}))
                for (int valor = 0; valor < columna.Valores; ++valor)
                    claves.emplace_back(principio).emplace_back(columna.Destino, valor);
        return claves;
    }

    /// The rows go in first, so that a table that lacks one of the columns has them all the same.
    void Limpiar() {
        base_.Ejecutar("DELETE FROM " + nombre_);
        if (!tabla_.Completa)
            return;
        // A copy, because idProyecto belongs in the inserted row but not in the keys that
        // CrearRegistro works with.
        for (Registro clave : Claves()) {
            if (tabla_.DelProyecto)
                clave.emplace_back("idProyecto", idProyecto_);
            base_.Insertar(nombre_, clave);
        }
        // Circuits that no line fills later thus hold an empty text instead of the column's
        // default.
        QString vacios = "Intensidad = 0, Sensibilidad = 0";
        for (const char* familia : {"Pia", "Letras", "Seccion", "Receptor", "TipoCable"})
            for (int linea = 1; linea <= MaxCircuitos; ++linea)
                vacios += QString(", %1%2 = ''").arg(familia).arg(linea);
        base_.Ejecutar("UPDATE " + nombre_ + " SET " + vacios);
    }

    Filas LeerLineas(const Registro& clave) {
        QString sql = "SELECT * FROM " + tabla_.Origen + " WHERE IdProyecto = ?";
        Valores valores = {idProyecto_};
        // The values follow the order of the question marks: project, keys, limit. A key's
        // position is also its index in tabla_.Claves, so `clave` must hold the key columns alone,
        // in that order.
        for (size_t i = 0; i < clave.size(); ++i) {
            sql += QString(" AND %1 = ?").arg(tabla_.Claves[i].Origen);
            valores << clave[i].second;
        }
        return base_.Consultar(sql + " ORDER BY IdPia LIMIT ?", valores << MaxCircuitos);
    }

    void CrearRegistro(const Registro& clave) {
        const Filas lineas = LeerLineas(clave);
        if (lineas.empty())
            return;
        Registro registro = clave;
        // What belongs to the differential is repeated in each of its lines, so the first one is
        // enough.
        for (const Copia& columna : tabla_.DelDiferencial)
            registro.emplace_back(columna.Destino, lineas[0][columna.Origen]);
        for (int i = 0; i < lineas.size(); ++i) {
            // A complete table numbers the lines by position, without gaps; the other one keeps
            // their stored number. Lines with IdPia 2 and 5 fill Pia1 and Pia2 in the first case,
            // Pia2 and Pia5 in the second.
            const QString numero = QString::number(tabla_.Completa ? i + 1 : lineas[i].Entero("IdPia"));
            for (const Copia& columna : tabla_.DeCadaLinea)
                registro.emplace_back(columna.Destino + numero, lineas[i][columna.Origen]);
        }
        if (tabla_.ConResumen && clave.front().second == 0)
            registro.emplace_back("ResumenSubcuadros", ResumenSubcuadros());

        // Limpiar has already put in the rows of a complete table, so a second insert would
        // duplicate the key.
        if (tabla_.Completa)
            base_.Actualizar(nombre_, registro, clave);
        else
            base_.Insertar(nombre_, registro);
    }

    QString ResumenSubcuadros() {
        // Three headers with Disjuntor 25, 25 and 40 give "2X25,1X40".
        return base_
            .Consultar("SELECT count(*) || 'X' || Disjuntor AS Grupo FROM CabeceraSubcuadroIga"
                       " WHERE IdProyecto = ? GROUP BY Disjuntor ORDER BY Disjuntor",
                       {idProyecto_})
            .Textos("Grupo")
            .join(',');
    }

    // Only a reference: the description must outlive this object, as the constants above do.
    const TablaEsquema& tabla_;
    QString nombre_;
    BaseDatos& base_;
    int idProyecto_;
    std::optional<Error> fallo_;
};

} // namespace

void PrepararEsquema(BaseDatos& base, int idProyecto) {
    Preparacion(Cuadro, base, idProyecto).Ejecutar();
}

void PrepararEsquemaSubcuadro(BaseDatos& base, int idProyecto) {
    Preparacion(Subcuadros, base, idProyecto).Ejecutar();
}

void PrepararEsquemaSubcuadroIga(BaseDatos& base, int idProyecto) {
    Preparacion(SubcuadrosIga, base, idProyecto).Ejecutar();
}

} // namespace ostrane
