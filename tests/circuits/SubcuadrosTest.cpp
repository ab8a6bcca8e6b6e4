/*
 * Exercises the sub-panel editors through their real windows, pressing, choosing and typing as a
 * user does, and then compares the model, the button states and the rows stored in the database.
 * One fixture opens a feeder hanging from the IGA, the other a feeder opened from a row of a main
 * differential. Both work on one shared model, which the nested editors change while they are
 * open, so much of the testing is about what a cancel restores and what it keeps. A dialog has to
 * be awaited before the action that opens it. Each opening depends on the cursors and visited
 * flags set beforehand.
 */
#include "circuits/Subcuadros.h"

#include "Editores.h"
#include "circuits/EditorAlimentador.h"
#include "circuits/frmDiferencial.h"
#include "circuits/frmSubCuadrosIga.h"
#include "model/Almacen.h"
#include "model/Reglas.h"
#include "support/Proyectos.h"

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using enum EstadoSeccion;

constexpr const char* Recuerde = "Recuerde modificar el número de DIFERENCIALES en Datos de la Instalación";

/// 25 A at 230 V over 20 m of 10 mm².
void PonerAlimentador(const Mando& editor) {
    editor.Elegir("cboDisjuntor", "25");
    editor.Elegir("cboIntSub", "40");
    editor.Elegir("cboTension", "230");
    // Comes after the breaker and the voltage, because those propose a section of their own,
    // 2x6+6TT, which would replace this one. The proposed 5,75 kW stays.
    editor.Elegir("cboSeccion", "2x10+10TT");
    editor.Escribir("txtLong", "20");
}

/// Under a supply of 230 V, a feeder offers no "400", and one that holds it is told so and refused until
/// another is chosen.
void ComprobarTensionAjena(const Mando& alimentador, Guion& guion) {
    // The expected text comes from the same function the program offers, so this checks where and
    // when the message appears and not its wording.
    const QString aviso = TextoTensionAjena("subcuadro", Tension400, {.TensionSuministro = 230});
    EXPECT_EQ(alimentador.Opciones("cboTension"), QStringList{"230"});
    // A hidden label yields an empty text here, so the right words in a label nobody sees do not
    // pass.
    EXPECT_EQ(alimentador.Visible("lbSistemaAjeno") ? alimentador.Texto("lbSistemaAjeno") : "", aviso);
    EXPECT_TRUE(EnRojo(alimentador, "lbSistemaAjeno"));
    alimentador.Pulsar("cmdAceptar");
    EXPECT_EQ(guion.Tomar(), (Guion::Aviso{Icono::Critico, "Error", aviso}));
    EXPECT_TRUE(alimentador.Abierta());
    // Leaves the editor open with a valid voltage; the caller presses accept again and checks what
    // is stored.
    alimentador.Elegir("cboTension", "230");
    EXPECT_FALSE(alimentador.Visible("lbSistemaAjeno"));
}

class SubcuadroIga : public PruebaDeEditores {
protected:
    // Opens the editor on the first sub-panel. The flag decides whether it is being created or is
    // one already accepted, which changes what it loads and what a cancel undoes. The new editor
    // replaces the previous one, which is destroyed, so a handle to the earlier window must not be
    // used afterwards.
    Mando Abrir(bool visitado = false) {
        edicion.Visitadas.SubcuadrosIgaVisitados[0] = visitado;
        return ventana.emplace(AlimentadorDesdeIga, entorno, edicion);
    }

    /// Accepts the sub-panel with four differentials, and opens it again.
    Mando AbrirLleno() {
        const Mando editor = Abrir();
        PonerAlimentador(editor);
        for (int dd = 0; dd < MaxDiferencialesSub; ++dd)
            editor.Pulsar(Elemento("cmdDifSub", dd), "frmDiferencialSub", AceptarConUnaLinea);
        // Accepting comes before reopening because a sub-panel cancelled while it is being created
        // loses its differentials too.
        editor.Pulsar("cmdAceptar");
        return Abrir(true);
    }

    // One flag per position, so holes and shifts can be told apart. Each differential is compared
    // whole with an empty one, so any value left behind counts as in use.
    QList<bool> EnUso() const {
        QList<bool> enUso;
        for (const DiferencialSub& diferencial : subcuadro.DiferencialesSub)
            enUso << (diferencial != DiferencialSub());
        return enUso;
    }

    // Bound to the first place in the model, so it shows what is there now, including after a
    // cancel has restored it.
    DatosSubcuadro& subcuadro = modelo.SubcuadrosIga[0];
    std::optional<EditorAlimentador> ventana;
};

TEST_F(SubcuadroIga, MuestraLasCifrasDelAlimentadorMientrasSeEscribe) {
    const Mando editor = Abrir();
    editor.Revisar("frmSubcuadro-vacio");
    EXPECT_EQ(Textos(editor, {"cboDisjuntor", "cboTension", "cboTensioNominal", "cboAillament"}),
              " | 400 | 750 | 500");
    EXPECT_EQ(editor.Opciones("cboIntSub").join(' '), "6 10 16 20 25 32 40 50 63 80 100 125 160");
    const auto linea = [&] { return Textos(editor, {"cboSeccion", "txtKw", "lbCparcial"}); };
    editor.Elegir("cboDisjuntor", "100");
    // The drop is still the initial 0,0 because there is no length yet.
    EXPECT_EQ(linea(), "4x50+25TT | 58,89 | 0,0");
    editor.Elegir("cboDisjuntor", "25");
    editor.Escribir("txtLong", "30");
    // 14720 · 30 / (56 · 6 · 400²) = 0,8214 %, with the cable counted once for three phases.
    EXPECT_EQ(linea(), "4x6+6TT | 14,72 | 0,8214");

    PonerAlimentador(editor);
    EXPECT_EQ(linea(), "2x10+10TT | 5,75 | 0,7764");
    editor.Escribir("txtLong", "60");
    EXPECT_FALSE(EnRojo(editor, "lbCparcial"));
    // 5,75 kW over 60 m gives 2,33 % with 10 mm² and 3,882 % with 6 mm², so it is the change of
    // section that crosses the limit.
    EsperarAvisoDeCaida();
    editor.Elegir("cboSeccion", "2x6+6TT");
    EXPECT_EQ(linea(), "2x6+6TT | 5,75 | 3,882");
    EXPECT_TRUE(EnRojo(editor, "lbCparcial"));

    // An excessive drop warns and turns red, but does not prevent the feeder from being accepted.
    editor.Pulsar("cmdAceptar");
    EsperarAvisoDeCaida(); // while it loads
    EXPECT_TRUE(EnRojo(Abrir(true), "lbCparcial"));
}

