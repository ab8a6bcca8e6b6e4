/*
 * Tests the dialog for the individual supply line: how it limits its boxes, works out the voltage
 * drop, warns above the limit and opens the following sections of the hub. Each test sets the
 * header, opens the dialog with a callback that types and presses, and then reads the header and
 * the button states it left. The drop is shown while the length changes, but the header is written
 * only on accepting. A notice of excess has to be awaited before the step that brings it up.
 */
#include "installation/frmIgaInstalacion.h"

#include "installation/PruebaDeSeccion.h"

namespace ostrane {
namespace {

class DerivacionIndividual : public PruebaDeSeccion {
protected:
    // The expected figures agree with 2 · 9200 W · metres · 100 / (56 · 10 mm² · 230²), a
    // percentage: 20 m give 1,2422. Against the limit of 1.5, 24 m still pass and 25 m, with
    // 1,5528, do not.
    DerivacionIndividual() {
        cabecera = {.CaidaMaximaDI = 1.5,
                    .InterruptorGeneralAutomatico = 40,
                    .SeccionDerivacionIndividual = "2x10+10TT",
                    .PotenciaMaxima = 9.2,
                    .Numero1 = "2"};
    }

    // The order here is the order of the fields in the expected strings. The drop comes last.
    static QString Cable(const Mando& mando) {
        return Textos(mando,
                      {"txtDi", "cboTipo", "cboTensioNominal", "cboAillament", "txtLong", "cboTuboProtector",
                       "txtEncastado", "txtSinEncastar", "txtConductoEnterrado", "lbCparcial"});
    }
    // The colour of the figure is the sign that the drop is above the limit, and it changes at
    // once, before any notice.
    static bool EnRojo(const Mando& mando) {
        return mando.Control("lbCparcial").palette().color(QPalette::WindowText) == Qt::red;
    }
    // Call it before the step that opens the notice; it closes the notice when it comes, so that
    // step can go on.
    static void EsperarAviso() {
        EsperarDialogo("frmCaidaTension", [](const Mando& aviso) { aviso->close(); });
    }
};

TEST_F(DerivacionIndividual, CancelarLaPrimeraVezNoAbreLoQueSigue) {
    // Enabled beforehand, so that the last check shows that cancelling a first visit closes the
    // section again.
    hub.cmdSpd.Habilitado = true;
    Abrir<frmIgaInstalacion>([](const Mando& mando) {
        mando.Revisar("frmIgaInstalacion-vacio");
        // The 40 comes from the main breaker. An empty header shows 1000 and 500 as the proposed
        // voltage and insulation.
        EXPECT_EQ(Cable(mando), "40||1000|500|0|||||0");
        EXPECT_FALSE(mando.Visible("lblRVE") || mando.Visible("imgLogoMir") || mando.Visible("imgRVE"));
        mando.Escribir("txtLong", "12");
        mando.Pulsar("cmdCancelar");
    });
    EXPECT_EQ(cabecera.LongitudIga, 0);
    EXPECT_EQ(hub.cmdIgaInstalacion.Estado, EstadoSeccion::Vacio);
    EXPECT_FALSE(hub.cmdSpd.Habilitado || hub.cmdDif[0].Habilitado);
}

TEST_F(DerivacionIndividual, AceptarGuardaElCableYAbreElCuadro) {
    cabecera.UsoDestino = "RECARGA VEHÍCULO ELÉCTRICO";
    Abrir<frmIgaInstalacion>([](const Mando& mando) {
        // The text from the asterisk on is dropped: reopened, the box reads "CU sin halógenos".
        mando.Escribir("cboTipo", "CU sin halógenos * por el patio");
        mando.Elegir("cboTensioNominal", "750");
        mando.Elegir("cboAillament", "2000");
        // Keys that a box does not take are skipped one by one: "2,0" leaves 20 and "S1I" leaves
        // "SI", while the diameter keeps its decimal comma.
        mando.Escribir("txtLong", "2,0");
        mando.Escribir("cboTuboProtector", "S1I");
        mando.Escribir("txtEncastado", "32");
        mando.Escribir("txtSinEncastar", "40,5");
        mando.Pulsar("cmdAceptar");
    });
    EXPECT_DOUBLE_EQ(cabecera.CaidaParcialIga, 1.2422);
    EXPECT_TRUE(hub.cmdSpd.Habilitado && hub.cmdDiferencialOpcional.Habilitado &&
                hub.cmdSubCuadroOpcional.Habilitado);
    // Numero1 is 2, so the buttons with index 0 and 1 open and index 2 stays closed.
    EXPECT_TRUE(hub.cmdDif[1].Habilitado && hub.cmdInterruptor[1].Habilitado);
    EXPECT_FALSE(hub.cmdDif[2].Habilitado || hub.cmdEliminarDif[1]);

    // The state in which the hub opens a section already visited. Cancelling then returns it to
    // Correcto, not to Vacio as on a first visit.
    hub.cmdIgaInstalacion.Estado = EstadoSeccion::Modificando;
    edicion.Visitadas.VisitadoIga = true;
    Abrir<frmIgaInstalacion>([](const Mando& mando) {
        mando.Revisar("frmIgaInstalacion-lleno");
        EXPECT_EQ(Cable(mando), "40|CU sin halógenos|750|2000|20|SI|32|40,5|0|1,2422");
        EXPECT_TRUE(mando.Visible("lblRVE") && mando.Visible("imgLogoMir") && mando.Visible("imgRVE"));
        mando.Pulsar("cmdCancelar");
    });
    EXPECT_EQ(hub.cmdIgaInstalacion.Estado, EstadoSeccion::Correcto);
}

TEST_F(DerivacionIndividual, LasCasillasDelCableSeLimitanComoLasDemas) {
    Abrir<frmIgaInstalacion>([&](const Mando& mando) {
        // A valid length, so that the only thing refused in each round is the box under test.
        mando.Escribir("txtLong", "20");
        for (const auto& [control, demasiado, rotulo, maximo] :
             {std::tuple("cboTensioNominal", "66666", "Tensión nominal aislam.", "1000"),
              {"cboAillament", "12345678901234", "Aislam. Instal.", "999999"},
              {"txtEncastado", "12345678901234567890", "Ø empotrado", "999"},
              {"txtSinEncastar", "1000", "Ø sin empotrar", "999"},
              {"txtConductoEnterrado", "12345678901234567890", "Conducto enterrado", "32767"}}) {
            mando.Escribir(control, demasiado);
            mando.Pulsar("cmdAceptar");
            EXPECT_EQ(guion.Tomar().Texto,
                      QString("El campo «%1» debe estar entre 0 y %2.").arg(rotulo, maximo));
            EXPECT_EQ(mando.Foco(), control);
            // The maximum itself is valid. Leaving it in the box lets the next round reach its own
            // box.
            mando.Escribir(control, maximo);
        }
        mando.Pulsar("cmdAceptar");
    });
    EXPECT_EQ(cabecera.TensionNominalIga + " " + cabecera.AislamientoIga + " " + cabecera.EncastadoIga + " " +
                  cabecera.SinEncastarIga + " " + cabecera.ConductoEnterradoIga,
              "1000 999999.000 999 999 32767"); // kΩ in the box, Ω in the store
}

TEST_F(DerivacionIndividual, AvisaCadaVezQueLaCaidaCambiaPorEncimaDelLimite) {
    // The limit equals the drop of 20 m as shown. The unrounded value is 1,24224, so the
    // comparison has to use the figure rounded to four decimals, and equality is still within the
    // limit.
    cabecera.CaidaMaximaDI = 1.2422;
    Abrir<frmIgaInstalacion>([&](const Mando& mando) {
        mando.Escribir("txtLong", "20"); // just at the limit
        EXPECT_FALSE(EnRojo(mando));
        mando.Elegir("cboTipo", "TOXFREE ZH RZ1 (AS) AL");
        EXPECT_EQ(mando.Texto("lbCparcial"), "1,9876");
        EXPECT_TRUE(EnRojo(mando));
        EsperarAviso(); // as the line is left
        // The key itself does nothing; sending it to another control takes the focus off the line.
        mando.Tecla("cmdCancelar", Qt::Key_Shift);
        mando.Elegir("cboTipo", "TOXFREE ZH RZ1 (AS) AL"); // no change, no notice
        mando.Elegir("cboTipo", "CU");
        EXPECT_FALSE(EnRojo(mando));

        // setText skips the filter on keys. The box is emptied with an error while the figure of
        // 20 m stays in view; accepting then stores 0 for both.
        mando.Control<QLineEdit>("txtLong").setText("2m"); // pasted
        EXPECT_EQ(guion.Tomar(), (Guion::Aviso{Icono::Critico, "Error", "Error en la longitud"}));
        EXPECT_EQ(Textos(mando, {"txtLong", "lbCparcial"}), "|1,2422");
        mando.Pulsar("cmdAceptar");
    });
    EXPECT_EQ(cabecera.LongitudIga, 0);
    EXPECT_EQ(cabecera.CaidaParcialIga, 0);
}

TEST_F(DerivacionIndividual, ElAvisoDeCaidaEsperaAQueSeDejeLaLinea) {
    Abrir<frmIgaInstalacion>([&](const Mando& mando) {
        // 99 m already pass the limit, and the third key is not refused for a notice in the way.
        mando.Escribir("txtLong", "999");
        EXPECT_EQ(mando.Texto("txtLong"), "999");
        EXPECT_TRUE(EnRojo(mando));
        mando.Revisar("frmIgaInstalacion-caidaRetenida");
        mando.Escribir("txtLong", "12"); // back within it before the line is left: nothing to tell
        // No notice is awaited here: 12 m give 0,7453, well within 1.5.
        mando.Tecla("cmdCancelar", Qt::Key_Shift);
        mando.Escribir("txtLong", "30");
        // 30 m give 1,8634. The notice comes on accepting but does not prevent it, and the length
        // is stored.
        EsperarAviso();
        mando.Pulsar("cmdAceptar");
    });
    EXPECT_EQ(cabecera.LongitudIga, 30);
}

TEST_F(DerivacionIndividual, UnaLongitudPegadaSeAdmiteComoSiSeEscribiera) {
    Abrir<frmIgaInstalacion>([&](const Mando& mando) {
        mando.Pegar("txtLong", "12");
        // Each paste is refused whole, not cut down to its digits: the 12 and its drop of 0,7453
        // stay.
        for (const char* pegado : {"1,5", "0,4", "10,6", "1234", "12 m"}) {
            mando.Pegar("txtLong", pegado);
            EXPECT_EQ(Textos(mando, {"txtLong", "lbCparcial"}), "12|0,7453") << pegado;
        }
        // What the program wrote, but the box does not take, is named and nothing is stored.
        PonerTexto(&mando.Control("txtLong"), "1,5");
        mando.Pulsar("cmdAceptar");
        EXPECT_EQ(guion.Tomar().Texto, "El campo «Long m.» no contiene un número entero.");
        EXPECT_EQ(mando.Foco(), "txtLong");
        EXPECT_EQ(cabecera.LongitudIga, 0);
        // The box proposes a voltage, so an empty field in the header shows that the check runs
        // before anything is written.
        EXPECT_EQ(cabecera.TensionNominalIga, "");
        mando.Pegar("txtLong", "15");
        mando.Pulsar("cmdAceptar");
    });
    EXPECT_EQ(cabecera.LongitudIga, 15);
}

TEST_F(DerivacionIndividual, UnSuministroMonofasicoSeCalculaMonofasicoConCualquierSeccion) {
    // The drop of 25 mm² at 230 V, single phase; the three-phase figure at 400 V would be 0,0411.
    cabecera.TensionPrincipal = "230";
    // Four conductors suggest three phases, but the 230 V of the supply decides: 2 · 9200 · 10 ·
    // 100 / (56 · 25 · 230²) = 0,2484.
    cabecera.SeccionDerivacionIndividual = "4x25+16TT";
    Abrir<frmIgaInstalacion>([](const Mando& mando) {
        mando.Escribir("txtLong", "10");
        EXPECT_EQ(mando.Texto("lbCparcial"), "0,2484");
        mando.Pulsar("cmdAceptar");
    });
    EXPECT_DOUBLE_EQ(cabecera.CaidaParcialIga, 0.2484);
}

TEST_F(DerivacionIndividual, LaCaidaGuardadaEsLaDelTipoEscrito) {
    Abrir<frmIgaInstalacion>([](const Mando& mando) {
        mando.Escribir("txtLong", "20");
        // Typing a type, unlike choosing one from the list, does not refresh the figure. Accepting
        // works it out again for aluminium, with 35 in place of 56, and 1,9876 passes the limit.
        mando.Escribir("cboTipo", "XZ1 AL");
        EXPECT_EQ(mando.Texto("lbCparcial"), "1,2422");
        EsperarAviso();
        mando.Pulsar("cmdAceptar");
    });
    EXPECT_DOUBLE_EQ(cabecera.CaidaParcialIga, 1.9876);
}

TEST_F(DerivacionIndividual, UnaLongitudImportadaLlegaEnteraYSeCompruebaAlAbrir) {
    // Four digits are more than the box takes when typed or pasted, yet a stored length must not
    // be cut on its way through the dialog.
    cabecera.LongitudIga = 1200;
    // Awaited before opening, because the drop is checked as soon as the stored length is loaded.
    EsperarAviso();
    Abrir<frmIgaInstalacion>([](const Mando& mando) { mando.Pulsar("cmdAceptar"); });
    EXPECT_EQ(cabecera.LongitudIga, 1200);
}

} // namespace
} // namespace ostrane
