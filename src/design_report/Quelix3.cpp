// The supply line, its meters and its derivations. rpt/rptQuelix3.rpt reads the positions written here.
#include "design_report/Hoja.h"
#include "design_report/LineaEnlace.h"
#include "design_report/Quelix.h"

namespace ostrane {
namespace {

constexpr int GruposPorHoja = 4;

/// The three-phase meters of the middle class, both ends included.
constexpr double ClaseMediaDesdeKw = 15;
constexpr double ClaseMediaHastaKw = 43.6;

// One row for one meter. A missing section throws here with the consumer's name; a missing
// MAdmissible or CParcial is stored as it is and throws only in FilaDeCables, when its group
// reaches a sheet.
Registro Derivacion(int idDaz, const Consumidor& consumidor) {
    const Valor& disyuntor = consumidor["Disjuntor"];
    return {{"IdDaz", idDaz},
            {"Dato1", "T.P."},
            {"Dato2", 1},
            {"Dato3", consumidor["MAdmissible"]},
            {"Dato4", consumidor["MAdmissible"]},
            {"Dato5", SeccionDeFases(consumidor.Exigido("Seccio"))},
            {"Dato6", MetalConductor(consumidor["TipusCable"])},
            {"Dato7", consumidor["TipusCable"]},
            {"Dato8", consumidor["CParcial"]},
            {"Dato9", CeroSiFalta(consumidor["Fusible"])},
            {"Dato10", consumidor["Iga"]},
            {"Dato11", CeroSiFalta(consumidor["Caixa"])},
            {"Dato12", CeroSiFalta(consumidor["Tall"])},
            {"Dato13", disyuntor.isValid() ? disyuntor : ""}};
}

Valores FilaDeCables(const Fila& grupo, int) {
    const Valor& admisible = Exigido(grupo, "MAdmissible");
    const Valor& caida = Exigido(grupo, "CParcial");
    return {"T.P.",         grupo["Total"],      admisible, grupo["Dato4"],  grupo["Seccio"],
            grupo["Metal"], grupo["TipusCable"], caida,     grupo["Fusible"]};
}

Valores FilaDeProtecciones(const Fila& grupo, int) {
    // Only 29 and 36 have a box to tick; any other value leaves both blank.
    const double caja = grupo.Numero("Caixa");
    // "40/30" gives "40" and "30"; a text without a slash goes whole into the first and leaves the
    // second empty.
    const QString diferencial = grupo.Texto("Disjuntor"); // current / sensitivity
    return {"T.P.",
            grupo["Seccio"],
            caja == 29 ? "X" : "",
            caja == 36 ? "X" : "",
            Exigido(grupo, "Iga"),
            grupo["Tall"],
            diferencial.section('/', 0, 0).trimmed(),
            diferencial.section('/', 1).trimmed()};
}

/// The derivations whose cable is the same, with their number; and each combination of protective devices.
GruposDeHoja Grupos(int idDaz) {
    // The numbers are places in the select list, so a new column must go after the eighth or the
    // numbers must move. Ordering by every grouped column fixes the order of the rows, which must
    // be the same for each sheet's query. Three derivations alike in all seven values make one row
    // with Total 3.
    const QString cables =
        "SELECT COUNT(*) AS Total, Dato3 AS MAdmissible, Dato4, Dato5 AS Seccio, Dato6 AS Metal,"
        " Dato7 AS TipusCable, Dato8 AS CParcial, Dato9 AS Fusible FROM TempDerivaciones"
        " WHERE IdDaz = ? GROUP BY 2, 3, 4, 5, 6, 7, 8 ORDER BY 2, 3, 4, 5, 6, 7, 8";
    const QString protecciones =
        "SELECT DISTINCT Dato5 AS Seccio, Dato11 AS Caixa, Dato10 AS Iga, Dato12 AS Tall,"
        " Dato13 AS Disjuntor FROM TempDerivaciones WHERE IdDaz = ? ORDER BY 1, 2, 3, 4, 5";
    return {{{cables}, {idDaz}, 6, GruposPorHoja, FilaDeCables},
            {{protecciones}, {idDaz}, 10, GruposPorHoja, FilaDeProtecciones}};
}

Valores DatosDeLinea(const Fila& linea) {
    return {DosDecimales(NumeroExigido(linea, "PotenciaTotal")),
            DosDecimales(linea.Numero("MaxAdmissible")),
            SeccionDeFases(Exigido(linea, "SeccioTotal")),
            MetalConductor(linea["TipusCableTotal"]),
            "XLPE",
            linea["LongitutTotal"],
            linea["CaigudaParcialTotal"],
            linea["CGPInCartiux"]};
}

// The phase test comes first, so a single-phase meter counts even without a power, while a
// three-phase one without a power is left out of all classes. Any text other than "Monofásica"
// counts as three-phase. Three-phase meters of 14.9, 15, 43.6 and 44 kW give 0, 1, 2, 1.
Valores ContadoresPorClase(const std::vector<Consumidor>& consumidores) {
    int monofasicos = 0, menores = 0, medios = 0, mayores = 0;
    for (const Consumidor& consumidor : consumidores) {
        if (ComoTexto(consumidor[consumidor.Tabla().RaizFases]) == "Monofásica")
            ++monofasicos;
        else if (!consumidor.TienePotencia())
            continue;
        else if (consumidor.Kw() < ClaseMediaDesdeKw)
            ++menores;
        else if (consumidor.Kw() <= ClaseMediaHastaKw)
            ++medios;
        else
            ++mayores;
    }
    return {monofasicos, menores, medios, mayores};
}

/// 1 for the option that the value names and 0 for the others.
Valores Marcas(const Valor& valor, const QStringList& opciones) {
    // The comparison is exact apart from outer blanks: "Entresuelo" gives 0, 1, 0, 0, 0 in
    // SituacionDeContadores, and a text not listed gives only zeros.
    Valores marcas;
    for (const QString& opcion : opciones)
        marcas << int(Recortado(valor) == opcion);
    return marcas;
}

Valores SituacionDeContadores(const Fila& linea) {
    return Valores{0, linea["SumaContadors"]} +
           Marcas(linea["SituaContadors"],
                  {"Planta Baja", "Entresuelo", "1º Sotano", "Cada 6 Plantas", "En cada Planta"});
}

Valores EquipoDeContadores(const Fila& linea) {
    const Valor& emplazamiento = linea["EmplazaContadors"];
    Valores marcas = Marcas(emplazamiento, {"Centralización Modular", "Centralización Panel",
                                            "Módulo Interior", "CPM-Armario Fachada"});
    // Decided before its own mark is appended, from the four named places alone: a text that
    // matches none gives 0, 0, 0, 0, 1, and a Null gives five zeros.
    const bool otro = emplazamiento.isValid() && !marcas.contains(1);
    marcas << int(otro);
    return Valores{Recortado(linea["MarcaContadors"]), "1x" + linea.Texto("IGMin"),
                   CeroSiFalta(linea["PoderTall"])} +
           marcas;
}

} // namespace

void PrepararDerivaciones(BaseDatos& daz, int idDaz) {
    // The deletion and the new rows are confirmed together, so a consumer that throws leaves the
    // old contents. The rows of all lines are deleted, so the table serves one line at a time:
    // after another line is prepared, this must run again before PrepararQuelix3.
    Transaccion transaccion(daz);
    daz.Ejecutar("DELETE FROM TempDerivaciones");
    for (const Consumidor& consumidor : LeerConsumidoresDeContadores(daz, idDaz))
        daz.Insertar("TempDerivaciones", Derivacion(idDaz, consumidor));
    transaccion.Confirmar();
}

int CalculoPaginasQuelix3(BaseDatos& daz, int idDaz) {
    // Must come first, since both groups are counted from TempDerivaciones.
    PrepararDerivaciones(daz, idDaz);
    return ContarHojas(daz, Grupos(idDaz));
}

void PrepararQuelix3(BaseDatos& daz, int idDaz, int numeroHoja) {
    Hoja hoja(numeroHoja);
    hoja.Vaciar(1, 2, "0;0;;;;0;0;0");
    hoja.Vaciar(3, 3, "0;0;0;0");
    hoja.Vaciar(4, 4, "0;0;0;0;0;0;0");
    hoja.Vaciar(5, 5, ";;0;0;0;0;0;0");
    hoja.Vaciar(6, 9, ";0;0;0;;;;0;0");
    hoja.Vaciar(10, 13, ";;;;;0;;");

    if (hoja.EsPrimera()) {
        hoja.Poner(3, ContadoresPorClase(LeerConsumidoresDeContadores(daz, idDaz)));
        if (const auto linea = LeerLinea(daz, idDaz)) {
            hoja.Poner(1, LeerDe(NombreDeLinea(idDaz), [&] { return DatosDeLinea(*linea); }));
            hoja.Poner(4, SituacionDeContadores(*linea));
            hoja.Poner(5, EquipoDeContadores(*linea));
        }
    }
    // Runs for every sheet, and may throw from Exigido; the message then names the line but no
    // consumer, as the rows are already grouped.
    LeerDe(NombreDeLinea(idDaz) + ", derivaciones", [&] { hoja.Repartir(daz, Grupos(idDaz)); });
    hoja.Grabar(daz, idDaz);
}

} // namespace ostrane
