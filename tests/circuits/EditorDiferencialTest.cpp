/*
 * Drives the editor of a differential circuit through its named controls and checks the texts it
 * shows, the notices it gives and what it leaves in the model. The fixture shares one model and
 * one editing state between the windows a test opens in turn, so reopening shows what was accepted
 * before. Most tests use the editor of the main panel through Abrir; some build the subpanel
 * variants or the feeder editors themselves. Notices and questions go through `guion`, which is
 * given its answers before the press that asks.
 */
#include "circuits/frmDiferencial.h"

#include "Editores.h"
#include "circuits/EditorAlimentador.h"
#include "model/Almacen.h"
#include "support/Proyectos.h"

namespace ostrane {
namespace {

using enum EstadoSeccion;

class Diferencial : public PruebaDeEditores {
protected:
    /// Opens the main editor as the hub does.
    Mando Abrir() {
        // Has to be read before the button is marked as being edited: the window counts as visited
        // just when its last opening ended as Correcto.
        edicion.Visitadas.VisitadoDiferencial = boton == Correcto;
        boton = Modificando;
        // emplace destroys the window opened before, so a Mando from an earlier call must not be
        // used afterwards.
        return ventana.emplace(entorno, edicion);
    }

    /// Opens it anew with line 1 at a drop over its limit (4,1408 %), whose notice is held back while the
    /// row has the focus.
    Mando AbrirConUnaCaidaRetenida() {
        // Clears what an earlier round of a loop has accepted, as `diferencial` refers to the
        // model itself.
        diferencial = {};
        const Mando editor = Abrir();
        PonerCabecera(editor, "opt230");
        PonerLinea(editor, 0, "16", "20");
        // The drop grows with the length and shrinks with the section: 1,9876 % for 2,5 mm² and 20
        // m, times 2,5 / 1,5 and 25 / 20, gives 4,1408 %.
        editor.Escribir("cboSeccion_0", "2x1,5+1,5TT");
        editor.Escribir("txtLong_0", "25");
        return editor;
    }

