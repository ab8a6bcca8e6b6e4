#include "supplyline_docs/MemoriaDaz.h"

#include "support/Edificio.h"
#include "support/Prueba.h"

namespace ostrane {
namespace {

class MemoriaDaz : public Prueba {
protected:
    Filas Preparar() {
        PrepararMemoriaDAZ(daz, 7);
        return daz.Consultar("SELECT * FROM TempMemoria ORDER BY orden");
    }

    Edificio edificio{daz, 7};
};

TEST_F(MemoriaDaz, WritesTheLineAndThenEachMeterThatHasAConsumer) {
    edificio.Anadir(Edificio::Servicios, {{"Watts", 3450}, {"CParcial", 0.125}, {"TensioLinia", 400}})
        .Anadir(Edificio::Garaje)
        .Anadir(Edificio::Comercio, {{"SenseEncastat", ""}})
        .Anadir(Edificio::Vivienda, {{"Ampers", 25.01}});
    // The garage keeps its meter but loses its consumer. Its row is skipped without renumbering,
    // hence the gap at 3: a meter's orden is its identifier plus 2.
    daz.Ejecutar("DELETE FROM Parking");

    const Filas filas = Preparar();
    EXPECT_EQ(filas.Textos("orden"), (QStringList{"1", "2", "4", "5"}));
    EXPECT_EQ(filas[0].Todos(),
              (Valores{7,  1,      0,    "DEZ", 100,          123.46, 0.85, 209.64, "3x150+95",
                       25, 3086.4, 0.24, 0.24,  "RZ1-K (AS)", 1000,   "NO", 160,    0,
                       0,  500,    70,   95,    "",           "",     0}));
    // The 0.125 stored as CParcial lies exactly halfway and must round up to 0.13. The current is
    // 3450 / (√3 × 400 × 0.85) = 5.86.
    EXPECT_EQ(filas[1].Todos(),
              (Valores{7,     2,    1,    "FINCA7-00",    100, 3.45, 0.85, 5.86, "2x16+16TT", 12,
                       110.4, 0.13, 0.13, "H07Z1-K (AS)", 750, "NO", 40,   0,    0,           500,
                       16,    16,   40,   "40/30",        0}));
    EXPECT_EQ(filas.Textos("Dato3"), (QStringList{"123,46", "3,45", "9,2", "5,75"}));
    // A stored current that its row contradicts, such as the 40 A of the services' breaker or 38 A for 9,2 kW
    // at 230 V, gives way to the one that the row gives; one within rounding of it stays.
    EXPECT_EQ(filas.Textos("Dato5"), (QStringList{"209,64", "5,86", "40", "25,01"}));
    EXPECT_EQ(filas.Textos("Dato22"), (QStringList{"0", "0", "80", "0"}));
}

TEST_F(MemoriaDaz, TakesTheLinesOwnPowerFactorForTheLineAlone) {
    edificio.Anadir(Edificio::Vivienda);
    // A factor of zero or null counts as not given: the line then takes 0.85 at 400 V and 1 at 230
    // V or at an unknown voltage. The dwelling keeps its 1 throughout.
    const std::tuple<Valor, Valor, const char*> casos[] = {
        {400, 0.856, "0,86"}, {400, 0, "0,85"}, {230, Valor(), "1"}, {Valor(), Valor(), "1"}};
    for (const auto& [tension, propio, factor] : casos) {
        daz.Ejecutar("UPDATE DadesDAZ SET TensioDAZ = ?", {tension});
        daz.Ejecutar("UPDATE DadesDAZ2 SET CosinusFiLga = ?", {propio});
        EXPECT_EQ(Preparar().Textos("Dato4"), (QStringList{factor, "1"}));
    }
}

TEST_F(MemoriaDaz, AtAVoltageOfNeitherKindAStoredCurrentThatNoCountOfPhasesGivesIsLeftBlank) {
    // 5,75 kW at 380 V and the power factor of 1 that the page prints: 8,74 A on three phases, 15,13 on one.
    for (const double guardada : {8.74, 15.13, 99.0})
        edificio.Anadir(Edificio::Vivienda, {{"TensioLinia", 380}, {"Ampers", guardada}});
    // mid(1) drops the row of the line, leaving the three dwellings in the order they were added.
    EXPECT_EQ(Preparar().Textos("Dato5").mid(1), (QStringList{"8,74", "15,13", ""}));
}

TEST_F(MemoriaDaz, CountsTheRowsThatItWrites) {
    // With the row of the line, 22 meters make 23 rows, one more than a page holds.
    edificio.Anadir(Edificio::Vivienda, {}, 22);
    EXPECT_EQ(CalculoPaginasMemoriaDAZ(daz, 7), 2);
    daz.Ejecutar("DELETE FROM Contador WHERE IdContador = 3");
    EXPECT_EQ(CalculoPaginasMemoriaDAZ(daz, 7), 1) << "a consumer without a meter gives no row";
    daz.Ejecutar("INSERT INTO Contador VALUES (7, 40, 5, 0)");
    EXPECT_EQ(CalculoPaginasMemoriaDAZ(daz, 7), 2) << "two meters of one consumer give two";
    EXPECT_EQ(Preparar().size(), 23);
}

TEST_F(MemoriaDaz, RollsBackABuildThatFails) {
    // The building has no meters yet, so this is the row of the line alone and the last comparison
    // needs no ordering.
    const Filas anteriores = Preparar();
    Edificio(daz, 8).Anadir(Edificio::Vivienda, {{"Ampers", Valor()}});

    EXPECT_THROW(PrepararMemoriaDAZ(daz, 8), Error);
    EXPECT_THROW(PrepararMemoriaDAZ(daz, 9), Error);
    EXPECT_FALSE(daz.EnTransaccion());
    EXPECT_EQ(daz.Consultar("SELECT * FROM TempMemoria"), anteriores);
}

} // namespace
} // namespace ostrane