TEST_F(SubcuadroIga, AceptarGuardaYReabrirLoMuestra) {
    // Gives the total drop a part that comes from above the feeder, so that total and partial
    // differ in what is saved.
    modelo.Cabecera.CaidaParcialIga = 0.5;
    const Mando editor = Abrir();
    PonerAlimentador(editor);
    // The 40 A chosen before is no longer wanted: the switch is saved as 0.
    editor.Pulsar("chkSinInterruptor");
    // What follows the type from the asterisk on is not saved; the model receives plain CU.
    editor.Escribir("cboTipo", "CU * nota");
    editor.Elegir("cboTuboProtector", "CANAL");
    editor.Escribir("txtEncastado", "32");
    editor.Escribir("txtSinEncastar", "40");
    editor.Pulsar("cmdDifSub_1", "frmDiferencialSub", [&](Mando diferencial) {
        EXPECT_EQ(editor.Estado("cmdDifSub_1"), Modificando);
        AceptarConUnaLinea(diferencial);
    });
    // Cancelling a second visit keeps what the first one accepted, while cancelling the first
    // visit to the next differential leaves it empty.
    editor.Pulsar("cmdDifSub_1", "frmDiferencialSub", Cancelar);
    editor.Pulsar("cmdDifSub_2", "frmDiferencialSub", Cancelar);
    // While the sub-panel is being created there is no delete button, even for an accepted
    // differential; it is there on reopening.
    EXPECT_FALSE(editor.Visible("cmdEliminarDifSub_1"));
    editor.Pulsar("cmdAceptar");
    // The differentials are compared with themselves, which leaves them out of this check. The
    // rest is compared field by field, in order of declaration.
    EXPECT_EQ(subcuadro,
              (DatosSubcuadro{230, 25, 0, "2x10+10TT", 5.75, "CU", "750", "500", "CANAL", "32", "40", "0", 20,
                              0.7764, 0.5 + 0.7764, false, subcuadro.DiferencialesSub}));

    const ModeloProyecto aceptado = modelo;
    const Mando reabierto = Abrir(true);
    reabierto.Revisar("frmSubcuadro-lleno");
    EXPECT_TRUE(reabierto.Marcado("chkSinInterruptor") && !reabierto.Habilitado("cboIntSub"));
    EXPECT_EQ(reabierto.Estado("cmdDifSub_1"), Correcto);
    EXPECT_EQ(reabierto.Estado("cmdDifSub_2"), Vacio);
    EXPECT_TRUE(reabierto.Visible("cmdEliminarDifSub_1"));
    // Accepting without touching anything must give back the same model, so that loading and
    // saving are exact inverses.
    reabierto.Pulsar("cmdAceptar");
    EXPECT_EQ(modelo, aceptado);
}

TEST_F(SubcuadroIga, LoQueNoSeConvierteSeDiceYNoSeGuardaNada) {
    const Mando editor = Abrir();
    PonerAlimentador(editor);
    // The wrong texts pile up, so the order of this list matters: each control is checked ahead of
    // those listed before it, and the first failure found is the one that is told and given the
    // focus.
    for (const auto& [control, texto] :
         {std::pair("txtKw", ""), {"cboTension", "alta"}, {"cboIntSub", "40000"}, {"cboDisjuntor", "2,5"}}) {
        editor.Escribir(control, texto);
        editor.Pulsar("cmdAceptar");
        EXPECT_TRUE(guion.Tomar().Texto.startsWith("El campo «")) << control;
        EXPECT_EQ(editor.Foco(), control);
    }
    EXPECT_EQ(subcuadro, DatosSubcuadro());
}

TEST_F(SubcuadroIga, UnaTensionQueElSuministroNoDaSeDiceYNoSeAceptaHastaElegirOtra) {
    // As a stored project whose supply was changed afterwards: the feeder holds 400 V under a
    // supply of 230 V.
    edicion.Estado.ProyectoNuevo = false;
    modelo.Cabecera.TensionSuministro = 230;
    subcuadro = {.TensionSubcuadro = Tension400,
                 .Disjuntor = 25,
                 .InterruptorSub = 40,
                 .SeccionDisjuntor = "4x6+6TT",
                 .KwDisjuntor = 14.72,
                 .LongitudDisjuntor = 30};
    const Mando editor = Abrir(true);
    editor.Revisar("frmSubcuadro-tensionAjena");
    ComprobarTensionAjena(editor, guion);
    editor.Pulsar("cmdAceptar");
    EXPECT_EQ(subcuadro.TensionSubcuadro, Tension230);
}

TEST_F(SubcuadroIga, LaCaidaEsLaDeLoQueElSuministroDa) {
    // 3 kW over 10 m of 10 mm² at 230 V: 0,2025 % on a single phase, 0,1013 % on three.
    const std::pair<const char*, const char*> casos[] = {
        {"230", "0,2025 | 0,2025"}, {"3x133/230", "0,2025 | 0,1013"}, {"133/230", "0,2025 | 0,1013"}};
    // The first figure is for two conductors and the second for four. Under a plain 230 supply
    // four conductors are still counted as one phase; under the other two they halve the drop,
    // because the cable is counted once instead of both ways.
    for (const auto& [suministro, caidas] : casos) {
        modelo.Cabecera.TensionPrincipal = suministro;
        const Mando editor = Abrir();
        editor.Elegir("cboDisjuntor", "25");
        editor.Elegir("cboTension", "230");
        // Replaces the 5,75 kW that the breaker and the voltage have just proposed.
        editor.Escribir("txtKw", "3");
        editor.Escribir("txtLong", "10");
        QStringList caida;
        for (const char* seccion : {"2x10+10TT", "4x10+10TT"}) {
            editor.Escribir("cboSeccion", seccion);
            caida << editor.Texto("lbCparcial");
        }
        EXPECT_EQ(caida.join(" | "), caidas) << suministro;
        editor.Pulsar("cmdCancelar");
    }
}

