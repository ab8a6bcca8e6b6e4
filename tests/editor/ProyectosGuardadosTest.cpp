/*
 * Exercises the windows that open, delete and copy stored projects, over a database with three of
 * them. Each test selects rows in ListView1 and presses a button, then looks at the messages in
 * guion and at the tables. Triggers make one project fail in the middle of an operation on
 * several, to prove that either all of it is kept or none.
 */
#include "editor/frmCopiarProyecto.h"
#include "editor/frmModEli.h"
#include "model/Almacen.h"
#include "supplyline/Asignaciones.h"
#include "support/Mando.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"

namespace ostrane {
namespace {

const Guion::Aviso SinEleccion{Icono::Critico, "Error", "No ha seleccionado ningún proyecto..."};

/// Projects 1, 2 and 4, with the counter left behind at 2. Only the first has supply lines.
class ProyectosGuardados : public Prueba {
protected:
    ProyectosGuardados() {
        ModeloProyecto modelo = ProyectoMayor();
        for (const auto& [numero, titular] : {std::pair{1, "Ana"}, {2, "Blas"}, {4, "Cora"}}) {
            modelo.Cabecera.NombreCliente = titular;
            GuardarProyecto(base, numero, modelo);
        }
        // With 4 already taken, new projects must get 3 and then 5, so a copy cannot simply count
        // upwards from here.
        base.Ejecutar("UPDATE Contador SET ultimo = 2");
        AsignarPrincipal(base, 1, 12);
        AnadirSecundaria(base, 1, 13);
    }

    QStringList Guardados() {
        return base.Consultar("SELECT IdProyecto FROM CabeceraProyecto ORDER BY 1").Textos("IdProyecto");
    }
    // Fails only for the rows that meet the condition, which names OLD for a DELETE and NEW for an
    // INSERT. The trigger has a fixed name, so one must be dropped before another is made.
    void Sabotear(const QString& operacion, const QString& condicion) {
        base.Ejecutar("CREATE TRIGGER Fallo BEFORE " + operacion + " ON Subcuadro WHEN " + condicion +
                      " BEGIN SELECT RAISE(ABORT, 'no'); END");
    }

