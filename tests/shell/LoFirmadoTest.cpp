/*
 * Opens stored projects in the program's windows, edits, finishes and exports them, then compares
 * notices, database rows and printed text with what was chosen. A dialog is worked by a function
 * handed to Pulsar along with the button that opens it, so nested panels appear as nested lambdas,
 * accepted from the innermost outwards. The script guion is shared by the program and the tests:
 * answers are queued before the click that asks for them, and notices are taken after it. Each
 * Abrir starts the program anew, so what the second opening shows has come through the store.
 */
#include "model/Almacen.h"
#include "shell/Programa.h"
#include "supplyline/Asignaciones.h"
#include "support/Edificio.h"
#include "support/Mando.h"
#include "support/PdfLeido.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"
#include "support/SubcuadroPia.h"

#include <QAbstractItemView>
#include <QTest>

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using testing::HasSubstr;
using testing::Not;

// It has the shape of a visit, so it can be passed by name to Pulsar where a dialog needs nothing
// but accepting.
void Aceptar(Mando dialogo) {
    dialogo.Pulsar("cmdAceptar");
}

/// Chooses the system of a differential that is open, and each line's rating again, so that it proposes the
/// cable of that system.
void ElegirSistema(const Mando& editor, const QString& opcion) {
    editor.Pulsar(opcion);
    // A differential may use fewer lines than MaxCircuitos. The lists of the others are hidden or
    // empty and are passed over, so no line gains a rating it did not have.
    for (int fila = 0; fila < MaxCircuitos; ++fila)
        if (const QString pia = QString("cboPia_%1").arg(fila);
            editor.Visible(pia) && !editor.Texto(pia).isEmpty())
            editor.Elegir(pia, editor.Texto(pia));
}

/// That, and accepts it.
Mando::Visita ConSistema(const QString& opcion) {
    // The option is captured by value because the visit runs after this function has returned.
    return [opcion](Mando editor) {
        ElegirSistema(editor, opcion);
        Aceptar(editor);
    };
}

/// The example projects, opened and printed through the program's own windows.
class LoFirmado : public Prueba {
protected:
    LoFirmado() : Prueba(Datos::Ejemplo) {
        // A change of system may take a line over its drop, and its notice says nothing to these tests.
        AtenderLosDemasDialogos([](Mando aviso) {
            // Any other dialog that nobody expected fails the test here, but it is still closed,
            // so that the run can go on.
            EXPECT_EQ(aviso->objectName(), "frmCaidaTension");
            aviso->close();
        });
    }

    // Opens a project by starting the program with it, as "Modif,2,0,Completo" for project 2. The
    // emplace destroys the program of an earlier call before it builds the new one, so a Mando
    // obtained from that one must not be used any more.
    Mando Abrir(int idProyecto) {
        programa.emplace(guion, carpeta);
        EXPECT_TRUE(programa->Arrancar(QString("Modif,%1,0,Completo").arg(idProyecto)));
        return Mando::De("frmPrincipal");
    }

    // For a finish that must succeed: the window closes only if the project was let through. A
    // finish that is expected to be refused has to press the button itself.
    static void Finalizar(const Mando& hub) {
        hub.Pulsar("cmdFinalizarProyecto", "frmComunidadAutonoma", Aceptar);
        EXPECT_FALSE(hub.Abierta());
    }

