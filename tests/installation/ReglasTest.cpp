/*
 * Exercises the rules behind the installation dialog without opening a window. The first test
 * reads the supply tables from the database, the Derivacion tests work on a bare header, and the
 * Aceptacion tests pass a plain form to AceptarInstalacion. There, BuscarFalta looks for missing
 * or malformed data, and accepting then asks about optional blanks, writes the header and updates
 * counts and hub buttons. An empty result means acceptance; a Reparo carries the control and the
 * text of the objection.
 */
#include "installation/Derivacion.h"
#include "installation/FormularioInstalacion.h"
#include "installation/Suministro.h"
#include "support/Prueba.h"

namespace ostrane {
namespace {

using Formulario = FormularioInstalacion;
using Cambio = void (*)(Formulario&);

using Suministro = Prueba;

TEST_F(Suministro, CadaTensionTieneSusIgasSuSeccionYSuPotencia) {
    // The section of the 40 A three-phase switch is set here, so the expected values rest on a
    // known row of the catalogue.
    base.Ejecutar("UPDATE Igas SET Seccion = '4x10+10TT' WHERE Descripcion = 40 AND Tipo = 'T'");
    // Power at 40 A is 230 × 40 = 9,2 kW for one phase, √3 × 230 × 40 = 15,93 for the 133/230
    // supplies and √3 × 400 × 40 = 27,71 for those of 400. Without a voltage the 230 list and
    // section are still offered, but no power. The "3x" in front matters: 3x133/230 takes four
    // conductors where 133/230 takes three.
    const struct {
        QString Tension, Calibres, Seccion, Potencia;
    } casos[] = {
        {"230", "0 16 20 25 32 40 50 63", "2x10+10TT", "9,2"},
        {"", "0 16 20 25 32 40 50 63", "2x10+10TT", ""},
        {"133/230", "0 25 32 35 40 45 50 63", "3x10+10TT", "15,93"},
        {"230/133", "0 25 32 35 40 45 50 63", "3x10+10TT", "15,93"},
        {"3x133/230", "0 25 32 35 40 45 50 63", "4x10+10TT", "15,93"},
        {"400/230", "16 20 25 32 40 50 63 80 100 125 160", "4x10+10TT", "27,71"},
        {"3x230/400", "16 20 25 32 40 50 63 80 100 125 160", "4x10+10TT", "27,71"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Tension.toStdString());
        EXPECT_EQ(CalibresIga(base, caso.Tension).join(' '), caso.Calibres);
        EXPECT_EQ(SeccionParaIga(base, caso.Tension, 40), caso.Seccion);
        EXPECT_EQ(PotenciaAdmisible(caso.Tension, "40", caso.Seccion), caso.Potencia);
    }
    // A rating missing from the catalogue gives no value at all, while a power that can't be
    // worked out is an empty text.
    EXPECT_EQ(SeccionParaIga(base, "230", 41), std::nullopt);
    EXPECT_EQ(PotenciaAdmisible("230", "", "2x6+6TT"), "");
    // A section that doesn't state its number of conductors yields no power.
    EXPECT_EQ(PotenciaAdmisible("230", "40", "x6+6TT"), "");
}

TEST(Derivacion, LaCaidaDependeDeLosConductoresYDelMetal) {
    // For 9.2 kW over 20 m of 10 mm², the drop in percent agrees with 200 × 9200 × 20 / (56 × 10 ×
    // 230²) = 1.2422, rounded to four decimals. Three conductors halve it; four also raise the
    // voltage to 400, giving 0.2054. Aluminium multiplies it by 1.6. AL counts as a separate word
    // in either case, so "canal" stays copper, as does an empty type. A section that can't be read
    // gives 0.
    const struct {
        QString Seccion, Tipo;
        double Caida;
    } casos[] = {
        {"2x10+10TT", "CU", 1.2422},
        {"3X10+10TT", "", 0.6211},
        {"4x10+10TT", "TOXFREE ZH RZ1-K AS", 0.2054},
        {"2x10+10TT", "TOXFREE ZH RZ1 (AS) AL", 1.9876},
        {"2x10+10TT", "xz1 al", 1.9876},
        {"2x10+10TT", "CU * en canal", 1.2422},
        {"5x10+10TT", "CU", 0},
        {"2x1,2,3+10TT", "CU", 0},
        {"", "CU", 0},
    };
    for (const auto& caso : casos) {
        const DatosCabecera cabecera{.SeccionDerivacionIndividual = caso.Seccion, .PotenciaMaxima = 9.2};
        EXPECT_DOUBLE_EQ(CaidaDerivacion(cabecera, caso.Tipo, 20), caso.Caida)
            << qUtf8Printable(caso.Seccion + ' ' + caso.Tipo);
    }
}

TEST(Derivacion, ElAislamientoSeGuardaEnOhmios) {
    // The thousands are added on saving and removed on showing. A text that already has them is
    // left alone; otherwise accepting a cable twice would turn 500.000 into 500.000.000.
    const std::array<QString, 3> casos[] = {
        {"500", "500.000", "500"}, {"2000", "2000.000", "2000"}, {"500.000", "500.000", "500"}, {"", "", ""}};
    for (const auto& [escrito, guardado, mostrado] : casos) {
        DatosCabecera cabecera;
        GuardarCable({.Aislamiento = escrito}, cabecera);
        EXPECT_EQ(cabecera.AislamientoIga, guardado);
        EXPECT_EQ(CableGuardado(cabecera).Aislamiento, mostrado);
    }
}

// Holds a form that passes as it stands, which each test then spoils or completes. It needs
// neither database nor dialog.
class Aceptacion : public testing::Test {
protected:
    // The same edicion is used at every call, so a second acceptance sees what the first one
    // wrote.
    std::optional<Reparo> Aceptar() { return AceptarInstalacion(formulario, edicion, guion); }

