// The load forecast. rpt/rptQuelix2.rpt reads the positions written here.
#include "design_report/Hoja.h"
#include "design_report/LineaEnlace.h"
#include "design_report/Quelix.h"

namespace ostrane {
namespace {

// Tied to the first fields in Grupos: dwellings begin at 2, 5 and 8, so each group has three
// fields before the next one starts.
constexpr int GruposPorHoja = 3;

/// Blank when the value is missing.
Valor Cifra(const Valor& valor) {
    return valor.isValid() ? DosDecimales(ComoNumero(valor)) : Valor();
}

/// The power as stored, with all its decimals: the template prints as many as the group's product needs.
Valores FilaDeViviendas(const Fila& grupo, int ordinal) {
    return {ordinal, grupo["KwV"], grupo["Total"]};
}

/// A group without a surface has no load per m², so its power, in W, takes the place of the closing 0.
Valores FilaDeLocales(const Fila& grupo, int ordinal) {
    const bool sinSuperficie = !grupo["Metros"].isValid() || ComoNumero(grupo["Metros"]) == 0;
    return {ordinal, grupo["Total"], Cifra(grupo["Densidad"]), Cifra(grupo["Metros"]),
            sinSuperficie ? Cifra(grupo["Watts"]) : Valor(0)};
}

/// The dwellings that meet a condition, one row for each power.
GrupoDeHoja GrupoViviendas(int idDaz, int primerCampo, const QString& condicion) {
    const QString sql =
        "SELECT KwV, COUNT(*) AS Total FROM Vivenda WHERE IdDaz = ? AND %1 GROUP BY KwV ORDER BY KwV";
    return {{sql.arg(condicion)}, {idDaz}, primerCampo, GruposPorHoja, FilaDeViviendas};
}

/// The premises of a table, one row for each surface. A division by no surface gives Null.
GrupoDeHoja GrupoLocales(int idDaz, int primerCampo, const TablaConsumidores& tabla) {
    // The factor 1.0 keeps whole numbers from being divided as integers: 1000 W over 30 m² gives
    // 33.33 and not 33. Two premises of 80 m² with 8000 W each make one row: 2, 100 W/m², 80 m²
    // and, as they have a surface, a closing 0.
    const QString sql = "SELECT COUNT(*) AS Total, 1.0 * SUM(Watts%2) / SUM(Metros%2) AS Densidad,"
                        " Metros%2 AS Metros, SUM(Watts%2) AS Watts FROM %1 WHERE IdDaz = ?"
                        " GROUP BY Metros%2 ORDER BY Metros%2";
    return {{sql.arg(tabla.Nombre, tabla.Sufijo)}, {idDaz}, primerCampo, GruposPorHoja, FilaDeLocales};
}

GruposDeHoja Grupos(int idDaz) {
    // A night dwelling goes to field 8 whatever its power, and only day dwellings are split by
    // grade, so each dwelling is counted in one group: 11.5 kW at night is in the third, not in
    // the second.
    return {GrupoViviendas(idDaz, 2, ViviendaDiurna() + " AND " + ViviendaBasica()),
            GrupoViviendas(idDaz, 5, ViviendaDiurna() + " AND " + ViviendaElevada()),
            GrupoViviendas(idDaz, 8, ViviendaNocturna()), GrupoLocales(idDaz, 14, Comercios),
            GrupoLocales(idDaz, 20, Industrias)};
}

Valores Edificio(BaseDatos& daz, int idDaz) {
    const auto linea = daz.Primera(ConsultaLinea, {idDaz});
    // NULLIF turns a count of 0 into Null, so that a building without premises passes no figure
    // here instead of 0.
    const Valor locales =
        daz.Escalar("SELECT NULLIF(COUNT(*), 0) FROM LocalComercial WHERE IdDaz = ?", {idDaz});
    return {linea ? (*linea)["NumPlantes"] : Valor(), linea ? (*linea)["VivendesPlanta"] : Valor(), locales};
}

Valores PrevisionDeServicios(BaseDatos& daz, int idDaz) {
    const Filas servicios = daz.Consultar("SELECT * FROM ServeisComuns WHERE IdDaz = ?", {idDaz});
    Valores posiciones;
    for (const char* raiz : {"PrevAsc", "PrevFrio", "PrevGrup", "PrevAlum", "PrevPisc", "PrevOtro"}) {
        double suma = 0; // not SUM(), which takes any text for a number
        for (const Fila& fila : servicios)
            suma += Consumidor(ServiciosComunes, fila).NumeroOCero(raiz);
        // Rounds the sum and not its parts: 0.004 + 0.004 gives 0.01, where rounding each first
        // would give 0.
        posiciones << DosDecimales(suma);
    }
    return posiciones;
}

void PonerGarajes(Hoja& hoja, int campo, BaseDatos& daz, int idDaz, const QString& ventilacion) {
    // Without GROUP BY the aggregates would return one row even with no car park of this
    // ventilation. With it there is no row, and the field keeps the zeros set by Vaciar. COUNT
    // takes only car parks with a stored power.
    const auto garajes = daz.Primera(QString("SELECT COUNT(WattsP), SUM(WattsP), SUM(MetrosP) FROM Parking"
                                             " WHERE IdDaz = ? AND %1 GROUP BY IdDaz")
                                         .arg(ventilacion),
                                     {idDaz});
    if (garajes)
        hoja.Poner(campo, {(*garajes)[0], Cifra((*garajes)[1]), Cifra((*garajes)[2]), 0});
}

Hoja ConstruirQuelix2(BaseDatos& base, BaseDatos& daz, int idProyecto, int idDaz, int numeroHoja) {
    Hoja hoja(numeroHoja);
    hoja.Vaciar(1, 1, ";;");
    hoja.Vaciar(2, 10, ";0;0");
    hoja.Vaciar(11, 11, "0;0;0;0;0;0;0");
    hoja.Vaciar(12, 13, "0;0;0;0");
    hoja.Vaciar(14, 22, ";0;0;0;0");
    hoja.Vaciar(23, 23, "0;0;0;0;0;0;0");

    // These figures belong to the whole building, so they go on the first sheet only; the sheets
    // after it carry just further rows of the groups.
    if (hoja.EsPrimera()) {
        hoja.Poner(1, Edificio(daz, idDaz));
        hoja.Poner(11, PrevisionDeServicios(daz, idDaz));
        PonerGarajes(hoja, 12, daz, idDaz, VentilacionForzada());
        PonerGarajes(hoja, 13, daz, idDaz, VentilacionNatural());
        const Valor presupuesto =
            base.Escalar("SELECT Presupuesto FROM CabeceraProyecto2 WHERE IdProyecto = ?", {idProyecto});
        hoja.Poner(23, {0, 0, 0, 0, 0, 0, CeroSiFalta(presupuesto)});
    }
    // Uses the same groups as CalculoPaginasQuelix2, so the count of sheets and the rows laid on
    // them agree.
    hoja.Repartir(daz, Grupos(idDaz));
    return hoja;
}

} // namespace

int CalculoPaginasQuelix2(BaseDatos& daz, int idDaz) {
    return ContarHojas(daz, Grupos(idDaz));
}

void PrepararQuelix2(BaseDatos& base, BaseDatos& daz, int idProyecto, int idDaz, int numeroHoja) {
    ConstruirQuelix2(base, daz, idProyecto, idDaz, numeroHoja).Grabar(daz, idDaz);
}

QVariantList HojasQuelix2(BaseDatos& base, BaseDatos& daz, int idProyecto, int idDaz) {
    QVariantList hojas;
    for (int numero = 1; numero <= CalculoPaginasQuelix2(daz, idDaz); ++numero) {
        QVariantMap campos;
        // The sheet is built but not passed to Grabar, so its fields can be read here without
        // storing it.
        const Hoja hoja = ConstruirQuelix2(base, daz, idProyecto, idDaz, numero);
        for (const auto& [campo, lista] : hoja.Campos())
            campos["Dato" + QString::number(campo)] = lista;
        hojas << campos;
    }
    return hojas;
}

} // namespace ostrane