TEST_F(SubcuadroIga, UnaLongitudPegadaQueNoCabeSeRechazaEntera) {
    const Mando editor = Abrir();
    PonerAlimentador(editor);
    // The paste is refused as a whole and the 20 stays. Dropping just the comma would have turned
    // 10,6 m into 106 m.
    editor.Pegar("txtLong", "10,6");
    EXPECT_EQ(editor.Texto("txtLong"), "20");
    editor.Pegar("txtLong", "15");
    editor.Pulsar("cmdAceptar");
    EXPECT_EQ(subcuadro.LongitudDisjuntor, 15);
}

TEST_F(SubcuadroIga, LaCaidaGuardadaEsLaDeLaTensionEscrita) {
    const Mando editor = Abrir();
    PonerAlimentador(editor);
    // Typed and not chosen, so the section and the 5,75 kW stay. Two conductors at 400 V give 2 ·
    // 5750 · 20 / (56 · 10 · 400²) = 0,2567 %.
    editor.Escribir("cboTension", "400");
    editor.Pulsar("cmdAceptar");
    EXPECT_DOUBLE_EQ(subcuadro.CaidaParcialDisjuntor, 0.2567);
}

TEST_F(SubcuadroIga, ElAvisoDeCaidaHablaDelAlimentadorAlDejarlo) {
    const Mando editor = Abrir();
    editor.Escribir("txtLong", "30");
    editor.Elegir("cboDisjuntor", "100");
    // For a moment the new section meets the old power: 58890 · 30 / (56 · 6 · 400²) = 3,29 %,
    // which is over the limit. No notice is awaited, since the final figure is within it.
    editor.Elegir("cboDisjuntor", "25"); // by way of 4x6+6TT at 58,89 kW
    EXPECT_EQ(Textos(editor, {"cboSeccion", "txtKw", "lbCparcial"}), "4x6+6TT | 14,72 | 0,8214");
    // Takes the focus out of the feeder, which is when a pending notice would come up; there is
    // none.
    editor.Pulsar("chkSinInterruptor");

    editor.Escribir("cboSeccion", "4x16+16TT"); // by way of 4x1
    EXPECT_EQ(editor.Texto("lbCparcial"), "0,308");
    editor.Pulsar("chkSinInterruptor");
    // 14720 · 30 / (56 · 1,5 · 400²) = 3,29 %. The colour changes at once, but the notice waits
    // until the focus leaves the feeder, which the checkbox below brings about.
    editor.Escribir("cboSeccion", "4x1,5+1,5TT");
    EXPECT_TRUE(EnRojo(editor, "lbCparcial"));
    EsperarAvisoDeCaida();
    editor.Pulsar("chkSinInterruptor");
}

TEST_F(SubcuadroIga, UnAvisoAlDejarElAlimentadorConUnBotonDejaSeguirLaPulsacion) {
    const Mando editor = Abrir();
    PonerAlimentador(editor);
    editor.Escribir("cboSeccion", "2x1,5+1,5TT"); // held back while the feeder has the focus
    // The press moves the focus and brings up the notice, which then takes the release of the
    // mouse. The button must still count as pressed, so the differential is awaited as a second
    // dialog after the notice.
    PulsarConElRaton(editor, "cmdDifSub_0", true, [] { EsperarDialogo("frmDiferencialSub", Cancelar); });
    // The differential has opened and been cancelled, so none is left behind.
    EXPECT_FALSE(Mando::HayVentana("frmDiferencialSub"));
    EXPECT_TRUE(editor.Abierta());
}

TEST_F(SubcuadroIga, OtroBotonDelRatonDejaElAlimentadorSinAbrirElDiferencial) {
    for (const auto raton : {Qt::RightButton, Qt::MiddleButton}) {
        const Mando editor = Abrir();
        PonerAlimentador(editor);
        editor.Escribir("txtLong", "900"); // held back while the feeder has the focus
        // Leaving the feeder brings the notice up whichever mouse button is used, but only the
        // left one presses the button. No second dialog is awaited here.
        PulsarConElRaton(editor, "cmdDifSub_2", true, {}, raton);
        EXPECT_TRUE(editor.Abierta());
        EXPECT_EQ(editor.Estado("cmdDifSub_2"), Vacio);
        ventana.reset();
    }
}

TEST_F(SubcuadroIga, SinLongitudNoHayCaida) {
    const Mando editor = Abrir();
    PonerAlimentador(editor);
    // Zero is accepted as a length and gives a drop of 0, not an error.
    editor.Escribir("txtLong", "0");
    EXPECT_EQ(editor.Texto("lbCparcial"), "0");
    editor.Pulsar("cmdAceptar");
    EXPECT_EQ(subcuadro.CaidaParcialDisjuntor, 0);
}

TEST_F(SubcuadroIga, UnAlimentadorDeAluminioCaeComoAluminio) {
    const Mando editor = Abrir();
    PonerAlimentador(editor);
    editor.Elegir("cboTipo", "POWERHARD RV AL");
    // With aluminium the conductivity is 35 instead of 56: 0,7764 · 56 / 35 = 1,2422 %.
    EXPECT_EQ(editor.Texto("lbCparcial"), "1,2422");
    editor.Pulsar("cmdAceptar");
    EXPECT_DOUBLE_EQ(subcuadro.CaidaParcialDisjuntor, 1.2422);
}

