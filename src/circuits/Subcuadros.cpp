/*
 * Changes the sub-panels of the model in place and works out which row feeds one and how complete
 * a differential is. Places are fixed, so removing one shifts the rest and clears the last. A
 * differential's state lives either in the differential or in its lines, as the variant says, so
 * EstadoDe and GuardarEstado must be given the same variant to agree.
 */
#include "circuits/Subcuadros.h"

#include "model/ReceptorDirecto.h"

#include <algorithm>

namespace ostrane {
namespace {

// Without index 1, the places A, B, C, D become A, C, D, empty. For the last index shift_left
// moves nothing, and the reset alone empties it. The index must be that of an existing place.
template <typename Plazas>
void QuitarPlaza(Plazas& plazas, int indice) {
    std::shift_left(plazas.begin() + indice, plazas.end(), 1);
    plazas.back() = {};
}

bool LlevaElSubcuadro(const TextosFila& fila) {
    return fila.Receptor == ReceptorSubcuadro;
}

} // namespace

void EliminarSubcuadroIga(ModeloProyecto& modelo, int subcuadro) {
    QuitarPlaza(modelo.SubcuadrosIga, subcuadro);
}

void EliminarDiferencialSubcuadro(DatosSubcuadro& subcuadro, int diferencial) {
    QuitarPlaza(subcuadro.DiferencialesSub, diferencial);
}

void PonerDirectoReceptor(DatosSubcuadro& subcuadro, bool directo) {
    subcuadro.DirectoReceptor = directo;
    if (!directo)
        return;
    // The editor shows the receiver's line alone, so no other may be printed.
    QuitarLoQueNoEsDelReceptor(subcuadro);
}

bool DirectoQuitaria(const DatosSubcuadro& subcuadro, const VarianteAlimentador& variante) {
    for (int dd = 0; dd < MaxDiferencialesSub; ++dd) {
        const DiferencialSub& diferencial = subcuadro.DiferencialesSub[dd];
        // EstadoDe answers Correcto for a differential with a breaker in any line, so only the
        // receiver's own differential needs the search by line below.
        if (!DiferencialDelReceptor(dd) && EstadoDe(diferencial, variante) == EstadoSeccion::Correcto)
            return true;
        for (int linea = 0; linea < MaxCircuitos; ++linea)
            if (DiferencialDelReceptor(dd) && !LineaDelReceptor(dd, linea) &&
                !diferencial.CircuitosSub[linea].PiaSub.isEmpty())
                return true;
    }
    return false;
}

void EliminarSubcuadroPia(ModeloProyecto& modelo, int diferencial) {
    // Built aside because the classes must be read from the old sub-panel before it is
    // overwritten.
    DatosSubcuadro vacio = {.ConductoEnterradoDisjuntor = "0"};
    for (int dd = 0; dd < MaxDiferencialesSub; ++dd) {
        vacio.DiferencialesSub[dd].DifClasseSub =
            modelo.SubcuadrosPia[diferencial].DiferencialesSub[dd].DifClasseSub;
        GuardarEstado(vacio.DiferencialesSub[dd], AlimentadorDesdePia, EstadoSeccion::Vacio);
    }
    modelo.SubcuadrosPia[diferencial] = vacio;
    // PiaSubcuadro keeps its old row, which AlimentaElSubcuadro and MarcarSubcuadro read only
    // while this flag is set.
    modelo.Diferenciales[diferencial].TieneSubcuadro = false;
}

// With the marker on row 2 and the word in rows 2 and 5, row 2 answers true and row 5 false; once
// row 2 loses the word, row 5 answers true.
bool AlimentaElSubcuadro(const DiferencialCuadro& diferencial, const TextosDiferencial& textos, int fila) {
    // The word may also have been typed into a second row, which feeds nothing.
    const bool loAlimentaOtra = diferencial.TieneSubcuadro && diferencial.PiaSubcuadro != fila &&
                                LlevaElSubcuadro(textos.Filas.at(diferencial.PiaSubcuadro));
    return textos.Filas[fila].Receptor.toUpper() == ReceptorSubcuadro && !loAlimentaOtra;
}

void MarcarSubcuadro(DiferencialCuadro& diferencial, const TextosDiferencial& textos) {
    const auto primera = std::ranges::find_if(textos.Filas, LlevaElSubcuadro);
    // A marked row that still holds the word is kept: with the word in rows 1 and 4, a marker of 4
    // stays and a marker of 3 becomes 1.
    diferencial.TieneSubcuadro = primera != textos.Filas.end();
    // Choosing the receiver has already marked its row; typing it has not.
    if (diferencial.TieneSubcuadro && !LlevaElSubcuadro(textos.Filas.at(diferencial.PiaSubcuadro)))
        diferencial.PiaSubcuadro = static_cast<qint16>(primera - textos.Filas.begin());
}

EstadoSeccion EstadoDe(const DiferencialSub& diferencial, const VarianteAlimentador& variante) {
    // It may have been accepted under a feeder that was then cancelled, and will be printed all the same.
    if (!std::ranges::all_of(diferencial.CircuitosSub, &QString::isEmpty, &CircuitoSub::PiaSub))
        return EstadoSeccion::Correcto;
    if (!variante.EstadoEnCadaLinea)
        return diferencial.EstadoDifSub.value_or(EstadoSeccion::Vacio);
    // The last line that has a state decides, since a line without one passes on the state found
    // before it.
    EstadoSeccion estado = EstadoSeccion::Vacio;
    for (const CircuitoSub& circuito : diferencial.CircuitosSub)
        estado = circuito.EstadoDifSub.value_or(estado);
    return estado;
}

void GuardarEstado(DiferencialSub& diferencial, const VarianteAlimentador& variante, EstadoSeccion estado) {
    if (!variante.EstadoEnCadaLinea)
        diferencial.EstadoDifSub = estado;
    else
        for (CircuitoSub& circuito : diferencial.CircuitosSub)
            circuito.EstadoDifSub = estado;
}

} // namespace ostrane
