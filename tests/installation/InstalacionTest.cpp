/*
 * Drives the installation dialog through its controls and then checks what reached the project. A
 * test hands Abrir a visit that presses, types and pastes by control name; after it closes, the
 * test reads the header in edicion and the states in hub. The visit has to end by accepting or
 * cancelling, because Abrir fails a dialog that is still visible. Messages queue up in guion and
 * are taken in the order in which they were shown. Rellenar supplies one complete, acceptable
 * form, so a test can accept it, spoil one box or throw it away.
 */
#include "installation/frmInstalacion.h"

#include "installation/PruebaDeSeccion.h"
#include "widgets/Campos.h"

namespace ostrane {
namespace {

using enum EstadoSeccion;

// The helpers are static and receive the Mando, so visits without a capture can call them.
class Instalacion : public PruebaDeSeccion {
protected:
    // The five linked supply boxes become one string, which lets a single comparison cover the
    // whole chain. An empty box still leaves its bar: "230|0||0|5,75" is a voltage, IGA 0, no
    // section, maximum 0 and 5,75 to install.
    static QString Suministro(const Mando& mando) {
        return Textos(mando, {"cboTension", "cboIga", "txtSeccionDI", "txtMaximaAdmisible", "txtAInstalar"});
    }

    // The order matters. optProyecto and optAmpliacion come first because the engineer's boxes and
    // the previous power are disabled under the initial options. The voltage precedes the IGA, and
    // both precede chkBasica, whose availability follows the supply. The texts go last, since
    // choosing a voltage or an IGA rewrites the section and the powers.
    static void Rellenar(const Mando& mando) {
        mando.Pulsar("optProyecto");
        mando.Pulsar("optAmpliacion");
        mando.Elegir("cboTension", "3x230/400");
        mando.Elegir("cboIga", "32");
        mando.Pulsar("chkBasica");
        for (const auto& [control, texto] : Escritos)
            mando.Escribir(control, texto);
    }