TEST_F(SubcuadroIga, CanceladoAlCrearseNoDejaNadaYYaCreadoGuardaLoAceptadoDentro) {
    Mando editor = Abrir();
    editor.Pulsar("cmdDifSub_1", "frmDiferencialSub", AceptarConUnaLinea);
    // The sub-panel was never accepted, so the cancel also drops the differential accepted inside
    // it.
    Cancelar(editor);
    EXPECT_EQ(subcuadro, DatosSubcuadro());
    EXPECT_EQ(DiferencialesSubEnUso(modelo), 0);
    editor = Abrir();
    EXPECT_EQ(editor.Estado("cmdDifSub_1"), Vacio);

    PonerAlimentador(editor);
    editor.Pulsar("cmdAceptar");
    const DatosSubcuadro creado = subcuadro;
    editor = Abrir(true);
    // In a sub-panel that already exists, a differential accepted inside goes into the model for
    // good. The cancel below undoes just the feeder's own fields, here the length of 40.
    editor.Pulsar("cmdDifSub_2", "frmDiferencialSub", AceptarConUnaLinea);
    editor.Escribir("txtLong", "40");
    Cancelar(editor);
    EXPECT_EQ(subcuadro.LongitudDisjuntor, creado.LongitudDisjuntor);
    EXPECT_EQ(DiferencialesSubEnUso(modelo), 1);
    EXPECT_TRUE(subcuadro.DiferencialesSub[2].EnUso());
    EXPECT_EQ(Abrir(true).Estado("cmdDifSub_2"), Correcto);
}

TEST_F(SubcuadroIga, EliminarUnDiferencialNoMueveLosDemasNiSeDeshace) {
    const Mando editor = AbrirLleno();
    // Refused first, so the emptied place seen below can only come from the second deletion.
    guion.Responder(false);
    editor.Pulsar("cmdEliminarDifSub_0");
    guion.Responder(true);
    editor.Pulsar("cmdEliminarDifSub_1");
    EXPECT_EQ(guion.Preguntas().last().Texto, "¿Quiere eliminar el Diferencial núm. 2 ?");
    EXPECT_EQ(guion.Tomar().Texto, Recuerde);
    Cancelar(editor);
    // The second place stays as a hole, and the cancel does not bring the deleted differential
    // back.
    EXPECT_EQ(EnUso(), QList({true, false, true, true}));
    EXPECT_EQ(Abrir(true).Estado("cmdDifSub_1"), Vacio);

    // Unlike the button in the editor, this function closes the gap: the places after the deleted
    // one move down, hole included, and the last is left empty.
    EliminarDiferencialSubcuadro(subcuadro, 0);
    EXPECT_EQ(EnUso(), QList({false, true, true, false}));
}

TEST_F(SubcuadroIga, DirectoAReceptorPreguntaAntesDeQuitarLosDemasYCancelarLosDevuelve) {
    const QList<bool> todos = {true, true, true, true}, elPrimero = {true, false, false, false};
    Mando editor = AbrirLleno();
    guion.Responder(false);
    editor.Pulsar("chkDirectoReceptor");
    EXPECT_EQ(guion.Preguntas().last().Titulo, "Atención");
    EXPECT_EQ(guion.Preseleccionada(), Respuesta::No);
    EXPECT_FALSE(editor.Marcado("chkDirectoReceptor") || subcuadro.DirectoReceptor);
    EXPECT_EQ(EnUso(), todos);

    guion.Responder(true);
    editor.Pulsar("chkDirectoReceptor");
    // The others leave the model as soon as the question is accepted, before the editor itself is.
    EXPECT_EQ(EnUso(), elPrimero);
    editor.Pulsar("chkDirectoReceptor");
    // Unticking gives back the differentials removed while this editor has been open.
    EXPECT_EQ(EnUso(), todos);
    EXPECT_TRUE(editor.Visible("cmdEliminarDifSub_3"));
    // Ticking again puts the question again, so it needs another answer.
    guion.Responder(true);
    editor.Pulsar("chkDirectoReceptor");
    Cancelar(editor);
    EXPECT_EQ(EnUso(), todos);
    EXPECT_FALSE(subcuadro.DirectoReceptor);

    editor = Abrir(true);
    guion.Responder(true);
    editor.Pulsar("chkDirectoReceptor");
    editor.Pulsar("cmdAceptar");
    EXPECT_TRUE(subcuadro.DirectoReceptor);
    // Once accepted, the removal is final: just the first differential remains.
    EXPECT_EQ(std::ranges::count_if(subcuadro.DiferencialesSub, &DiferencialSub::EnUso), 1);

    editor = Abrir(true);
    editor.Revisar("frmSubcuadro-directo");
    EXPECT_EQ(editor.Texto("cmdDifSub_0"), "REC");
    EXPECT_FALSE(editor.Visible("cmdDifSub_1"));
    editor.Pulsar("chkDirectoReceptor"); // nothing to lose, so nothing to ask
    EXPECT_EQ(editor.Texto("cmdDifSub_0"), "DIF");
    EXPECT_TRUE(editor.Visible("cmdDifSub_3") && !subcuadro.DirectoReceptor);
    // The untick had already changed the model; cancelling returns it to the accepted state,
    // direct to its receiver.
    Cancelar(editor);
    EXPECT_TRUE(subcuadro.DirectoReceptor);
}

