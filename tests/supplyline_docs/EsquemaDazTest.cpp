/*
 * Checks how the meters of a building are laid out in the table that the diagram of a supply line
 * reads, and how many pages they take. The tests write a building into daz through Edificio, alter
 * some of its rows with SQL, then either prepare one page and read it back by position or ask for
 * the page count. A page replaces what the one before it left, so a read shows the outcome of the
 * latest Preparar().
 */
#include "supplyline_docs/EsquemaDaz.h"

#include "support/Edificio.h"
#include "support/Prueba.h"

#include <gmock/gmock.h>

namespace ostrane {
namespace {

class EsquemaDaz : public Prueba {
protected:
    void Preparar(int idDaz, int hoja = 1) { PrepararEsquemaDAZ(daz, idDaz, hoja); }

    /// What the diagram of a line would read at one position.
    Valores Posicion(int idDaz, int posicion) {
        // One arg() call replaces every %1, so the six columns all come from the same position.
        const QString sql = "SELECT Tipo%1, Seccion%1, Potencia%1, Iga%1, Dif%1, Comen%1 FROM DadesDAZ3_C"
                            " WHERE \"DadesDAZ.IdDAZ\" = ?";
        return daz.Primera(sql.arg(posicion), {idDaz})->Todos();
    }

    // Empty texts and zeros, which differ from the null Valor() that a meter gives for a value it
    // lacks.
    const Valores libre{"", "", 0, 0, "", ""};
};

TEST_F(EsquemaDaz, PutsEachMeterAtItsPositionAndClearsTheRest) {
    Edificio(daz, 7)
        .Anadir(Edificio::Servicios, {{"Watts", 500}, {"Comentari", "Ascensor"}})
        .Anadir(Edificio::Vivienda, {{"Kw", 7.36}})
        .Anadir(Edificio::Garaje, {{"Watts", Valor()}})
        .Anadir(Edificio::Comercio);
    // Identifiers start at 0, so 1 is the dwelling, which moves to the last position of page 3 (36
    // to 53), and 3 is the shop, whose type 6 leaves its position free.
    daz.EjecutarGuion("UPDATE Contador SET IdContador = 53 WHERE IdContador = 1;"
                      "UPDATE Contador SET TipoContador = 6 WHERE IdContador = 3");

    Preparar(7);
    EXPECT_EQ(Posicion(7, 0), (Valores{"FINCA7-00", "2x16+16TT", 0.5, 40, "40/30", "Ascensor"}));
    EXPECT_EQ(Posicion(7, 1), libre);
    EXPECT_EQ(Posicion(7, 2)[2], Valor());
    EXPECT_EQ(Posicion(7, 3), libre);
    EXPECT_EQ(Posicion(7, 53), libre) << "a page holds its own meters alone";
    Preparar(7, 3);
    EXPECT_EQ(Posicion(7, 0), libre);
    EXPECT_EQ(Posicion(7, 53), (Valores{"FINCA7-01", "2x16+16TT", 7.36, 40, "40/30", Valor()}));

    // Past the third page, each page takes the third of the tables that its form reads.
    daz.Ejecutar("UPDATE Contador SET IdContador = 75 WHERE IdContador = 53");
    // Page 5 holds identifiers 72 to 89 and fills positions 18 to 35, as page 2 does: meter 75
    // lands at 21.
    Preparar(7, 5);
    EXPECT_EQ(Posicion(7, 18 + 75 - 72)[0], "FINCA7-01");
    EXPECT_EQ(&FormularioDeEsquemaDAZ(5), &FormularioDeEsquemaDAZ(2));

    Edificio(daz, 8);
    Preparar(8);
    EXPECT_EQ(Posicion(8, 0), libre);
    EXPECT_EQ(Posicion(7, 0), Valores(6)) << "the meters of one line never show on another";
}

TEST_F(EsquemaDaz, AMeterThatCannotBeDrawnIsNamedAndNothingIsWritten) {
    Edificio(daz, 7).Anadir(Edificio::Vivienda, {}, 2);
    // Messages number the meters from 1: identifier -1 reads as 0 and identifier 1 as 2.
    const std::pair<const char*, const char*> casos[] = {
        {"UPDATE Contador SET IdContador = -1 WHERE IdContador = 1",
         "Línea de enlace 7. El contador nº 0 no tiene sitio en el esquema"},
        {"DELETE FROM Vivenda WHERE SubTipoContador = 1",
         "Línea de enlace 7. El contador nº 2 sirve a un suministro que ya no existe"},
        {"UPDATE Contador SET SubTipoContador = NULL WHERE IdContador = 1",
         "Línea de enlace 7. El contador nº 2 no dice a qué suministro sirve"},
        {"DELETE FROM TempComenContador", "Falta la fila de la tabla TempComenContador"},
    };
    for (const auto& [sabotaje, causa] : casos) {
        // Each case needs the building whole again: with the first change still in place, no row
        // would have the IdContador = 1 that the third looks for.
        const Transaccion deshacer(daz);
        daz.Ejecutar(sabotaje);
        EXPECT_THAT([&] { Preparar(7); }, testing::ThrowsMessage<Error>(testing::StrEq(causa))) << sabotaje;
        EXPECT_EQ(daz.Escalar("SELECT idlga FROM TempTipoContador"), 0);
    }
}

TEST_F(EsquemaDaz, TakesAPageForEach18Positions) {
    const std::pair<int, int> casos[] = {{0, 1}, {18, 1}, {19, 2}, {36, 2}, {37, 3}, {55, 4}, {80, 5}};
    for (const auto& [contadores, paginas] : casos) {
        Edificio(daz, 100 + contadores).Anadir(Edificio::Vivienda, {}, contadores);
        EXPECT_EQ(CalculoPaginasEsquemaDAZ(daz, 100 + contadores), paginas) << contadores;
    }
    daz.Ejecutar("DELETE FROM Contador WHERE IdContador = 4");
    EXPECT_EQ(CalculoPaginasEsquemaDAZ(daz, 119), 2) << "18 meters, the last of them on the second page";
}

} // namespace
} // namespace ostrane