    // These pairs are both the input and, after reopening, the expected texts, so each must be
    // spelled as the dialog shows it again, with a decimal comma. The section stands before
    // txtMaximaAdmisible and txtAInstalar because writing it recalculates both; in the opposite
    // order 22 and 17,32 would be lost.
    static inline const std::pair<QString, QString> Escritos[] = {
        {"cboDestinos", "TALLER"},     {"txtSuperficie", "240"},    {"txtPresupuesto", "12500,75"},
        {"txtIngeniero", "Eva Peña"},  {"txtDirInge", "Mayor, 3"},  {"txtPobInge", "Reus"},
        {"txtTelInge", "977000111"},   {"txtColInge", "Tarragona"}, {"txtNumVisado", "V-1"},
        {"cboCircuito1", "Luz"},       {"cboNumero1", "1"},         {"cboDifSubCap1", "4"},
        {"cboIntensidad1", "25"},      {"cboSensibilidad1", "30"},  {"cboCircuito2", "Fuerza"},
        {"cboNumero2", "2"},           {"cboDifSubCap2", "5"},      {"cboIntensidad2", "40"},
        {"cboSensibilidad2", "300"},   {"cboCircuito3", "Grúa"},    {"cboNumero3", "3"},
        {"cboDifSubCap3", "6"},        {"cboIntensidad3", "63"},    {"cboSensibilidad3", "30/500"},
        {"txtSeccionDI", "4x25+16TT"}, {"txtResistencia", "12,5"},  {"txtPotAnterior", "9,2"},
        {"txtMaximaAdmisible", "22"},  {"txtAInstalar", "17,32"},   {"cboEsquema", "TT"},
        {"cboIp", "IP43  (CGP)"},
    };
};

TEST_F(Instalacion, UnProyectoNuevoEmpiezaEnBlancoYCancelarLoDejaAsi) {
    // Both values are the opposite of what Cancel must leave, so the checks after the visit can't
    // pass merely because nothing touched the hub.
    hub.cmdInstalacion.Estado = Modificando;
    hub.cmdEmpresaMantenimiento.Habilitado = true;
    Abrir<frmInstalacion>([](const Mando& mando) {
        mando.Revisar("frmInstalacion-vacio");
        // Only the IGA starts with a text, "0"; the other four boxes are empty.
        EXPECT_EQ(Suministro(mando), "|0|||");
        EXPECT_EQ(Textos(mando, {"cboDestinos", "txtSuperficie", "cboNumero1", "txtPotAnterior"}), "|||0");
        EXPECT_EQ(mando.Opciones("cboDestinos").value(0), "ALUMBRADO EXTERIOR");
        EXPECT_TRUE(mando.Opciones("cboCircuito2").contains("RVE"));
        EXPECT_FALSE(mando.Opciones("cboCircuito3").contains("RVE"));
        EXPECT_TRUE(mando.Marcado("optMemoria") && mando.Marcado("optNueva"));
        // The engineer's boxes wait for optProyecto, and the previous power waits for a procedure
        // other than optNueva.
        EXPECT_FALSE(mando.Habilitado("txtIngeniero") || mando.Habilitado("txtPotAnterior") ||
                     mando.Visible("btnRVE"));
        mando.Elegir("cboIga", "25"); // without a voltage it proposes nothing
        EXPECT_EQ(Suministro(mando), "|25|||");
        // A full form is entered before cancelling, so the comparison with an untouched
        // ModeloProyecto shows that real edits were dropped.
        Rellenar(mando);
        mando.Pulsar("cmdCancelar");
    });
    EXPECT_EQ(edicion.Modelo, ModeloProyecto());
    EXPECT_EQ(hub.cmdInstalacion.Estado, Vacio);
    EXPECT_FALSE(hub.cmdEmpresaMantenimiento.Habilitado);
}

// Pasting and typing are filtered differently: a paste is taken or refused whole, while typing
// loses just the keys that don't fit.
TEST_F(Instalacion, UnNumeroPegadoSeAdmiteComoSiSeEscribiera) {
    Abrir<frmInstalacion>([](const Mando& mando) {
        Rellenar(mando);
        // The surface is stored and printed in whole m².
        for (const char* pegado : {"14,6", "12345", "-5", "1.500"}) {
            // Any partial acceptance would show here, for instance "12345" cut to "1234". A
            // refused paste has to leave the earlier 240.
            mando.Pegar("txtSuperficie", pegado);
            EXPECT_EQ(mando.Texto("txtSuperficie"), "240") << pegado;
        }
        // The comma is dropped and the digits on both sides of it stay, hence 146.
        mando.Escribir("txtSuperficie", "14,6");
        EXPECT_EQ(mando.Texto("txtSuperficie"), "146");
        // A point is refused even as a thousands separator; the budget does take a decimal comma,
        // so "1500,5" passes and is stored as 1500.5.
        mando.Pegar("txtPresupuesto", "1.500");
        EXPECT_EQ(mando.Texto("txtPresupuesto"), "12500,75");
        mando.Pegar("txtPresupuesto", "1500,5");
        mando.Pulsar("cmdAceptar");
    });
    EXPECT_EQ(std::pair(cabecera.Superficie, cabecera.Presupuesto), std::pair(qint16(146), 1500.5));
}

TEST_F(Instalacion, LosDiferencialesDelResumenTomanSoloLoQueGuardan) {
    Abrir<frmInstalacion>([&](const Mando& mando) {
        Rellenar(mando);
        // The intensity is a whole number of amperes.
        for (const char* pegado : {"40,5", "40 A", "-40", "abc"}) {
            mando.Pegar("cboIntensidad1", pegado);
            EXPECT_EQ(mando.Texto("cboIntensidad1"), "25") << pegado;
        }
        // As with the surface, the typed comma disappears and 405 remains, which is the value
        // stored at the end.
        mando.Escribir("cboIntensidad1", "40,5");
        EXPECT_EQ(mando.Texto("cboIntensidad1"), "405");
        // The sensitivity is one of its list, and a text on the way to one.
        for (const char* pegado : {"abc", "30/3000", "3/30", "30 "}) {
            // None of these is an entry or the beginning of one: "30/3000" runs past 30/300, and
            // "30 " fails by its trailing blank.
            mando.Pegar("cboSensibilidad1", pegado);
            EXPECT_EQ(mando.Texto("cboSensibilidad1"), "30") << pegado;
        }
        mando.Escribir("cboSensibilidad1", "abc");
        EXPECT_EQ(mando.Texto("cboSensibilidad1"), "30");
        // Key by key, "30/300" is still an entry; the last 0 would leave the list, so that key
        // alone is refused.
        mando.Escribir("cboSensibilidad1", "30/3000");
        EXPECT_EQ(mando.Texto("cboSensibilidad1"), "30/300");
        // "30/" is let in as the beginning of "30/300" or "30/500", but an unfinished entry can't
        // be accepted. Accept has to check again, name the row and leave the dialog open with the
        // focus on that box.
        mando.Pegar("cboSensibilidad2", "30/");
        mando.Pulsar("cmdAceptar");
        EXPECT_EQ(guion.Tomar().Texto,
                  "El campo «Sensibilidad (mA), fila 2» no admite «30/»: elija uno de los de su lista.");
        EXPECT_EQ(mando.Foco(), "cboSensibilidad2");
        mando.Pegar("cboSensibilidad2", "30/500");
        mando.Pulsar("cmdAceptar");
    });
    EXPECT_EQ(QStringList({cabecera.Intensidad1, cabecera.Sensibilidad1, cabecera.Sensibilidad2}).join('|'),
              "405|30/300|30/500");
}

TEST_F(Instalacion, UnSuministroMonofasicoAdmiteLaPotenciaDeUnaFase) {
    Abrir<frmInstalacion>([](const Mando& mando) {
        mando.Elegir("cboTension", "230");
        mando.Elegir("cboIga", "40");
        mando.Escribir("txtSeccionDI", "4x25+16TT");
        // One phase gives 230 V × 40 A = 9,2 kW. The four conductors of the section don't turn it
        // into a three-phase supply; the voltage decides.
        EXPECT_EQ(mando.Texto("txtMaximaAdmisible"), "9,2");
        mando.Elegir("cboTension", "3x133/230");
        mando.Elegir("cboIga", "40");
        mando.Escribir("txtSeccionDI", "4x25+16TT");
        // Three phases give √3 × 230 V × 40 A = 15,93 kW. The IGA and the section are entered
        // again after the voltage, so the result rests on the new supply.
        EXPECT_EQ(mando.Texto("txtMaximaAdmisible"), "15,93");
        mando.Pulsar("cmdCancelar");
    });
}

TEST_F(Instalacion, LoAceptadoVuelveAlAbrirDeNuevo) {
    cabecera.ProyectoInterior = true;
    Abrir<frmInstalacion>([](const Mando& mando) {
        Rellenar(mando);
        mando.Pulsar("cmdAceptar");
    });
    // The number kept for "3x230/400" is its higher voltage.
    EXPECT_EQ(cabecera.TensionSuministro, 400);
    EXPECT_EQ(std::tuple(cabecera.TipoDiseno, cabecera.TipoTramite, cabecera.Basica), std::tuple(1, 2, 1));
    EXPECT_EQ(std::tuple(cabecera.PotAnterior, cabecera.PotenciaMaxima, cabecera.PotenciaInstalar),
              std::tuple(9.2, 22, 17.32));
    // The count and the intensity are stored as text, while DifSubCap3 is a number.
    EXPECT_EQ(std::tuple(cabecera.Numero3, cabecera.DifSubCap3, cabecera.Intensidad3, cabecera.ColIngeniero),
              std::tuple("3", 6, "63", "Tarragona"));
    EXPECT_EQ(hub.cmdInstalacion.Estado, Correcto);
    EXPECT_TRUE(hub.cmdEmpresaMantenimiento.Habilitado);

    // A copy, because cabecera refers to the live header that the second opening will write again.
    const DatosCabecera aceptada = cabecera;
    // A new project shows its stored form in full once the section counts as visited. Without the
    // flag some boxes stay blank, as the surface does in the test of imported data.
    edicion.Visitadas.VisitadoInstalacion = true;
    Abrir<frmInstalacion>([](const Mando& mando) {
        mando.Revisar("frmInstalacion-lleno");
        for (const auto& [control, texto] : Escritos)
            EXPECT_EQ(mando.Texto(control), texto);
        EXPECT_TRUE(mando.Habilitado("chkBasica") && mando.Habilitado("txtPotAnterior"));
        // Enter in a list accepts the dialog; it does not choose the list's entry anew.
        mando.Tecla("cboTension", Qt::Key_Return);
    });
    // Had Enter chosen the voltage anew, the section and powers would have been recalculated and
    // the header would differ from the copy.
    EXPECT_EQ(cabecera, aceptada);
}

TEST_F(Instalacion, ElTabuladorSigueElOrdenEnQueSeRellena) {
    Abrir<frmInstalacion>([](const Mando& mando) {
        QStringList recorrido;
        // The limit of 40 steps ends the loop if the focus never reaches cmdAceptar. Disabled
        // boxes take no focus, so the engineer's data and the previous power are absent from the
        // route.
        for (int paso = 0; paso < 40 && mando.Foco() != "cmdAceptar"; ++paso) {
            recorrido << mando.Foco();
            mando.Tecla(mando.Foco(), Qt::Key_Tab);
        }
        EXPECT_EQ(recorrido.first(7).join(' '),
                  "cboDestinos txtSuperficie txtPresupuesto optMemoria optNueva cboCircuito1 cboNumero1");
        EXPECT_EQ(recorrido.last(10).join(' '),
                  "cboSensibilidad3 cboTension cboIga cmdAddIGA txtSeccionDI txtResistencia "
                  "txtMaximaAdmisible txtAInstalar cboEsquema cboIp");
        EXPECT_EQ(mando.Texto("cboIga"), "0"); // passing through does not empty it
        mando.Pulsar("cmdCancelar");
    });
}

TEST_F(Instalacion, LaTensionElIgaYLaSeccionSeArrastran) {
    Abrir<frmInstalacion>([](const Mando& mando) {
        mando.Elegir("cboTension", "230");
        mando.Elegir("cboIga", "32");
        // 230 V × 32 A = 7,36 kW, and the power to install is proposed equal to the maximum.
        EXPECT_EQ(Suministro(mando), "230|32|2x10+10TT|7,36|7,36");
        EXPECT_FALSE(mando.Habilitado("chkBasica"));
        mando.Elegir("cboIga", "40");
        EXPECT_EQ(Suministro(mando), "230|40|2x10+10TT|9,2|9,2");
        mando.Pulsar("chkBasica");
        // A digit pressed on the list empties it instead of jumping to an entry. Without an IGA,
        // chkBasica loses both its mark and its availability.
        mando.Tecla("cboIga", Qt::Key_5);
        EXPECT_EQ(mando.Texto("cboIga"), "");
        EXPECT_FALSE(mando.Marcado("chkBasica") || mando.Habilitado("chkBasica"));

        mando.Elegir("cboTension", "3x230/400");
        // A new voltage also clears the section and the powers, which belonged to the former
        // supply.
        EXPECT_EQ(Suministro(mando), "3x230/400||||");
        mando.Elegir("cboIga", "40");
        mando.Escribir("txtSeccionDI", "4x16+16TT");
        EXPECT_EQ(Suministro(mando), "3x230/400|40|4x16+16TT|27,71|27,71");

        // The catalogue opens on top of this dialog and is closed by its own cmdCancelar. The 7,5
        // A switch must already be stored by then, as it is chosen from the list below.
        mando.Pulsar("cmdAddIGA", "frmIgas", [](const Mando& igas) {
            igas.Escribir("txtDescripcion", "7,5");
            igas.Elegir("cboTension", "400");
            igas.Elegir("cboTipo", "T");
            igas.Escribir("txtSeccion", "4x4+4TT\n");
            igas.Pulsar("cmdCancelar");
        });
        // Coming back from the catalogue keeps the voltage but clears the IGA and what hangs from
        // it, so the switch has to be chosen again.
        EXPECT_EQ(Suministro(mando), "3x230/400||||");
        mando.Elegir("cboIga", "7,5");
        // √3 × 400 V × 7,5 A = 5,196 kW, shown as 5,2.
        EXPECT_EQ(Suministro(mando), "3x230/400|7,5|4x4+4TT|5,2|5,2");
        mando.Tecla("cboTension", Qt::Key_4);
        EXPECT_EQ(mando.Texto("cboTension"), "");
        mando.Pulsar("cmdCancelar");
    });
}

TEST_F(Instalacion, MuestraLoImportadoYSusOpcionesReaccionan) {
    cabecera = {.UsoDestino = "GARAJE",
                .Superficie = 50,
                .NombreIngeniero = "Eva Peña",
                .TensionPrincipal = "400/230",
                .InterruptorGeneralAutomatico = 25,
                .SeccionDerivacionIndividual = "4x16+16TT",
                .ResistenciaTierra = "18",
                .ProyectoInterior = true};
    Abrir<frmInstalacion>([](const Mando& mando) {
        // The header brings no powers; they are worked out on opening, √3 × 400 V × 25 A = 17,32
        // kW. The surface of 50 isn't shown, since this new project hasn't visited the section.
        EXPECT_EQ(Suministro(mando), "400/230|25|4x16+16TT|17,32|17,32");
        EXPECT_EQ(Textos(mando, {"cboDestinos", "txtResistencia", "txtSuperficie"}), "GARAJE|18|");
        EXPECT_EQ(mando.Opciones("cboIga").last(), "160");
        mando.Pulsar("btnRVE");
        EXPECT_EQ(mando.Texto("cboDestinos"), "RECARGA VEHÍCULO ELÉCTRICO");

        mando.Pulsar("optProyecto");
        EXPECT_EQ(mando.Texto("txtIngeniero"), "Eva Peña");
        mando.Pulsar("optMemoria");
        mando.Pulsar("optReforma");
        mando.Escribir("txtPotAnterior", "3,3");
        mando.Pulsar("optCambio");
        // Going back to optMemoria empties the engineer's name, and optCambio returns the previous
        // power to 0, so neither keeps a value that its option doesn't use.
        EXPECT_EQ(Textos(mando, {"txtIngeniero", "txtPotAnterior"}), "|0");
        mando.Pulsar("cmdCancelar");
    });
}

TEST_F(Instalacion, UnaCasillaQueNoSeConvierteSeNombraYNoSeEscribeNada) {
    Abrir<frmInstalacion>([&](const Mando& mando) {
        // Each row holds a control, the text forced into it and how the message must begin.
        // Decimals in a whole-number box, unreadable text, values out of range and missing data
        // have different messages, and "inf" must count as unreadable.
        const std::array<QString, 3> casos[] = {
            {"cboNumero2", "dos", "El campo «Diferenciales C.General, fila 2»"},
            {"cboNumero3", "-1", "El campo «Diferenciales C.General, fila 3»"},
            {"cboDifSubCap1", "40000", "El campo «Diferenciales Subs/Cabec., fila 1»"},
            // As an earlier version may have stored them.
            {"cboIntensidad1", "40,5", "El campo «Intensidad (A), fila 1» no contiene un número entero."},
            {"cboIntensidad2", "abc", "El campo «Intensidad (A), fila 2» no contiene un número válido."},
            {"cboSensibilidad3", "abc",
             "El campo «Sensibilidad (mA), fila 3» no admite «abc»: elija uno de los de su lista."},
            {"txtResistencia", "20 ohm", "El campo «Resistencia de Tierra"},
            {"txtAInstalar", "1,2,3", "El campo «A Instalar»"},
            {"txtAInstalar", "99999999999999999999", "El campo «A Instalar» debe estar entre 0 y 99999."},
            {"txtSuperficie", "-5", "El campo «Superfície m²» debe estar entre 0 y 9999."},
            {"txtSuperficie", "14,6", "El campo «Superfície m²» no contiene un número entero."},
            {"txtPresupuesto", "inf", "El campo «Presupuesto (€)» no contiene un número válido."},
            {"txtResistencia", "-3",
             "El campo «Resistencia de Tierra de protección prevista (Ω)» debe estar"},
            {"txtResistencia", "", "Faltan datos en la Resistencia de Tierra"},
        };
        Rellenar(mando);
        for (const auto& [control, texto, aviso] : casos) {
            // The good text is put back after each case, so a single box is wrong at a time and
            // the next message can't come from an earlier row.
            const QString bueno = mando.Texto(control);
            PonerTexto(&mando.Control(control), texto); // as if pasted, past the key filter
            mando.Pulsar("cmdAceptar");
            EXPECT_EQ(guion.Tomar().Texto.left(aviso.size()), aviso);
            EXPECT_EQ(mando.Foco(), control);
            mando.Escribir(control, bueno);
        }
        mando.Pulsar("cmdCancelar");
    });
    EXPECT_EQ(edicion.Modelo, ModeloProyecto());
    // This count lives outside the model, so it needs its own check; it too must remain untouched.
    EXPECT_EQ(edicion.Estado.DiferencialesPrevistos, 0);
}

TEST_F(Instalacion, SinCatalogosAvisaYMuestraLoGuardado) {
    edicion.Estado.ProyectoNuevo = false;
    cabecera = {.TensionPrincipal = "230", .PotenciaInstalar = 5.75, .Basica = 1};
    // The database is closed before opening because the dialog reads its catalogues as it opens.
    // Each failed read leaves one error, and both must be taken.
    base.Cerrar();
    Abrir<frmInstalacion>([&](const Mando& mando) {
        EXPECT_EQ(guion.TomarError(), "Datos de la Instalación"); // the uses
        EXPECT_EQ(guion.TomarError(), "Datos de la Instalación"); // the main switches
        // The stored 5,75 is shown as it is, not recalculated from the voltage.
        EXPECT_EQ(Suministro(mando), "230|0||0|5,75");
        EXPECT_TRUE(mando.Marcado("chkBasica") && mando.Marcado("optNueva"));
        // The Basica mark is shown though it can't be changed. With no design type in the header
        // neither option is marked, unlike a blank new project, which starts on optMemoria.
        EXPECT_FALSE(mando.Habilitado("chkBasica") || mando.Marcado("optMemoria") ||
                     mando.Marcado("optProyecto"));
        mando.Pulsar("cmdCancelar");
    });
}

} // namespace
} // namespace ostrane