TEST_F(SubcuadroIga, DirectoAReceptorDejaSoloLaLineaQueSeVe) {
    // Saves the project and counts the stored lines that have a breaker, so that a line hidden
    // from the editor but still in the model would show in the number.
    const auto lineas = [&] {
        GuardarProyecto(base, 8, modelo);
        return ComoTexto(
            base.Escalar("SELECT COUNT(*) FROM SubcuadroIga WHERE IdProyecto = 8 AND PiaSub <> ''"));
    };
    Mando editor = AbrirLleno();
    // Gives the first differential a second line, which a direct connection would hide.
    editor.Pulsar("cmdDifSub_0", "frmDiferencialSub", [](Mando diferencial) {
        PonerLinea(diferencial, 1, "10", "5");
        diferencial.Pulsar("cmdAceptar");
    });
    guion.Responder(true);
    editor.Pulsar("chkDirectoReceptor");
    EXPECT_THAT(guion.Preguntas().last().Texto.toStdString(), testing::HasSubstr("primera línea"));
    editor.Pulsar("cmdDifSub_0", "frmDiferencialSub", [](Mando receptor) {
        EXPECT_FALSE(receptor.Visible("cboPia_1"));
        receptor.Pulsar("cmdAceptar");
    });
    editor.Pulsar("cmdAceptar");
    // Five lines went in, one in each differential and the extra one; the first line of the first
    // differential is all that is stored.
    EXPECT_EQ(lineas(), "1");

    // As an earlier version may have stored it: direct to its receiver, with a second line out of sight.
    edicion.Estado.ProyectoNuevo = false;
    // Written straight into the model, since the editors would not leave a second line under a
    // direct connection.
    subcuadro.DiferencialesSub[0].CircuitosSub[1] = {.PiaSub = "10", .ReceptorSub = "TOMAS"};
    const DatosSubcuadro guardado = subcuadro;
    // Prepared before opening, because the question comes up while the editor loads. Refusing it
    // opens the sub-panel as not direct, with both lines in view.
    guion.Responder(false);
    editor = Abrir(true);
    EXPECT_THAT(guion.Preguntas().last().Texto.toStdString(), testing::HasSubstr("no se verían"));
    EXPECT_FALSE(editor.Marcado("chkDirectoReceptor") || subcuadro.DirectoReceptor);
    EXPECT_EQ(editor.Texto("cmdDifSub_0"), "DIF");
    editor.Revisar("frmSubcuadro-directoConMas");
    editor.Pulsar("cmdDifSub_0", "frmDiferencialSub", [](Mando diferencial) {
        diferencial.Revisar("frmDiferencialSub-directoConMas");
        EXPECT_EQ(diferencial.Texto("cboReceptor_1"), "TOMAS");
        diferencial.Escribir("cboReceptor_0", "HORNO");
        diferencial.Pulsar("cmdAceptar");
    });
    Cancelar(editor);
    // What was stored comes back, and what the receiver's editor accepted stays.
    DatosSubcuadro esperado = guardado;
    // The receiver was accepted in its own editor, so it outlives the cancel; the direct mark,
    // dropped on opening, is restored.
    esperado.DiferencialesSub[0].CircuitosSub[0].ReceptorSub = "HORNO";
    EXPECT_EQ(subcuadro, esperado);

    guion.Responder(true);
    editor = Abrir(true);
    EXPECT_EQ(editor.Texto("cmdDifSub_0"), "REC");
    editor.Pulsar("cmdAceptar");
    // This time the question was accepted, so the second line is gone from what is stored.
    EXPECT_EQ(lineas(), "1");
    EXPECT_TRUE(subcuadro.DirectoReceptor);
}

TEST_F(SubcuadroIga, LaListaAbreCadaUnoYDaSuColorAlBotonDelProyecto) {
    // The state of the button on the project window, which the list updates when it closes.
    const EstadoSeccion& boton = edicion.Hub.cmdSubCuadroOpcional.Estado;
    frmSubCuadrosIga ventanaLista(entorno, edicion);
    const Mando lista(ventanaLista);
    lista.Revisar("frmSubCuadrosIga-vacio");
    lista.Pulsar("cmdSubCuadroOpcional_0", "frmSubcuadro", Cancelar);
    EXPECT_EQ(lista.Estado("cmdSubCuadroOpcional_0"), Vacio);
    // The highest position of the list, so that the index reaches the right sub-panel and not
    // merely the first.
    lista.Pulsar("cmdSubCuadroOpcional_7", "frmSubcuadro", [](Mando editor) {
        PonerAlimentador(editor);
        editor.Pulsar("cmdAceptar");
    });
    lista.Pulsar("cmdSubCuadroOpcional_7", "frmSubcuadro", [](Mando editor) {
        EXPECT_EQ(editor.Texto("cboIntSub"), "40");
        Cancelar(editor);
    });
    EXPECT_EQ(lista.Estado("cmdSubCuadroOpcional_7"), Correcto);
    EXPECT_TRUE(lista.Visible("cmdEliminarSub_7"));
    // Cancelling the list does not take back a sub-panel accepted from it, so the project's button
    // still shows it.
    Cancelar(lista);
    EXPECT_EQ(boton, Correcto); // the sub-panel stays

    // Emptied behind the list's back; a new list has to work the state out from the model again.
    modelo.SubcuadrosIga[7] = {};
    frmSubCuadrosIga otra(entorno, edicion);
    Mando(otra).Pulsar("cmdAceptar");
    EXPECT_EQ(boton, Vacio);
}

TEST_F(SubcuadroIga, EliminarUnoBajaLosSiguientesConSusHuecos) {
    edicion.Estado.ProyectoNuevo = false;
    // Each sub-panel gets its own value, 10, 11, 13 and 17, in the feeder and in its fourth
    // differential, so a move that carried just part of one would show.
    for (const qint16 s : {0, 1, 3, 7})
        modelo.SubcuadrosIga[s].Disjuntor = modelo.SubcuadrosIga[s].DiferencialesSub[3].Intensidad = 10 + s;
    const auto antes = modelo.SubcuadrosIga;
    frmSubCuadrosIga ventanaLista(entorno, edicion);
    const Mando lista(ventanaLista);
    lista.Revisar("frmSubCuadrosIga-lleno");
    guion.Responder(true);
    lista.Pulsar("cmdEliminarSub_1");
    EXPECT_EQ(guion.Preguntas().last().Texto, "¿Quiere eliminar el Subcuadro 2?");
    EXPECT_EQ(guion.Tomar().Texto, Recuerde);
    // Everything after the deleted one moves down a place with its gaps: the fourth goes to the
    // third and the eighth to the seventh, while the second takes over the emptiness of the third.
    EXPECT_EQ(modelo.SubcuadrosIga, (decltype(antes){antes[0], {}, antes[3], {}, {}, {}, antes[7], {}}));
    for (int s = 0; s < MaxSubcuadrosIga; ++s)
        EXPECT_EQ(lista.Visible(Elemento("cmdEliminarSub", s)), s == 0 || s == 2 || s == 6) << s;
}

/// The main editor, with a breaker of 25 A in its third row.
class SubcuadroPia : public PruebaDeEditores {
protected:
    // The breaker goes in before any receiver, since the feeder opened from this row takes its 25
    // A from there.
    SubcuadroPia() {
        PonerCabecera(principal, "opt230");
        principal.Elegir("cboPia_2", "25");
    }

    void ElegirSubcuadro(Mando::Visita visita) {
        // Awaited first, because choosing the receiver opens the feeder's editor at once.
        EsperarDialogo("frmSubcuadroPia", std::move(visita));
        principal.Elegir("cboReceptor_2", "SUBCUADRO");
    }