    const QStringList iniciales = {"1", "2", "4"};
};

TEST_F(ProyectosGuardados, ModificarAbreElElegido) {
    qint16 abierto = 0;
    frmModEli ventana(entorno, [&](qint16 idProyecto) { abierto = idProyecto; });
    const Mando mando(ventana);
    mando.Pulsar("cmdModQuelix");
    EXPECT_EQ(guion.Tomar(), SinEleccion);
    // The search ignores case, and the Enter keys select and open Cora without a button.
    mando.Escribir("txtBusqueda", "cor\n\n");
    EXPECT_EQ(abierto, 4);
    EXPECT_FALSE(mando.Abierta());
}

TEST_F(ProyectosGuardados, ModificarDezIniciaElProgramaHermanoConLaLineaPrincipal) {
    frmModEli ventana(entorno, {});
    const Mando mando(ventana);
    mando.Elegir("ListView1", "Blas");
    mando.Pulsar("cmdModDaz");
    EXPECT_TRUE(guion.Tomar().Texto.contains("no tiene asignada"));

    // The path is set but there is no such program yet, so the start fails and the window must
    // stay open for another try.
    entorno.Conexiones.RutaExeDaz = "tarvel.exe";
    mando.Elegir("ListView1", "Ana");
    mando.Pulsar("cmdModDaz");
    EXPECT_EQ(guion.TomarError(), "Modificación de Proyectos");

    SimularPrograma("tarvel.exe");
    mando.Pulsar("cmdModDaz");
    EXPECT_EQ(ArgumentosDe("tarvel.exe"), QStringList{"Modif,1,12"});
    EXPECT_FALSE(mando.Abierta());
}

TEST_F(ProyectosGuardados, EliminaTodosLosElegidosONingunoTrasUnaPregunta) {
    const std::vector<Filas> deBlas = FilasDelProyecto(base, 2);
    entorno.Aplicacion.ModoEliminar = true;
    frmModEli ventana(entorno, {});
    const Mando mando(ventana);
    mando.Elegir("ListView1", "Ana");
    mando.Elegir("ListView1", "Cora", Qt::ControlModifier);
    // One answer for each of the three presses of cmdAceptar below: the first declines, the others
    // agree.
    for (const bool respuesta : {false, true, true})
        guion.Responder(respuesta);

    mando.Pulsar("cmdAceptar");
    EXPECT_TRUE(guion.Preguntas().last().Texto.contains("nº 1 · Ana\nnº 4 · Cora"));
    // Only Cora's rows refuse to go, so Ana, chosen with her, must be kept as well.
    Sabotear("DELETE", "OLD.IdProyecto = 4");
    mando.Pulsar("cmdAceptar");
    EXPECT_EQ(guion.TomarError(), "Eliminación de Proyectos");
    EXPECT_EQ(Guardados(), iniciales);

    base.Ejecutar("DROP TRIGGER Fallo");
    mando.Pulsar("cmdAceptar");
    // The assignments are added by hand to the list of tables. Nothing may remain except the rows
    // of project 2, which was not chosen.
    for (const QString& tabla : TablasDeProyecto + QStringList{"AsignacionesDAZ"})
        EXPECT_FALSE(base.HayFilas("SELECT 1 FROM " + tabla + " WHERE IdProyecto <> 2")) << qPrintable(tabla);
    EXPECT_TRUE(FilasDelProyecto(base, 2) == deBlas);
    EXPECT_EQ(mando.Opciones("ListView1").size(), 1);
}

TEST_F(ProyectosGuardados, CadaCopiaEsIgualASuOrigenYTomaUnNumeroLibre) {
    const std::vector<Filas> deAna = FilasDelProyecto(base, 1), deCora = FilasDelProyecto(base, 4);
    base.Ejecutar("INSERT INTO AsignacionesDAZ VALUES (3, 77)"); // left behind by a project long gone
    frmCopiarProyecto ventana(entorno);
    const Mando mando(ventana);
    mando.Pulsar("cmdAceptar");
    EXPECT_EQ(guion.Tomar(), SinEleccion);
    mando.Elegir("ListView1", "Ana");
    mando.Escribir("txtCopias", "0\n");
    EXPECT_EQ(guion.Tomar().Texto, "El campo «Número de copias» debe ser 1 o más.");

    mando.Escribir("txtCopias", "2\n");
    // From the counter at 2, the first copy takes 3 and the second skips 4 to take 5.
    EXPECT_EQ(guion.Tomar().Texto,
              "Se han creado 2 copias: la primera es el proyecto nº 3 y la última el nº 5.");
    EXPECT_FALSE(mando.Abierta());
    // The source is checked along with its copies. For number 3, this also shows that the stale 77
    // was replaced and not merged.
    for (const qint16 numero : {1, 3, 5}) {
        EXPECT_TRUE(FilasDelProyecto(base, numero) == deAna) << numero;
        EXPECT_EQ(LeerAsignaciones(base, numero), Asignaciones(12, {13})) << numero;
    }
    EXPECT_TRUE(FilasDelProyecto(base, 4) == deCora);
    EXPECT_EQ(SiguienteNumeroLibre(base), 6);
}

TEST_F(ProyectosGuardados, SiNoSalenTodasLasCopiasNoQuedaNinguna) {
    frmCopiarProyecto ventana(entorno);
    const Mando mando(ventana);
    mando.Elegir("ListView1", "Ana");
    // The first copy, 3, can be written and the second, 5, cannot, so the first has to be undone,
    // and the next free number is 3 again.
    Sabotear("INSERT", "NEW.IdProyecto = 5");
    mando.Escribir("txtCopias", "2\n");
    guion.TomarError();
    EXPECT_EQ(SiguienteNumeroLibre(base), 3);

    // Only 32767 is left above the counter, while the box still asks for two copies.
    base.Ejecutar("UPDATE Contador SET ultimo = 32766");
    mando.Pulsar("cmdAceptar");
    EXPECT_TRUE(guion.Tomar().Texto.contains("32767"));

    // A source that cannot be read stops the copy too, even a single one for which a number is
    // left.
    base.Ejecutar("UPDATE CabeceraProyecto SET campo2 = 'ilegible' WHERE IdProyecto = 1");
    mando.Escribir("txtCopias", "1\n");
    EXPECT_EQ(guion.TomarError(), "Funciones - CargarDatosProyecto");
    EXPECT_EQ(Guardados(), iniciales);
    EXPECT_TRUE(mando.Abierta());
}

} // namespace
} // namespace ostrane
