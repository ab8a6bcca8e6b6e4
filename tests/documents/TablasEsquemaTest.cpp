/*
 * Checks how a stored project is laid out in tempEsquema, tempEsquemaSub and tempEsquemaSubIga,
 * where the circuits of a differential stand side by side in numbered columns. A test adjusts its
 * model and saves it before it runs the preparation, which is given only the database and a
 * project number. The rows are then compared with that same model.
 */
#include "reports/TablasEsquema.h"

#include "support/Proyectos.h"
#include "support/Prueba.h"

#include <gmock/gmock.h>

namespace ostrane {
namespace {

class TablasEsquemaTest : public Prueba {
protected:
    void Preparar(int proyecto) {
        for (const auto preparar : {PrepararEsquema, PrepararEsquemaSubcuadro, PrepararEsquemaSubcuadroIga})
            preparar(base, proyecto);
    }

    // The first row is dereferenced at once, so a query has to find one; an aggregate without
    // grouping gives a row even over an empty table.
    Valores Leer(const QString& consulta) { return base.Primera("SELECT " + consulta)->Todos(); }

    ModeloProyecto modelo = ProyectoMayor();
};

TEST_F(TablasEsquemaTest, PutsTheLinesOfEachDifferentialSideBySide) {
    // Panel 1 is emptied, and panels 0 and 3 share a rating though they are not neighbours, so the
    // summary must count 25 twice and 40 once: "2X25,1X40".
    modelo.SubcuadrosIga = {modelo.SubcuadrosIga[0], {}, modelo.SubcuadrosIga[2], modelo.SubcuadrosIga[3]};
    modelo.SubcuadrosIga[0].Disjuntor = modelo.SubcuadrosIga[3].Disjuntor = 25;
    modelo.SubcuadrosIga[2].Disjuntor = 40;
    GuardarProyecto(base, 7, modelo);
    Preparar(7);

    EXPECT_EQ(Leer("count(*), count(ResumenSubcuadros), max(ResumenSubcuadros) FROM tempEsquema"),
              Valores({12, 1, "2X25,1X40"}));
    const DiferencialCuadro& diferencial = modelo.Diferenciales[5];
    const CircuitoPia& linea = diferencial.Circuitos[6];
    // IdDif counts from 0 as the model does, but the column suffix counts from 1, so Circuitos[6]
    // is looked for in Pia7.
    EXPECT_EQ(
        Leer("idProyecto, Intensidad, DifClasse, Pia7, Seccion7, Receptor7, Potencia7, TipoCable7, Letras7"
             " FROM tempEsquema WHERE IdDif = 5"),
        Valores({7, diferencial.Intensidad, diferencial.DifClasse, linea.ValorPia, linea.SeccionPia,
                 linea.ReceptorPia, linea.PotenciaPia,
                 linea.TipoConductoPia + ';' + QString::number(diferencial.InterruptorDif), ""}));

    const DatosSubcuadro& dePia = modelo.SubcuadrosPia[11];
    EXPECT_EQ(Leer("count(*) FROM tempEsquemaSub WHERE idProyecto = 7"), Valores{48});
    EXPECT_EQ(Leer("Disjuntor, IntSub, Receptor2 FROM tempEsquemaSub WHERE IdDif = 11 AND IdDifSub = 3"),
              Valores({dePia.Disjuntor, dePia.InterruptorSub,
                       dePia.DiferencialesSub[3].CircuitosSub[1].ReceptorSub}));

    const DatosSubcuadro& deIga = modelo.SubcuadrosIga[2];
    // Panels keep their own numbers, with a gap at 1, and the emptied one leaves no rows.
    EXPECT_EQ(Leer("count(*), group_concat(DISTINCT SubCuadro) FROM tempEsquemaSubIga"),
              Valores({12, "0,2,3"}));
    EXPECT_EQ(
        Leer(
            "Disjuntor, intdifsubcuadro, Receptor4 FROM tempEsquemaSubIga WHERE SubCuadro = 2 AND IdDif = 1"),
        Valores({40, deIga.InterruptorSub, deIga.DiferencialesSub[1].CircuitosSub[3].ReceptorSub}));
}

TEST_F(TablasEsquemaTest, LeavesNothingOfTheProjectBeforeAndPassesOverMissingRows) {
    GuardarProyecto(base, 7, modelo);
    GuardarProyecto(base, 8, {.Cabecera = {.ResistenciaTierra = "0"}});
    // Differential 3 loses all its detail rows, and the others those with IdPia above 5, yet 12
    // rows are still expected, with 0, empty text or NULL in the gaps.
    base.Ejecutar("DELETE FROM DetalleProyecto WHERE IdProyecto = 8 AND (IdDiferencial = 3 OR IdPia > 5)");
    Preparar(7);
    Preparar(8);

    EXPECT_EQ(Leer("count(*), min(idProyecto), max(idProyecto), max(Receptor7), max(Potencia7),"
                   " max(ResumenSubcuadros) FROM tempEsquema"),
              Valores({12, 8, 8, "", Valor(), ""}))
        << "every differential of the main panel names the project, so that its page has a header";
    EXPECT_EQ(Leer("Intensidad, Pia1 FROM tempEsquema WHERE IdDif = 3"), Valores({0, ""}));
    EXPECT_EQ(Leer("min(idProyecto), max(Disjuntor) FROM tempEsquemaSub"), Valores({8, 0}));
    EXPECT_EQ(Leer("count(*) FROM tempEsquemaSubIga"), Valores{0});
}

TEST_F(TablasEsquemaTest, GoesOnPastAFailingStepAndThrowsTheFirst) {
    GuardarProyecto(base, 7, modelo);
    base.Ejecutar("ALTER TABLE tempEsquema DROP COLUMN Letras3");
    // Two steps now fail with different messages: one names the missing column, the other says
    // 'no' for row 4. The first must be the one thrown, while the other 11 rows still get their
    // values.
    base.EjecutarGuion("CREATE TRIGGER Sabotaje BEFORE UPDATE OF idProyecto ON tempEsquema WHEN new.IdDif = 4"
                       " BEGIN SELECT RAISE(ABORT, 'no'); END");

    EXPECT_THAT([&] { PrepararEsquema(base, 7); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Letras3")));
    EXPECT_EQ(Leer("count(*), count(Intensidad), max(Pia1) FROM tempEsquema WHERE IdDif <> 4"),
              Leer("12 - 1, 12 - 1, max(ValorPia) FROM DetalleProyecto WHERE IdProyecto = 7 AND "
                   "IdDiferencial <> 4"));
    EXPECT_FALSE(base.EnTransaccion());

    base.Cerrar();
    EXPECT_THROW(PrepararEsquemaSubcuadroIga(base, 7), Error);
}

} // namespace
} // namespace ostrane