    void CrearSubcuadro() { ElegirSubcuadro(AceptarAlimentador); }

    /// 5,75 kW at 230 V, and one differential with a line of 3,68 kW.
    static void AceptarAlimentador(Mando alimentador) {
        PonerAlimentador(alimentador);
        alimentador.Elegir("cboTipo", "POWERFLEX RV-K");
        // A feeder that hangs from a breaker is not complete without a differential that has a
        // receiver, so accepting without this would be refused.
        alimentador.Pulsar("cmdDifSubPia_0", "frmDiferencialSubPia", AceptarConUnaLinea);
        alimentador.Pulsar("cmdAceptar");
    }

    /// The main editor of that differential, as the hub opens one that is complete.
    frmDiferencial& Reabrir(int indice = 0) {
        edicion.Cursores.IndiceBoton = indice;
        edicion.Visitadas.VisitadoDiferencial = true;
        // Replaces the editor reopened before, if there is one; the fixture's first window is a
        // separate object and stays alive.
        return otra.emplace(entorno, edicion);
    }

    QString LineaQueAlimenta() const {
        return Textos(principal, {"cboSeccion_2", "txtKw_2", "cboTipo_2", "txtLong_2", "lbCparcial_2"});
    }

    void EliminarLinea(int fila) {
        // The deletion asks first, so the answer has to be ready before the button is pressed.
        guion.Responder(true);
        principal.Pulsar(Elemento("cmdEliminarLineas", fila));
    }

    DiferencialCuadro& diferencial = modelo.Diferenciales[0];
    DatosSubcuadro& subcuadro = modelo.SubcuadrosPia[0];
    frmDiferencial ventana{entorno, edicion};
    const Mando principal{ventana};
    std::optional<frmDiferencial> otra;
};

TEST_F(SubcuadroPia, SinSuAlimentadorNoHaySubcuadroYSoloAdmiteUno) {
    ElegirSubcuadro([](Mando alimentador) {
        alimentador.Revisar("frmSubcuadroPia-vacio");
        // The breaker comes from the row; voltage and power stay blank until they are chosen.
        EXPECT_EQ(Textos(alimentador, {"cboDisjuntor", "cboTension", "txtKw", "cboAillament"}),
                  "25 |  |  | 500");
        Cancelar(alimentador);
    });
    EXPECT_TRUE(principal.Visible("cboReceptor_2") && !principal.Visible("cmdSubcuadro1"));
    // The cancelled feeder also takes the receiver out of the row, so no line is left pointing to
    // a sub-panel that does not exist.
    EXPECT_EQ(principal.Texto("cboReceptor_2"), "");
    EXPECT_FALSE(diferencial.TieneSubcuadro);

    CrearSubcuadro();
    EXPECT_TRUE(principal.Visible("cmdSubcuadro1") && !principal.Visible("cboReceptor_2"));
    principal.Elegir("cboReceptor_0", "SUBCUADRO");
    EXPECT_EQ(guion.Tomar().Texto, "Solamente puede haber un subcuadro en cada circuito diferencial");
    // The second attempt is told and its receiver cleared; the existing sub-panel stays with its
    // own row.
    EXPECT_EQ(principal.Texto("cboReceptor_0"), "");
}

TEST_F(SubcuadroPia, CancelarDejaElSubcuadroYSuLineaComoEstabanAlAbrir) {
    // The breaker chosen by the fixture is still just in the window, so this copy is the model
    // without any of it.
    const ModeloProyecto alAbrir = modelo;
    CrearSubcuadro();
    Cancelar(principal);
    EXPECT_EQ(modelo, alAbrir);
    EXPECT_EQ(FaltaEnSubcuadros(modelo), std::nullopt);

    Mando editor(Reabrir());
    EXPECT_FALSE(editor.Visible("cmdSubcuadro1"));
    AceptarConUnaLinea(editor);
    EXPECT_EQ(FaltaEnSubcuadros(modelo), std::nullopt);
    // The feeder's breaker and the lines of the sub-panel, as they are saved.
    const auto guardado = [&] {
        GuardarProyecto(base, 6, modelo);
        const QString donde = " WHERE IdProyecto = 6 AND IdDiferencial = 0";
        return QStringList{
            ComoTexto(base.Escalar("SELECT Disjuntor FROM CabeceraSubcuadro" + donde)),
            ComoTexto(base.Escalar("SELECT COUNT(*) FROM Subcuadro" + donde + " AND PiaSub <> ''"))};
    };
    EXPECT_EQ(guardado(), QStringList({"0", "0"}));

    // Accepted with its sub-panel, then its line deleted and the editor cancelled: both come back.
    editor = Mando(Reabrir());
    EsperarDialogo("frmSubcuadroPia", AceptarAlimentador);
    editor.Elegir("cboReceptor_2", "SUBCUADRO");
    editor.Pulsar("cmdAceptar");
    const ModeloProyecto aceptado = modelo;
    editor = Mando(Reabrir());
    guion.Responder(true);
    editor.Pulsar("cmdEliminarLineas_2");
    // Deleting the line empties the sub-panel in the model at once, before the main editor is
    // accepted; hence the cancel has to put both back.
    EXPECT_FALSE(subcuadro.Existe());
    Cancelar(editor);
    EXPECT_EQ(modelo, aceptado);
    EXPECT_EQ(guardado(), QStringList({"25", "1"}));
    // Start from a fresh state, so that what shows next comes from the stored project and not from
    // this session.
    edicion.Estado = {};
    ASSERT_TRUE(CargarProyecto(guion, base, 6, modelo, edicion.Estado));
    EXPECT_TRUE(Mando(Reabrir()).Visible("cmdSubcuadro1"));
}

