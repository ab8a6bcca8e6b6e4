/*
 * Fills TempQuelix1 one sheet at a time from consumers placed in building 7 and compares its
 * semicolon-separated fields as text. Rows go in through edificio first, because Preparar works on
 * what the tables hold when it is called. Datos expects a single row, so a second Preparar has to
 * replace the sheet before it.
 */
#include "PruebaDeHojas.h"
#include "design_report/Lectura.h"

namespace ostrane {
namespace {

class Quelix2 : public PruebaDeHojas {
protected:
    // Project 1 has to match the IdProyecto of a CabeceraProyecto2 row that a test inserts, and 7
    // the building of edificio.
    void Preparar(int hoja) { PrepararQuelix2(base, daz, 1, 7, hoja); }

    Edificio edificio{daz, 7};
};

TEST(DosDecimales, TakesHalvesAwayFromZero) {
    // The double nearest 1.005 lies just below it, so scaling by 100 and rounding alone would give
    // 1. A tiny negative must also lose its sign.
    const std::pair<double, const char*> casos[] = {{9.2, "9,2"},    {1000, "1000"},  {3.456, "3,46"},
                                                    {0.125, "0,13"}, {1.005, "1,01"}, {-0.125, "-0,13"},
                                                    {-0.001, "0"}};
    for (const auto& [valor, texto] : casos)
        EXPECT_EQ(ComoTexto(DosDecimales(valor)), texto);
}

TEST_F(Quelix2, GroupsDwellingsByPowerThreeToASheet) {
    edificio.Anadir(Edificio::Vivienda, {{"Kw", 9.2}, {"Basica", 1}}, 3)
        .Anadir(Edificio::Vivienda, {{"Kw", 7.36}}, 6)
        .Anadir(Edificio::Vivienda, {{"Kw", 5.75}, {"Nocturna", ""}}, 10)
        .Anadir(Edificio::Vivienda, {{"Kw", 8.05}}, 2)
        .Anadir(Edificio::Vivienda, {{"Kw", 9.2}}, 4)
        .Anadir(Edificio::Vivienda, {{"Nocturna", Valor()}}); // of the day tariff
    base.Ejecutar("INSERT INTO CabeceraProyecto2 (IdProyecto, Presupuesto) VALUES (1, 1000)");
    EXPECT_EQ(CalculoPaginasQuelix2(daz, 7), 2);

    Preparar(1);
    // An empty and a null Nocturna join one group: 10 + 1 = 11 dwellings of 5.75.
    EXPECT_EQ(Datos(1, 13),
              (QStringList{"5;4;", "1;5,75;11", "2;7,36;6", "3;8,05;2", "1;9,2;4", ";0;0", ";0;0", ";0;0",
                           ";0;0", ";0;0", "0;0;0;0;0;0", "0;0;0;0", "0;0;0;0"}));
    EXPECT_EQ(Datos(14, 22), QStringList(9, ";0;0;0;0"));
    EXPECT_EQ(Dato(23), "0;0;0;0;0;0;1000");

    Preparar(2);
    // With three groups to a sheet, the three 9.2 dwellings with Basica 1 spill over as group 4;
    // the other four opened a separate list in Dato5.
    EXPECT_EQ(Datos(1, 5), (QStringList{";;", "4;9,2;3", ";0;0", ";0;0", ";0;0"}));
    EXPECT_EQ(Dato(11), "0;0;0;0;0;0;0");
    EXPECT_EQ(Dato(23), "0;0;0;0;0;0;0");
}

TEST_F(Quelix2, SumsServicesAndCarParksAndGroupsPremisesBySurface) {
    edificio.Anadir(Edificio::Servicios, {}, 3)
        .Anadir(Edificio::Garaje, {{"VentForz", "No"}}, 2)
        .Anadir(Edificio::Garaje, {{"VentForz", Valor()}}) // natural, as nothing says otherwise
        .Anadir(Edificio::Comercio, {{"Watts", 4000}}, 3)
        .Anadir(Edificio::Industria, {{"Watts", 10000}})
        .Anadir(Edificio::Vivienda, {{"Nocturna", "SI"}});
    EXPECT_EQ(CalculoPaginasQuelix2(daz, 7), 1);

    Preparar(1);
    EXPECT_EQ(Dato(1), "5;4;3");
    EXPECT_EQ(Dato(2), ";0;0");
    EXPECT_EQ(Dato(8), "1;5,75;1");
    // Premises show power per surface: 4000 / 80 = 50, and below 10000 / 70 = 142.857, rounded to
    // 142,86.
    EXPECT_EQ(Datos(11, 14), (QStringList{"13,5;0;0;3,75;0;0", "0;0;0;0", "3;27600;1200;0", "1;3;50;80;0"}));
    EXPECT_EQ(Dato(20), "1;1;142,86;70;0");
}

TEST_F(Quelix2, LeavesAMissingPowerOrSurfaceBlank) {
    edificio.Anadir(Edificio::Vivienda, {{"Kw", Valor()}, {"Basica", 1}}, 2)
        .Anadir(Edificio::Garaje, {{"Watts", Valor()}})
        .Anadir(Edificio::Comercio, {{"Metros", Valor()}})
        .Anadir(Edificio::Comercio, {{"Metros", 0}})
        .Anadir(Edificio::Comercio, {{"Watts", Valor()}});

    Preparar(1);
    EXPECT_EQ(Dato(2), "1;;2");
    EXPECT_EQ(Dato(12), "0;;400;0");
    // Without a surface, a group's power in W closes its list, so that it still counts.
    EXPECT_EQ(Datos(14, 16), (QStringList{"1;1;;;9200", "2;1;;0;9200", "3;1;;80;0"}));
}

} // namespace
} // namespace ostrane
