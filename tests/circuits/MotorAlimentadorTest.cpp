/*
 * Drives the rules of a feeder without a window. The tests write texts through pointers to
 * members, announce a choice with a call of its own, and read the outcome from the same set of
 * texts. A value has to be written before the call that announces it, as the fixture's helper
 * does.
 */
#include "circuits/MotorAlimentador.h"

#include "support/Prueba.h"

namespace ostrane {
namespace {

using T = TextosAlimentador;

class ReglasDeAlimentador : public Prueba {
protected:
    void Elegir(const QString& disyuntor, const QString& tension) {
        motor.Escribir(&T::Disyuntor, disyuntor);
        motor.ElegirDisyuntor();
        motor.Escribir(&T::Tension, tension);
        motor.ElegirTension();
    }

    EstadoEdicion estado;
    DatosCabecera cabecera;
    int avisos = 0;
    MotorAlimentador motor{guion, base, estado, cabecera, {[] {}, [this] { ++avisos; }}};
    // A reference, so every check reads the texts as the last call left them.
    const T& textos = motor.Textos();
};

TEST_F(ReglasDeAlimentador, ProponeCuandoConoceDisyuntorYTension) {
    // Breaker, voltage, and the power and section expected. One phase gives 25 · 230 = 5,75 kW;
    // 400 V gives √3 · 400 · 25 · 0,85 = 14,72 kW. 26 A has a power but no section.
    const QStringList casos[] = {
        {"25", "230", "5,75", "2x6+6TT"},
        {"25", "400", "14,72", "4x6+6TT"},
        {"100", "400", "58,89", "4x50+25TT"},
        {"26", "230", "5,98", ""},
        {"25", "125", "0", ""},
        {"0", "230", "", ""},
        {"", "400", "", ""},
    };
    for (const QStringList& caso : casos) {
        motor.Cargar({});
        Elegir(caso[0], caso[1]);
        EXPECT_EQ(QStringList({textos.Disyuntor, textos.Tension, textos.Kw, textos.Seccion}), caso);
    }
}

TEST_F(ReglasDeAlimentador, SinPotenciaLaCaidaSeQuedaComoEstabaYSinLongitudNoHay) {
    Elegir("25", "230");
    motor.Escribir(&T::Longitud, "60");
    // 2 · 5750 · 60 / (56 · 6 · 230²) = 3,882 %.
    EXPECT_EQ(textos.Caida, "3,882");
    motor.Escribir(&T::Kw, "");
    motor.Escribir(&T::Longitud, "10");
    EXPECT_EQ(textos.Caida, "3,882");
    EXPECT_EQ(avisos, 1);
    motor.Escribir(&T::Longitud, "0");
    EXPECT_EQ(textos.Caida, "0");
    motor.Escribir(&T::Longitud, "10");

    motor.Escribir(&T::Kw, "1,2,3");
    EXPECT_EQ(guion.TomarError(), "Datos del Subcuadro");
    motor.Escribir(&T::Longitud, "2,5");
    EXPECT_EQ(guion.Tomar().Texto, "Error en la longitud");
    EXPECT_EQ(textos.Longitud, "");
}

TEST_F(ReglasDeAlimentador, LasFaltasSeDicenDeUnaEnUna) {
    DatosSubcuadro subcuadro;
    const auto falta = [&] { return FaltaEn(textos, AlimentadorDesdePia, subcuadro).value_or(""); };
    motor.Escribir(&T::Disyuntor, "0");
    EXPECT_EQ(falta(), "Falta el Disyuntor");
    motor.Escribir(&T::Disyuntor, "25");
    motor.Escribir(&T::Interruptor, "0");
    EXPECT_EQ(falta(), "Falta el Interruptor de Subcuadro");
    motor.MarcarSinInterruptor(true, 40);
    EXPECT_EQ(falta(), "Falta la Tensión");
    motor.Escribir(&T::Tension, "230");
    EXPECT_EQ(falta(), "Falta la longitud");
    motor.Escribir(&T::Longitud, "0");
    EXPECT_EQ(falta(), "Falta definir Diferenciales");
    // For a feeder from the IGA the same texts lack nothing: differentials are not asked for. A
    // length of 0 counts as given, while a breaker of 0 counts as missing.
    EXPECT_FALSE(FaltaEn(textos, AlimentadorDesdeIga, subcuadro));
    subcuadro.DiferencialesSub[3].CircuitosSub[6].ReceptorSub = "MOTOR";
    EXPECT_EQ(falta(), "");
}

} // namespace
} // namespace ostrane