    /// One letter for each of the hub's differentials: enabled, Deletable too, or "-".
    QString Botones() const {
        QString letras;
        // Position d of the text is differential d: "eDD---------" means that the first can be
        // opened, the next two can also be deleted and the rest are off.
        for (int d = 0; d < MaxDiferenciales; ++d)
            letras += edicion.Hub.cmdEliminarDif[d] ? 'D' : edicion.Hub.cmdDif[d].Habilitado ? 'e' : '-';
        return letras;
    }

    // A summary row reads circuit, number in the general board, number in subpanels, intensity and
    // sensitivity. The maximum matches the supply: 230 V × 25 A = 5,75 kW.
    Formulario formulario{.Uso = "VIVIENDAS",
                          .Superficie = "90",
                          .Presupuesto = "2500,5",
                          .Resumen = {{{"Luz", "2", "", "40", "30"}}},
                          .Tension = "230",
                          .Iga = "25",
                          .Seccion = "2X10+10TT",
                          .Resistencia = "20",
                          .PotMaxima = "5,75",
                          .PotInstalar = "4,6"};
    Edicion edicion{.Estado = {.ProyectoNuevo = true}};
    DatosCabecera& cabecera = edicion.Modelo.Cabecera;
    Guion guion;
};

TEST_F(Aceptacion, LasFaltasSeDicenEnOrden) {
    EXPECT_FALSE(BuscarFalta(formulario));
    const QString seccionMal = "Error en la especificación de la Sección de la Derivación Individual";
    const QString circuito = "Faltan datos en el circuito";
    // Each fault is added to those before it, and must be the one that is told.
    const struct {
        Cambio Estropear;
        QString Control, Texto;
    } casos[] = {
        {[](auto& f) {
             // A row with a circuit must be complete. A number in either place is enough, so here
             // the missing sensitivity is what gets told.
             f.Resumen[2] = {"3", "", "1", "40", ""};
         },
         "cboSensibilidad3", circuito},
        {[](auto& f) {
             // The RVE row has its number, so the intensity is the first thing missing. Row 3 is
             // still faulty but comes later.
             f.Resumen[1] = {"RVE", "1", "", "", "30"};
         },
         "cboIntensidad2", circuito},
        {[](auto& f) { f.Resumen[0].Numero = ""; }, "cboNumero1", circuito},
        {[](auto& f) { f.Resumen[0] = {}; }, "cboCircuito1", circuito},
        {[](auto& f) { f.PotInstalar = ""; }, "txtAInstalar", "Faltan datos en la Potencia a Instalar"},
        {[](auto& f) { f.PotMaxima = ""; }, "txtMaximaAdmisible",
         "Faltan datos en la Potencia Máxima Admisible"},
        {[](auto& f) { f.Resistencia = ""; }, "txtResistencia", "Faltan datos en la Resistencia de Tierra"},
        {[](auto& f) { f.Seccion = "2x10"; }, "txtSeccionDI", seccionMal},
        {[](auto& f) { f.Seccion = "10+10"; }, "txtSeccionDI", seccionMal},
        {[](auto& f) { f.Seccion = "2x2.5+2.5TT"; }, "txtSeccionDI", seccionMal},
        {[](auto& f) { f.Seccion = "2x6+1,2,3TT"; }, "txtSeccionDI", seccionMal},
        {[](auto& f) { f.Seccion = ""; }, "txtSeccionDI",
         "Faltan datos en la Sección de la Derivación Individual"},
        {[](auto& f) { f.Iga = ""; }, "cboIga", "Faltan datos en el Iga"},
        {[](auto& f) { f.Tension = ""; }, "cboTension", "Faltan datos en la Tensión"},
    };
    for (const auto& caso : casos) {
        // The form isn't restored between cases. A new fault that is checked too late would be
        // hidden by an older one and the comparison would fail.
        caso.Estropear(formulario);
        const Reparo reparo = BuscarFalta(formulario).value();
        EXPECT_EQ(reparo.Control, caso.Control);
        EXPECT_EQ(reparo.Texto, caso.Texto);
    }
}

TEST_F(Aceptacion, UnReparoDejaSinEscribirLosDatos) {
    edicion.Modelo.Diferenciales[0].Circuitos[0].ValorPia = "10";
    const std::pair<Cambio, QString> casos[] = {
        {[](auto& f) {
             // The row itself is complete, since it has a number for subpanels, but the general
             // board is left without any differential.
             f.Resumen[0] = {"Luz", "", "1", "40", "30"};
         },
         "Error en la especificación de diferenciales"},
        {[](auto& f) { f.Superficie = "1,,2"; }, "Error en la Superficie en m²"},
        {[](auto& f) { f.Presupuesto = "1,2,3"; }, "Error en el Presupuesto"},
        {[](auto& f) { f.TipoTramite = Ampliacion; }, "Error en la Potencia Original"},
        {[](auto& f) { f.TipoTramite = Reforma, f.PotAnterior = " "; }, "Error en la Potencia Original"},
    };
    for (const auto& [estropear, texto] : casos) {
        // Works on a copy, so here each fault stands alone.
        Formulario estropeado = formulario;
        estropear(estropeado);
        EXPECT_EQ(AceptarInstalacion(estropeado, edicion, guion).value().Texto, texto);
        // The section is filled in the form and was empty in the header, which makes it a witness
        // that nothing was written.
        EXPECT_EQ(cabecera.SeccionDerivacionIndividual, "");
    }
    // A change of name needs no previous power, unlike an extension or a reform, where a blank
    // space counts as missing.
    formulario.TipoTramite = CambioDeNombre;
    EXPECT_FALSE(Aceptar());
}

TEST_F(Aceptacion, PreguntaPorLoOpcionalYConservaLoQueHabia) {
    cabecera.Superficie = 70;
    cabecera.Presupuesto = 900;
    formulario.Uso = formulario.Superficie = formulario.Presupuesto = "";
    // One refusal ends the acceptance with a Reparo whose text is empty: the user has decided, so
    // there is nothing more to tell. The count of planned differentials is already updated by
    // then.
    guion.Responder(false);
    EXPECT_EQ(Aceptar().value().Texto, "");
    EXPECT_EQ(edicion.Estado.DiferencialesPrevistos, 2);

    // The questions start over on the second attempt, one for each blank box. Their positions
    // below begin at 1 because the refused question is still number 0.
    for (int pregunta = 0; pregunta < 3; ++pregunta)
        guion.Responder(true);
    EXPECT_FALSE(Aceptar());
    EXPECT_EQ(guion.Preguntas().value(1).Texto, "Falta el Uso de Destino, ¿quiere continuar?");
    EXPECT_EQ(guion.Preguntas().value(2).Texto, "Falta la Superficie en m², ¿quiere continuar?");
    EXPECT_EQ(guion.Preguntas().value(3).Texto, "Falta el Presupuesto, ¿quiere continuar?");
    // Continuing with a blank keeps the earlier figure instead of replacing it with 0.
    EXPECT_EQ(cabecera.Superficie, 70);
    EXPECT_EQ(cabecera.Presupuesto, 900);
}

TEST_F(Aceptacion, DescartaLaFilaSinCircuitoYTomaAlTecnicoPorAutor) {
    cabecera.NombreTecnico = " Ana ";
    cabecera.ApellidosTecnico = "Muñoz ";
    formulario.Superficie = "12,5";
    // This row is complete except for its circuit, and that is enough to drop it. Its 3 and 4 must
    // not enter the totals, which stay at 2 from the first row and 2 from the third.
    formulario.Resumen[1] = {"", "3", "4", "63", "300"};
    formulario.Resumen[2] = {"Fuerza", "", "2", "25", "30"};
    ASSERT_FALSE(BuscarFalta(formulario) || Aceptar());
    // Joined together, the three texts leave just "0": the intensity and the sensitivity typed in
    // the row are gone.
    EXPECT_EQ(cabecera.Numero2 + cabecera.Intensidad2 + cabecera.Sensibilidad2, "0");
    EXPECT_EQ(cabecera.DifSubCap2, 0);
    EXPECT_EQ(edicion.Estado.NumeroDiferenciales, 2);
    EXPECT_EQ(edicion.Estado.DiferencialesSubPrevistos, 2);
    // A form filled without the dialog can carry decimals, and the surface drops them.
    EXPECT_EQ(cabecera.Superficie, 12);
    // With no engineer in the form, the technician's name and surnames are trimmed and joined by
    // one blank.
    EXPECT_EQ(cabecera.NombreIngeniero, "Ana Muñoz");
    EXPECT_EQ(FormularioGuardado(cabecera).Resumen,
              std::to_array({formulario.Resumen[0], {}, formulario.Resumen[2]}));
}

TEST_F(Aceptacion, OfreceLosDiferencialesCuandoLaDerivacionEstaCompleta) {
    Aceptar();
    // In a new project the differentials stay off until the individual branch is Correcto,
    // although the form itself was accepted.
    EXPECT_EQ(Botones(), "------------");

    // The rows ask for 12 + 12 + 1 = 25. The planned figure keeps the 25, while the usable number
    // stops at 12 and a message says so.
    edicion.Hub.cmdIgaInstalacion.Estado = EstadoSeccion::Correcto;
    formulario.Resumen = {
        {{"1", "12", "", "40", "30"}, {"2", "12", "", "40", "30"}, {"3", "1", "", "40", "30"}}};
    Aceptar();
    EXPECT_TRUE(guion.Tomar().Texto.startsWith("El número total de diferenciales es mayor de 12"));
    EXPECT_EQ(edicion.Estado.NumeroDiferenciales, 12);
    EXPECT_EQ(edicion.Estado.DiferencialesPrevistos, 25);
    EXPECT_EQ(Botones(), "eeeeeeeeeeee");

    // A project that isn't new gets its buttons even with the branch at Vacio. The first
    // differential can't be deleted; the other two can.
    edicion.Estado.ProyectoNuevo = false;
    edicion.Hub.cmdIgaInstalacion.Estado = EstadoSeccion::Vacio;
    formulario.Resumen = {{{"1", "3", "", "40", "30"}}};
    Aceptar();
    EXPECT_EQ(Botones(), "eDD---------");
}

TEST_F(Aceptacion, AconsejaUnInterruptorUnaSolaVezDesde40Amperios) {
    const auto avisosCon = [&](const QString& iga) {
        formulario.Iga = iga;
        Aceptar();
        return guion.TomarTodos();
    };
    EXPECT_TRUE(avisosCon("32").isEmpty());
    // Differential 1 lies within the two that row 1 asks for, so its switch is enough to silence
    // the advice at 40 A.
    edicion.Modelo.Diferenciales[1].InterruptorDif = 25;
    EXPECT_TRUE(avisosCon("40").isEmpty());
    // With a single differential, index 1 is out of the count and its switch no longer serves, so
    // the advice appears. The 63 A case has to come afterwards, since it shows that the advice
    // isn't repeated.
    formulario.Resumen[0].Numero = "1";
    EXPECT_EQ(avisosCon("40").value(0).Texto, "Considere oportuno proteger el Circuito Diferencial");
    EXPECT_TRUE(avisosCon("63").isEmpty());
}

TEST_F(Aceptacion, LaCaidaDeLaDerivacionSigueASuPotenciaYASuSeccion) {
    Aceptar();
    cabecera.LongitudIga = 20;
    // The value differs on purpose from the calculated 0.7764, so a needless recalculation would
    // show. The same power and section must leave it alone.
    cabecera.CaidaParcialIga = 0.8;
    Aceptar();
    EXPECT_EQ(cabecera.CaidaParcialIga, 0.8);
    formulario.PotMaxima = "9,2";
    Aceptar();
    // The power goes from 5,75 to 9,2 kW, and the drop is worked out again for 20 m of 10 mm²
    // copper.
    EXPECT_DOUBLE_EQ(cabecera.CaidaParcialIga, 1.2422);
    formulario.Seccion = "2x16+16TT";
    Aceptar();
    // The larger section lowers the drop in proportion: 1.2422 × 10 / 16 = 0.7764.
    EXPECT_DOUBLE_EQ(cabecera.CaidaParcialIga, 0.7764);
}

} // namespace
} // namespace ostrane