    /// Its whole set, exported as the user would.
    PdfLeido Imprimir(int idProyecto) {
        // A program must have been started before, for the order goes to its main window.
        Mando(programa->Principal()).Ordenar("imprimir");
        const Mando ventana = Mando::De("frmImprimir");
        // By its number, which another row may have as its street's.
        auto& lista = ventana.Control<QAbstractItemView>("ListView1");
        // The match looks down the first column only and compares the whole text, so that project
        // 1 is not taken for a row numbered 10.
        const QModelIndexList fila = lista.model()->match(lista.model()->index(0, 0), Qt::DisplayRole,
                                                          QString::number(idProyecto), 1, Qt::MatchExactly);
        // If there is no such row the test fails here, and value(0) below yields an invalid index
        // instead of reading past the end.
        EXPECT_EQ(fila.size(), 1);
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualRect(fila.value(0)).center());
        // Both answers must be waiting before cmdPDF is pressed, as the export asks while it runs:
        // a no to its question, then the folder to write in.
        guion.Responder(false);
        guion.Responder(carpeta);
        ventana.Pulsar("cmdPDF");
        EXPECT_EQ(guion.Tomar().Texto, "Documentación generada correctamente en: " + carpeta);
        return PdfLeido(Ruta(QString("%1_MemoriaTecnica.pdf").arg(idProyecto)));
    }

    // The query must end in its table, for the WHERE is appended to it, and must name its column
    // Tension. It is tied to project 2.
    QStringList Tensiones(const QString& consulta) {
        return base.Consultar(consulta + " WHERE IdProyecto = 2").Textos("Tension");
    }

    // Empty until a test starts the program, and replaced at each new start.
    std::optional<Programa> programa;
};

