/*
 * Declares four tables for two families of sub-panels: those in SubcuadrosIga and those in
 * SubcuadrosPia. Each family has a table of feeders and a table of lines. Both families use the
 * same records, so DeAlimentacion and DeLinea supply the shared columns and each table adds its
 * own in front. The keys select the sub-panel, then its differential, then the line, and each step
 * needs the record chosen by the one before.
 */
#include "model/Calculos.h"
#include "model/tablas/Tablas.h"

namespace ostrane::tablas {
namespace {

using S = DatosSubcuadro;
using D = DiferencialSub;
using L = CircuitoSub;

Valor FactorDePotencia(const Ranura& r) {
    const L& linea = r.De<L>();
    // By voltage, only exactly Tension230 makes the line single-phase; at another voltage one of
    // the three flags has to be set.
    const bool monofasica = r.De<D>().TensionDiferencialSub == Tension230 || linea.MonoA400Sub ||
                            linea.D133a230TriSub || linea.D230a230TriSub;
    return monofasica ? 1 : FactorPotenciaTrifasico;
}

Valor CaidaTotal(const Ranura& r) {
    // Three stretches add up: to the main panel, along the feeder and along the line. Drops of
    // 0.5, 1 and 1.5 give 3.
    return r.De<DatosCabecera>().CaidaParcialIga + r.De<S>().CaidaParcialDisjuntor +
           r.De<L>().CaidaParcialSub;
}

/// The columns of a feeder, after those that only one family of sub-panels has.
std::vector<Columna> DeAlimentacion(std::vector<Columna> columnas) {
    // An empty text is stored as "0" and reads back as "0", not as empty, because reading uses the
    // plain text form.
    const Forma<QString> profundidad = {
        [](const QString& campo) { return Valor(campo.isEmpty() ? "0" : campo); }, Natural<QString>().Leer};
    // The two conductor columns are given Natural<double>, so they are stored as numbers, while
    // those of the lines use the default form and are stored as text.
    const std::vector<Columna> comunes = {
        CAMPO(S, Disjuntor),
        CAMPO(S, InterruptorSub),
        CAMPO(S, TensionSubcuadro),
        CAMPO(S, SeccionDisjuntor),
        CAMPO(S, KwDisjuntor, Potencia),
        CAMPO(S, TipoCableDisjuntor),
        CAMPO(S, TensionNominalDisjuntor),
        CAMPO(S, AislamientoDisjuntor),
        CAMPO(S, LongitudDisjuntor),
        CAMPO(S, TuboProtectorDisjuntor),
        CAMPO(S, EncastadoDisjuntor),
        CAMPO(S, SinEncastarDisjuntor),
        CAMPO(S, ConductoEnterradoDisjuntor, profundidad),
        CAMPO(S, CaidaParcialDisjuntor),
        CAMPO(S, CaidaTotalDisjuntor),
        Derivada<S>("ReceptorDisjuntor", [](const S&) { return "Tramo Disyuntor"; }),
        Derivada<S>(
            "CosDisjuntor",
            [](const S& s) { return s.TensionSubcuadro == Tension230 ? 1 : FactorPotenciaTrifasico; }),
        Conductor("ConductoNeutroDisjuntor", &S::SeccionDisjuntor, ObtenerSeccion, Natural<double>()),
        Conductor("ConductoProteccionDisjuntor", &S::SeccionDisjuntor, ObtenerProteccion, Natural<double>()),
    };
    // The family's own columns stay first. The order sets that of the SQL parameters and of
    // reading, but values are found by column name on loading.
    columnas.insert(columnas.end(), comunes.begin(), comunes.end());
    return columnas;
}

/// The same for a line.
std::vector<Columna> DeLinea(std::vector<Columna> columnas) {
    // Disjuntor and InterruptorSub belong to the sub-panel and are repeated in all its line rows,
    // as the differential's fields are in the rows of its lines.
    const std::vector<Columna> comunes = {
        CAMPO(S, Disjuntor),
        CAMPO(S, InterruptorSub),
        CAMPO(D, Intensidad),
        CAMPO(D, Sensibilidad),
        CAMPO(D, TensionDiferencialSub),
        Opcional(CAMPO(D, SubSinDiferencial)),
        CAMPO(L, D133a230TriSub),
        CAMPO(L, D230a230TriSub),
        CAMPO(L, MonoA400Sub),
        CAMPO(L, PiaSub),
        CAMPO(L, SeccionSub),
        CAMPO(L, ReceptorSub),
        CAMPO(L, KwLineaSub, Potencia),
        CAMPO(L, TipoCableSub),
        CAMPO(L, TensionNominalSub),
        CAMPO(L, AislamientoSub),
        CAMPO(L, LongitudSub),
        CAMPO(L, TuboProtectorSub),
        CAMPO(L, EncastadoSub),
        CAMPO(L, SinEncastarSub),
        CAMPO(L, ConductoEnterradoSub),
        CAMPO(L, CaidaParcialSub),
        {"CaidaTotalSub", CaidaTotal},
        {"CosSub", FactorDePotencia},
        Conductor("ConductoNeutroSub", &L::SeccionSub, ObtenerSeccion),
        Conductor("ConductoProteccionSub", &L::SeccionSub, ObtenerProteccion),
    };
    columnas.insert(columnas.end(), comunes.begin(), comunes.end());
    return columnas;
}

Ranura Diferencial(const Ranura& r, int d) {
    // Needs the sub-panel already in the slot, so this key must come after DeIga or DePia.
    return r.Con(r.De<S>().DiferencialesSub[d]);
}

bool Existe(const Ranura& r) {
    return r.De<S>().Existe();
}

// This key and DePia put the same type of record in the slot, which is why columns on S work for
// either family.
const Clave DeIga = {"SubCuadro", MaxSubcuadrosIga,
                     [](const Ranura& r, int s) { return r.Con(r.De<ModeloProyecto>().SubcuadrosIga[s]); }};
const Clave DePia = {"IdDiferencial", MaxDiferenciales,
                     [](const Ranura& r, int d) { return r.Con(r.De<ModeloProyecto>().SubcuadrosPia[d]); }};
// The final 1 is the number stored for the first row, so row 0 of CircuitosSub has IdPia 1.
const Clave Linea = {"IdPia", MaxCircuitos,
                     [](const Ranura& r, int fila) { return r.Con(r.De<D>().CircuitosSub[fila]); }, 1};

} // namespace

// With TieneFila set, sub-panels that do not exist get no row, and saving first deletes the
// project's rows in this table.
const Tabla CabeceraSubcuadroIga = {
    .Nombre = "CabeceraSubcuadroIga",
    .Claves = {DeIga},
    .Columnas = DeAlimentacion({Opcional(CAMPO(S, DirectoReceptor))}),
    .TieneFila = Existe,
};

// The class of the differential has a different column name in each family, though the field is
// the same. EstadoDifSub is read here into the differential, so its lines share one value.
const Tabla SubcuadroIga = {
    .Nombre = "SubcuadroIga",
    .Claves = {DeIga, {"IdDiferencial", MaxDiferencialesSub, Diferencial}, Linea},
    .Columnas = DeLinea({Opcional(CAMPO(S, DirectoReceptor)),
                         Opcional(Campo("DifClasseSubIga", &D::DifClasseSub)), CAMPO(D, EstadoDifSub)}),
    .TieneFila = Existe,
};

// Without TieneFila, each slot gets a row even when its sub-panel is empty, and rows already
// stored are updated in place.
const Tabla CabeceraSubcuadro = {
    .Nombre = "CabeceraSubcuadro",
    .Claves = {DePia},
    .Columnas = DeAlimentacion({}),
};

// Here EstadoDifSub belongs to the line, so each row keeps its own value.
const Tabla Subcuadro = {
    .Nombre = "Subcuadro",
    .Claves = {DePia, {"IdDiferencialSub", MaxDiferencialesSub, Diferencial}, Linea},
    .Columnas = DeLinea({Opcional(Campo("DifClasseSubPia", &D::DifClasseSub)), CAMPO(L, EstadoDifSub)}),
};

} // namespace ostrane::tablas
