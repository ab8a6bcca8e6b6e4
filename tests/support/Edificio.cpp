/*
 * Fills the database with one supply line and its consumers for tests. The constructor writes the
 * line's rows in DadesDAZ and DadesDAZ2; Anadir() then writes a row per consumer in the table of
 * its kind, and a matching row in Contador. Default values go in first and the caller's changes
 * last, so a test names only the columns it cares about. The position counter is shared by all
 * kinds and runs on from call to call.
 */
#include "support/Edificio.h"

namespace ostrane {
namespace {

// A kind of consumer: its table, the ending of its column names, and the defaults that differ from
// the common ones.
struct Tabla {
    const char* Nombre;
    const char* Sufijo;
    Registro Propias;
};

const Tabla& TablaDe(Edificio::Tipo tipo) {
    static const Tabla tablas[] = {
        {"ServeisComuns", "SC", {{"Tipus", "Monofásica"}, {"PrevAsc", 4.5}, {"PrevAlum", 1.25}}},
        {"Parking", "P", {{"MTipus", "Monofásica"}, {"Metros", 400}, {"VentForz", "SI"}}},
        {"LocalComercial", "LC", {{"MTipus", "Monofásica"}, {"Metros", 80}}},
        {"LocalIndustrial", "LI", {{"MTipus", "Monofásica"}, {"Metros", 70}}},
        {"Vivenda", "V", {{"MTipus", "Monofásica"}, {"Kw", 5.75}, {"Basica", 0}, {"Nocturna", "NO"}}}};
    // The codes start at 1, so the order of the entries must follow the enum: Vivienda is 5 and
    // takes index 4.
    return tablas[tipo - 1];
}

// Takes the changes by value, because it completes the column names in place: "Seccio" with the
// ending "V" becomes "SeccioV". An empty set is skipped, as an update needs at least one column.
void Cambiar(BaseDatos& daz, const QString& tabla, Registro cambios, const QString& sufijo,
             const Registro& clave) {
    for (auto& [raiz, valor] : cambios)
        raiz += sufijo;
    if (!cambios.empty())
        daz.Actualizar(tabla, cambios, clave);
}

} // namespace

Edificio::Edificio(BaseDatos& daz, int idDaz, const Registro& cambios) : daz_(daz), idDaz_(idDaz) {
    Transaccion transaccion(daz);
    daz.Ejecutar(
        "INSERT INTO DadesDAZ (IdDaz, TensioDAZ, PotenciaTotal, IntensitatTotal, SeccioTotal, "
        "TipusCableTotal,"
        " TensioNominalAillamentTotal, AillamentInstalacioTotal, ConducteNeutreTotal, ConducteProtecTotal,"
        " LongitutTotal, MomentTotal, CaigudaParcialTotal, SenseTubProtectorTotal, EncastatTotal,"
        " SenseEncastatTotal, ConducteEnterratTotal, DiametreTubTotal, CGPInCartiux, IGMin, PoderTall,"
        " NumPlantes, VivendesPlanta, SumaContadors, SituaContadors, EmplazaContadors, MarcaContadors)"
        " VALUES (?, 400, 123.456, 209.644, '3x150+95', 'RZ1-K (AS)', 1000, 500, 70, 95, 25, 3086.4, 0.235, "
        "0,"
        " 160, 0, 0, 160, 250, 250, 10, 5, 4, 12, 'Planta Baja', 'Centralización Modular', 'MEDIDOR')",
        {idDaz});
    daz.Ejecutar("INSERT INTO DadesDAZ2 (IdDaz, EtiquetaDaz, MaxAdmissible, PotenciaOriginal)"
                 " VALUES (?, 'EDIFICIO DE PRUEBA', 155.88, 100)",
                 {idDaz});
    // DadesDAZ has no ending on its columns. The changes reach this table alone, not DadesDAZ2.
    Cambiar(daz, "DadesDAZ", cambios, "", {{"IdDaz", idDaz}});
    transaccion.Confirmar();
}

Edificio& Edificio::Anadir(Tipo tipo, const Registro& cambios, int cuantos) {
    static const Registro comunes = {{"Watts", 9200},
                                     {"Ampers", 38},
                                     {"TensioLinia", 230},
                                     {"MAdmissible", 9.2},
                                     {"Iga", 40},
                                     {"Disjuntor", "40/30"},
                                     {"Fusible", 63},
                                     {"Caixa", 29},
                                     {"Tall", 6},
                                     {"Seccio", "2x16+16TT"},
                                     {"TipusCable", "H07Z1-K (AS)"},
                                     {"TensioNominal", 750},
                                     {"Aillament", 500},
                                     {"ConNeutre", 16},
                                     {"ConProtec", 16},
                                     {"Longitud", 12},
                                     {"MomentKw", 110.4},
                                     {"CParcial", 0.4658},
                                     {"SenseTub", "NO"},
                                     {"Encastat", "40"},
                                     {"SenseEncastat", "0"},
                                     {"ConEnterrat", 0}};
    const Tabla& tabla = TablaDe(tipo);
    Transaccion transaccion(daz_);
    for (int i = 0; i < cuantos; ++i) {
        // Three dwellings and then a garage get positions 0, 1, 2 and 3, so a position names one
        // consumer of the line whatever its table.
        const int posicion = contadores_++;
        const Registro clave{{"IdDaz", idDaz_}, {"SubTipoContador", posicion}};
        daz_.Insertar(tabla.Nombre, clave);
        // Later sets overwrite earlier ones: a "Tall" of 10 in cambios replaces the common 6, and
        // a given "Descripcio" replaces the name from NombreDe().
        for (const Registro& valores :
             {comunes, tabla.Propias, {{"Descripcio", NombreDe(idDaz_, posicion)}}, cambios})
            Cambiar(daz_, tabla.Nombre, valores, tabla.Sufijo, clave);
        daz_.Insertar("Contador",
                      {clave[0], clave[1], {"IdContador", posicion}, {"TipoContador", int(tipo)}});
    }
    transaccion.Confirmar();
    return *this;
}

Edificio& Edificio::AnadirVariados(int cuantos) {
    // Eight turns, half of them dwellings; the ninth consumer starts again with the first.
    const Tipo turnos[] = {Vivienda, Vivienda, Comercio, Industria, Vivienda, Vivienda, Servicios, Garaje};
    Transaccion transaccion(daz_);
    for (int i = 0; i < cuantos; ++i) {
        const Tipo tipo = turnos[i % std::size(turnos)];
        // CParcial rises by 0.01 with each consumer, which keeps them apart even when kind and
        // Tall recur. The count starts at 0 in each call, so a second call repeats the values.
        Registro cambios{{"CParcial", (20 + i) / 100.0}, {"Tall", 6 + i % 5}};
        if (tipo == Vivienda)
            cambios.emplace_back("Kw", (i % 2 ? 92 + i : 35 + i) / 10.0);
        else if (tipo != Servicios)
            cambios.emplace_back("Metros", 40 + i);
        Anadir(tipo, cambios);
    }
    transaccion.Confirmar();
    return *this;
}

QString Edificio::NombreDe(int idDaz, int posicion) {
    // Two digits are a minimum: position 100 keeps all three.
    return QString("FINCA%1-%2").arg(idDaz).arg(posicion, 2, 10, QChar('0'));
}

} // namespace ostrane
