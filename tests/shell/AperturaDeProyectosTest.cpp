/*
 * Starts the program with a command line that names a project, and checks the windows it leads to,
 * the messages said and the stored rows. A line is an order, then fields parted by commas:
 * "Modif,2,0,Completo" opens project 2, and "Nuevo,0," with a line number makes a project from
 * that line of the sibling's database. An order that opens a project leaves the main window
 * disabled behind the hub, so its enabled state tells whether a project is open. Answers go into
 * guion before the click that asks for them, and messages are taken from it afterwards.
 */
#include "shell/Programa.h"
#include "support/Mando.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"

namespace ostrane {
namespace {

class AperturaDeProyectos : public Prueba {
protected:
    AperturaDeProyectos() : Prueba(Datos::Ejemplo) {}

    // Another call ends the running program before it builds the next. A failed start is recorded
    // but does not stop the test, since gtest's ASSERT cannot be used in a function that returns a
    // value.
    Mando Arrancar(const QString& lineaComando) {
        programa.emplace(guion, carpeta);
        EXPECT_TRUE(programa->Arrancar(lineaComando));
        return programa->Principal();
    }

    void Salir(const Mando& hub) {
        guion.Responder(true);
        hub.Pulsar("cmdSalir");
    }

    std::optional<Programa> programa;
};

// Accepting a dialog writes its fields back, so the rows read before the start must equal those
// after the project is finished.
TEST_F(AperturaDeProyectos, UnProyectoNombradoSeAbreYFinalizarloNoCambiaNada) {
    for (qint16 id = 1; id <= 3; ++id) {
        const std::vector<Filas> antes = FilasDelProyecto(base, id);
        const Mando principal = Arrancar(QString("Modif,%1,0,Completo").arg(id));
        const Mando hub = Mando::De("frmPrincipal");
        hub.Revisar(QString("frmPrincipal-ejemplo%1").arg(id));
        EXPECT_FALSE(principal->isEnabled());
        EXPECT_EQ(hub.Foco(), "cmdFinalizarProyecto");
        EXPECT_EQ(hub.Estado("cmdDif_0"), EstadoSeccion::Correcto);
        // The first entry gives the element type for the rest. cmdFinalizarProyecto must stay
        // last, because it closes the project that the other buttons need.
        for (const auto& [boton, nombre] : {std::pair{"cmdDadesGenerals", "frmDatosGenerales"},
                                            {"cmdDadesTitular", "frmTitular"},
                                            {"cmdEmpresaMantenimiento", "frmEmpresaMantenimiento"},
                                            {"cmdDocumentos", "frmDocumentosPresentados"},
                                            {"cmdObservaciones", "frmObservacionesCertificado"},
                                            {"cmdComentarios", "frmComentariosMemoria"},
                                            {"cmdFinalizarProyecto", "frmComunidadAutonoma"}})
            hub.Pulsar(boton, nombre, [](Mando dialogo) {
                dialogo.Revisar(dialogo->objectName() + "-ejemplo");
                dialogo.Pulsar("cmdAceptar");
            });
        EXPECT_TRUE(principal->isEnabled());
        EXPECT_EQ(FilasDelProyecto(base, id), antes) << id;
    }
}

TEST_F(AperturaDeProyectos, UnoNuevoSeLlenaDeSuLineaYCrearEsquemaYaNo) {
    // Returns title, project label and destination as one string. The installation dialog is read
    // and cancelled, so that nothing of it is kept.
    const auto uso = [&](const Mando& hub) {
        QString texto;
        hub.Pulsar("cmdDadesGenerals", "frmDatosGenerales",
                   [](Mando dialogo) { dialogo.Pulsar("cmdAceptar"); });
        hub.Pulsar("cmdDadesTitular", "frmTitular", [](Mando dialogo) {
            dialogo.Elegir("cboCliente", dialogo.Opciones("cboCliente").first());
            dialogo.Pulsar("cmdAceptar");
        });
        hub.Pulsar("cmdInstalacion", "frmInstalacion", [&](Mando dialogo) {
            texto = dialogo.Texto("cboDestinos");
            dialogo.Pulsar("cmdCancelar");
        });
        return hub->windowTitle() + ", " + hub.Texto("lbProyectoMod") + ", " + texto;
    };

    const Mando principal =
        Arrancar("Nuevo,0," + ComoTexto(daz.Escalar("SELECT IdDaz FROM DadesDAZ")) + ",Completo");
    Mando hub = Mando::De("frmPrincipal");
    EXPECT_EQ(uso(hub), "Datos de la Quelix - Servicios Comunes, Proyecto Nº 4, SERVICIOS COMUNES");
    Salir(hub);
    // The order was used up by the start, so attending to the line again opens nothing.
    programa->Principal().AtenderLineaComando();
    EXPECT_FALSE(Mando::HayVentana("frmPrincipal"));

    principal.Ordenar("crearEsquema");
    // The number is 4 again, since the first project was left without being stored, and the empty
    // destination shows that nothing of the line reached this one.
    EXPECT_EQ(uso(Mando::De("frmPrincipal")), "Datos de la Quelix - Esquema, Proyecto Nº 4, ");
}

TEST_F(AperturaDeProyectos, SinProyectoQueAbrirSoloQuedaLaVentanaPrincipal) {
    ASSERT_FALSE(daz.HayFilas("SELECT 1 FROM DadesDAZ WHERE IdDaz = 77"));
    const std::pair<const char*, QString> casos[] = {
        {"Modif,abc", "La orden «Modif,abc» no se entiende"},
        {"Modif,uno,0,Completo", "La orden «Modif,uno,0,Completo» no se entiende"},
        {"Modif,99,0,Completo", "No existe el proyecto nº 99"},
        {"Nuevo,0,77,Sencillo", "No existe la línea de enlace 77"},
        {"Nuevo,0,0,Sencillo", ""}, // the sibling was left without a bulletin
    };
    for (const auto& [linea, dice] : casos) {
        SCOPED_TRACE(linea);
        const Mando principal = Arrancar(linea);
        EXPECT_TRUE(principal->isEnabled());
        if (!dice.isEmpty()) {
            EXPECT_EQ(guion.Tomar(), (Guion::Aviso{Icono::Exclamacion, "Ostrane   v 2.41",
                                                   dice + ": no se ha abierto ningún proyecto."}));
        }
        // Nothing of the order stays behind either.
        principal.Ordenar("crearEsquema");
        EXPECT_EQ(Mando::De("frmPrincipal")->windowTitle(), "Datos de la Quelix - Esquema");
        Salir(Mando::De("frmPrincipal"));
    }

    // Project numbers have 16 bits, so after 32767 there is none to give: the start still
    // succeeds, with an error and no project open.
    base.Ejecutar("UPDATE Contador SET ultimo = 32767");
    EXPECT_TRUE(Arrancar("Nuevo,0," + ComoTexto(daz.Escalar("SELECT IdDaz FROM DadesDAZ")) + ",Sencillo")
                    ->isEnabled());
    EXPECT_EQ(guion.TomarError(), "Ostrane   v 2.41");
}

} // namespace
} // namespace ostrane