// Project 2 begins with parts at 400 V and its supply is then changed to 230 V. Finishing is
// refused while a part remains at the old voltage, and the parts are corrected in two rounds to
// see the list shrink.
TEST_F(LoFirmado, UnSuministroQueCambiaNoDejaGuardarNingunaTensionQueYaNoCorresponde) {
    // Compared after each refusal, to show that not even the parts already corrected were written.
    const std::vector<Filas> antes = FilasDelProyecto(base, 2);
    programa.emplace(guion, carpeta);
    ASSERT_TRUE(programa->Arrancar());
    // Without this the last check, that 400 V is not printed, could pass on a project that never
    // had it.
    ASSERT_THAT(Imprimir(2).Texto(), HasSubstr("400 V")); // what must not stay

    Mando hub = Abrir(2);
    hub.Pulsar("cmdInstalacion", "frmInstalacion", [](Mando instalacion) {
        instalacion.Elegir("cboTension", "230");
        instalacion.Elegir("cboIga", "25");
        Aceptar(instalacion);
    });
    // Drops the notices raised by the change of supply, so that the next one taken is that of the
    // finish.
    guion.TomarTodos();

    // None of them has been opened since, and every one of them is named.
    hub.Pulsar("cmdFinalizarProyecto");
    // The notice is compared whole, with its icon and title. A differential is named by its
    // voltage, a line by its cable, and a feeder by both: "400 V; 4x10+10TT", where the 4 gives
    // the four conductors.
    EXPECT_EQ(guion.Tomar(),
              (Guion::Aviso{
                  Icono::Critico, "Atención",
                  "La tensión de estas partes no corresponde al suministro monofásico de 230 V:\n"
                  "- Cuadro general · Diferencial 2: 400 V\n"
                  "- Cuadro general · Diferencial 2 · Línea 1: 4x2,5+2,5TT, de 4 conductores\n"
                  "- Cuadro general · Diferencial 3: 400 V\n"
                  "- Cuadro general · Diferencial 3 · Línea 1: 4x6+6TT, de 4 conductores\n"
                  "- Cuadro general · Diferencial 3 · Línea 2: 4x1,5+1,5TT, de 4 conductores\n"
                  "- Alimentador del Subcuadro 1: 400 V; 4x10+10TT, de 4 conductores\n"
                  "- Subcuadro 1 · Diferencial 2: 400 V\n"
                  "- Subcuadro 1 · Diferencial 2 · Línea 1: 4x6+6TT, de 4 conductores\n"
                  "- Subcuadro 1 · Diferencial 3: 400 V\n"
                  "- Subcuadro 1 · Diferencial 3 · Línea 1: 4x2,5+2,5TT, de 4 conductores\n"
                  "- Alimentador del Subcuadro del diferencial 3: 400 V; 4x6+6TT, de 4 conductores\n"
                  "- Subcuadro del diferencial 3 · Diferencial 1: 400 V\n"
                  "- Subcuadro del diferencial 3 · Diferencial 1 · Línea 1: 4x2,5+2,5TT, de 4 conductores\n\n"
                  "Elija en cada una la que corresponda: hasta entonces el proyecto no se guarda."}));
    // A refusal leaves the window open with its edits, which the next steps go on from.
    EXPECT_TRUE(hub.Abierta());
    EXPECT_EQ(FilasDelProyecto(base, 2), antes);

    // The main panel is mended; what hangs from it is still named.
    hub.Pulsar("cmdDif_1", "frmDiferencial", ConSistema("opt230"));
    // Buttons count from 0 and the notice from 1: cmdDif_1 is "Diferencial 2" and cmdDif_2 is
    // "Diferencial 3".
    hub.Pulsar("cmdDif_2", "frmDiferencial", [](Mando diferencial) {
        ElegirSistema(diferencial, "opt230");
        diferencial.Pulsar("cmdSubcuadro1", "frmSubcuadroPia", [](Mando alimentador) {
            alimentador.Revisar("frmSubcuadroPia-suministroCambiado");
            alimentador.Elegir("cboTension", "230");
            // The only differential named in this sub-panel, "Diferencial 1", is button 0. It is
            // corrected before its feeder is accepted, and the feeder before the differential that
            // holds it.
            alimentador.Pulsar("cmdDifSubPia_0", "frmDiferencialSubPia", ConSistema("opt230"));
            Aceptar(alimentador);
        });
        Aceptar(diferencial);
    });
    guion.TomarTodos();
    hub.Pulsar("cmdFinalizarProyecto");
    // The text is held at both ends: "230 V:" stands right before the first entry and a blank line
    // right after the last, so an extra part at either end would fail too.
    EXPECT_THAT(
        guion.Tomar().Texto.toStdString(),
        testing::AllOf(HasSubstr("230 V:\n- Alimentador del Subcuadro 1: 400 V; 4x10+10TT, de 4 "
                                 "conductores\n- Subcuadro 1 · Diferencial 2: 400 V\n- Subcuadro 1 · "
                                 "Diferencial 2 · Línea 1: 4x6+6TT, de 4 conductores\n- Subcuadro 1 · "
                                 "Diferencial 3: 400 V\n- Subcuadro 1 · Diferencial 3 · Línea 1: "
                                 "4x2,5+2,5TT, de 4 conductores\n\n"),
                       Not(HasSubstr("Cuadro general")), Not(HasSubstr("del diferencial 3"))));
    EXPECT_EQ(FilasDelProyecto(base, 2), antes);

    hub.Pulsar("cmdSubCuadroOpcional", "frmSubCuadrosIga", [](Mando lista) {
        lista.Pulsar("cmdSubCuadroOpcional_0", "frmSubcuadro", [](Mando alimentador) {
            alimentador.Elegir("cboTension", "230");
            // Subcuadro 1 was named for its differentials 2 and 3 only, which are buttons 1 and 2.
            for (const char* boton : {"cmdDifSub_1", "cmdDifSub_2"})
                alimentador.Pulsar(boton, "frmDiferencialSub", ConSistema("opt230"));
            Aceptar(alimentador);
        });
        Aceptar(lista);
    });
    guion.TomarTodos();
    Finalizar(hub);

    // Stored, and printed, as the installer saw it.
    const QString sistemas = "SELECT DISTINCT %1 AS Tension FROM %2";
    // The 230 has to be there as well, since a query without rows would satisfy the absence of 400
    // on its own.
    EXPECT_THAT(Tensiones(sistemas.arg("TensionDif", "DetalleProyecto")),
                testing::AllOf(testing::Contains("230"), Not(testing::Contains("400"))));
    // Each pair is the table of a feeder and that of its differentials. The first is written as a
    // std::pair so that the braces of the second can take their type from it.
    for (const auto& [alimentador, diferenciales] :
         {std::pair("CabeceraSubcuadroIga", "SubcuadroIga"), {"CabeceraSubcuadro", "Subcuadro"}}) {
        EXPECT_THAT(Tensiones(sistemas.arg("TensionSubcuadro", alimentador)), Not(testing::Contains("400")));
        EXPECT_THAT(Tensiones(sistemas.arg("TensionDiferencialSub", diferenciales)),
                    Not(testing::Contains("400")));
    }
    // Opened again from the store, the differential must come up as an ordinary one at 230 V,
    // without the option of the old system or its label.
    hub = Abrir(2);
    hub.Pulsar("cmdDif_1", "frmDiferencial", [](Mando diferencial) {
        EXPECT_TRUE(diferencial.Marcado("opt230"));
        EXPECT_FALSE(diferencial.Visible("opt400") || diferencial.Visible("lbSistemaAjeno"));
        diferencial.Pulsar("cmdCancelar");
    });
    // An untouched project must finish as well, which shows that nothing stored still clashes with
    // the supply.
    Finalizar(hub);
    const PdfLeido pdf = Imprimir(2);
    pdf.Revisar("suministro-cambiado");
    EXPECT_THAT(pdf.Texto(), testing::AllOf(HasSubstr("230 V"), Not(HasSubstr("400 V"))));
}

