/*
 * Checks the example data that is installed with the program: three projects and a service line
 * with its plan. The projects must load, declare as many differentials as they use and keep their
 * voltage drops within limits, and the line must agree with the project that refers to it. A last
 * test lays the folder out again over modified data to see that the databases are kept.
 */
#include "model/Almacen.h"
#include "model/Reglas.h"
#include "support/Carpetas.h"
#include "support/Prueba.h"

namespace ostrane {
namespace {

struct EjemploTest : Prueba {
    EjemploTest() : Prueba(Datos::Ejemplo) {}
};

TEST_F(EjemploTest, LosProyectosEstanCompletosYDentroDeSusLimites) {
    // The example holds projects 1 to 3, so the first free number is 4; the loop below relies on
    // that.
    ASSERT_EQ(SiguienteNumeroLibre(base), 4);
    for (qint16 id = 1; id <= 3; ++id) {
        ModeloProyecto modelo;
        EstadoEdicion estado;
        ASSERT_TRUE(CargarProyecto(guion, base, id, modelo, estado));
        const DatosCabecera& c = modelo.Cabecera;
        // The counts declared in the header must match the differentials that really have lines,
        // or the project would not pass as complete.
        EXPECT_EQ(DiferencialesEnUso(modelo), ContarDiferenciales(c));
        EXPECT_EQ(DiferencialesSubEnUso(modelo), c.DifSubCap1 + c.DifSubCap2 + c.DifSubCap3);
        EXPECT_LE(c.CaidaParcialIga, c.CaidaMaximaDI);
    }
    // A line with a breaker must have had its drop calculated, hence not 0, and a total of at most
    // 3.
    EXPECT_FALSE(base.HayFilas("SELECT 1 FROM DetalleProyecto WHERE ValorPia <> '' AND "
                               "(CparcialPia = 0 OR CtotalPia > 3)"));
    for (const QString tabla : {"Subcuadro", "SubcuadroIga"})
        EXPECT_LT(base.Escalar("SELECT MAX(CaidaTotalSub) FROM " + tabla).toDouble(), 3);
}

TEST_F(EjemploTest, LaLineaConcuerdaConSuProyectoYTieneSuPlano) {
    const Fila proyecto = *base.Primera("SELECT * FROM CabeceraProyecto JOIN CabeceraProyecto2 "
                                        "USING (IdProyecto) WHERE IdProyecto = 3");
    const Fila linea = *daz.Primera("SELECT * FROM DadesDAZ JOIN DadesDAZ2 USING (IdDaz) "
                                    "JOIN ServeisComuns USING (IdDaz) WHERE IdDaz = ?",
                                    {proyecto["ProyectoDaz"]});
    // Both sides are compared as text, since the two databases keep the same figure in separate
    // columns.
    EXPECT_EQ(linea.Texto("seccioSC"), proyecto.Texto("SeccionDerivacionIndividual"));
    EXPECT_EQ(linea.Texto("cparcialSC"), proyecto.Texto("CaidaParcialIga"));
    EXPECT_EQ(linea["SumaContadors"], daz.Escalar("SELECT COUNT(*) FROM Contador"));
    EXPECT_EQ(daz.Escalar("SELECT COUNT(*) FROM Vivenda"), 16);
    EXPECT_TRUE(ExisteArchivo(Ruta(linea.Texto("RutaEmplaza"))));
}

TEST_F(EjemploTest, InstalarDeNuevoNoTocaLasBases) {
    // Removing a project leaves a mark: if the installation copied the example again, the count
    // would be 3 and not 2.
    EliminarProyecto(base, 2);
    Ejecutar(EnFuentes("scripts/lay-out"), {EnCompilado(""), carpeta, "--link", "--demo"});
    // Opened again so that the count comes from the file now at that path.
    base.Abrir(entorno.Conexiones.RutaBD);
    EXPECT_EQ(base.Escalar("SELECT COUNT(*) FROM CabeceraProyecto"), 2);
}

} // namespace
} // namespace ostrane
