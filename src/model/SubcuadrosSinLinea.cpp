/*
 * Finds the main differentials whose feeding line and sub-panel disagree, and can make a row into
 * the missing line. FilaQueAlimenta decides which row feeds, and the search and the markers both
 * rely on it. The search leaves the model alone and proposes a row; AlimentarDesde fills a given
 * row from the feeder's data and then recomputes the markers. Index d joins differential d to
 * sub-panel d.
 */
#include "model/SubcuadrosSinLinea.h"

#include "model/Reglas.h"
#include "platform/os/Regional.h"

namespace ostrane {

std::optional<int> FilaQueAlimenta(const DiferencialCuadro& diferencial) {
    // Going down from the last row makes the last match win: with the text in rows 2 and 5, the
    // result is 5.
    for (int fila = MaxCircuitos - 1; fila >= 0; --fila)
        if (diferencial.Circuitos[fila].ReceptorPia.trimmed().toUpper() == ReceptorSubcuadro)
            return fila;
    return std::nullopt;
}

std::vector<SubcuadroSinLinea> BuscarSubcuadrosSinLinea(const ModeloProyecto& modelo) {
    std::vector<SubcuadroSinLinea> sinLinea;
    for (int d = 0; d < MaxDiferenciales; ++d) {
        const DiferencialCuadro& diferencial = modelo.Diferenciales[d];
        const std::optional<int> fila = FilaQueAlimenta(diferencial);
        const bool conDatos = TieneDatos(modelo.SubcuadrosPia[d]);
        const std::optional<QString> sinUso = DiferencialSinUso(modelo.Cabecera, d);
        if (fila && !conDatos)
            sinLinea.push_back({d, true, fila, sinUso});
        // This also skips the case just recorded, since fila is set there; what goes on is a
        // sub-panel with data and no line.
        if (fila || !conDatos)
            continue;
        // A row that holds nothing but a receptor's name is not free, so both tests are needed
        // before it may be overwritten.
        const auto libre = std::ranges::find_if(diferencial.Circuitos, [](const CircuitoPia& c) {
            return !c.Presente() && c.ReceptorPia.trimmed().isEmpty();
        });
        // A line of a differential that cannot be opened would be a line that nobody can see or mend.
        sinLinea.push_back({d, false,
                            libre == diferencial.Circuitos.end() || sinUso
                                ? std::nullopt
                                : std::optional<int>(libre - diferencial.Circuitos.begin()),
                            sinUso});
    }
    return sinLinea;
}

void MarcarSubcuadros(ModeloProyecto& modelo) {
    for (int d = 0; d < MaxDiferenciales; ++d) {
        DiferencialCuadro& diferencial = modelo.Diferenciales[d];
        const std::optional<int> fila = FilaQueAlimenta(diferencial);
        diferencial.TieneSubcuadro = fila && TieneDatos(modelo.SubcuadrosPia[d]);
        // Without a feeding line this is 0, which is also the first row, so it says nothing unless
        // TieneSubcuadro is set.
        diferencial.PiaSubcuadro = static_cast<qint16>(fila.value_or(0));
    }
}

void AlimentarDesde(ModeloProyecto& modelo, int diferencial, int fila) {
    const DatosSubcuadro& subcuadro = modelo.SubcuadrosPia.at(diferencial);
    CircuitoPia& linea = modelo.Diferenciales.at(diferencial).Circuitos.at(fila);
    // The whole line is replaced: members not named here, such as MonoA400, go back to their
    // defaults instead of keeping what the row held.
    linea = {.ValorPia = subcuadro.Existe() ? TextoNumero(subcuadro.Disjuntor) : QString(),
             .SeccionPia = subcuadro.SeccionDisjuntor,
             .ReceptorPia = ReceptorSubcuadro,
             .PotenciaPia = SumarPotenciasSubcuadro(subcuadro),
             .TipoConductoPia = subcuadro.TipoCableDisjuntor,
             .TensionNominalAillPia = subcuadro.TensionNominalDisjuntor,
             .AislamientoPia = subcuadro.AislamientoDisjuntor,
             .LongitudPia = subcuadro.LongitudDisjuntor,
             .ConTuboPia = subcuadro.TuboProtectorDisjuntor,
             .EncastadoPia = subcuadro.EncastadoDisjuntor,
             .SinEncastarPia = subcuadro.SinEncastarDisjuntor,
             .ConductoEnterradoPia = subcuadro.ConductoEnterradoDisjuntor,
             .CparcialPia = subcuadro.CaidaParcialDisjuntor};
    // This must follow the assignment, because the marker is found through the receptor text just
    // written.
    MarcarSubcuadros(modelo);
}

} // namespace ostrane
