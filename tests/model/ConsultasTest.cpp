/*
 * Asks the stored projects yes-or-no questions about what they contain and checks the answers as
 * one line of words. Project 1 is nearly empty and project 2 is full, so a column changed in
 * project 1 shows which answers depend on it. Questions about the IGA sub-panels can also be given
 * the project being edited, and then the editing state decides whether the model or the database
 * answers. A failed query turns into a message and a no.
 */
#include "model/Consultas.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"

namespace ostrane {
namespace {

// Project 3 is deliberately not stored, to ask about a number with no rows.
struct ConsultasTest : Prueba {
    ConsultasTest() {
        GuardarProyecto(base, 1, {{.ResistenciaTierra = "20"}});
        GuardarProyecto(base, 2, ProyectoMayor());
    }

    /// The questions that a project answers with yes; those that take a number are asked for 3.
    QString Sies(qint16 idProyecto) {
        const Consultas c(guion, base, idProyecto);
        // The order here fixes the order of the words in the expected texts. A stored protector
        // type other than 1 or 2 would show neither Tipo word.
        const std::pair<const char*, bool> respuestas[] = {
            {"Observs", c.HayObservs()},
            {"Coments", c.HayComents()},
            {"ICPM", c.HayICPM()},
            {"IGA", c.HayIGA()},
            {"DifCab", c.HayDifCab()},
            {"Spd", c.HaySpd()},
            {"Tipo1", c.ObtenerTipoSpd() == 1},
            {"Tipo2", c.ObtenerTipoSpd() == 2},
            {"Dif", c.HayDiferencial(3)},
            {"Sub", c.HaySubcuadro()},
            {"SubDif", c.HaySubcuadroDiferencial(3)},
            {"SubIga", c.HaySubcuadroIga(3)},
            {"Directo", c.SubcuadroDirReceptor(3)},
        };
        QStringList sies;
        for (const auto& [nombre, si] : respuestas)
            if (si)
                sies << nombre;
        return sies.join(' ');
    }
};

TEST_F(ConsultasTest, RespondenSegunLasFilasGuardadas) {
    EXPECT_EQ(Sies(1), "");
    EXPECT_EQ(Sies(2), "Observs Coments ICPM IGA DifCab Spd Tipo2 Dif Sub SubDif SubIga");
    EXPECT_EQ(Sies(3), "");

    // The updates reach both projects, but only project 1 is asked. Blanks and lone fields count
    // as no data, and a missing TipoSPD reads as type 1 even when the text says Tipo 2. Questions
    // with a number look at 3 alone, so a breaker under differential 5 answers Sub but not SubDif.
    const std::pair<const char*, const char*> casos[] = {
        {"CabeceraProyecto SET ObservacionesCertificado = ' ', ComentariosMemoria = NULL, Icpm = NULL", ""},
        {"CabeceraProyecto SET IntensidadDifOpcional = '40', TipoCableIga = 'CU'", ""},
        {"CabeceraProyecto SET TipoCableIga = '0', LongitudIga = 5, TipoSPD = NULL", ""},
        {"CabeceraProyecto SET CaracteristicasEdificio = 'Nave', Icpm = 7.5", "Coments ICPM"},
        {"CabeceraProyecto SET campo1 = 'Tipo 2', TipoSPD = NULL", "Spd Tipo1"},
        {"CabeceraProyecto SET campo1 = 'Permanente'", "Spd"},
        {"CabeceraProyecto2 SET AplicaITC = -1", "Observs"},
        {"DetalleProyecto SET ValorPia = IIF(IdDiferencial = 3, ' ', '10')", ""},
        {"Subcuadro SET Disjuntor = 25 WHERE IdDiferencial = 5", "Sub"},
        {"CabeceraSubcuadro SET Disjuntor = 25 WHERE IdDiferencial <> 3", ""},
    };
    for (const auto& [cambio, sies] : casos) {
        // Rolled back at the end of each turn, so the changes do not pile up from case to case.
        const Transaccion sinConfirmar(base);
        base.Ejecutar(QString("UPDATE ") + cambio);
        EXPECT_EQ(Sies(1), sies) << cambio;
    }
}

TEST_F(ConsultasTest, LosSubcuadrosDeIgaSalenDelModeloSalvoAlHacerDocumentos) {
    // The database and the model are made to disagree: stored, sub-panel 3 feeds a receiver
    // directly, while in the model 3 is empty and 4 is the direct one. Each answer therefore
    // reveals where it came from.
    base.Ejecutar("UPDATE CabeceraSubcuadroIga SET DirectoReceptor = IIF(SubCuadro = 3, -1, NULL)");
    const Consultas consultas(guion, base, 2);
    Edicion edicion;
    edicion.Modelo.SubcuadrosIga[4] = {.Disjuntor = 25, .DirectoReceptor = true};
    for (const EstadoEdicion& estado :
         {EstadoEdicion{}, {.VisualizandoProyecto = true}, {.ImprimiendoProyecto = true}}) {
        edicion.Estado = estado;
        // While a project is being viewed or printed the saved rows answer; in plain editing the
        // model does.
        const bool guardado = estado.VisualizandoProyecto || estado.ImprimiendoProyecto;
        EXPECT_EQ(consultas.HaySubcuadroIga(3, edicion), guardado);
        EXPECT_EQ(consultas.SubcuadroDirReceptor(3, edicion), guardado);
        EXPECT_EQ(consultas.SubcuadroDirReceptor(4, edicion), !guardado);
    }
}

TEST_F(ConsultasTest, UnFalloMuestraElErrorYRespondeNo) {
    // Closing the database is the simplest way to make any query fail.
    base.Cerrar();
    EXPECT_FALSE(Consultas(guion, base, 2).HaySpd());
    EXPECT_EQ(guion.TomarError(), "Funciones - HaySpd");
}

} // namespace
} // namespace ostrane
