/*
 * Checks the rules behind the rows of a differential, with no window open: what a breaker, a
 * voltage system and a connection propose, how the voltage drop follows, and when a notice is due.
 * Each test chooses a system or loads a set of texts, writes into rows, and compares a row as one
 * joined string. Writing a breaker and choosing it are separate steps, and the proposal comes with
 * the second. The engine and the tests share the editing state, whose flags have to be down again
 * after each operation.
 */
#include "circuits/MotorFilas.h"

#include "support/Prueba.h"

namespace ostrane {
namespace {

using T = TextosFila;

class ReglasDeFila : public Prueba {
protected:
    // Without a length the row's length is left as it was, so that a test can mark an option or
    // change the power before there is a drop to work out.
    void Elegir(int fila, const QString& pia, const QString& longitud = {}) {
        motor.Escribir(fila, &T::Pia, pia);
        motor.ElegirPia(fila);
        if (!longitud.isEmpty())
            motor.Escribir(fila, &T::Longitud, longitud);
    }

    /// "section | kW | length | drop"
    QString Linea(int fila = 0) const {
        const T& textos = motor.Textos().Filas[fila];
        return QStringList{textos.Seccion, textos.Kw, textos.Longitud, textos.Caida}.join(" | ");
    }

    EstadoEdicion estado;
    // The row of each notice, in order of arrival. It is declared ahead of the engine, whose
    // callback appends to it.
    QList<int> avisos;
    MotorFilas motor{
        DiferencialDelCuadro, guion, base, estado, {[] {}, [this](int fila) { avisos << fila; }}};
};

TEST_F(ReglasDeFila, ElPiaYLaConexionDanSeccionPotenciaYCaida) {
    // One phase counts the cable both ways: 2 · 3680 · 20 / (56 · 2,5 · 230²) = 1,9876 %. Three
    // phases count it once: 9420 · 50 / (56 · 2,5 · 400²) = 2,1027 %. The connection from 133 V
    // gives 133 · 16 = 2,13 kW and a drop relative to 133 V.
    const struct {
        int sistema;
        MotorFilas::Opcion opcion;
        const char *pia, *longitud, *linea;
    } casos[] = {
        {Tension230, nullptr, "16", "20", "2x2,5+2,5TT | 3,68 | 20 | 1,9876"},
        {Tension400, nullptr, "16", "50", "4x2,5+2,5TT | 9,42 | 50 | 2,1027"},
        {Tension400, &T::MonoA400, "16", "20", "2x2,5+2,5TT | 3,68 | 20 | 1,9876"},
        {Tension230III, nullptr, "16", "30", "3x2,5+2,5TT | 5,42 | 30 | 2,1955"},
        {Tension230III, &T::D230a230Tri, "16", "20", "2x2,5+2,5TT | 3,68 | 20 | 1,9876"},
        {Tension230IV, nullptr, "16", "30", "3x2,5+2,5TT | 5,42 | 30 | 2,1955"},
        {Tension230IV, &T::D133a230Tri, "16", "10", "2x2,5+2,5TT | 2,13 | 10 | 1,7202"},
        {Tension230, nullptr, "160", "", "2x95+50TT | 36,8 |  | 0,0"},
        {Tension400, nullptr, "160", "", "4x95+50TT | 94,22 |  | 0,0"},
        {Tension230III, nullptr, "17", "20", " | 5,76 | 20 | 0"}, // not in the catalogue
    };
    for (const auto& caso : casos) {
        motor.Cargar({.Sistema = caso.sistema});
        Elegir(0, caso.pia);
        // Marked after the breaker, so the option has to redo a section and a power that are
        // already proposed.
        if (caso.opcion)
            motor.MarcarOpcion(0, caso.opcion, true);
        motor.Escribir(0, &T::Longitud, caso.longitud);
        EXPECT_EQ(Linea(), caso.linea);
    }
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(ReglasDeFila, TeclearElPiaNoProponeNadaYSinSistemaLaPotenciaEsCero) {
    motor.Escribir(0, &T::Pia, "16");
    EXPECT_EQ(Linea(), " |  |  | 0,0");
    motor.ElegirPia(0);
    EXPECT_EQ(guion.Tomar().Texto, "Falta seleccionar la Tensión del Diferencial");
    EXPECT_EQ(Linea(), " | 0 |  | 0,0");
}

TEST_F(ReglasDeFila, LaLongitudNecesitaUnaPotencia) {
    motor.ElegirSistema(Tension230);
    // With no power in the row the length is not kept.
    motor.Escribir(0, &T::Longitud, "2");
    EXPECT_EQ(Linea(), " |  |  | 0,0");

    Elegir(0, "16", "20");
    motor.Escribir(0, &T::Kw, "");
    EXPECT_EQ(Linea(), "2x2,5+2,5TT |  | 20 | 1,9876");
    motor.Escribir(0, &T::Kw, "1,2,3");
    // The section sets off the calculation that meets the unreadable power. The length is then
    // cleared, and the old drop stays.
    motor.Escribir(0, &T::Seccion, "2x4+4TT");
    EXPECT_EQ(guion.Tomar(), (Guion::Aviso{Icono::Critico, "Error", "Error en los Kw en línea"}));
    EXPECT_EQ(Linea(), "2x4+4TT | 1,2,3 |  | 1,9876");

    motor.Escribir(0, &T::Kw, "1");
    motor.Escribir(0, &T::Longitud, "1,5");
    EXPECT_EQ(guion.Tomar().Texto, "Error en la longitud");
    EXPECT_EQ(Linea(), "2x4+4TT | 1 |  | 1,9876");
}

TEST_F(ReglasDeFila, SoloAvisaPorEncimaDelTresPorCiento) {
    motor.ElegirSistema(Tension400);
    Elegir(2, "16", "10");
    // 67200 · 10 / (56 · 2,5 · 400²) is exactly 3 %, which is still within the limit; 2 W more
    // round to 3,0001 % and go over it.
    motor.Escribir(2, &T::Kw, "67,2");
    EXPECT_EQ(Linea(2), "4x2,5+2,5TT | 67,2 | 10 | 3");
    EXPECT_FALSE(motor.CaidaExcesiva(2));
    motor.Escribir(2, &T::Kw, "67,202");
    EXPECT_EQ(Linea(2), "4x2,5+2,5TT | 67,202 | 10 | 3,0001");
    EXPECT_TRUE(motor.CaidaExcesiva(2));
    motor.Escribir(2, &T::Seccion, "4x2,5"); // the same drop again
    motor.VaciarFila(2);
    EXPECT_EQ(Linea(2), " |  |  | 0");
    EXPECT_EQ(avisos, QList{2});
}

TEST_F(ReglasDeFila, UnaEleccionOUnaCargaAvisanUnaVezYUnCambioDeSistemaUnaPorFila) {
    motor.ElegirSistema(Tension400);
    for (int fila = 0; fila < 3; ++fila)
        Elegir(fila, "16", "50");
    motor.ElegirSistema(Tension230);
    // The row keeps its section and power, but its drop is now that of one phase at 230 V: 2 ·
    // 9420 · 50 / (56 · 2,5 · 230²) = 12,7194 %.
    EXPECT_EQ(Linea(), "4x2,5+2,5TT | 9,42 | 50 | 12,7194");
    EXPECT_EQ(std::exchange(avisos, {}), QList({0, 1, 2}));

    Elegir(1, "10"); // excessive with the old power, and with the new one
    EXPECT_EQ(Linea(1), "2x1,5+1,5TT | 2,3 | 50 | 5,176");
    EXPECT_EQ(std::exchange(avisos, {}), QList{1});

    TextosDiferencial guardado = motor.Textos();
    // With the stored drops blanked, what shows after loading can only come from a new
    // calculation.
    for (T& fila : guardado.Filas)
        fila.Caida = "0,0";
    motor.Cargar(guardado);
    // All three rows are excessive, yet a load gives a single notice, for the first of them.
    EXPECT_EQ(avisos, QList{0});
    EXPECT_TRUE(motor.CaidaExcesiva(2));
    EXPECT_FALSE(estado.RecalculoEnCurso || estado.AvisoCaidaMostrado);
}

TEST_F(ReglasDeFila, CambiarDeSistemaBorraLasOpcionesYSoloRehaceLasMonofasicasDe400) {
    motor.ElegirSistema(Tension400);
    Elegir(0, "16");
    Elegir(1, "16");
    motor.MarcarOpcion(1, &T::MonoA400, true);
    motor.ElegirSistema(Tension230IV);
    EXPECT_EQ(Linea(0), "4x2,5+2,5TT | 9,42 |  | 0,0");
    // The row that was single-phase at 400 V is proposed again for the new system; the row without
    // an option keeps its section and power.
    EXPECT_EQ(Linea(1), "3x2,5+2,5TT | 5,42 |  | 0,0");

    const T& fila = motor.Textos().Filas[1];
    motor.MarcarOpcion(1, &T::D230a230Tri, true);
    motor.MarcarOpcion(1, &T::D133a230Tri, true);
    // Unmarking the option that is set changes nothing: the two connections replace each other, as
    // radio buttons do.
    motor.MarcarOpcion(1, &T::D133a230Tri, false);
    EXPECT_TRUE(fila.D133a230Tri && !fila.D230a230Tri && !fila.MonoA400);
    motor.ElegirSistema(Tension230III);
    EXPECT_FALSE(fila.D133a230Tri);
    // The change of system clears the option but leaves the 133 V power, since this row was not
    // single-phase at 400 V.
    EXPECT_EQ(fila.Kw, "2,13");
}

TEST_F(ReglasDeFila, LaQuintaFilaOfreceDesdoblarHastaQueSeAcepta) {
    motor.ElegirSistema(Tension230);
    for (const bool desdoblar : {false, true}) {
        guion.Responder(desdoblar);
        Elegir(4, "10");
        EXPECT_EQ(motor.FilasVisibles(), desdoblar ? 7 : 5);
    }
    // The split is already accepted, so no answer is prepared for this choice.
    Elegir(4, "16");
    EXPECT_EQ(guion.Preguntas().last().Texto, "¿Quiere desdoblar en subcircuitos independientes?");
    EXPECT_EQ(guion.Preseleccionada(), Respuesta::No);
}

TEST_F(ReglasDeFila, UnaReglaQueFallaLoDiceYNoEstorbaALasDemas) {
    TextosDiferencial textos = {.Sistema = Tension230};
    for (const int fila : {0, 1}) {
        // Row 0 has a section that cannot be read as a number; row 1 must still get its drop.
        textos.Filas[fila].Seccion = fila == 0 ? "2x1,2,3" : "2x2,5";
        textos.Filas[fila].Kw = "3,68";
        textos.Filas[fila].Longitud = "20";
    }
    motor.Cargar(textos);
    EXPECT_EQ(guion.TomarError(), "Circuito Diferencial");
    EXPECT_EQ(Linea(1), "2x2,5 | 3,68 | 20 | 1,9876");

    Elegir(4, "99999");
    EXPECT_EQ(guion.TomarError(), "Circuito Diferencial");
    // The flag has to come down even when a rule fails halfway.
    EXPECT_FALSE(estado.RecalculoEnCurso);
}

} // namespace
} // namespace ostrane