    // Abrir works with the first button and the first differential. These are references, so an
    // assignment to either changes the shared state.
    EstadoSeccion& boton = edicion.Hub.cmdDif[0].Estado;
    DiferencialCuadro& diferencial = modelo.Diferenciales[0];
    std::optional<frmDiferencial> ventana;
};

TEST_F(Diferencial, MuestraLasCifrasDeCadaSistemaMientrasSeEscribe) {
    const Mando editor = Abrir();
    const auto linea = [&] { return Textos(editor, {"cboSeccion_0", "txtKw_0", "lbCparcial_0"}); };
    editor.Pulsar("opt230");
    // The letter in the length is not taken, so the figures are those for 20 m. The power is 230 V
    // by 16 A, 3,68 kW.
    PonerLinea(editor, 0, "16", "2a0");
    EXPECT_EQ(linea(), "2x2,5+2,5TT | 3,68 | 1,9876");

    editor.Pulsar("opt400");
    // Choosing opt400 by itself leaves the power as it was; entering the breaker again brings it
    // to 9,42.
    EXPECT_EQ(editor.Texto("txtKw_0"), "3,68");
    PonerLinea(editor, 0, "16", "50");
    EXPECT_EQ(linea(), "4x2,5+2,5TT | 9,42 | 2,1027");
    EXPECT_FALSE(EnRojo(editor, "lbCparcial_0"));
    // The line falls back to two wires at 230 V. Over 50 m, 2,5 times the 20 m of the first case,
    // the drop is 2,5 times 1,9876 and turns red.
    editor.Pulsar("chk230_0");
    EXPECT_EQ(linea(), "2x2,5+2,5TT | 3,68 | 4,9689");
    EXPECT_TRUE(EnRojo(editor, "lbCparcial_0"));
    EsperarAvisoDeCaida("Info - línea 1");
    DejarLaFila(editor, 0);

    editor.Escribir("txtLong_0", "30");
    // A change of system takes the mark of the old one off the line and works out section, power
    // and drop again.
    editor.Pulsar("opt230III");
    EXPECT_EQ(linea(), "3x2,5+2,5TT | 5,42 | 2,1955");
    EXPECT_FALSE(editor.Marcado("chk230_0") || EnRojo(editor, "lbCparcial_0"));
    editor.Escribir("txtLong_0", "10");
    editor.Pulsar("opt230Mono_0");
    EXPECT_EQ(linea(), "2x2,5+2,5TT | 3,68 | 0,9938");

    editor.Pulsar("opt230IV");
    editor.Pulsar("opt230Mono_0");
    // The second press must leave opt133_0 marked, and marking it has taken the mark from
    // opt230Mono_0. The power is now 133 V by 16 A, which rounds to 2,13 kW.
    editor.Pulsar("opt133_0");
    editor.Pulsar("opt133_0");
    EXPECT_EQ(linea(), "2x2,5+2,5TT | 2,13 | 1,7202");
    EXPECT_TRUE(editor.Marcado("opt133_0") && !editor.Marcado("opt230Mono_0"));

    // Without a length there is no drop to give notice of, and the largest breaker can be tried
    // for its power alone.
    editor.Escribir("txtLong_0", "");
    for (const auto& [sistema, kw] : {std::pair("opt230", "36,8"), {"opt400", "94,22"}}) {
        editor.Pulsar(sistema);
        editor.Elegir("cboPia_0", "160");
        EXPECT_EQ(editor.Texto("txtKw_0"), kw);
    }
}

// Looks at the window empty and with its lines filled, under the four systems.
TEST_F(Diferencial, CabeVacioYLlenoConLasOpcionesDeCadaSistema) {
    const Mando editor = Abrir();
    editor.Revisar("frmDiferencial-vacio");
    // A new project offers 750 and 500 as insulation down to the last line, even while the lines
    // further down are hidden.
    EXPECT_EQ(Textos(editor, {"cboIntensidad", "cboTensioNominal_6", "cboAillament_6"}), " | 750 | 500");
    EXPECT_FALSE(editor.Visible("cboPia_5"));

    // One entry for each line of the window: the loop below reads as many as MaxCircuitos, so the
    // table has to grow with it. The columns are breaker, length, receiver and the diameter for
    // txtEncastado.
    const QStringList lineas[] = {
        {"10", "18", "ALUMBRADO", "16"},
        {"16", "22", "TOMAS DE USO GENERAL", "20"},
        {"25", "9", "COCINA Y HORNO", "25"},
        {"20", "11", "LAVADORA", "20"},
        {"16", "14", "TOMAS DE BAÑO Y COCINA", "20"},
        {"25", "12", "AIRE ACONDICIONADO", "25"},
        {"16", "10", "SECADORA", "20"},
    };
    PonerCabecera(editor, "opt230");
    editor.Elegir("cboClasseDif", "Clase A");
    guion.Responder(true);
    for (int fila = 0; fila < MaxCircuitos; ++fila) {
        PonerLinea(editor, fila, lineas[fila][0], lineas[fila][1], lineas[fila][2]);
        editor.Elegir(Elemento("cboTipo", fila), "TOXFREE ZH H07Z1-K");
        editor.Elegir(Elemento("cboTuboProtector", fila), "SI");
        editor.Escribir(Elemento("txtEncastado", fila), lineas[fila][3]);
    }

    // Measured before the systems are tried: each shows other options in the lines, and the window
    // must not change its width for them.
    const int ancho = editor->width();
    const std::pair<QString, QStringList> sistemas[] = {{"opt230", {}},
                                                        {"opt400", {"lb230", "chk230_6"}},
                                                        {"opt230III", {"opt230Mono_6"}},
                                                        {"opt230IV", {"opt133_6", "opt230Mono_6"}}};
    for (const auto& [sistema, ofrecidas] : sistemas) {
        editor.Pulsar(sistema);
        editor.Revisar("frmDiferencial-" + sistema);
        EXPECT_EQ(editor->width(), ancho);
        // Checked on the last line, and in both directions: an option of another system must be
        // hidden.
        for (const char* opcion : {"lb230", "chk230_6", "opt133_6", "opt230Mono_6"})
            EXPECT_EQ(editor.Visible(opcion), ofrecidas.contains(opcion)) << sistema.toStdString() << opcion;
    }
}

TEST_F(Diferencial, ElTabuladorRecorreCadaFila) {
    const Mando editor = Abrir();
    editor.Pulsar("opt400");
    QStringList recorrido = {"cboSensibilidad"};
    while (recorrido.size() < 15) {
        editor.Tecla(recorrido.last(), Qt::Key_Tab);
        recorrido << editor.Foco();
    }
    EXPECT_EQ(
        recorrido.join(' '),
        "cboSensibilidad chk230_0 cboPia_0 cboSeccion_0 cboReceptor_0 txtKw_0 cboTipo_0 cboTensioNominal_0 "
        "cboAillament_0 txtLong_0 cboTuboProtector_0 txtEncastado_0 txtSinEncastar_0 "
        "txtConductoEnterrado_0 chk230_1");
}

TEST_F(Diferencial, AceptarGuardaYReabrirLoMuestra) {
    const Mando editor = Abrir();
    PonerCabecera(editor, "opt230III");
    editor.Elegir("cboClasseDif", "Clase A");
    editor.Pulsar("chkSenseDif");
    PonerLinea(editor, 1, "16", "20");
    editor.Pulsar("opt230Mono_1");
    // Three texts that change on their way into the model: the receiver is put in capitals, the
    // cable type loses its blanks and the note after the asterisk, and the digit in S1I is not
    // taken.
    editor.Escribir("cboReceptor_1", "baño");
    editor.Escribir("cboTipo_1", " CU * nota");
    editor.Escribir("cboTuboProtector_1", "S1I");
    editor.Escribir("txtEncastado_1", "20,5");
    // The line break stands for Enter, which accepts and closes the window.
    editor.Escribir("txtSinEncastar_1", "25\n");

    EXPECT_FALSE(editor.Abierta() || edicion.Estado.SumarPotenciasPendiente);
    EXPECT_EQ(boton, Correcto);
    EXPECT_EQ(std::tuple(diferencial.TensionDif, diferencial.Intensidad, diferencial.Sensibilidad,
                         diferencial.DifClasse, diferencial.DifSinDiferencial),
              std::tuple(232, 40, 30, "Clase A", true));
    EXPECT_EQ(diferencial.Circuitos[1],
              (CircuitoPia{false, true, false, "16", "2x2,5+2,5TT", "BAÑO", 3.68, "CU", "750", "500", 20,
                           "SI", "20,5", "25", "0", 1.9876}));

    // A copy of the whole model, so that accepting an unchanged window is shown to alter nothing,
    // the differential or anything else.
    const ModeloProyecto aceptado = modelo;
    const Mando reabierto = Abrir();
    EXPECT_TRUE(reabierto.Marcado("opt230III") && reabierto.Marcado("opt230Mono_1"));
    EXPECT_EQ(Textos(reabierto, {"cboClasseDif", "cboReceptor_1", "txtConductoEnterrado_1", "lbCparcial_1"}),
              "Clase A | BAÑO | 0 | 1,9876");
    reabierto.Pulsar("cmdAceptar");
    EXPECT_EQ(modelo, aceptado);
}

TEST_F(Diferencial, CancelarNoGuardaNadaYDevuelveSuColorAlBoton) {
    AceptarConUnaLinea(Abrir());
    const ModeloProyecto aceptado = modelo;
    const Mando editor = Abrir();
    guion.Responder(true);
    editor.Pulsar("cmdEliminarLineas_0");
    EXPECT_EQ(guion.Preguntas().last().Texto, "¿Está seguro que quiere eliminar la línea núm. 1?");
    EXPECT_EQ(guion.Preseleccionada(), Respuesta::No);
    // Deleting empties the line, but its insulation level stays at 500.
    EXPECT_EQ(Textos(editor, {"cboPia_0", "cboReceptor_0", "cboAillament_0", "lbCparcial_0"}),
              " |  | 500 | 0");
    Cancelar(editor);
    EXPECT_EQ(modelo, aceptado);
    // The button had been accepted before this opening, so cancelling gives it back Correcto. The
    // second button below never was, and becomes Vacio.
    EXPECT_EQ(boton, Correcto);

    // Abrir handles just the first button, so the state that the hub would set is written by hand.
    edicion.Cursores.IndiceBoton = 1;
    edicion.Hub.cmdDif[1].Estado = Modificando;
    frmDiferencial otro(entorno, edicion);
    Cancelar(otro);
    EXPECT_EQ(edicion.Hub.cmdDif[1].Estado, Vacio);
}

TEST_F(Diferencial, LoQueFaltaONoSeConvierteSeDiceYNoSeGuardaNada) {
    const ModeloProyecto antes = modelo;
    const Mando editor = Abrir();
    editor.Pulsar("opt230");
    // The missing data are named one at a time, in this order. Writing a value into the box just
    // named lets the next press get as far as the next one.
    for (const auto& [falta, control] :
         {std::pair("Falta la intensidad del circuito diferencial", "cboIntensidad"),
          {"Falta la sensibilidad del circuito diferencial", "cboSensibilidad"},
          {"Falta definir pias", "cboPia_0"}}) {
        editor.Pulsar("cmdAceptar");
        EXPECT_EQ(guion.Tomar(), (Guion::Aviso{Icono::Critico, "Error", falta}));
        editor.Escribir(control, "30");
    }

    const QStringList casos[] = {
        {"cboIntensidad", "cuarenta", "Intensidad (A)"},
        {"cboPia_1", "40000", "PIA, línea 2"},
        {"txtKw_2", "1,2,3", "Kw en Línea, línea 3"},
        {"cboSeccion_0", "2x1,2,3", "Sección en mm², línea 1"},
        {"cboTensioNominal_3", "1 kV", "Tensión nominal aislam., línea 4"},
        {"txtConductoEnterrado_4", "32768", "Conducto enterrado, línea 5"},
    };
    for (const QStringList& caso : casos) {
        // Each box gets its earlier text back, so that a single wrong field is in the window at a
        // time. The line in the notice counts from 1, the control name from 0.
        const QString correcto = editor.Texto(caso[0]);
        PonerTexto(&editor.Control(caso[0]), caso[1]); // as if pasted, past the key filter
        editor.Pulsar("cmdAceptar");
        EXPECT_TRUE(guion.Tomar().Texto.startsWith("El campo «" + caso[2] + "» ")) << caso[0].toStdString();
        EXPECT_EQ(editor.Foco(), caso[0]);
        editor.Escribir(caso[0], correcto);
    }
    EXPECT_TRUE(editor.Abierta());
    EXPECT_EQ(modelo, antes);
}

// Figures that could be cut or misread into another number are refused: a decimal point in a
// section, a sensitivity of 0,03, a negative rating.
TEST_F(Diferencial, NingunaCifraSeGuardaComoOtra) {
    EditorDiferencial deSubcuadro(DiferencialDeSubcuadroIga, entorno, edicion);
    const Mando sub(deSubcuadro);
    PonerCabecera(sub, "opt230");
    sub.Elegir("cboPia_0", "16");
    // The wrong texts are left in place, so this list runs against the order in which the editor
    // checks them: each new one has to be found before those already there.
    for (const auto& [control, texto] : {std::pair("txtConductoEnterrado_0", "0,6"),
                                         {"cboSeccion_0", "2x2.5+2.5TT"},
                                         {"cboSensibilidad", "0,03"},
                                         {"cboIntensidad", "-40"}}) {
        sub.Escribir(control, texto);
        sub.Pulsar("cmdAceptar");
        EXPECT_TRUE(guion.Tomar().Texto.startsWith("El campo «")) << control;
        EXPECT_EQ(sub.Foco(), control);
    }
    Cancelar(sub);

    const Mando editor = Abrir();
    // The main panel keeps the burial depth as text, so the 0,6 that the subpanel has just refused
    // is accepted here unchanged.
    editor.Escribir("txtConductoEnterrado_0", "0,6");
    AceptarConUnaLinea(editor);
    EXPECT_EQ(diferencial.Circuitos[0].ConductoEnterradoPia, "0,6");
}

TEST_F(Diferencial, LasCasillasDelCableSeLimitanComoLasDemasEnCadaEditor) {
    struct Caso {
        QString control, demasiado, rotulo, maximo;
    };
    // Some of the numbers are too long for an int. They too must be reported as out of range, and
    // not as something that is no number.
    const Caso casos[] = {{"cboTensioNominal", "66666", "Tensión nominal aislam.", "1000"},
                          {"cboAillament", "12345678901234", "Aislam. Instal.", "999999"},
                          {"txtEncastado", "12345678901234567890", "Ø empotrado", "999"},
                          {"txtSinEncastar", "1000", "Ø sin empotrar", "999"},
                          {"txtConductoEnterrado", "12345678901234567890", "Conducto enterrado", "32767"}};
    // Serves both kinds of editor. In the feeder the controls have no line number in their names
    // and the notice mentions no line, so both strings are empty there.
    const auto comprobar = [&](const Mando& editor, const QString& fila, const QString& linea) {
        for (const Caso& caso : casos) {
            const QString control = caso.control + fila;
            editor.Escribir(control, caso.demasiado);
            editor.Pulsar("cmdAceptar");
            EXPECT_EQ(guion.Tomar().Texto,
                      "El campo «" + caso.rotulo + linea + "» debe estar entre 0 y " + caso.maximo + ".");
            EXPECT_EQ(editor.Foco(), control);
            // Leaves the box at its limit, so the press after the loop shows that the five limits
            // themselves are still accepted.
            editor.Escribir(control, caso.maximo);
        }
        editor.Pulsar("cmdAceptar");
        EXPECT_FALSE(editor.Abierta());
    };

    const Mando editor = Abrir();
    PonerCabecera(editor, "opt230");
    PonerLinea(editor, 0, "16", "20");
    comprobar(editor, "_0", ", línea 1");
    const CircuitoPia& circuito = diferencial.Circuitos[0];
    EXPECT_EQ(circuito.TensionNominalAillPia + " " + circuito.AislamientoPia + " " + circuito.EncastadoPia +
                  " " + circuito.SinEncastarPia + " " + circuito.ConductoEnterradoPia,
              "1000 999999 999 999 32767");

    for (const VarianteAlimentador* variante : {&AlimentadorDesdeIga, &AlimentadorDesdePia}) {
        EditorAlimentador ventana(*variante, entorno, edicion);
        const Mando alimentador(ventana);
        alimentador.Elegir("cboDisjuntor", "25");
        alimentador.Elegir("cboIntSub", "40");
        alimentador.Elegir("cboTension", "230");
        alimentador.Escribir("txtLong", "20");
        // Opens the window of the differential from within the feeder and accepts it there with
        // one line, before the limits of the feeder's own boxes are tried.
        alimentador.Pulsar(Elemento(variante->BotonDiferencial, 0), variante->Diferenciales.Ventana,
                           AceptarConUnaLinea);
        comprobar(alimentador, "", "");
        const DatosSubcuadro& subcuadro = variante->Subcuadro(edicion);
        EXPECT_EQ(subcuadro.TensionNominalDisjuntor + " " + subcuadro.ConductoEnterradoDisjuntor,
                  "1000 32767")
            << variante->Ventana;
    }
}

TEST_F(Diferencial, UnaPotenciaTecleadaDejaLaSumaPendiente) {
    AceptarConUnaLinea(Abrir());
    // A typed power leaves the sum pending just when its line has a breaker. The line break in the
    // text accepts the window.
    for (const auto& [control, pendiente] :
         {std::pair("txtKw_1", false), {"txtKw_0", true}}) { // row 1 has no PIA
        const Mando editor = Abrir();
        editor.Escribir(control, "4\n");
        EXPECT_EQ(edicion.Estado.SumarPotenciasPendiente, pendiente);
    }
}

TEST_F(Diferencial, UnProyectoGuardadoMuestraElModeloTalCual) {
    // In a saved project the boxes show what the model holds, so zeros and a blank insulation
    // level appear where a new project would offer its defaults.
    edicion.Estado.ProyectoNuevo = false;
    modelo.Cabecera.TensionSuministro = 230;
    diferencial.Circuitos[0] = diferencial.Circuitos[6] = {.ValorPia = "10", .PotenciaPia = 2.3};
    const Mando editor = Abrir();
    EXPECT_EQ(Textos(editor, {"cboIntensidad", "cboSensibilidad", "cboAillament_0"}), "0 | 0 | ");
    EXPECT_FALSE(editor.Visible("opt400") || editor.Visible("cboPia_6"));
    editor.Pulsar("cmdAceptar");
    EXPECT_EQ(guion.Tomar().Texto, "Falta seleccionar la Tensión del Diferencial");
    // The press was refused for want of a voltage, but the sum is already pending, and the value
    // of the hidden line must still be in the model.
    EXPECT_TRUE(edicion.Estado.SumarPotenciasPendiente);
    EXPECT_EQ(diferencial.Circuitos[6].ValorPia, "10");

    diferencial.Circuitos[5].ValorPia = "10";
    EXPECT_TRUE(Abrir().Visible("cboPia_6"));
}

TEST_F(Diferencial, EnUnProyectoGuardadoUnaLineaVaciaNoTieneAislamientoHastaQueSeLlena) {
    diferencial = {.TensionDif = Tension230, .Intensidad = 40, .Sensibilidad = 30};
    diferencial.Circuitos[0] = {
        .ValorPia = "10", .PotenciaPia = 2.3, .TensionNominalAillPia = "1000", .AislamientoPia = "380"};
    // Takes the model to the database and back. ASSERT_TRUE leaves only this lambda when it fails,
    // not the test. Loading is handed edicion.Estado, so the project is marked as not new again
    // afterwards.
    const auto guardarYLeer = [&] {
        GuardarProyecto(base, 3, modelo);
        ASSERT_TRUE(CargarProyecto(guion, base, 3, modelo, edicion.Estado));
        edicion.Estado.ProyectoNuevo = false;
    };
    guardarYLeer();
    const Mando editor = Abrir();
    const QStringList aislamiento = {"cboTensioNominal_0", "cboAillament_0", "cboTensioNominal_1",
                                     "cboAillament_1"};
    EXPECT_EQ(Textos(editor, aislamiento), "1000 | 380 |  | ");
    // Choosing a breaker is what gives an empty line its default insulation; the line above keeps
    // its own 1000 and 380.
    editor.Elegir("cboPia_1", "16");
    EXPECT_EQ(Textos(editor, aislamiento), "1000 | 380 | 750 | 500");
    editor.Pulsar("cmdAceptar");

    guardarYLeer();
    const auto guardado = base.Consultar("SELECT TensionNominalAillPia, AislamientoPia FROM DetalleProyecto "
                                         "WHERE IdProyecto = 3 AND IdDiferencial = 0 ORDER BY IdPia");
    EXPECT_EQ(guardado.Textos("TensionNominalAillPia").mid(0, 3), QStringList({"1000", "750", "0"}));
    EXPECT_EQ(guardado.Textos("AislamientoPia").mid(0, 3), QStringList({"380", "500", ""}));
    EXPECT_EQ(Textos(Abrir(), aislamiento), "1000 | 380 | 750 | 500");
    EXPECT_EQ(Textos(Abrir(), {"cboTensioNominal_2", "cboAillament_2"}), " | ");
}

TEST_F(Diferencial, UnCableDeAluminioCaeComoAluminio) {
    const Mando editor = Abrir();
    PonerCabecera(editor, "opt230");
    PonerLinea(editor, 0, "16", "20");
    EXPECT_EQ(editor.Texto("lbCparcial_0"), "1,9876");
    // Aluminium drops 1,6 times as much as copper: 1,9876 becomes 3,1801. The type has to end in
    // AL before any asterisk; what follows one is a note, so the last case counts as copper.
    for (const auto& [tipo, caida, excesiva] : {std::tuple("POWERHARD RV AL", "3,1801", true),
                                                {"TOXFREE ZH H07Z1-K", "1,9876", false},
                                                {"TOXFREE ZH X21 (S) AL", "3,1801", true},
                                                {"CU * no es AL", "1,9876", false}}) {
        editor.Escribir("cboTipo_0", tipo);
        EXPECT_EQ(editor.Texto("lbCparcial_0"), caida) << tipo;
        EXPECT_EQ(EnRojo(editor, "lbCparcial_0"), excesiva) << tipo;
        if (excesiva)
            EsperarAvisoDeCaida("Info - línea 1");
        DejarLaFila(editor, 0);
    }
    // Expected beforehand, because accepting also leaves the line.
    EsperarAvisoDeCaida("Info - línea 1");
    editor.Elegir("cboTipo_0", "POWERHARD RV AL");
    editor.Pulsar("cmdAceptar");
    // The model keeps the drop rounded to the four decimals that are shown.
    EXPECT_DOUBLE_EQ(diferencial.Circuitos[0].CparcialPia, 3.1801);
}

TEST_F(Diferencial, UnSuministroMonofasicoSoloOfreceSuSistema) {
    edicion.Estado.ProyectoNuevo = false;
    // With both fields at 230 the supply is single-phase. The stored 230 III does not fit it, yet
    // its option stays visible and marked until another is chosen, while the other systems that do
    // not fit are hidden.
    modelo.Cabecera.TensionPrincipal = "230";
    modelo.Cabecera.TensionSuministro = 230;
    diferencial = {.TensionDif = Tension230III, .Intensidad = 40, .Sensibilidad = 30};
    diferencial.Circuitos[0] = {
        .ValorPia = "16", .SeccionPia = "3x2,5+2,5TT", .PotenciaPia = 5.42, .LongitudPia = 10};
    const Mando editor = Abrir();
    editor.Revisar("frmDiferencial-monofasico");
    EXPECT_TRUE(editor.Visible("opt230") && editor.Visible("opt230III") && editor.Marcado("opt230III"));
    EXPECT_FALSE(editor.Visible("opt230IV") || editor.Visible("opt400"));
    EXPECT_EQ(editor.Texto("lbSistemaAjeno"),
              "La tensión «230 III» no corresponde al suministro monofásico de "
              "230 V: elija la tensión del diferencial");
    editor.Pulsar("cmdAceptar");
    // The refusal uses the same words as the label in the window.
    EXPECT_EQ(guion.Tomar().Texto, editor.Texto("lbSistemaAjeno"));
    editor.Pulsar("opt230");
    EXPECT_FALSE(editor.Visible("opt230III") || editor.Visible("lbSistemaAjeno"));
    editor.Pulsar("cmdCancelar");
}

TEST_F(Diferencial, UnaLongitudPegadaQueNoCabeSeRechazaEntera) {
    const Mando editor = Abrir();
    PonerCabecera(editor, "opt230");
    PonerLinea(editor, 0, "16", "20");
    // The paste is refused as a whole: keeping just the digits of 10,6 would make 106 m of it. The
    // power box, tried next, does take a decimal comma.
    for (const char* pegado : {"10,6", "1234", "1,5"}) {
        editor.Pegar("txtLong_0", pegado);
        EXPECT_EQ(Textos(editor, {"txtLong_0", "lbCparcial_0"}), "20 | 1,9876") << pegado;
    }
    editor.Pegar("txtKw_0", "3,5");
    editor.Pegar("txtLong_0", "10");
    EXPECT_EQ(Textos(editor, {"txtKw_0", "txtLong_0"}), "3,5 | 10");
    // A text that the box would not take, written there by the program, is named before anything is kept.
    PonerTexto(&editor.Control("txtLong_0"), "10,");
    editor.Pulsar("cmdAceptar");
    EXPECT_EQ(guion.Tomar().Texto, "El campo «Long m., línea 1» no contiene un número válido.");
    // Nothing has been accepted in this test, so the differential must still equal an empty one.
    EXPECT_EQ(diferencial, DiferencialCuadro());
    editor.Pulsar("cmdCancelar");
}

TEST_F(Diferencial, UnSistemaQueYaNoCorrespondeAlSuministroSeVeYSeDiceHastaElegirOtro) {
    edicion.Estado.ProyectoNuevo = false;
    modelo.Cabecera.TensionSuministro = 230;
    diferencial = {.TensionDif = Tension400, .Intensidad = 40, .Sensibilidad = 30};
    diferencial.Circuitos[0] = {
        .ValorPia = "16", .SeccionPia = "4x2,5+2,5TT", .PotenciaPia = 9.42, .LongitudPia = 10};
    const Mando editor = Abrir();
    editor.Revisar("frmDiferencial-sistemaAjeno");
    EXPECT_TRUE(editor.Visible("opt400") && editor.Marcado("opt400"));
    // Gives an empty text when the label is hidden, so one comparison covers both that it is shown
    // and what it says.
    EXPECT_EQ(editor.Control<QLabel>("lbSistemaAjeno").isVisible() ? editor.Texto("lbSistemaAjeno") : "",
              TextoTensionAjena("diferencial", Tension400, modelo.Cabecera));
    editor.Pulsar("cmdAceptar");
    EXPECT_EQ(guion.Tomar(), (Guion::Aviso{Icono::Critico, "Error",
                                           "La tensión «400» no corresponde al suministro de 230 V: elija la "
                                           "tensión del diferencial"}));
    EXPECT_TRUE(editor.Abierta());

    editor.Pulsar("opt230");
    EXPECT_FALSE(editor.Visible("opt400") || editor.Visible("lbSistemaAjeno"));
    // The stored power of 9,42 kW stays and just the system changes: over 10 m of 2,5 mm² at 230 V
    // on two wires it drops 2,5439 %.
    EXPECT_EQ(editor.Texto("lbCparcial_0"), "2,5439");
    editor.Pulsar("cmdAceptar");
    EXPECT_EQ(diferencial.TensionDif, Tension230);
}

TEST_F(Diferencial, ElAvisoDeCaidaHablaDeLaFilaAlDejarla) {
    const Mando editor = Abrir();
    PonerCabecera(editor, "opt230");
    PonerLinea(editor, 0, "16", "20");
    editor.Escribir("cboSeccion_0", "2x10+10TT"); // by way of 2x1, which would be 9,94 %
    // Four times the section of 2,5 mm² gives a quarter of 1,9876. The line is then left without a
    // notice, so the values passed through while typing must not have queued one.
    EXPECT_EQ(editor.Texto("lbCparcial_0"), "0,4969");
    DejarLaFila(editor, 0);

    editor.Escribir("cboSeccion_0", "2x1,5+1,5TT");
    editor.Escribir("txtLong_0", "25");
    EXPECT_EQ(editor.Texto("lbCparcial_0"), "4,1408");
    EsperarAvisoDeCaida("Info - línea 1");
    editor.Elegir("cboPia_1", "10");

    // Accepting leaves the row too.
    editor.Escribir("cboSeccion_1", "2x1+1TT");
    editor.Escribir("txtLong_1", "40");
    EsperarAvisoDeCaida("Info - línea 2");
    editor.Tecla("txtLong_1", Qt::Key_Return);
    EXPECT_FALSE(editor.Abierta());
}

TEST_F(Diferencial, UnAvisoAlDejarLaFilaConUnBotonDejaSeguirLaPulsacion) {
    // The button, whether it gives the notice, and the length that the model then holds.
    for (const auto& [boton, aviso, longitud] :
         {std::tuple("cmdAceptar", true, 25), {"cmdCancelar", false, 0}, {"cmdEliminarLineas_0", true, -1}}) {
        const Mando editor = AbrirConUnaCaidaRetenida();
        const bool elimina = longitud < 0;
        if (elimina)
            guion.Responder(true);
        PulsarConElRaton(editor, boton, aviso);
        EXPECT_EQ(editor.Abierta(), elimina) << boton;
        if (elimina)
            EXPECT_EQ(editor.Texto("cboPia_0"), "");
        else
            EXPECT_EQ(diferencial.Circuitos[0].LongitudPia, longitud) << boton;
        ventana.reset();
    }
    // Just the round that deletes has asked for confirmation.
    EXPECT_EQ(guion.Preguntas().size(), 1);
}

// Pressing with the right or middle button takes the focus from the line, which gives the notice,
// but must neither accept, cancel nor delete.
TEST_F(Diferencial, OtroBotonDelRatonDejaLaFilaSinPulsarElBoton) {
    for (const auto raton : {Qt::RightButton, Qt::MiddleButton})
        for (const char* boton : {"cmdAceptar", "cmdCancelar", "cmdEliminarLineas_0"}) {
            const Mando editor = AbrirConUnaCaidaRetenida();
            // The press takes the focus out of the row, and the button does nothing.
            PulsarConElRaton(editor, boton, true, {}, raton);
            EXPECT_TRUE(editor.Abierta()) << boton;
            EXPECT_EQ(Textos(editor, {"cboPia_0", "txtLong_0"}), "16 | 25") << boton;
            EXPECT_EQ(diferencial.Circuitos[0].LongitudPia, 0) << boton;

            // The notice was given once, and a press of Aceptar then accepts at once.
            PulsarConElRaton(editor, "cmdAceptar", false);
            EXPECT_FALSE(editor.Abierta()) << boton;
            EXPECT_EQ(diferencial.Circuitos[0].LongitudPia, 25) << boton;
            ventana.reset();
        }
    // cmdEliminarLineas_0 would have asked before deleting.
    EXPECT_TRUE(guion.Preguntas().isEmpty());
}

TEST_F(Diferencial, DesdeCuarentaAmperiosAconsejaUnInterruptorUnaSolaVez) {
    const Mando editor = Abrir();
    editor.Pulsar("opt230");
    PonerLinea(editor, 1, "25", "5");
    AceptarConUnaLinea(editor);
    EXPECT_EQ(guion.Tomar().Texto, "Considere oportuno proteger el Circuito Diferencial");
    EXPECT_TRUE(edicion.Hub.cmdInterruptor[2].Habilitado);
    // The advice has been given, so none is expected at this second acceptance.
    Abrir().Pulsar("cmdAceptar");

    // Clears the record of the advice, so that what holds it back this time is the 40 in
    // InterruptorDif.
    edicion.Estado.AvisoProteccionMostrado = false;
    diferencial.InterruptorDif = 40;
    Abrir().Pulsar("cmdAceptar");
}

TEST_F(Diferencial, SoloElCuadroGeneralRecuerdaElPuntoDeRecarga) {
    modelo.Cabecera.UsoDestino = "RECARGA VEHÍCULO ELÉCTRICO";
    // Building the editor is enough to show that the subpanel gives no reminder; the main one
    // gives it on opening.
    EditorDiferencial(DiferencialDeSubcuadroIga, entorno, edicion);
    EXPECT_TRUE(guion.TomarTodos().isEmpty());
    Abrir();
    EXPECT_EQ(guion.Tomar().Titulo, "Informació");
}

// Runs the same steps on the three variants and compares what they keep. The main panel
// capitalises the receiver and fills in blank figures, the one under the IGA fills in the
// insulation level alone, and the one under a PIA keeps the blanks.
TEST_F(Diferencial, CadaVarianteGuardaYEliminaASuManera) {
    const struct {
        const VarianteDiferencial& variante;
        const char* guardada; // receiver, insulation level and burial depth, as they come back
        // Whether a deleted line is gone from the model at once, even if the window is then
        // cancelled. Otherwise cancelling brings back its 16 A.
        bool eliminaAlMomento;
    } casos[] = {
        {DiferencialDelCuadro, "MOTOR | 500 | 0", false},
        {DiferencialDeSubcuadroIga, "motor | 500 | ", false},
        {DiferencialDeSubcuadroPia, "motor |  | ", true},
    };
    // Indices other than the first, so that a variant writing to the wrong place is noticed by the
    // three checks at the end.
    edicion.Cursores = {
        .IndiceBoton = 2, .SubcuadroIgaActual = 7, .DifSubIgaActual = 3, .DifSubPiaActual = 1};
    for (const auto& [variante, guardada, eliminaAlMomento] : casos) {
        std::optional<EditorDiferencial> editor;
        const auto abrir = [&, &variante = variante](bool visitado) {
            // Each variant names its own visited flag through a pointer to member. It decides
            // whether the window opens with the stored data, and accepting clears it.
            edicion.Visitadas.*variante.Visitado = visitado;
            return Mando(editor.emplace(variante, entorno, edicion));
        };
        AceptarConUnaLinea(abrir(false));
        Mando mando = abrir(true);
        mando.Revisar(variante.Ventana);
        mando.Escribir("cboAillament_0", "");
        mando.Escribir("cboReceptor_0", "motor\n");
        EXPECT_FALSE(edicion.Visitadas.*variante.Visitado);

        mando = abrir(true);
        EXPECT_EQ(Textos(mando, {"cboReceptor_0", "cboAillament_0", "txtConductoEnterrado_0"}), guardada);
        guion.Responder(true);
        mando.Pulsar("cmdEliminarLineas_0");
        Cancelar(mando);
        EXPECT_EQ(Textos(abrir(true), {"cboIntensidad", "cboPia_0"}), eliminaAlMomento ? "40 | " : "40 | 16");
    }
    EXPECT_EQ(modelo.Diferenciales[2].Intensidad, 40);
    EXPECT_EQ(modelo.SubcuadrosIga[7].DiferencialesSub[3].Intensidad, 40);
    EXPECT_EQ(modelo.SubcuadrosPia[2].DiferencialesSub[1].Intensidad, 40);
}

TEST_F(Diferencial, DirectoAReceptorDejaUnaLineaConElCalibreDelInterruptor) {
    edicion.Estado.ProyectoNuevo = false;
    // The subpanel is filled in before the editor is built. With DirectoReceptor the editor has a
    // single line, whose breaker is the 40 A of InterruptorSub; section and power follow from it
    // at 400 V.
    DatosSubcuadro& subcuadro = modelo.SubcuadrosIga[0];
    subcuadro = {.InterruptorSub = 40, .DirectoReceptor = true};
    subcuadro.DiferencialesSub[0].TensionDiferencialSub = Tension400;
    EditorDiferencial directo(DiferencialDeSubcuadroIga, entorno, edicion);
    const Mando editor(directo);
    editor.Revisar("frmDiferencialSub-directo");
    EXPECT_EQ(Textos(editor, {"cboPia_0", "cboSeccion_0", "txtKw_0"}), "40 | 4x10+10TT | 23,56");
    EXPECT_TRUE(editor.Visible("chk230_0"));
    EXPECT_FALSE(editor.Visible("chk230_1") || editor.Visible("cboPia_1") || editor.Visible("chkSenseDif"));
    editor.Pulsar("cmdAceptar");
    // Set by accepting, although the box for it is not offered in this case.
    EXPECT_TRUE(subcuadro.DiferencialesSub[0].SubSinDiferencial);
}

} // namespace
} // namespace ostrane