TEST_F(LoFirmado, UnSubcuadroNuevoEnUnProyectoGuardadoLlevaElAislamientoDeCualquierLinea) {
    // Joins both lists as "750/500". The suffix picks a line of a differential, as "_3"; without
    // it the lists are those of a feeder's window.
    const auto aislamiento = [](const Mando& ventana, const QString& fila = {}) {
        return ventana.Texto("cboTensioNominal" + fila) + "/" + ventana.Texto("cboAillament" + fila);
    };
    Mando hub = Abrir(1);
    hub.Pulsar("cmdInstalacion", "frmInstalacion", [](Mando instalacion) {
        instalacion.Elegir("cboDifSubCap1", "1");
        Aceptar(instalacion);
    });
    hub.Pulsar("cmdDif_1", "frmDiferencial", [&](Mando diferencial) {
        diferencial.Elegir("cboPia_3", "25");
        CrearSubcuadroPia(diferencial, 3,
                          {.Interruptor = "25",
                           .Longitud = "15",
                           .Pia = "16",
                           .Receptor = "ALUMBRADO",
                           .LongitudLinea = "10",
                           .AlAbrir = [&](const Mando& alimentador) {
                               alimentador.Revisar("frmSubcuadroPia-nuevo");
                               EXPECT_EQ(aislamiento(alimentador), "750/500");
                           }});
        // The line that feeds the sub-panel must show the same insulation as the feeder does.
        EXPECT_EQ(aislamiento(diferencial, "_3"), "750/500");
        Aceptar(diferencial);
    });
    guion.TomarTodos();
    Finalizar(hub);

    // The fourth line is "_3" in the window but IdPia 4 in the table. The other table is not
    // filtered by line, so one row is enough.
    const auto guardado = [&](const QString& columnas, const QString& tabla) {
        return base.Escalar("SELECT " + columnas + " FROM " + tabla +
                            " WHERE IdProyecto = 1 AND IdDiferencial = 1 " +
                            (tabla == "DetalleProyecto" ? "AND IdPia = 4" : "LIMIT 1"));
    };
    EXPECT_EQ(guardado("TensionNominalAillPia || '/' || AislamientoPia", "DetalleProyecto"), "750/500");
    EXPECT_EQ(guardado("TensionNominalDisjuntor || '/' || AislamientoDisjuntor", "CabeceraSubcuadro"),
              "750/500");
    // The same values are read once more from a new start, so they cannot be left over from the
    // editor.
    hub = Abrir(1);
    hub.Pulsar("cmdDif_1", "frmDiferencial", [&](Mando diferencial) {
        EXPECT_EQ(aislamiento(diferencial, "_3"), "750/500");
        diferencial.Pulsar("cmdSubcuadro1", "frmSubcuadroPia", [&](Mando alimentador) {
            EXPECT_EQ(aislamiento(alimentador), "750/500");
            alimentador.Pulsar("cmdCancelar");
        });
        diferencial.Pulsar("cmdCancelar");
    });
    Finalizar(hub);
    const PdfLeido pdf = Imprimir(1);
    pdf.Revisar("subcuadro-nuevo");
    // The printed row carries the length of 15 and the rating of 25 that were entered above.
    EXPECT_THAT(pdf.Texto(12), HasSubstr("SUBCUADRO 5,75 5,75 230 V 2x6+6TT Cu 0,75 E.T.F 15 0,97 2x25"));
}

