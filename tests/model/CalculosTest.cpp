/*
 * Checks the electrical arithmetic against fixed figures: power from current and voltage, voltage
 * drop along a line, and the sections read out of a cable designation. No database is needed; only
 * the power of a line takes a Guion, where it leaves a warning if no system has been chosen.
 */
#include "model/Calculos.h"
#include "model/ModeloProyecto.h"
#include "support/Guion.h"

#include <gtest/gtest.h>

namespace ostrane {
namespace {

TEST(Calculos, PotenciaDeUnSuministro) {
    // With two conductors at 230 V the power is 230 * 40 / 1000 = 9.2. Three or four conductors
    // bring in the root of three, and 400 V does so whatever the number: 1.732 * 400 * 40 / 1000 =
    // 27.71.
    EXPECT_EQ(CalculoPotencia(230, 40, 2), 9.2);
    EXPECT_EQ(CalculoPotencia(400, 40, 4), 27.71);
    EXPECT_EQ(CalculoPotencia(400, 40, 2), 27.71);
    EXPECT_EQ(CalculoPotencia(230, 25, 4), 9.96);
    EXPECT_EQ(CalculoPotencia(230, 63, 3), 25.1);
    EXPECT_EQ(CalculoPotencia(230, 7.5, 2), 1.72); // 1,725 goes to the even digit

    for (const char* tension : {"400", "230/400", "400/230", "3x230/400"})
        EXPECT_EQ(ClasificarTension(tension), 400) << tension;
    for (const char* tension : {"230", "133/230", "3x133/230", "0", ""})
        EXPECT_EQ(ClasificarTension(tension), 230) << tension;
}

TEST(Calculos, PotenciaDeUnaLinea) {
    // Single-phase lines are plain volts times amperes, 16 * 230 = 3680 W, or 16 * 133 = 2128 W
    // with D133a230Tri on 230 IV. Three-phase ones also take a cosine of 0.85: 1.732 * 400 * 16 *
    // 0.85 = 9422.4 W. On 400 V that same flag changes nothing.
    const struct {
        int Amperios;
        ConexionLinea Conexion;
        double Kw;
    } casos[] = {
        {16, {Tension230}, 3.68},
        {16, {Tension400}, 9.4224},
        {16, {.Sistema = Tension400, .MonoA400 = true}, 3.68},
        {16, {.Sistema = Tension400, .D133a230Tri = true}, 9.4224},
        {16, {Tension230III}, 5.4179},
        {16, {.Sistema = Tension230IV, .D133a230Tri = true}, 2.128},
        {16, {.Sistema = Tension230IV, .D133a230Tri = true, .D230a230Tri = true}, 3.68},
        {100, {Tension400}, 58.8897},
        {143, {Tension230}, 32.89},
    };
    Guion guion;
    for (const auto& caso : casos)
        EXPECT_NEAR(CalculoKwEnLinea(guion, caso.Amperios, caso.Conexion), caso.Kw, 5e-5);

    // Without a system the result is 0 and the user is told what is missing.
    EXPECT_EQ(CalculoKwEnLinea(guion, 16, {}), 0);
    EXPECT_EQ(guion.Tomar(),
              (Guion::Aviso{Icono::Critico, "Info", "Falta seleccionar la Tensión del Diferencial"}));

    EXPECT_EQ(CalculoKwEnLineaSub(25, 230), 5.75);
    EXPECT_NEAR(CalculoKwEnLineaSub(100, 400).value(), 58.8897, 5e-5);
    // A voltage that is not recognised gives an empty result instead of a 0 that could pass for a
    // power.
    EXPECT_FALSE(CalculoKwEnLineaSub(25, 231));
}

TEST(Calculos, CaidaDeTension) {
    // Single phase counts the way there and back: 100 * 2 * 3000 * 20 / (56 * 2.5 * 230 * 230) =
    // 1.6203. Three-phase lines drop the factor 2.
    EXPECT_EQ(CalculoCaidaParcial(3, 20, 2.5, 230, ConductividadCobre, false), 1.6203);
    EXPECT_EQ(CalculoCaidaParcial(10, 30, 6, 400, ConductividadCobre, true), 0.558);
    EXPECT_EQ(CalculoCaidaParcial(10, 30, 6, 400, ConductividadAluminio, true), 0.8929);
    // A length, section or voltage of 0 gives a drop of 0, so a line only half filled in never
    // divides by zero.
    EXPECT_EQ(CalculoCaidaParcial(3, 0, 2.5, 230, 56, false), 0);
    EXPECT_EQ(CalculoCaidaParcial(3, 20, 0, 230, 56, false), 0);
    EXPECT_EQ(CalculoCaidaParcial(3, 20, 2.5, 0, 56, false), 0);
}

TEST(Calculos, SeccionesDeUnaDesignacion) {
    // The phase section is the number after the x and the protection the one after the plus. A
    // part that is absent gives 0, so 10+6TT has no phase section for want of an x.
    const std::tuple<const char*, double, double> casos[] = {
        {"2x10+10TT", 10, 10}, {"4X2,5+1,5TT", 2.5, 1.5},   {"2x16", 16, 0}, {"2x10+6", 10, 6},
        {"10+6TT", 0, 6},      {"3x 25 mm + 16T2", 25, 16}, {" ", 0, 0},     {"2x+TT", 0, 0},
    };
    for (const auto& [designacion, fase, proteccion] : casos) {
        EXPECT_EQ(ObtenerSeccion(designacion), fase) << designacion;
        EXPECT_EQ(ObtenerProteccion(designacion), proteccion) << designacion;
    }
    // A comma with no digits is an error, unlike a missing number, which counts as 0.
    EXPECT_THROW(ObtenerSeccion("2x,+6TT"), Error);
}

} // namespace
} // namespace ostrane
