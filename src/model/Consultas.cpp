/*
 * Answers questions about a stored project by having the database evaluate an SQL expression over
 * the project's rows. The stored questions go through Preguntar, which restricts them to the
 * project, guards against failure and converts the answer to a number that most callers return as
 * a bool. Two questions also have a form that reads the model being edited, unless documents are
 * being viewed or printed.
 */
#include "model/Consultas.h"

#include "platform/os/Regional.h"

namespace ostrane {
namespace {

constexpr const char* Cabecera = "CabeceraProyecto";

bool EnDocumentos(const EstadoEdicion& estado) {
    return estado.VisualizandoProyecto || estado.ImprimiendoProyecto;
}

} // namespace

/// The value of the expression `respuesta` over the project's rows of a table; 0 for Null or for no row.
qint16 Consultas::Preguntar(const char* nombre, const QString& respuesta, const QString& tabla,
                            const QString& filtro, const Valores& parametros) const {
    // Keeps this value when the query throws, which is how a failed question comes to answer no.
    qint16 resultado = 0;
    mensajes_.Proteger(QString("Funciones - ") + nombre, [&] {
        // The filter is appended to an existing WHERE, so it has to begin with AND. The project
        // number fills the first placeholder, and the filter's own parameters follow in order.
        // Names and expressions are pasted in as text, so only literals of this code belong there;
        // values go in as parameters.
        const QString sql = "SELECT " + respuesta + " FROM " + tabla + " WHERE IdProyecto = ? " + filtro;
        resultado = AEntero16(ComoNumero(base_.Escalar(sql, Valores{idProyecto_} + parametros)));
    });
    return resultado;
}

bool Consultas::HayObservs() const {
    // The left join keeps the project's row when CabeceraProyecto2 has none: its columns are then
    // Null, and a true condition on the other table still answers yes. USING leaves a single
    // IdProyecto, which the WHERE can name without a table.
    return Preguntar("HayObservs", "TRIM(ObservacionesCertificado) <> '' OR AplicaRD = -1 OR AplicaITC = -1",
                     "CabeceraProyecto LEFT JOIN CabeceraProyecto2 USING (IdProyecto)");
}

bool Consultas::HayComents() const {
    return Preguntar("HayComents", "TRIM(ComentariosMemoria) <> '' OR TRIM(CaracteristicasEdificio) <> ''",
                     Cabecera);
}

bool Consultas::HayICPM() const {
    return Preguntar("HayICPM", "Icpm <> 0", Cabecera);
}

bool Consultas::HayIGA() const {
    return Preguntar("HayIGA", "TipoCableIga <> '0' AND LongitudIga <> 0", Cabecera);
}

bool Consultas::HayDifCab() const {
    return Preguntar("HayDifCab", "IntensidadDifOpcional <> '' AND SensibilidadDifOpcional <> ''", Cabecera);
}

bool Consultas::HaySpd() const {
    return Preguntar("HaySpd", "campo1 <> ''", Cabecera);
}

qint16 Consultas::ObtenerTipoSpd() const {
    // A row with a Null TipoSPD is judged by its description: a filled one gives 1, the transient
    // type, and a blank one gives 0.
    return Preguntar("ObtenerTipoSpd", "IFNULL(TipoSPD, TRIM(campo1) <> '')", Cabecera);
}

bool Consultas::HayDiferencial(int diferencial) const {
    return Preguntar("HayDiferencial", "1", "DetalleProyecto",
                     "AND IdDiferencial = ? AND TRIM(ValorPia) <> ''", {diferencial});
}

bool Consultas::HaySubcuadro() const {
    return Preguntar("HaySubcuadro", "COUNT(*) > 0", "Subcuadro", "AND Disjuntor <> 0");
}

bool Consultas::HaySubcuadroDiferencial(int diferencial) const {
    // Exactly one matching row is a yes; none or several are a no.
    return Preguntar("HaySubcuadroDiferencial", "COUNT(*) = 1", "CabeceraSubcuadro",
                     "AND IdDiferencial = ? AND Disjuntor <> 0", {diferencial});
}

bool Consultas::HaySubcuadroIga(int subcuadro) const {
    return Preguntar("HaySubcuadroIga", "COUNT(*) > 0", "SubcuadroIga",
                     "AND SubCuadro = ? AND Disjuntor <> 0", {subcuadro});
}

bool Consultas::SubcuadroDirReceptor(int subcuadro) const {
    return Preguntar("SubcuadroDirReceptor", "DirectoReceptor", "CabeceraSubcuadroIga",
                     "AND SubCuadro = ? AND Disjuntor <> 0", {subcuadro});
}

bool Consultas::HaySubcuadroIga(int subcuadro, const Edicion& edicion) const {
    // Documents follow the stored rows, while editing has to see changes that are not saved yet.
    return EnDocumentos(edicion.Estado) ? HaySubcuadroIga(subcuadro)
                                        : edicion.Modelo.SubcuadrosIga.at(subcuadro).Existe();
}

bool Consultas::SubcuadroDirReceptor(int subcuadro, const Edicion& edicion) const {
    return EnDocumentos(edicion.Estado) ? SubcuadroDirReceptor(subcuadro)
                                        : edicion.Modelo.SubcuadrosIga.at(subcuadro).DirectoReceptor;
}

} // namespace ostrane
