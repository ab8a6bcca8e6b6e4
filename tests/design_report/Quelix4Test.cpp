/*
 * Checks a sheet of 31 slots that holds one or two lines and their consumers, each kind in its own
 * range of slots. Tests fill a sheet by number and count the slots still equal to Libre.
 */
#include "PruebaDeHojas.h"

namespace ostrane {
namespace {

using Quelix4 = PruebaDeHojas;

// Text of an unused slot; it must match exactly, since count compares whole strings.
constexpr const char* Libre = "0;;0;;0;;;;;;;0;0;0;0;0;0;;";

TEST_F(Quelix4, WritesTheLineAndEachConsumerInItsGroup) {
    Edificio(daz, 7)
        .Anadir(Edificio::Vivienda, {{"Descripcio", " 1º A; dúplex "}, {"Kw", 11.5}, {"Basica", 1}})
        .Anadir(Edificio::Vivienda, {{"Kw", 9.2}, {"Encastat", "0"}, {"SenseEncastat", "32"}})
        .Anadir(Edificio::Industria,
                {{"Watts", 3456}, {"Encastat", Valor()}, {"Fusible", Valor()}, {"TipusCable", "Al"}});

    PrepararQuelix4(daz, 7, 0, 1);
    EXPECT_EQ(Dato(2), "0;;123,46;400;250;3x150;Cu;1;T.P.;;160;1;25;0,235;155,88;123,46;250;;");
    // The semicolon in the description becomes a comma, as it would otherwise split the field in
    // two.
    EXPECT_EQ(Dato(3),
              "0;1º A, dúplex;11,5;230;40;2x16+16TT;Cu;0,75;T.P.;;40;1;12;0,47;9,2;11,5;63;40;40/30");
    EXPECT_EQ(Dato(9), "0;FINCA7-01;9,2;230;40;2x16+16TT;Cu;0,75;T.P.;;32;1;12;0,47;9,2;9,2;63;40;40/30");
    EXPECT_EQ(Dato(25), "0;FINCA7-02;3,46;230;40;2x16+16TT;Al;0,75;T.P.;;;1;12;0,47;9,2;3,46;0;40;40/30");
    // One line and three consumers leave 31 - 4 = 27 slots free.
    EXPECT_EQ(Datos(1, 31).count(Libre), 27);
}

TEST_F(Quelix4, CountsBothLinesTogetherAndHeadsTheFirstSheetOnly) {
    Edificio(daz, 7).Anadir(Edificio::Servicios, {}, 3);
    Edificio(daz, 3, {{"TensioDAZ", 230}}).Anadir(Edificio::Servicios, {}, 2);
    EXPECT_EQ(CalculoPaginasQuelix4(daz, 7, 3), 3);
    // The same line given twice counts once: three services at two per sheet need two sheets, not
    // three.
    EXPECT_EQ(CalculoPaginasQuelix4(daz, 7, 7), 2);
    EXPECT_EQ(CalculoPaginasQuelix4(daz, 0, 0), 1);

    PrepararQuelix4(daz, 7, 3, 1);
    EXPECT_EQ(Posicion(4, 2, 2) + Posicion(4, 31, 31), (QStringList{"400", "230"}));
    EXPECT_EQ(Posicion(2, 15, 16), (QStringList{"FINCA3-00", "FINCA3-01"}));

    PrepararQuelix4(daz, 7, 3, 3);
    EXPECT_EQ(Posicion(2, 15, 16), (QStringList{"FINCA7-02", ""}));
    EXPECT_EQ(Datos(1, 31).count(Libre), 30);

    PrepararQuelix4(daz, 7, 3, 0);
    EXPECT_EQ(Datos(1, 31).count(Libre), 31);
}

TEST_F(Quelix4, FailsOnlyTheSheetThatHoldsAnIncompleteRow) {
    // The third garage, the one without Longitud, falls on sheet 2, so sheet 1 must still fill
    // without throwing.
    Edificio(daz, 7).Anadir(Edificio::Garaje, {}, 2).Anadir(Edificio::Garaje, {{"Longitud", Valor()}});
    PrepararQuelix4(daz, 7, 0, 1);
    EXPECT_THROW(PrepararQuelix4(daz, 7, 0, 2), Error);
}

} // namespace
} // namespace ostrane