// One window holds project 3 while another connection first saves it and later deletes it. Each
// time the window's version has to become a new project with the same assigned lines.
TEST_F(LoFirmado, GuardarComoProyectoNuevoTrasUnCambioAjenoCopiaTambienSusLineas) {
    Edificio(daz, 2); // of 155,88 kW each, as the main line
    Edificio(daz, 3);
    AnadirSecundaria(base, 3, 2);
    AnadirSecundaria(base, 3, 3);
    // What each copy must end up with: 1 as the main line, 2 and 3 as the secondary ones.
    const Asignaciones lineas{1, {2, 3}};
    // Another copy of the program, through the same store.
    BaseDatos otra;
    otra.Abrir(Ruta("quelix.mdb"));
    // Makes an edit through the window, with a text that tells which side wrote it.
    const auto observar = [](Mando hub, const QString& texto) {
        hub.Pulsar("cmdObservaciones", "frmObservacionesCertificado", [&](Mando observaciones) {
            observaciones.Escribir("txtObservacionesCertificado", texto);
            Aceptar(observaciones);
        });
    };

    // It saves the project meanwhile.
    Mando hub = Abrir(3);
    observar(hub, "de aquí");
    ModeloProyecto alli;
    EstadoEdicion estado;
    // The window is already open and edited here, so this load and save come between its opening
    // and its finish.
    ASSERT_TRUE(CargarProyecto(guion, otra, 3, alli, estado));
    alli.Cabecera.ObservacionesCertificado = "de allí";
    ASSERT_TRUE(GrabarProyecto(guion, otra, 3, alli, estado));
    // A yes to the question that the finish will ask, which saves the window's version under a new
    // number.
    guion.Responder(true);
    Finalizar(hub);
    EXPECT_EQ(guion.Tomar().Texto, "Se ha guardado como el proyecto nº 4. El nº 3 queda como está.");
    EXPECT_EQ(LeerAsignaciones(base, 4), lineas);
    // The original must keep its own lines: they are copied, not moved.
    EXPECT_EQ(LeerAsignaciones(base, 3), lineas);

    // It deletes the project meanwhile, with its assignments: the copy keeps those that were opened here,
    // and there is nothing stored to load instead.
    hub = Abrir(3);
    observar(hub, "otra vez de aquí");
    EliminarProyecto(otra, 3);
    // Counted beforehand to show that the finish asks exactly one question more. Answered with a
    // no, it leaves the window open, so Finalizar, which expects it closed, cannot be used.
    const auto preguntas = guion.Preguntas().size();
    guion.Responder(false);
    hub.Pulsar("cmdFinalizarProyecto", "frmComunidadAutonoma", Aceptar);
    EXPECT_EQ(guion.Preguntas().size(), preguntas + 1);
    guion.TomarTodos();
    ASSERT_TRUE(hub.Abierta());
    guion.Responder(true);
    Finalizar(hub);
    EXPECT_EQ(guion.Tomar().Texto,
              "Se ha guardado como el proyecto nº 5. El nº 3 se eliminó en otra copia del programa.");
    EXPECT_EQ(LeerAsignaciones(base, 5), lineas);
    // Saving the copy must not bring the deleted project back.
    EXPECT_FALSE(ExisteProyecto(base, 3));

    // A copy that is opened and finished without edits must not lose its lines on the way.
    hub = Abrir(4);
    Finalizar(hub);
    EXPECT_EQ(LeerAsignaciones(base, 4), lineas);
    for (const int proyecto : {4, 5}) {
        const PdfLeido pdf = Imprimir(proyecto);
        pdf.Revisar(QString("lineas-%1").arg(proyecto));
        // The main line and the two secondary ones add up: 3 x 155,88 = 467,64 kW. A lost line
        // would lower the figure.
        EXPECT_THAT(pdf.Texto(), HasSubstr("admisibles 467,64 kW")) << proyecto;
    }
}

} // namespace
} // namespace ostrane
