/*
 * Declares the table of the main panel's lines, one row for each pair of differential and line.
 * Diferencial and Linea turn the two keys into the records that the columns work on, and Linea
 * needs the differential chosen first. The differential's own fields are repeated in the rows of
 * all its lines, so on loading the last row read decides them.
 */
#include "model/Calculos.h"
#include "model/tablas/Tablas.h"
#include "platform/os/Regional.h"

namespace ostrane::tablas {
namespace {

using D = DiferencialCuadro;
using L = CircuitoPia;

bool EsTrifasico(const D& diferencial) {
    return diferencial.TensionDif > Tension230;
}

Valor FactorDePotencia(const Ranura& r) {
    const L& linea = r.De<L>();
    // A line of a three-phase differential still counts as single-phase when one of these three
    // flags is set.
    const bool monofasica =
        !EsTrifasico(r.De<D>()) || linea.MonoA400 || linea.D133a230Tri || linea.D230a230Tri;
    return monofasica ? 1 : FactorPotenciaTrifasico;
}

Valor CaidaTotal(const Ranura& r) {
    // Adds the drop up to the panel and that of the line: 0.5 and 1.2 give 1.7.
    return r.De<DatosCabecera>().CaidaParcialIga + r.De<L>().CparcialPia;
}

// The differential's switch has no column: it follows the cable type, after the last ";".

Valor EscribirCableEInterruptor(const Ranura& r) {
    return r.De<L>().TipoConductoPia + ';' + QString::number(r.De<D>().InterruptorDif);
}

void LeerCableEInterruptor(const Ranura& r, const Valor& valor) {
    const QString texto = Natural<QString>().Leer(valor);
    // Searching from the end keeps a ";" inside the cable type: "A;B" with switch 2 is stored as
    // "A;B;2" and splits back into "A;B" and 2.
    const qsizetype separador = texto.lastIndexOf(';');
    r.De<L>().TipoConductoPia = separador < 0 ? texto : texto.first(separador);
    // Text without a separator is all cable type, and the switch is then 0.
    r.De<D>().InterruptorDif = separador < 0 ? 0 : AEntero16(texto.sliced(separador + 1));
}

Ranura Diferencial(const Ranura& r, int d) {
    return r.Con(r.De<ModeloProyecto>().Diferenciales[d]);
}

Ranura Linea(const Ranura& r, int fila) {
    return r.Con(r.De<D>().Circuitos[fila]);
}

} // namespace

// Key IdPia starts at 1, so row 0 of Circuitos is stored as 1. The columns without a reader are
// recomputed at each save.
const Tabla DetalleProyecto = {
    .Nombre = "DetalleProyecto",
    .Claves = {{"IdDiferencial", MaxDiferenciales, Diferencial}, {"IdPia", MaxCircuitos, Linea, 1}},
    .Columnas = {
        CAMPO(D, Intensidad),
        CAMPO(D, Sensibilidad),
        CAMPO(D, TensionDif),
        Opcional(CAMPO(D, DifSinDiferencial)),
        Opcional(CAMPO(D, DifClasse)),
        Derivada<D>("TipoTensionPia", [](const D& d) { return EsTrifasico(d) ? "T" : "M"; }),
        CAMPO(L, D133a230Tri),
        CAMPO(L, D230a230Tri),
        CAMPO(L, MonoA400),
        CAMPO(L, ValorPia),
        CAMPO(L, SeccionPia),
        CAMPO(L, ReceptorPia),
        CAMPO(L, PotenciaPia, Potencia),
        CAMPO(L, LongitudPia),
        {"TipoConductoPia", EscribirCableEInterruptor, LeerCableEInterruptor},
        CAMPO(L, TensionNominalAillPia, NumeroOVacio), // an empty line has none
        CAMPO(L, AislamientoPia),
        CAMPO(L, ConTuboPia),
        CAMPO(L, EncastadoPia),
        CAMPO(L, SinEncastarPia),
        CAMPO(L, ConductoEnterradoPia),
        CAMPO(L, CparcialPia),
        {"CtotalPia", CaidaTotal},
        {"CosPia", FactorDePotencia},
        Derivada<L>("MomentPia", [](const L& l) { return l.LongitudPia * l.PotenciaPia; }),
        Conductor("ConductoNeutroPia", &L::SeccionPia, ObtenerSeccion),
        Conductor("ConductoProteccionPia", &L::SeccionPia, ObtenerProteccion),
    }};

} // namespace ostrane::tablas
