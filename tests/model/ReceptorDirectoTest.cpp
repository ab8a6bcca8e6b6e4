/*
 * Compares two ways of leaving out what a sub-panel feeding a receiver directly does not use: the
 * function that strips the model and the SQL that selects the lines to print. Both must leave the
 * same lines. It also checks that what was stripped can be put back.
 */
#include "model/ReceptorDirecto.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using ReceptorDirectoTest = Prueba;

/// Sub-panel, differential and line, as stored.
using Linea = std::tuple<int, int, int>;

TEST_F(ReceptorDirectoTest, LoQueSeLeeDeUnoGuardadoEsLoQueElModeloLeDejaYSeRepone) {
    ModeloProyecto modelo = ProyectoMayor();
    // Two of the eight sub-panels become direct and the other six stay ordinary, so the query has
    // to tell them apart within one project.
    modelo.SubcuadrosIga[1].DirectoReceptor = modelo.SubcuadrosIga[6].DirectoReceptor = true;
    GuardarProyecto(base, 7, modelo);

    std::vector<Linea> dejadas;
    for (int s = 0; s < MaxSubcuadrosIga; ++s) {
        DatosSubcuadro subcuadro = modelo.SubcuadrosIga[s];
        if (subcuadro.DirectoReceptor) {
            // Stripping must change something, or the check on putting it back would prove
            // nothing. It is then stripped again, because the lines gathered below are those that
            // remain.
            QuitarLoQueNoEsDelReceptor(subcuadro);
            EXPECT_NE(subcuadro, modelo.SubcuadrosIga[s]);
            ReponerLoQueNoEsDelReceptor(subcuadro, modelo.SubcuadrosIga[s].DiferencialesSub);
            EXPECT_EQ(subcuadro, modelo.SubcuadrosIga[s]);
            QuitarLoQueNoEsDelReceptor(subcuadro);
        }
        for (int dd = 0; dd < MaxDiferencialesSub; ++dd)
            for (int p = 0; p < MaxCircuitos; ++p)
                if (!subcuadro.DiferencialesSub[dd].CircuitosSub[p].PiaSub.isEmpty())
                    dejadas.emplace_back(s, dd, p + 1);
    }

    std::vector<Linea> leidas;
    // Sorted by sub-panel, differential and line, the order in which the loops above gathered
    // theirs, so the two lists can be compared directly.
    for (const Fila& fila :
         base.Consultar("SELECT SubCuadro, IdDiferencial, IdPia FROM " + LineasImpresasSubcuadroIga() +
                        " WHERE IdProyecto = 7 AND PiaSub <> '' ORDER BY 1, 2, 3"))
        leidas.emplace_back(fila.Entero("SubCuadro"), fila.Entero("IdDiferencial"), fila.Entero("IdPia"));
    EXPECT_EQ(leidas, dejadas);
    // Six ordinary sub-panels keep their 4 * 7 = 28 lines and the two direct ones a single line
    // each: 168 + 2 = 170.
    EXPECT_EQ(leidas.size(), 6 * MaxDiferencialesSub * MaxCircuitos + 2);
}

} // namespace
} // namespace ostrane
