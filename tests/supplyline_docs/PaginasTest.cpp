/*
 * Checks how many pages a choice of documents takes, in total and for each document. Total() runs
 * CalculoTotalPaginas() for project 1 and keeps the breakdown in paginas, so a test can compare
 * both. Circuits and sub-panels come from base and the supply lines from daz; the tests fill each
 * with just enough rows to pass a page limit or to be left out.
 */
#include "supplyline_docs/Paginas.h"

#include "support/Edificio.h"
#include "support/Prueba.h"

namespace ostrane {
namespace {

class Paginas : public Prueba {
protected:
    Paginas() { base.Ejecutar("INSERT INTO CabeceraProyecto (IdProyecto, UsoDestino) VALUES (1, 'TALLER')"); }

    int Total(DocumentosElegidos elegidos) {
        elegidos.IdProyecto = 1;
        const int total = CalculoTotalPaginas(entorno, trabajo, elegidos);
        // Holds the counts of the latest call, so it has to be compared before the next Total().
        paginas = trabajo.PaginasDocumentos;
        return total;
    }

    // A blank calibre stores circuits that are present as rows but have no rating.
    void AnadirCircuitos(int diferencial, int cuantos, const QString& calibre = "16") {
        for (int pia = 1; pia <= cuantos; ++pia)
            base.Insertar(
                "DetalleProyecto",
                {{"IdProyecto", 1}, {"IdDiferencial", diferencial}, {"IdPia", pia}, {"ValorPia", calibre}});
    }

    TrabajoImpresion trabajo;
    PaginasDocumentos paginas;
};

TEST_F(Paginas, CountsEachChosenGroupOnce) {
    // Copies do not multiply the pages: three of the first document still count 4. A certificate
    // of the supply line counts nothing unless a line is chosen.
    const std::pair<DocumentosElegidos, int> casos[] = {
        {{.CopiasSoli = 3}, 4},     {{.CopiasCerti = 2}, 1},      {{.CopiasElec2 = 1}, 1},
        {{.CopiasQuelix = 1}, 6},   {{.CopiasMante = 1}, 2},      {{.IdDaz = 7, .CopiasCertiDaz = 1}, 1},
        {{.CopiasCertiDaz = 1}, 0}, {{.Instrucciones = true}, 4}, {{}, 0}};
    for (const auto& [elegidos, total] : casos)
        EXPECT_EQ(Total(elegidos), total);
    // The last choice was empty and trabajo is shared by all the rounds, so no count of an earlier
    // one may remain.
    EXPECT_EQ(paginas, PaginasDocumentos{});
}

TEST_F(Paginas, GivesTheDiagramsFourDifferentialsAPageAndAPageToEachSubPanel) {
    for (const int diferencial : {0, 3, 7, 11})
        AnadirCircuitos(diferencial, 2);
    // Seven circuits without a rating do not make differential 1 count, so four are left and fit
    // on one page. Differential 5, added next, opens a second.
    AnadirCircuitos(1, 7, "");
    EXPECT_EQ(Total({.CopiasElec2 = 1}), 1);

    AnadirCircuitos(5, 1);
    // Header rows without a rated circuit, as converted databases have them, have no diagram and no page.
    base.EjecutarGuion(
        "INSERT INTO CabeceraSubcuadroIga (IdProyecto, SubCuadro, Disjuntor) VALUES"
        " (1, 0, 25), (1, 4, 25), (1, 7, 25), (1, 6, 25), (2, 0, 25);"
        "INSERT INTO SubcuadroIga (IdProyecto, SubCuadro, IdDiferencial, IdPia, Disjuntor) VALUES"
        " (1, 0, 0, 1, 10), (1, 0, 0, 2, 16), (1, 4, 1, 1, 10), (1, 7, 0, 1, 10), (1, 6, 0, 1, 0),"
        " (1, 9, 0, 1, 10), (2, 0, 0, 1, 10);"
        "INSERT INTO CabeceraSubcuadro (IdProyecto, IdDiferencial, Disjuntor) VALUES (1, 0, 0), (1, 3, 25),"
        " (1, 8, 25), (1, 12, 25);"
        "INSERT INTO Subcuadro (IdProyecto, IdDiferencial, IdDiferencialSub, IdPia, Disjuntor) VALUES"
        " (1, 3, 0, 1, 10)");
    // Sub-panel 6 has a circuit rated 0, 9 has no header row and the rows of project 2 belong
    // elsewhere.
    EXPECT_EQ(SubcuadrosIgaImpresos(base, 1), (std::vector{0, 4, 7}));
    // Here the header decides, once the project has some rated circuit: 8 counts without circuits
    // of its own, 0 has no breaker, and 12 is left out although its header matches that of 8.
    EXPECT_EQ(SubcuadrosImpresos(base, 1), (std::vector{3, 8}));
    // Two pages of diagram, three sub-panels of one kind and two of the other.
    EXPECT_EQ(Total({.CopiasElec2 = 1}), 7);
    EXPECT_EQ(paginas,
              (PaginasDocumentos{.PaginasEsquema = 2, .PaginasSubcuadrosIga = 3, .PaginasSubcuadros = 2}));

    base.Ejecutar("DELETE FROM Subcuadro");
    EXPECT_EQ(SubcuadrosImpresos(base, 1), std::vector<int>()) << "without a rated circuit in any of them";
}

TEST_F(Paginas, KeepsTheTwoSupplyLinesApart) {
    Edificio(daz, 7).Anadir(Edificio::Vivienda, {}, 44);
    Edificio(daz, 8).AnadirVariados(21);
    // One circuit more than the five that a Quelix5 sheet holds for this use, hence its 2 pages.
    AnadirCircuitos(0, 6);

    EXPECT_EQ(
        Total({.IdDaz = 7, .IdDaz2 = 8, .CopiasQuelix = 1, .CopiasEsquemaDaz = 1, .CopiasMemoriaDaz = 1}),
        32);
    EXPECT_EQ(paginas, (PaginasDocumentos{.PaginasQuelix1 = 1,
                                          .PaginasQuelix2Daz1 = 1,
                                          .PaginasQuelix2Daz2 = 2,
                                          .PaginasQuelix3Daz1 = 1,
                                          .PaginasQuelix3Daz2 = 6,
                                          .PaginasQuelix4 = 9,
                                          .PaginasQuelix5 = 2,
                                          .PaginasQuelix6 = 1,
                                          .PaginasEsquemaDaz1 = 3,
                                          .PaginasMemoriaDaz1 = 3,
                                          .PaginasEsquemaDaz2 = 2,
                                          .PaginasMemoriaDaz2 = 1}));
}

} // namespace
} // namespace ostrane
