#include "PruebaDeDocumentos.h"

namespace ostrane {
namespace {

using namespace testing;

class DocumentosDeEnlace : public PruebaDeDocumentos {
protected:
    DocumentosDeEnlace() {
        base.EjecutarGuion(
            "INSERT INTO CabeceraProyecto (IdProyecto) VALUES (12);"
            "INSERT INTO CabeceraProyecto2 (IdProyecto, ProyectoDaz, Presupuesto) VALUES (12, 7, 12500.5)");
    }

    Edificio edificio{daz, 7};
};

class PorContadores : public DocumentosDeEnlace, public WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Edificios, PorContadores, Values(0, 18, 19, 37, 54), PrintToStringParamName());

TEST_P(PorContadores, MakesThePagesCountedAndListsEveryConsumerOnce) {
    edificio.AnadirVariados(GetParam());
    const PaginasDocumentos& paginas = Contar();

    Documento(frmRptImprimirQuelix1);
    Hojas(ImprimirQuelix2, paginas.PaginasQuelix2Daz1);
    const auto grupos = Hojas(ImprimirQuelix3, paginas.PaginasQuelix3Daz1);
    const auto derivaciones = Hojas(ImprimirQuelix4, paginas.PaginasQuelix4);
    Hojas(ImprimirQuelix5, paginas.PaginasQuelix5);
    Documento(frmRptImprimirQuelix6);
    Documento(frmRptImprimirCertiDAZ1);
    const auto esquema = Esquema();
    const std::vector memoria{Memoria()};
    EXPECT_EQ(trabajo.NumPagina, trabajo.NumTotalPaginas);

    EXPECT_EQ(Veces(grupos, "H07Z1-K"), GetParam());
    for (const auto& documento : {derivaciones, esquema, memoria})
        for (int i = 0; i <= 54; ++i)
            EXPECT_EQ(Veces(documento, Edificio::NombreDe(7, i)), i < GetParam()) << i;
    EXPECT_EQ(Veces(esquema, "Sigue en la hoja"), paginas.PaginasEsquemaDaz1 - 1);
}

} // namespace
} // namespace ostrane
