/*
 * Assigns supply lines to projects, through the window and through the functions beneath it, and
 * reads the result back from the database. A project has one principal line, kept in its second
 * header row, and secondary ones, kept as rows of AsignacionesDAZ; no line may be both or be
 * repeated. The tests hold that rule on assigning, on removing and when a write fails.
 */
#include "supplyline/Asignaciones.h"

#include "supplyline/frmAsignacionesDAZ.h"
#include "support/Mando.h"
#include "support/Prueba.h"

namespace ostrane {
namespace {

class AsignarLineas : public Prueba {
protected:
    // Project 2 has no second header row, and project 1 a line that is gone.
    AsignarLineas() {
        base.EjecutarGuion(R"(
            INSERT INTO CabeceraProyecto (IdProyecto, NombreCliente) VALUES (1, 'Ana'), (2, 'Blas');
            INSERT INTO CabeceraProyecto2 (IdProyecto, ProyectoDaz) VALUES (1, 7);
            INSERT INTO AsignacionesDAZ VALUES (1, 8), (1, 99);)");
        daz.EjecutarGuion(R"(
            INSERT INTO DadesDAZ (IdDaz, PotenciaTotal, SeccioTotal) VALUES
                (7, 141.8249, '4x95+50TT'), (8, 50, '4x25+16TT'), (9, NULL, NULL);
            INSERT INTO DadesDAZ2 (IdDaz, EtiquetaDaz) VALUES (7, 'Torre'), (8, 'Ático');)");
    }

    const Asignaciones deAna{7, {8, 99}};
};

TEST_F(AsignarLineas, CadaLineaSeAsignaUnaSolaVez) {
    frmAsignacionesDAZ ventana(entorno);
    const Mando mando(ventana);
    EXPECT_EQ(mando.Opciones("lstLineas"),
              QStringList({"7|Torre|141,82|4x95+50TT", "8|Ático|50|4x25+16TT", "9|||"}));
    mando.Elegir("lstLineas", "Torre");
    EXPECT_FALSE(mando.Habilitado("cmdPrincipal") || mando.Habilitado("cmdSecundaria"));

    mando.Elegir("ListView1", "Blas");
    mando.Pulsar("cmdPrincipal");
    EXPECT_EQ(mando.Opciones("ListView1").last(), "2|R|7|Torre|Blas||||");
    EXPECT_FALSE(mando.Habilitado("cmdPrincipal") || mando.Habilitado("cmdSecundaria"));
    for (const char* buscada : {"9\n", "át\n\n"}) {
        mando.Escribir("txtBusquedaDaz", buscada);
        mando.Pulsar("cmdSecundaria");
    }
    EXPECT_FALSE(mando.Habilitado("cmdSecundaria"));
    EXPECT_EQ(LeerAsignaciones(base, 2), Asignaciones(7, {8, 9}));

    mando.Pulsar("cmdPrincipal");
    EXPECT_EQ(mando.Opciones("lstAsignadas"), QStringList({"8|Ático|Principal", "9||Secundaria"}));
    for (const int repetida : {8, 9})
        AnadirSecundaria(base, 2, repetida);
    EXPECT_EQ(LeerAsignaciones(base, 2), Asignaciones(8, {9}));
    EXPECT_EQ(LeerAsignaciones(base, 1), deAna);
}

TEST_F(AsignarLineas, QuitaLaPrincipalYUnaLineaQueYaNoExiste) {
    frmAsignacionesDAZ ventana(entorno);
    const Mando mando(ventana);
    mando.Elegir("ListView1", "Ana");
    mando.Revisar("frmAsignacionesDAZ-varias");
    for (const char* asignada : {"(no encontrada)", "Principal"}) {
        EXPECT_FALSE(mando.Habilitado("cmdQuitar"));
        mando.Elegir("lstAsignadas", asignada);
        mando.Pulsar("cmdQuitar");
    }
    EXPECT_EQ(LeerAsignaciones(base, 1), Asignaciones(0, {8}));
    EXPECT_EQ(mando.Opciones("ListView1").first(), "1|E|||Ana||||");
}

TEST_F(AsignarLineas, UnFalloNoDejaLaLineaAsignadaDosVeces) {
    // Turning 8 from secondary into principal has to delete its row, which the trigger refuses;
    // the change of principal must then be undone too.
    base.Ejecutar(
        "CREATE TRIGGER Fallo BEFORE DELETE ON AsignacionesDAZ BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_THROW(AsignarPrincipal(base, 1, 8), Error);
    EXPECT_EQ(LeerAsignaciones(base, 1), deAna);
}

} // namespace
} // namespace ostrane
