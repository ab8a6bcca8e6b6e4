/*
 * Sorts dwellings and car parks into groups by SQL conditions, and reads a supply line and its
 * consumers as rows. The conditions are plain text that queries splice into WHERE clauses over a
 * consumer table. Both readers of consumers walk TablasConsumidores, so its order is the order of
 * their results. A required or numeric reading through Consumidor passes through LeerDe, which
 * puts the consumer's name before the description of the error.
 */
#include "design_report/LineaEnlace.h"

#include <map>

namespace ostrane {

QString Si(const QString& columna) {
    // COALESCE keeps the result from being Null: NOT of a Null is Null again, and the row would
    // then fall into neither group of a pair.
    return QString("(UPPER(TRIM(COALESCE(%1, ''))) NOT IN ('', '0', 'NO'))").arg(columna);
}

QString ViviendaElevada() {
    // A Null power makes the comparison Null, which COALESCE turns into FALSE. So 9.2 is elevated,
    // 9.1 is not, and 12 with BasicaV set is not either.
    return QString("(NOT %1 AND COALESCE(KwV >= 9.2, FALSE))").arg(Si("BasicaV"));
}

QString ViviendaBasica() {
    return "(NOT " + ViviendaElevada() + ")";
}

QString ViviendaNocturna() {
    return Si("NocturnaV");
}

QString ViviendaDiurna() {
    return "(NOT " + ViviendaNocturna() + ")";
}

QString VentilacionForzada() {
    return Si("VentForzP");
}

QString VentilacionNatural() {
    return "(NOT " + VentilacionForzada() + ")";
}

QString NombreDeLinea(int idDaz) {
    return QString("Línea de enlace %1").arg(idDaz);
}

std::optional<Fila> LeerLinea(BaseDatos& daz, int idDaz) {
    const Filas filas = daz.Consultar(ConsultaLinea, {idDaz});
    return filas.size() == 1 ? std::optional(filas[0]) : std::nullopt;
}

Valor Consumidor::Exigido(const QString& raiz) const {
    // The namespace is spelled out because this member hides the free function of the same name.
    return LeerDe(Nombre(), [&] { return ostrane::Exigido(fila_, raiz + tabla_->Sufijo); });
}

double Consumidor::Numero(const QString& raiz) const {
    return LeerDe(Nombre(), [&] { return NumeroExigido(fila_, raiz + tabla_->Sufijo); });
}

double Consumidor::NumeroOCero(const QString& raiz) const {
    return LeerDe(Nombre(), [&] { return ostrane::NumeroOCero(fila_, raiz + tabla_->Sufijo); });
}

QString Consumidor::Nombre() const {
    static const std::map<int, const char*> EnPalabras = {
        {ServiciosComunes.TipoContador, "servicios comunes"},
        {Garajes.TipoContador, "garaje"},
        {Comercios.TipoContador, "local comercial"},
        {Industrias.TipoContador, "local industrial"},
        {Viviendas.TipoContador, "vivienda"}};
    const auto palabras = EnPalabras.find(tabla_->TipoContador);
    return NombreDeLinea(fila_.Entero("IdDaz")) + ", " +
           (palabras == EnPalabras.end() ? tabla_->Nombre : palabras->second) + " «" +
           Recortado((*this)["Descripcio"]) + "»";
}

std::vector<Consumidor> LeerConsumidores(BaseDatos& daz, int idDaz) {
    std::vector<Consumidor> consumidores;
    for (const TablaConsumidores* tabla : TablasConsumidores) {
        const QString sql = QString("SELECT * FROM %1 WHERE IdDaz = ? ORDER BY SubTipoContador");
        for (const Fila& fila : daz.Consultar(sql.arg(tabla->Nombre), {idDaz}))
            consumidores.emplace_back(*tabla, fila);
    }
    return consumidores;
}

QString ContadorDibujado() {
    QStringList tipos;
    for (const TablaConsumidores* tabla : TablasConsumidores)
        tipos << QString::number(tabla->TipoContador);
    return QString("Contador.TipoContador IN (%1)").arg(tipos.join(", "));
}

std::vector<Consumidor> LeerConsumidoresDeContadores(BaseDatos& daz, int idDaz) {
    std::vector<Consumidor> consumidores;
    for (const TablaConsumidores* tabla : TablasConsumidores) {
        // A consumer with two meters comes back twice, and a meter whose consumer row does not
        // exist gives nothing, for the join is an inner one.
        const QString sql =
            "SELECT %1.* FROM Contador JOIN %1 ON %1.IdDaz = Contador.IdDaz"
            " AND %1.SubTipoContador = Contador.SubTipoContador"
            " WHERE Contador.IdDaz = ? AND Contador.TipoContador = ? ORDER BY Contador.IdContador";
        for (const Fila& fila : daz.Consultar(sql.arg(tabla->Nombre), {idDaz, tabla->TipoContador}))
            consumidores.emplace_back(*tabla, fila);
    }
    return consumidores;
}

} // namespace ostrane
