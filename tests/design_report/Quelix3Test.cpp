/*
 * Checks the sheet that describes a building's line, its meters and two lists of grouped circuits.
 * Each fill takes two steps in a fixed order: PrepararDerivaciones loads TempDerivaciones, then
 * PrepararQuelix3 writes the sheet. Tests that change a table afterwards must call Preparar again
 * to see the effect.
 */
#include "PruebaDeHojas.h"

namespace ostrane {
namespace {

class Quelix3 : public PruebaDeHojas {
protected:
    void Preparar(int hoja) {
        PrepararDerivaciones(daz, 7);
        PrepararQuelix3(daz, 7, hoja);
    }
};

TEST_F(Quelix3, DescribesTheLineAndItsMeters) {
    // This Edificio is a temporary that ends with the statement; the rows it wrote to daz stay for
    // the fill.
    Edificio(daz, 7,
             {{"TipusCableTotal", "RZ1 (AS) al"},
              {"CaigudaParcialTotal", 0.5},
              {"CGPInCartiux", 160},
              {"IGMin", 160},
              {"MarcaContadors", Valor()},
              {"PoderTall", Valor()},
              {"EmplazaContadors", " Centralización Panel "}})
        .Anadir(Edificio::Vivienda, {}, 3)
        .Anadir(Edificio::Comercio, {{"MTipus", "Trifásica"}}, 10)
        .Anadir(Edificio::Servicios, {{"Tipus", Valor()}, {"Watts", 20000}});
    daz.Ejecutar("UPDATE DadesDAZ2 SET MaxAdmissible = NULL");

    Preparar(1);
    EXPECT_EQ(Datos(1, 5), (QStringList{"123,46;0;3x150;Al;XLPE;25;0,5;160", "0;0;;;;0;0;0", "3;10;1;0",
                                        "0;12;1;0;0;0;0", ";1x160;0;0;1;0;0;0"}));

    daz.Ejecutar("UPDATE DadesDAZ SET EmplazaContadors = 'Hornacina', SituaContadors = 'planta baja'");
    Preparar(1);
    EXPECT_EQ(Datos(4, 5), (QStringList{"0;12;0;0;0;0;0", ";1x160;0;0;0;0;0;1"}));
}

TEST_F(Quelix3, PutsTheLimitsOfAClassInTheMiddleOneAndCountsMetersOfALineWithoutARow) {
    Edificio edificio(daz, 7);
    // Both limits belong to the third count: 15000 and 43600 give its 2, while 43601 alone makes
    // the fourth.
    for (const Valor& vatios : Valores{14999, 15000, 43600, 43601, Valor()})
        edificio.Anadir(Edificio::Industria, {{"MTipus", "MONOFÁSICA"}, {"Watts", vatios}});
    daz.Ejecutar("DELETE FROM DadesDAZ");

    Preparar(1);
    EXPECT_EQ(Dato(1), "0;0;;;;0;0;0");
    EXPECT_EQ(Dato(3), "0;1;2;1");
}

TEST_F(Quelix3, SpreadsItsTwoListsApart) {
    Edificio edificio(daz, 7);
    // Groups go in with CParcial falling from 0.5 to 0.1, so the expected 1, 2, 3, 4 shows that
    // the sheet sorts them upwards and does not keep insertion order.
    for (int i = 5; i >= 1; --i)
        edificio.Anadir(Edificio::Vivienda, {{"CParcial", i / 10.0}}, i);
    // The section is trimmed and cut at the plus sign, giving 3x150. Disjuntor splits at its first
    // slash only, so 63 / 30/S yields 63 and 30/S.
    edificio.Anadir(Edificio::Garaje, {{"Seccio", " 3x150+95 "},
                                       {"Iga", 63},
                                       {"Tall", Valor()},
                                       {"Fusible", Valor()},
                                       {"Caixa", 36},
                                       {"Disjuntor", "63 / 30/S"}});
    Edificio(daz, 8).AnadirVariados(9);
    EXPECT_EQ(CalculoPaginasQuelix3(daz, 8), 3);
    // Five dwelling groups and the garage make six entries; at four to a sheet they need two.
    EXPECT_EQ(CalculoPaginasQuelix3(daz, 7), 2);

    Preparar(1);
    EXPECT_EQ(Posicion(2, 6, 9), (QStringList{"1", "2", "3", "4"}));
    // The dwellings differ here only in CParcial, which this list ignores, so all five groups
    // collapse into one line.
    EXPECT_EQ(Datos(10, 12),
              (QStringList{"T.P.;2x16;X;;40;6;40;30", "T.P.;3x150;;X;63;0;63;30/S", ";;;;;0;;"}));

    Preparar(2);
    EXPECT_EQ(Datos(1, 5),
              (QStringList{"0;0;;;;0;0;0", "0;0;;;;0;0;0", "0;0;0;0", "0;0;0;0;0;0;0", ";;0;0;0;0;0;0"}));
    EXPECT_EQ(Datos(6, 8), (QStringList{"T.P.;5;9,2;9,2;2x16;Cu;H07Z1-K (AS);0,5;63",
                                        "T.P.;1;9,2;9,2;3x150;Cu;H07Z1-K (AS);0,4658;0", ";0;0;0;;;;0;0"}));
    EXPECT_EQ(Datos(10, 13), QStringList(4, ";;;;;0;;"));
}

TEST_F(Quelix3, RollsBackAFillThatFails) {
    // The null Seccio makes the fill fail. The valid Servicios row beside it must not remain in
    // TempDerivaciones, while the earlier fill for building 8 must survive.
    Edificio(daz, 7).Anadir(Edificio::Servicios).Anadir(Edificio::Comercio, {{"Seccio", Valor()}});
    Edificio(daz, 8).Anadir(Edificio::Vivienda);
    PrepararDerivaciones(daz, 8);

    EXPECT_THROW(PrepararDerivaciones(daz, 7), Error);
    EXPECT_FALSE(daz.EnTransaccion());
    EXPECT_EQ(daz.Consultar("SELECT * FROM TempDerivaciones").Textos("IdDaz"), QStringList{"8"});
}

} // namespace
} // namespace ostrane
