/*
 * Exercises the rules that a project must meet, on models built in memory. They cover which
 * switches are offered, whether the differentials in use fit those planned, which parts ask for a
 * voltage or number of conductors that the supply does not give, and how powers are added up. The
 * texts shown to the user are compared word for word in several places, so a change of wording or
 * of the order of the parts shows up here. The parts in use are recognised by their breaker, which
 * is why the models fill in little else.
 */
#include "model/Reglas.h"
#include "support/Mando.h"
#include "support/Proyectos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrane {
namespace {

/// A letter for each switch button: hidden "-", disabled ".", empty "o", chosen "X".
std::string Interruptores(Edicion& edicion) {
    // This does more than set the buttons: it also updates PiasSuperan40 and can clear switches
    // already chosen, so the tests look at the model after calling it.
    MostrarInterruptores(edicion);
    std::string letras;
    // The tests go from the strongest state to the weakest, so a hidden button shows as hidden
    // even if it is also disabled or chosen.
    for (const BotonSeccion& b : edicion.Hub.cmdInterruptor)
        letras += !b.Visible ? '-' : !b.Habilitado ? '.' : b.Estado == EstadoSeccion::Correcto ? 'X' : 'o';
    return letras;
}

TEST(Reglas, LosInterruptoresSeOfrecenDesdeCuarentaAmperios) {
    Edicion edicion;
    DatosCabecera& cabecera = edicion.Modelo.Cabecera;
    auto& diferenciales = edicion.Modelo.Diferenciales;
    // A main breaker of exactly 40 A is enough. The three numbers give 2 + 0 + 1 = 3
    // differentials, a blank counting as 0, so three buttons are enabled, the second of them
    // already chosen.
    cabecera = {.InterruptorGeneralAutomatico = 40, .Numero1 = "2", .Numero2 = " ", .Numero3 = "1"};
    diferenciales[1].InterruptorDif = 25;
    EXPECT_EQ(Interruptores(edicion), "oXo.........");

    // Just below 40 A the breakers of the lines decide. Those that count add up to 16 + 16 + 6 =
    // 38, which is not enough either.
    cabecera.InterruptorGeneralAutomatico = 39.9;
    diferenciales[2].Circuitos = {{{.ValorPia = "16"}, {.ValorPia = "16"}, {.ValorPia = "6"}}};
    diferenciales[3].Circuitos[0].ValorPia = "63"; // past the three that count
    EXPECT_EQ(Interruptores(edicion), "------------");
    EXPECT_FALSE(edicion.Estado.PiasSuperan40);
    // Hiding the buttons also clears the 25 A chosen before, so it does not come back when they
    // are offered again.
    EXPECT_EQ(diferenciales[1].InterruptorDif, 0);

    // Two more amperes make 38 + 2 = 40, and reaching 40 already counts.
    diferenciales[2].Circuitos[6].ValorPia = "2";
    EXPECT_EQ(Interruptores(edicion), "ooo.........");
    EXPECT_TRUE(edicion.Estado.PiasSuperan40);

    // The numbers now add up to 2 + 12 + 1 = 15, more than the 12 buttons there are.
    cabecera.Numero2 = "12";
    EXPECT_EQ(Interruptores(edicion), "oooooooooooo");
}

TEST(Reglas, LosDiferencialesEnUsoNoPuedenSuperarLosPrevistos) {
    ModeloProyecto modelo;
    // Two main differentials are in use, the first and the last, each through a single line; the
    // first and last lines are both tried.
    modelo.Diferenciales[0].Circuitos[0].ValorPia = modelo.Diferenciales[11].Circuitos[6].ValorPia = "10";
    modelo.Diferenciales[1].Circuitos[0].ReceptorPia = "ALUMBRADO"; // no line without a breaker
    // One differential under the IGA and one under a main differential make two in sub-panels,
    // counted together.
    modelo.SubcuadrosIga[7].DiferencialesSub[3].CircuitosSub[6].PiaSub = "10";
    modelo.SubcuadrosPia[11].DiferencialesSub[0].CircuitosSub[0].PiaSub = "10";
    const auto caben = [&](qint16 principales, qint16 enSubcuadros) {
        return ComprobarCompletado(
            modelo, {.DiferencialesPrevistos = principales, .DiferencialesSubPrevistos = enSubcuadros});
    };
    EXPECT_TRUE(caben(2, 2));
    // The two limits are separate: room to spare in one does not make up for too little in the
    // other.
    EXPECT_FALSE(caben(1, 9));
    EXPECT_FALSE(caben(9, 1));
}

TEST(Reglas, LasPartesQueElSuministroNoDaSeNombranEnUnAvisoQueCabeEnPantalla) {
    ModeloProyecto modelo;
    modelo.Cabecera.TensionSuministro = 230;
    // With no part in use there is nothing to name.
    EXPECT_EQ(FaltaEnTensiones(modelo), std::nullopt);
    // Twelve differentials here and the eight feeders below make the twenty parts at 400 V on a
    // supply of 230 V.
    for (DiferencialCuadro& diferencial : modelo.Diferenciales)
        diferencial = {.TensionDif = Tension400, .Circuitos = {{{.ValorPia = "10"}}}};
    for (DatosSubcuadro& subcuadro : modelo.SubcuadrosIga)
        subcuadro = {.TensionSubcuadro = Tension400, .Disjuntor = 25};
    const auto lineas = [&] { return FaltaEnTensiones(modelo).value_or("").split('\n'); };
    // Twenty, every one by name.
    EXPECT_EQ(lineas().size(), 20 + 3);
    // The heading is at 0, so this is the twentieth part. A blank line and the closing advice are
    // the other two of the three extra lines.
    EXPECT_EQ(lineas()[20], "- Alimentador del Subcuadro 8: 400 V");

    // Each of the 8 sub-panels adds 4 differentials, 32 more, so there are now 12 + 8 + 32 = 52
    // parts to name.
    for (DatosSubcuadro& subcuadro : modelo.SubcuadrosIga)
        for (DiferencialSub& diferencial : subcuadro.DiferencialesSub)
            diferencial = {.TensionDiferencialSub = Tension400, .CircuitosSub = {{{.PiaSub = "10"}}}};
    const QStringList muchas = lineas();
    // The message does not grow: 19 parts are named and the last place says how many remain, 52 -
    // 19 = 33.
    ASSERT_EQ(muchas.size(), 20 + 3);
    EXPECT_EQ(muchas[0], "La tensión de estas partes no corresponde al suministro de 230 V:");
    EXPECT_EQ(muchas[12], "- Cuadro general · Diferencial 12: 400 V");
    EXPECT_EQ(muchas[13], "- Alimentador del Subcuadro 1: 400 V");
    // A feeder comes just before the differentials of its sub-panel: feeder 1 at 13, its four at
    // 14 to 17, feeder 2 at 18.
    EXPECT_EQ(muchas[19], "- Subcuadro 2 · Diferencial 1: 400 V");
    EXPECT_EQ(muchas[20], "… y 33 más");
    RevisarAviso({Icono::Critico, "Atención", *FaltaEnTensiones(modelo)}, "tensiones-ajenas");
}

TEST(Reglas, CadaSuministroDaSusSistemasYNingunOtro) {
    // The systems 230, 230 III, 230 IV and 400, then the derivation lines of 2, 3 and 4 conductors.
    const std::pair<const char*, const char*> casos[] = {
        {"230", "+--- +--"},     {"133/230", "++-- ++-"},   {"3x133/230", "+++- +++"},
        {"230/400", "++++ +++"}, {"3x230/400", "++++ +++"}, {"400", "++++ +++"},
        {"0", "+++- +++"}, // before one is chosen, only its voltage is known
    };
    for (const auto& [tension, sistemas] : casos) {
        const ClaseSuministro suministro = ClasificarSuministro(tension);
        std::string da;
        for (const int sistema : {Tension230, Tension230III, Tension230IV, Tension400})
            da += suministro.Da(sistema) ? '+' : '-';
        da += ' ';
        for (const int conductores : {2, 3, 4})
            da += suministro.DaConductores(conductores) ? '+' : '-';
        EXPECT_EQ(da, sistemas) << tension;
    }
    // The derivation line of a single phase carries a single phase, whatever its cable.
    const Alimentacion monofasica = AlimentacionDeDerivacion(ClasificarSuministro("230"), 4);
    // Four conductors do not make it three-phase: the supply decides.
    EXPECT_EQ(std::pair(monofasica.Tension, monofasica.Trifasica), std::pair(230, false));
    const Alimentacion a230 = AlimentacionDeDerivacion(ClasificarSuministro("3x133/230"), 4);
    EXPECT_EQ(std::pair(a230.Tension, a230.Trifasica), std::pair(230, true));
    // The power follows the same rule: 230 * 40 = 9200 W in single phase, and 1.732 times that,
    // 15.93 kW, on the three-phase supply.
    EXPECT_EQ(CalculoPotencia(ClasificarSuministro("230"), 40, 4), 9.2);
    EXPECT_EQ(CalculoPotencia(ClasificarSuministro("3x133/230"), 40, 4), 15.93);
    // A text outside the list, as a converted project may hold it, is taken at its voltage for the line and
    // for its power alike, and named: it may be a single phase.
    const Alimentacion a220 = AlimentacionDeDerivacion(ClasificarSuministro("220"), 4);
    EXPECT_EQ(std::pair(a220.Tension, a220.Trifasica), std::pair(230, true));
    EXPECT_EQ(CalculoPotencia(ClasificarSuministro("220"), 40, 4), 15.93);
    // With nothing chosen yet, four conductors are taken as 400 V three-phase.
    const Alimentacion sinElegir = AlimentacionDeDerivacion(ClasificarSuministro("0"), 4);
    EXPECT_EQ(std::pair(sinElegir.Tension, sinElegir.Trifasica), std::pair(400, true));
    ModeloProyecto modelo;
    // The leading blank does not appear in the message.
    modelo.Cabecera.TensionPrincipal = " 220";
    // The second argument replaces the end of the advice, so a caller can say what happens until
    // the choice is made.
    EXPECT_EQ(
        FaltaEnTensiones(modelo, ": hasta entonces el proyecto no se guarda."),
        "La tensión de suministro «220» no es ninguna de las que ofrece Datos de la Instalación, y no se "
        "sabe qué sistemas da.\n\nElija allí la que corresponda: hasta entonces el proyecto no se guarda.");
    // A supply not chosen yet, unlike an unknown one, is no fault: nothing can be compared with
    // it.
    for (const char* sinSuministro : {"0", ""}) {
        modelo.Cabecera.TensionPrincipal = sinSuministro;
        EXPECT_EQ(FaltaEnTensiones(modelo), std::nullopt) << sinSuministro;
    }
}

TEST(Reglas, LaDerivacionYCadaDiferencialSeNombranPorElSistemaQueElSuministroNoDa) {
    ModeloProyecto modelo;
    modelo.Cabecera.TensionPrincipal = "230";
    modelo.Cabecera.SeccionDerivacionIndividual = "4x25+16TT";
    // This one suits a single-phase supply and is in use, so its absence from the message shows
    // that only the misfits are named.
    modelo.Diferenciales[0] = {.TensionDif = Tension230, .Circuitos = {{{.ValorPia = "10"}}}};
    modelo.Diferenciales[1] = {.TensionDif = Tension230III, .Circuitos = {{{.ValorPia = "10"}}}};
    modelo.SubcuadrosPia[0] = {.TensionSubcuadro = Tension230, .Disjuntor = 25};
    modelo.SubcuadrosPia[0].DiferencialesSub[0] = {.TensionDiferencialSub = Tension230IV,
                                                   .CircuitosSub = {{{.PiaSub = "10"}}}};
    EXPECT_EQ(FaltaEnTensiones(modelo),
              "La tensión de estas partes no corresponde al suministro monofásico de 230 V:\n"
              "- Derivación individual: 4x25+16TT, de 4 conductores\n"
              "- Cuadro general · Diferencial 2: 230 III\n"
              "- Subcuadro del diferencial 1 · Diferencial 1: 230 IV\n\n"
              "Elija en cada una la que corresponda.");
    // This supply gives 230 III, 230 IV and four conductors, so the same model has nothing to
    // correct.
    modelo.Cabecera.TensionPrincipal = "3x133/230";
    EXPECT_EQ(FaltaEnTensiones(modelo), std::nullopt);
    // Without a neutral 230 III still fits, but 230 IV and the derivation line of four conductors
    // do not.
    modelo.Cabecera.TensionPrincipal = "133/230";
    EXPECT_THAT(FaltaEnTensiones(modelo).value_or("").toStdString(),
                testing::AllOf(testing::HasSubstr("trifásico de 230 V sin neutro:\n- Derivación individual"),
                               testing::HasSubstr("Diferencial 1: 230 IV\n\n"),
                               testing::Not(testing::HasSubstr("230 III"))));
}

TEST(Reglas, CadaLineaSeNombraPorLosConductoresQueElSuministroNoDa) {
    ModeloProyecto modelo;
    // The differentials all have a voltage that the supplies give, so whatever is named comes from
    // the conductors of a cable.
    modelo.Diferenciales[0] = {.TensionDif = Tension230,
                               .Circuitos = {{{.ValorPia = "10", .SeccionPia = "2x1,5+1,5TT"},
                                              {.ValorPia = "16", .SeccionPia = "4x2,5+2,5TT"},
                                              {.SeccionPia = "4x6+6TT"}}}}; // no line: nothing printed
    // The blank before the section is there to be left out of the message.
    modelo.SubcuadrosIga[0] = {
        .TensionSubcuadro = Tension230, .Disjuntor = 25, .SeccionDisjuntor = " 4x10+10TT"};
    modelo.SubcuadrosIga[0].DiferencialesSub[0] = {
        .TensionDiferencialSub = Tension230,
        .CircuitosSub = {{{.PiaSub = "10", .SeccionSub = "3x1,5+1,5TT"}}}};
    // Of a sub-panel that feeds a receiver directly, only the receiver's line is printed.
    DatosSubcuadro& directo = modelo.SubcuadrosIga[1];
    directo = {.TensionSubcuadro = Tension230, .Disjuntor = 16, .DirectoReceptor = true};
    directo.DiferencialesSub[0] = {.TensionDiferencialSub = Tension230,
                                   .CircuitosSub = {{{.PiaSub = "16", .SeccionSub = "2x2,5+2,5TT"},
                                                     {.PiaSub = "16", .SeccionSub = "4x2,5+2,5TT"}}}};
    // Single phase admits two conductors and three-phase without neutral up to three, so the 3x1,5
    // line is named only in the first case. The second line of the direct sub-panel has four and
    // is named in none.
    const std::pair<const char*, const char*> casos[] = {
        {"230", "- Cuadro general · Diferencial 1 · Línea 2: 4x2,5+2,5TT, de 4 conductores\n"
                "- Alimentador del Subcuadro 1: 4x10+10TT, de 4 conductores\n"
                "- Subcuadro 1 · Diferencial 1 · Línea 1: 3x1,5+1,5TT, de 3 conductores"},
        {"133/230", "- Cuadro general · Diferencial 1 · Línea 2: 4x2,5+2,5TT, de 4 conductores\n"
                    "- Alimentador del Subcuadro 1: 4x10+10TT, de 4 conductores"},
        {"3x133/230", ""},
        {"230/400", ""},
    };
    for (const auto& [suministro, nombrados] : casos) {
        modelo.Cabecera.TensionPrincipal = suministro;
        // Keeps the list alone: what comes before the blank line, without the heading. No message
        // at all gives an empty text.
        EXPECT_EQ(FaltaEnTensiones(modelo).value_or("").section("\n\n", 0, 0).section('\n', 1), nombrados)
            << suministro;
    }
}

TEST(Reglas, UnSubcuadroDirectoCuentaSoloLaLineaDelReceptor) {
    // As an earlier version could store it: lines beside the receiver's, which no window shows nor any
    // document prints.
    ModeloProyecto modelo;
    DatosSubcuadro& directo = modelo.SubcuadrosIga[0];
    directo = {.TensionSubcuadro = Tension230, .Disjuntor = 25, .DirectoReceptor = true};
    for (DiferencialSub& diferencial : directo.DiferencialesSub)
        diferencial = {.TensionDiferencialSub = Tension400,
                       .CircuitosSub = {{{.PiaSub = "10"}, {.PiaSub = "16"}}}};
    // The receiver's line is in the first differential, which now suits the supply; the other
    // three remain at 400 V.
    directo.DiferencialesSub[0].TensionDiferencialSub = Tension230;
    modelo.Cabecera.TensionPrincipal = "230";
    // One planned differential is enough while only the receiver's line counts, although four of
    // them hold breakers.
    const EstadoEdicion estado = {.DiferencialesSubPrevistos = 1};
    EXPECT_TRUE(ComprobarCompletado(modelo, estado));
    EXPECT_EQ(FaltasDelProyecto(modelo, estado), QStringList());
    // Once the sub-panel is an ordinary one its stored lines count: three differentials have the
    // wrong voltage and four are in use where one was planned. That makes two faults, the count of
    // differentials last.
    directo.DirectoReceptor = false;
    EXPECT_EQ(FaltasDelProyecto(modelo, estado).size(), 2);
    EXPECT_EQ(FaltasDelProyecto(modelo, estado).back(), DiferencialesNoPrevistos);
}

TEST(Reglas, SumasDePotencia) {
    DatosCabecera cabecera = {.PotenciaMaxima = 9.2, .PotenciaInstalar = 5.75};
    SumarPotenciaPias(cabecera);
    // The installed power is raised to the 9.2 of the maximum power.
    EXPECT_EQ(cabecera.PotenciaInstalar, 9.2);

    DatosSubcuadro subcuadro = {.KwDisjuntor = 20};
    subcuadro.DiferencialesSub[0].CircuitosSub[0].KwLineaSub = 2.25;
    subcuadro.DiferencialesSub[3].CircuitosSub[6].KwLineaSub = 1.5;
    // The lines are added, 2.25 + 1.5 = 3.75, from the first and the last slot; the 20 of the
    // feeder takes no part.
    EXPECT_EQ(SumarPotenciasSubcuadro(subcuadro), 3.75);
}

TEST(Reglas, UnProyectoNuevoSoloConservaLoQuePusoQuienLoAbre) {
    Edicion edicion = {ProyectoMayor(), {.IdProyectoActual = 5, .DiferencialesPrevistos = 3}};
    // Set over the full project because it is one of the two values that must survive the reset.
    edicion.Modelo.Cabecera.ProyectoDaz = 12;
    InicializarVariables(edicion.Modelo, edicion.Estado);
    // Apart from the number kept, a new project differs from an empty model in ProyectoInterior,
    // which starts as true.
    EXPECT_TRUE((edicion.Modelo == ModeloProyecto{{.ProyectoInterior = true, .ProyectoDaz = 12}}));
    EXPECT_EQ(edicion.Estado.IdProyectoActual, 5);
    // The state is cleared as well, except for the number of the current project.
    EXPECT_EQ(edicion.Estado.DiferencialesPrevistos, 0);
}

} // namespace
} // namespace ostrane
