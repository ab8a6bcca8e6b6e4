#include "model/Reglas.h"
#include "support/Proyectos.h"

#include <gtest/gtest.h>

namespace ostrane {
namespace {

/// A letter for each switch button: hidden "-", disabled ".", empty "o", chosen "X".
std::string Interruptores(Edicion& edicion) {
    MostrarInterruptores(edicion);
    std::string letras;
    for (const BotonSeccion& b : edicion.Hub.cmdInterruptor)
        letras += !b.Visible ? '-' : !b.Habilitado ? '.' : b.Estado == EstadoSeccion::Correcto ? 'X' : 'o';
    return letras;
}

TEST(Reglas, LosInterruptoresSeOfrecenDesdeCuarentaAmperios) {
    Edicion edicion;
    DatosCabecera& cabecera = edicion.Modelo.Cabecera;
    auto& diferenciales = edicion.Modelo.Diferenciales;
    cabecera = {.InterruptorGeneralAutomatico = 40, .Numero1 = "2", .Numero2 = " ", .Numero3 = "1"};
    diferenciales[1].InterruptorDif = 25;
    EXPECT_EQ(Interruptores(edicion), "oXo.........");

    cabecera.InterruptorGeneralAutomatico = 39.9;
    diferenciales[2].Circuitos = {{{.ValorPia = "16"}, {.ValorPia = "16"}, {.ValorPia = "6"}}};
    diferenciales[3].Circuitos[0].ValorPia = "63"; // past the three that count
    EXPECT_EQ(Interruptores(edicion), "------------");
    EXPECT_FALSE(edicion.Estado.PiasSuperan40);
    EXPECT_EQ(diferenciales[1].InterruptorDif, 0);

    diferenciales[2].Circuitos[6].ValorPia = "2";
    EXPECT_EQ(Interruptores(edicion), "ooo.........");
    EXPECT_TRUE(edicion.Estado.PiasSuperan40);

    cabecera.Numero2 = "12";
    EXPECT_EQ(Interruptores(edicion), "oooooooooooo");
}

TEST(Reglas, LosDiferencialesEnUsoNoPuedenSuperarLosPrevistos) {
    ModeloProyecto modelo;
    modelo.Diferenciales[0].Circuitos[0].ValorPia = modelo.Diferenciales[11].Circuitos[6].ValorPia = "10";
    modelo.Diferenciales[1].Circuitos[0].ReceptorPia = "ALUMBRADO"; // no line without a breaker
    modelo.SubcuadrosIga[7].DiferencialesSub[3].CircuitosSub[6].PiaSub = "10";
    modelo.SubcuadrosPia[11].DiferencialesSub[0].CircuitosSub[0].PiaSub = "10";
    const auto caben = [&](qint16 principales, qint16 enSubcuadros) {
        return ComprobarCompletado(
            modelo, {.DiferencialesPrevistos = principales, .DiferencialesSubPrevistos = enSubcuadros});
    };
    EXPECT_TRUE(caben(2, 2));
    EXPECT_FALSE(caben(1, 9));
    EXPECT_FALSE(caben(9, 1));
}

TEST(Reglas, SumasDePotencia) {
    DatosCabecera cabecera = {.PotenciaMaxima = 9.2, .PotenciaInstalar = 5.75};
    SumarPotenciaPias(cabecera);
    EXPECT_EQ(cabecera.PotenciaInstalar, 9.2);

    DatosSubcuadro subcuadro = {.KwDisjuntor = 20};
    subcuadro.DiferencialesSub[0].CircuitosSub[0].KwLineaSub = 2.25;
    subcuadro.DiferencialesSub[3].CircuitosSub[6].KwLineaSub = 1.5;
    EXPECT_EQ(SumarPotenciasSubcuadro(subcuadro), 3.75);
}

TEST(Reglas, UnProyectoNuevoSoloConservaLoQuePusoQuienLoAbre) {
    Edicion edicion = {ProyectoMayor(), {.IdProyectoActual = 5, .DiferencialesPrevistos = 3}};
    edicion.Modelo.Cabecera.ProyectoDaz = 12;
    InicializarVariables(edicion.Modelo, edicion.Estado);
    EXPECT_TRUE((edicion.Modelo == ModeloProyecto{{.ProyectoInterior = true, .ProyectoDaz = 12}}));
    EXPECT_EQ(edicion.Estado.IdProyectoActual, 5);
    EXPECT_EQ(edicion.Estado.DiferencialesPrevistos, 0);
}

} // namespace
} // namespace ostrane