TEST_F(SubcuadroPia, UnaLineaSubcuadroSinSubcuadroNoSeAceptaNiSeGuarda) {
    // The newline at the end is enough to have the line checked, without pressing any button.
    principal.Escribir("cboReceptor_2", "subcuadro\n"); // typed, so no feeder opens
    EXPECT_EQ(guion.Tomar().Texto,
              "La línea 3 no alimenta ningún subcuadro: elija «SUBCUADRO» en la lista de "
              "receptores y acepte los datos del subcuadro");
    EXPECT_TRUE(principal.Abierta());
    Cancelar(principal);

    // Nor can a project whose model holds either without the other be finished.
    diferencial.Circuitos[4] = {.ValorPia = "25", .ReceptorPia = "SUBCUADRO"};
    EXPECT_EQ(FaltaEnSubcuadros(modelo), "Una línea del diferencial 1 lleva al receptor «SUBCUADRO», pero no "
                                         "hay datos de ese subcuadro");
    diferencial.Circuitos[4] = {};
    // The opposite case: a sub-panel with a line inside, and no line that feeds it. The fourth
    // differential is also beyond the three declared, so the message gives both reasons.
    modelo.SubcuadrosPia[3].DiferencialesSub[1].CircuitosSub[0].PiaSub = "10";
    EXPECT_EQ(FaltaEnSubcuadros(modelo),
              "El subcuadro del diferencial 4 no tiene ninguna línea «SUBCUADRO» que lo alimente, y el "
              "diferencial 4 no está en uso: en Datos de la Instalación constan 3 diferenciales");
    // Declaring four differentials brings this one into use and leaves the missing line as the
    // single reason.
    modelo.Cabecera.Numero1 = "4";
    EXPECT_EQ(FaltaEnSubcuadros(modelo),
              "El subcuadro del diferencial 4 no tiene ninguna línea «SUBCUADRO» que lo alimente");
}

TEST_F(SubcuadroPia, LaLineaTomaElCableDelAlimentadorYLasPotenciasTecleadas) {
    CrearSubcuadro();
    principal.Revisar("frmDiferencial-subcuadro");
    EXPECT_EQ(LineaQueAlimenta(), "2x6+6TT | 5,75 | POWERFLEX RV-K | 20 | 0,7764");
    EXPECT_EQ(subcuadro.ConductoEnterradoDisjuntor, "");
    // The main editor has not been accepted yet: the sub-panel is already in the model, but not
    // the line that feeds it.
    EXPECT_FALSE(diferencial.EnUso());

    principal.Pulsar("cmdSubcuadro1", "frmSubcuadroPia", [](Mando alimentador) {
        alimentador.Revisar("frmSubcuadroPia-lleno");
        EXPECT_TRUE(alimentador.Visible("cmdEliminarDifSubPia_0"));
        alimentador.Pulsar("cmdDifSubPia_3", "frmDiferencialSubPia", [](Mando editor) {
            // Typed and not chosen. This second row is filled in first because the helper that
            // follows writes the header and the first row and then accepts.
            editor.Escribir("cboPia_1", "10");
            editor.Escribir("txtKw_1", "1,2");
            AceptarConUnaLinea(editor);
        });
        alimentador.Pulsar("cmdAceptar");
    });
    // With a typed power in the sub-panel, the row takes the sum of its lines instead of the
    // feeder's 5,75 kW: 3,68 + 1,2 + 3,68 = 8,56.
    EXPECT_EQ(LineaQueAlimenta(), "2x6+6TT | 8,56 | POWERFLEX RV-K | 20 | 1,9264");
    EXPECT_FALSE(edicion.Visitadas.VisitadoSubcuadroPia);

    principal.Pulsar("cmdAceptar");
    EXPECT_EQ(diferencial.Circuitos[2].ReceptorPia, "SUBCUADRO");
    edicion.Visitadas.VisitadoDiferencial = true;
    frmDiferencial reabierta(entorno, edicion);
    const Mando reabierto(reabierta);
    reabierto.Tecla("cboSeccion_2", Qt::Key_Tab);
    // In the row that feeds the sub-panel, the button stands where the list of receivers was, and
    // the tab order has to follow.
    EXPECT_EQ(reabierto.Foco(), "cmdSubcuadro1");
}

TEST_F(SubcuadroPia, SoloSeEliminaConLaLineaQueLoAlimenta) {
    CrearSubcuadro();
    const DatosSubcuadro creado = subcuadro;
    // Typing the word does not make this row the feeding one; deleting it must leave the sub-panel
    // alone.
    principal.Escribir("cboReceptor_0", "subcuadro");
    EliminarLinea(0);
    EliminarLinea(1);
    EXPECT_EQ(subcuadro, creado);

    EliminarLinea(2);
    EXPECT_TRUE(principal.Visible("cboReceptor_2") && !principal.Visible("cmdSubcuadro1"));
    EXPECT_EQ(principal.Texto("cboReceptor_2"), "");
    principal.Elegir("cboPia_3", "10");
    principal.Pulsar("cmdAceptar");
    // The mark in the differential, the feeder and the lines inside have to go together, or the
    // project would keep half a sub-panel.
    EXPECT_FALSE(diferencial.TieneSubcuadro || subcuadro.Existe() || subcuadro.DiferencialesSub[0].EnUso());
    EXPECT_EQ(EstadoDe(subcuadro.DiferencialesSub[0], AlimentadorDesdePia), Vacio);
}

