/*
 * Checks how the lines of project 1 become the numbered sheets of the Quelix5 form. Each test
 * writes rows straight into the project tables, has PrepararQuelix5 fill one sheet, and reads it
 * back as rows of 14 fields joined by semicolons. Preparar must run after the inserts, and again
 * for another sheet or changed data, because the readers see what the last run left.
 */
#include "PruebaDeHojas.h"

namespace ostrane {
namespace {

class Quelix5 : public PruebaDeHojas {
protected:
    void PonerUso(const Valor& uso, const Valor& potencia = 5.75, const Valor& basica = 0) {
        // REPLACE lets a loop give the same project another use without adding a second header
        // row.
        base.Ejecutar(
            "REPLACE INTO CabeceraProyecto (IdProyecto, UsoDestino, PotenciaInstalar) VALUES (1, ?, ?)",
            {uso, potencia});
        base.Ejecutar("REPLACE INTO CabeceraProyecto2 (IdProyecto, Basica) VALUES (1, ?)", {basica});
    }

    void AnadirAlCuadro(int diferencial, int pia, const QString& receptor, const QString& calibre = "16") {
        base.Ejecutar(
            "INSERT INTO DetalleProyecto (IdProyecto, IdDiferencial, IdPia, ReceptorPia, ValorPia,"
            " PotenciaPia, TensionDif, SeccionPia, TipoConductoPia, TensionNominalAillPia, LongitudPia,"
            " CparcialPia) VALUES (1, ?, ?, ?, ?, 2.345, 230, '2x2,5+2,5TT', 'CU;40', 750, 12, 0.7561)",
            {diferencial, pia, receptor, calibre});
    }

    /// `claves` are the columns of the sub-panel and of its differential.
    void AnadirASubcuadro(const QString& tabla, const QString& claves, int subcuadro, int diferencial,
                          const QString& receptor) {
        // Placeholders can stand only for values, so the table and column names are joined into
        // the text. `subcuadro` fills the first column of `claves` and `diferencial` the second.
        base.Ejecutar("INSERT INTO " + tabla + " (IdProyecto, " + claves +
                          ", IdPia, ReceptorSub, PiaSub, TensionDiferencialSub, SeccionSub, TipoCableSub,"
                          " TensionNominalSub, LongitudSub, CaidaParcialSub)"
                          " VALUES (1, ?, ?, 1, ?, '25', 400, '4X6+6TT', 'RZ1 AL', '', 30, 1)",
                      {subcuadro, diferencial, receptor});
    }

    void Preparar(int hoja) { PrepararQuelix5(base, daz, 1, 0, hoja); }
};

// A row without a line still has its 14 fields: zero for numbers, empty for texts.
constexpr const char* Libre = "0;;0;0;0;;;0;;0;0;0;0;";

TEST_F(Quelix5, TakesItsLayoutFromTheUse) {
    // Case and outer spaces of the use do not count. For homes, a power of 7.36 or a set Basica
    // gives {1, 15}; 9.2, or neither value, gives {2, 24}.
    const std::tuple<Valor, Valor, Valor, FormatoQuelix5> casos[] = {
        {" viviendas ", 7.36, 0, {1, 15}},    {"VIVIENDAS", Valor(), 1, {1, 15}},
        {"VIVIENDAS", 9.2, 0, {2, 24}},       {"VIVIENDAS", Valor(), Valor(), {2, 24}},
        {"SERVICIOS COMUNES", 5, 1, {3, 10}}, {Valor(), 5, 1, {4, 5}}};
    for (const auto& [uso, potencia, basica, formato] : casos) {
        PonerUso(uso, potencia, basica);
        EXPECT_EQ(ElegirFormatoQuelix5(base, 1), formato) << ComoTexto(uso).toStdString();
    }
}

TEST_F(Quelix5, RunsOnFromTheMainPanelThroughBothKindsOfSubPanel) {
    PonerUso("TALLER");
    // Rows go in backwards, so the order A to G cannot come from insertion: main panel first, then
    // SubcuadroIga, then Subcuadro.
    AnadirASubcuadro("Subcuadro", "IdDiferencial, IdDiferencialSub", 1, 0, "G");
    AnadirASubcuadro("Subcuadro", "IdDiferencial, IdDiferencialSub", 0, 3, "F");
    AnadirASubcuadro("SubcuadroIga", "SubCuadro, IdDiferencial", 7, 0, "E");
    AnadirASubcuadro("SubcuadroIga", "SubCuadro, IdDiferencial", 2, 1, "D");
    AnadirAlCuadro(11, 1, "C");
    AnadirAlCuadro(2, 7, "B");
    // This line takes no row. The seven others, at five to a sheet, need two sheets.
    AnadirAlCuadro(2, 3, "SIN PIA", " ");
    // The semicolon separates fields, so the sheet must show a comma in its place.
    AnadirAlCuadro(2, 1, "A; y más");
    EXPECT_EQ(CalculoPaginasQuelix5(base, 1), 2);

    Preparar(1);
    EXPECT_EQ(Posicion(2, 1, 6), (QStringList{"A, y más", "B", "C", "D", "E", ""}));
    EXPECT_EQ(Dato(2), "4;B;2,35;230;16;2x2,5+2,5TT;Cu;0,75;E.T.F;12;0,76;3,68;2,35;2x16");
    // 14,72 agrees with 400 × 25 × 1.732 × 0.85 / 1000, where B above has plain 230 × 16 / 1000 =
    // 3,68.
    EXPECT_EQ(Dato(4), "4;D;0;400;25;4X6+6TT;Al;0;E.T.F;30;1;14,72;0;4X25");

    Preparar(2);
    EXPECT_EQ(Posicion(2, 1, 2), (QStringList{"F", "G"}));
    EXPECT_EQ(Datos(3, 25), QStringList(23, Libre));
}

TEST_F(Quelix5, WorksOutTheCapacityFromHowTheLineIsWired) {
    PonerUso("TALLER");
    AnadirAlCuadro(0, 1, "A");
    // With 16 A, 9,42 and 5,42 agree with 400 or 230 V × 16 × 1.732 × 0.85 / 1000, and 2,13 with
    // 133 × 16 / 1000. When both 232 marks are set, 230 V wins. System 0 falls back to the line's
    // own power, 2.345.
    const std::tuple<int, int, int, int, const char*> casos[] = {
        {400, 0, 0, 0, "9,42"},  {400, -1, 0, 0, "3,68"},  {231, 0, 0, 0, "5,42"},
        {232, 0, -1, 0, "2,13"}, {232, 0, -1, -1, "3,68"}, {0, 0, 0, 0, "2,35"}};
    for (const auto& [sistema, monoA400, a133, a230, capacidad] : casos) {
        base.Ejecutar(
            "UPDATE DetalleProyecto SET TensionDif = ?, MonoA400 = ?, D133a230Tri = ?, D230a230Tri = ?",
            {sistema, monoA400, a133, a230});
        Preparar(1);
        EXPECT_EQ(Posicion(12, 1, 1).first(), capacidad);
    }
}

TEST_F(Quelix5, IsOneEmptySheetWithoutAHeaderRow) {
    // PonerUso is not called here, so the line exists without a header and must not be drawn.
    AnadirAlCuadro(0, 1, "A");
    EXPECT_EQ(CalculoPaginasQuelix5(base, 1), 1);
    Preparar(1);
    EXPECT_EQ(Datos(1, 25), QStringList(25, Libre));
}

} // namespace
} // namespace ostrane
