#include "supplyline_reports/SumasPotencia.h"

#include "support/Prueba.h"

namespace ostrane {
namespace {

class SumasPotencia : public Prueba {
protected:
    SumasPotencia() {
        daz.Ejecutar(
            "INSERT INTO DadesDAZ2 (IdDaz, MaxAdmissible, PotenciaOriginal)"
            " VALUES (0, 9000, 9000), (1, 100, 80), (2, 20.5, NULL), (3, 'no consta', 7), (4, 1, 1)");
        base.Ejecutar("INSERT INTO AsignacionesDAZ VALUES (5, 1), (5, 3), (5, 99), (6, 4)");
    }

    ConexionesDatos& conexiones = entorno.Conexiones;
};

TEST_F(SumasPotencia, AddsEachLineOnceAndSkipsWhatIsNoNumber) {
    // Line 1 is the main line and also assigned: it is one line.
    EXPECT_EQ(SumaPotenciaDAZ(conexiones, 5, 1, 2), 120.5);
    EXPECT_EQ(SumaPotenciaOriginalDAZ(conexiones, 5, 1, 2), 87);
    EXPECT_EQ(SumaPotenciaDAZ(conexiones, 5, 0, 0), 100);
    EXPECT_EQ(SumaPotenciaDAZ(conexiones, 6, 4, 4), 1);
    EXPECT_EQ(SumaPotenciaDAZ(conexiones, 6, 0, 0), 1);
    // What the certificate names beside the sums: the assigned lines that they took in, where first named,
    // 99 having no row.
    EXPECT_EQ(LineasAsignadasDAZ(conexiones, 5, 1, 2), (std::vector<int>{3}));
    EXPECT_EQ(LineasAsignadasDAZ(conexiones, 5, 0, 2), (std::vector<int>{1, 3}));
    EXPECT_EQ(LineasAsignadasDAZ(conexiones, 6, 4, 0), std::vector<int>());
}

TEST_F(SumasPotencia, GivesWhatItCouldRead) {
    base.Ejecutar("DROP TABLE AsignacionesDAZ");
    EXPECT_EQ(SumaPotenciaDAZ(conexiones, 5, 1, 2), 120.5);
    EXPECT_EQ(LineasAsignadasDAZ(conexiones, 5, 1, 2), std::vector<int>());
    daz.Cerrar();
    EXPECT_EQ(SumaPotenciaDAZ(conexiones, 5, 1, 2), 0);
}

} // namespace
} // namespace ostrane