TEST_F(SubcuadroPia, EnUnProyectoGuardadoUnAlimentadorNuevoTomaElAislamientoDeCualquierLinea) {
    Cancelar(principal);
    edicion.Estado.ProyectoNuevo = false;
    const QStringList aislamiento = {"cboTensioNominal", "cboAillament"};
    const Mando editor(Reabrir(1));
    PonerCabecera(editor, "opt230");
    editor.Elegir("cboPia_2", "25");
    EsperarDialogo("frmSubcuadroPia", [&](Mando alimentador) {
        // Stored projects start other new fields blank, but a feeder opened from a row has its
        // insulation from the start.
        EXPECT_EQ(Textos(alimentador, aislamiento), "750 | 500");
        AceptarAlimentador(alimentador);
    });
    editor.Elegir("cboReceptor_2", "SUBCUADRO");
    EXPECT_EQ(Textos(editor, {"cboTensioNominal_2", "cboAillament_2"}), "750 | 500");
    editor.Pulsar("cmdAceptar");

    // The IGA chain, whose new feeder starts from nothing in a stored project.
    edicion.Cursores.SubcuadroIgaActual = 2;
    EditorAlimentador deIga(AlimentadorDesdeIga, entorno, edicion);
    const Mando alimentador(deIga);
    // Here the insulation is blank on opening and is filled in as the feeder is given its data.
    EXPECT_EQ(Textos(alimentador, aislamiento), " | ");
    PonerAlimentador(alimentador);
    EXPECT_EQ(Textos(alimentador, aislamiento), "750 | 500");
    alimentador.Pulsar("cmdDifSub_0", "frmDiferencialSub", AceptarConUnaLinea);
    alimentador.Pulsar("cmdAceptar");

    GuardarProyecto(base, 7, modelo);
    // The three queries name their column alike so that one helper reads them all. Joining with
    // spaces makes an unexpected second row fail the comparison.
    const auto guardado = [&](const QString& consulta) {
        return base.Consultar(consulta, {}).Textos("Tension").join(' ');
    };
    // The line is stored counting from one, so the third row is IdPia 3, while the second
    // differential is stored as 1, counting from zero.
    EXPECT_EQ(
        guardado("SELECT TensionNominalAillPia || '/' || AislamientoPia AS Tension FROM DetalleProyecto "
                 "WHERE IdProyecto = 7 AND IdDiferencial = 1 AND IdPia = 3"),
        "750/500");
    EXPECT_EQ(guardado("SELECT TensionNominalDisjuntor || '/' || AislamientoDisjuntor AS Tension "
                       "FROM CabeceraSubcuadro WHERE IdProyecto = 7 AND IdDiferencial = 1"),
              "750/500");
    EXPECT_EQ(guardado("SELECT TensionNominalDisjuntor || '/' || AislamientoDisjuntor AS Tension "
                       "FROM CabeceraSubcuadroIga WHERE IdProyecto = 7"),
              "750/500");
    ASSERT_TRUE(CargarProyecto(guion, base, 7, modelo, edicion.Estado));
    edicion.Visitadas.VisitadoSubcuadroPia = true;
    EXPECT_EQ(Textos(Mando(Reabrir(1)), {"cboTensioNominal_2", "cboAillament_2"}), "750 | 500");
}

TEST_F(SubcuadroPia, UnaTensionQueElSuministroNoDaSeDiceYNoSeAceptaHastaElegirOtra) {
    modelo.Cabecera.TensionSuministro = 230;
    ElegirSubcuadro([&](Mando alimentador) {
        PonerAlimentador(alimentador);
        alimentador.Pulsar("cmdDifSubPia_0", "frmDiferencialSubPia", AceptarConUnaLinea);
        EXPECT_FALSE(alimentador.Visible("lbSistemaAjeno"));
        // The list does not offer 400 V under this supply, so it is typed.
        alimentador.Escribir("cboTension", "400");
        alimentador.Revisar("frmSubcuadroPia-tensionAjena");
        ComprobarTensionAjena(alimentador, guion);
        // The first attempt was refused inside the check; with 230 V chosen again this one closes
        // the editor.
        alimentador.Pulsar("cmdAceptar");
    });
    EXPECT_EQ(subcuadro.TensionSubcuadro, Tension230);
}

TEST_F(SubcuadroPia, ElCatalogoPuedeEscribirloEnMinusculas) {
    // Stands for a catalogue entry written with other capitals. It has to open the feeder all the
    // same, and be stored in the one form the rest of the program compares with.
    principal.Control<QComboBox>("cboReceptor_2").addItem("Subcuadro");
    EsperarDialogo("frmSubcuadroPia", AceptarAlimentador);
    principal.Elegir("cboReceptor_2", "Subcuadro");
    principal.Pulsar("cmdAceptar");
    EXPECT_TRUE(diferencial.TieneSubcuadro);
    EXPECT_EQ(diferencial.Circuitos[2].ReceptorPia, "SUBCUADRO");
}

TEST_F(SubcuadroPia, UnaPotenciaTecleadaSoloCuentaEnSuPropioSubcuadro) {
    ElegirSubcuadro([](Mando alimentador) {
        PonerAlimentador(alimentador);
        alimentador.Pulsar("cmdDifSubPia_0", "frmDiferencialSubPia", [](Mando editor) {
            editor.Escribir("cboPia_1", "10");
            editor.Escribir("txtKw_1", "1,2");
            AceptarConUnaLinea(editor);
        });
        alimentador.Pulsar("cmdAceptar");
    });
    // 1,2 typed plus 3,68 proposed, in place of the feeder's 5,75 kW.
    EXPECT_EQ(principal.Texto("txtKw_2"), "4,88");
    principal.Pulsar("cmdAceptar");

    // The second differential feeds its own sub-panel from the same row, and types nothing in it.
    modelo.Cabecera.Numero1 = "2";
    edicion.Visitadas.VisitadoDiferencial = false;
    edicion.Cursores.IndiceBoton = 1;
    const Mando segundo(otra.emplace(entorno, edicion));
    PonerCabecera(segundo, "opt230");
    segundo.Elegir("cboPia_2", "25");
    EsperarDialogo("frmSubcuadroPia", AceptarAlimentador);
    segundo.Elegir("cboReceptor_2", "SUBCUADRO");
    // Nothing was typed in this sub-panel, so its row shows the feeder's power. The 1,2 typed in
    // the first differential's sub-panel, fed from the same row number, must not reach it.
    EXPECT_EQ(segundo.Texto("txtKw_2"), "5,75");
    segundo.Pulsar("cmdAceptar");

    GuardarProyecto(base, 5, modelo);
    EXPECT_EQ(base.Consultar("SELECT PotenciaPia FROM DetalleProyecto WHERE IdProyecto = 5 AND IdPia = 3 AND "
                             "IdDiferencial IN (0, 1) ORDER BY IdDiferencial")
                  .Textos("PotenciaPia"),
              QStringList({"4,88", "5,75"}));
    edicion.Estado = {};
    ASSERT_TRUE(CargarProyecto(guion, base, 5, modelo, edicion.Estado));
    // After loading, the row must show the same power, so the distinction between the two
    // sub-panels also survives storage.
    EXPECT_EQ(Textos(Mando(Reabrir(1)), {"txtKw_2", "cboReceptor_2"}), "5,75 | SUBCUADRO");
}

} // namespace
} // namespace ostrane
