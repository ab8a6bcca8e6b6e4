/*
 * Stores whole projects in a database, loads them back and compares both the model and the raw
 * rows. The fixture saves a full project as number 7 before the test body runs, and the tests
 * share one model and one editing state between loading and saving, so what a load leaves there is
 * what the next save starts from. Some tests edit the rows with SQL and check what loading makes
 * of them; others interrupt a save or a removal, by an unreadable value, a signal or a trigger,
 * and expect the earlier rows untouched. The last ones cover the numbering of new projects and a
 * project changed by another connection between load and save.
 */
#include "model/Almacen.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"

#include <gmock/gmock.h>

#include <csignal>

namespace ostrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The model starts out empty even though project 7 is already stored full, so a test that saves
// without loading first writes over the stored project with whatever it has put in the model.
class AlmacenTest : public Prueba {
protected:
    // Members are initialised before this body runs, so the project is ready to be stored although
    // it is declared further down.
    AlmacenTest() { GuardarProyecto(base, 7, mayor); }

    // Overwrites the shared model and state, so anything a test sets in them before loading is
    // expected to be gone afterwards.
    bool Cargar(qint16 id = 7) { return CargarProyecto(guion, base, id, modelo, estado); }
    // The callback receives the name of a step while the save is under way; one test records the
    // names and another dies inside the callback.
    bool Grabar(qint16 id = 7, const AnunciarPaso& anunciar = {}) {
        return GrabarProyecto(guion, base, id, modelo, estado, anunciar);
    }

    /// Some columns of the rows of project 7 that meet a condition: "1 T|0,85 M".
    QString Guardado(const QString& columnas, const QString& tabla, const QString& condicion = "1") {
        QStringList filas;
        // The condition is pasted in as SQL, and its default of 1 is true for any row, which gives
        // all the rows of the project in that table.
        for (const Fila& fila : base.Consultar("SELECT " + columnas + " FROM " + tabla +
                                               " WHERE IdProyecto = 7 AND " + condicion)) {
            QStringList valores;
            // A null becomes the word Null, so that it can be told from an empty text, which
            // leaves nothing between the blanks.
            for (const Valor& valor : fila.Todos())
                valores << (valor.isValid() ? ComoTexto(valor) : "Null");
            filas << valores.join(' ');
        }
        return filas.join('|');
    }

    /// A model with only what a save cannot do without.
    void Vaciar() { modelo = {{.ResistenciaTierra = "20"}}; }

    // Kept constant so that it can serve as the expected value after the working model has been
    // loaded, emptied or saved.
    const ModeloProyecto mayor = ProyectoMayor();
    ModeloProyecto modelo;
    // Besides the counts that a load fills in, it carries the flags ProyectoNuevo and
    // CopiandoProyecto, which tests set by hand before a save.
    EstadoEdicion estado;
};

TEST_F(AlmacenTest, ElProyectoMayorVuelveIgualYGrabarloNoCambiaNada) {
    const auto antes = FilasDelProyecto(base, 7);
    ASSERT_TRUE(Cargar());
    // The header is compared on its own first, so a failure shows whether the difference lies
    // there or in the panels.
    EXPECT_TRUE(modelo.Cabecera == mayor.Cabecera);
    EXPECT_TRUE(modelo == mayor);
    EXPECT_EQ(estado.NumeroDiferenciales, 12);
    EXPECT_EQ(estado.DiferencialesPrevistos, 12);
    // This agrees with 12 sub-panels under differentials and 8 under the IGA, with 4 differentials
    // in each: (12 + 8) * 4 = 80.
    EXPECT_EQ(estado.DiferencialesSubPrevistos, 80);

    QStringList pasos;
    ASSERT_TRUE(Grabar(7, [&](const QString& paso) { pasos << paso; }));
    // The order matters beyond this test: the one that kills the process waits for the last of
    // these names, when the earlier steps have already run.
    EXPECT_THAT(pasos,
                ElementsAre("Cabecera Proyecto", "Detalle Proyecto", "Subcuadro de IGA", "Subcuadros"));
    EXPECT_TRUE(FilasDelProyecto(base, 7) == antes);

    // No column of the schema is forgotten.
    for (const Filas& filas : antes)
        for (const QString& columna : filas.Cabecera().Nombres())
            EXPECT_FALSE(filas[0].EsNulo(columna)) << qUtf8Printable(columna);
}

TEST_F(AlmacenTest, LasRanurasVaciasSeGuardanYOtraGrabacionNoLasCambia) {
    Vaciar();
    // A text of blanks and a value without content should both end up as Null in the row.
    modelo.Cabecera.FechaProyecto = "  ";
    modelo.Cabecera.ComentariosMemoria.reset();
    // Of the IGA sub-panels only this one has a breaker, which is what the row counts below depend
    // on.
    modelo.SubcuadrosIga[5].Disjuntor = 25;
    modelo.SubcuadrosIga[5].DirectoReceptor = true;
    ASSERT_TRUE(Grabar());

    const auto antes = FilasDelProyecto(base, 7);
    QList<int> filas;
    for (const Filas& tabla : antes)
        filas << tabla.size();
    // Empty slots are stored too: 12 differentials of 7 lines give 84 rows, and 12 sub-panels of 4
    // differentials of 7 lines give 336. The IGA sub-panels differ, as only the one in use gets
    // rows: 1 feeder and 4 * 7 = 28 lines.
    EXPECT_THAT(filas, ElementsAre(1, 1, 84, 1, 28, 12, 336));
    EXPECT_EQ(Guardado("FechaProyecto, ComentariosMemoria, Icpm, ConductoNeutroIga, ConProyecto",
                       "CabeceraProyecto"),
              "Null Null 0 0 -1"); // no design type chosen: the stored one stays
    // DISTINCT folds the 84 rows into one, which proves that the empty slots are stored alike. The
    // conductor column holds two values around a semicolon, the material and the switch of the
    // differential, here an empty text and 0.
    EXPECT_EQ(Guardado("DISTINCT PotenciaPia, TipoConductoPia, TensionNominalAillPia, TipoTensionPia, CosPia",
                       "DetalleProyecto"),
              "Null ;0 0 M 1");
    // A true is stored as -1 and a false as 0.
    EXPECT_EQ(Guardado("SubCuadro, DirectoReceptor, ConductoEnterradoDisjuntor", "CabeceraSubcuadroIga"),
              "5 -1 0");
    EXPECT_EQ(Guardado("DISTINCT KwDisjuntor, CosDisjuntor, ReceptorDisjuntor, ConductoEnterradoDisjuntor",
                       "CabeceraSubcuadro"),
              "Null 0,85 Tramo Disyuntor 0");
    EXPECT_EQ(Guardado("DISTINCT KwLineaSub, CosSub, EstadoDifSub", "Subcuadro"), "Null 0,85 Null");

    ASSERT_TRUE(Cargar());
    // The model does not return exactly as it was left: Icpm, which the test never set, was stored
    // as 0 and reads back as a text. The second save has to turn that text into the same row
    // again.
    EXPECT_EQ(modelo.Cabecera.Icpm, "0");
    EXPECT_TRUE(modelo.SubcuadrosIga[5].DirectoReceptor);
    ASSERT_TRUE(Grabar());
    EXPECT_TRUE(FilasDelProyecto(base, 7) == antes);
}

TEST_F(AlmacenTest, ColumnasDerivadasYConvertidas) {
    EXPECT_EQ(Guardado("IdEmpresa, campo2, campo6, Icpm, ResistenciaTierra, ConductoNeutroIga, "
                       "ConductoProteccionIga, ConProyecto, ConMemoria, CroquisTraçat",
                       "CabeceraProyecto"),
              "1 1,5 12 7,5 12,5 95 50 -1 0 -1");
    EXPECT_EQ(Guardado("ProyectoInterior, Basica, AplicaRD", "CabeceraProyecto2"), "1 1 -1");

    Vaciar();
    modelo.Cabecera.CaidaParcialIga = 0.5;
    // The choice 2 is stored as 0 in its column, as checked after the save.
    modelo.Cabecera.AplicaRD = 2;
    modelo.Diferenciales[3] = {.TensionDif = Tension230IV, .InterruptorDif = 40};
    // The first line has a power, a length and a drop to derive values from; the second has only a
    // flag, to show what a line without them gets.
    modelo.Diferenciales[3].Circuitos = {{{.SeccionPia = "4x2,5+1,5TT",
                                           .PotenciaPia = 2.5,
                                           .TipoConductoPia = "CU",
                                           .LongitudPia = 12,
                                           .CparcialPia = 1.25},
                                          {.D133a230Tri = true}}};
    DatosSubcuadro& subcuadro = modelo.SubcuadrosPia[5];
    subcuadro = {.TensionSubcuadro = 230, .Disjuntor = 25, .CaidaParcialDisjuntor = 1.25};
    subcuadro.DiferencialesSub[2].TensionDiferencialSub = Tension400;
    subcuadro.DiferencialesSub[2].CircuitosSub = {{{.CaidaParcialSub = 1.75}, {.MonoA400Sub = true}}};
    ASSERT_TRUE(Grabar());

    EXPECT_EQ(Guardado("AplicaRD", "CabeceraProyecto2"), "0");
    EXPECT_EQ(Guardado("TipoTensionPia, CosPia, MomentPia, CtotalPia, TipoConductoPia, ConductoNeutroPia, "
                       "ConductoProteccionPia, D133a230Tri",
                       "DetalleProyecto", "IdDiferencial = 3 AND IdPia <= 2"),
              "T 0,85 30 1,75 CU;40 2,5 1,5 0|T 1 0 0,5 ;40 0 0 -1");
    EXPECT_EQ(Guardado("IdDiferencial, CosDisjuntor", "CabeceraSubcuadro", "Disjuntor <> 0"), "5 1");
    // The total drop adds up the whole path, supply, feeder and line: 0.5 + 1.25 + 1.75 = 3.5. The
    // second line has no drop of its own and stops at 1.75.
    EXPECT_EQ(Guardado("CosSub, CaidaTotalSub", "Subcuadro",
                       "Disjuntor = 25 AND IdDiferencialSub = 2 AND IdPia <= 2"),
              "0,85 3,5|1 1,75");
}

TEST_F(AlmacenTest, CargaFilasDeVersionesAnteriores) {
    // Nulls, a number written as text with a decimal comma, a conductor without its semicolon part
    // and switches with other values are put where a current save writes something else.
    base.EjecutarGuion(
        "UPDATE CabeceraProyecto SET TipoSPD = NULL, Numero2 = NULL, campo8 = NULL, ConMemoria = -1, "
        "  FechaProyecto = NULL, PotenciaInstalar = '7,5', EsquemaMemoria = 1;"
        "UPDATE CabeceraProyecto2 SET NumeroVisado = NULL, ProyectoInterior = -1;"
        "UPDATE DetalleProyecto SET DifClasse = NULL, TipoConductoPia = 'CU', "
        "  ReceptorPia = IIF(IdPia IN (2, 4), 'Subcuadro', '');"
        "UPDATE SubcuadroIga SET Disjuntor = 0, DirectoReceptor = NULL");
    ASSERT_TRUE(Cargar());

    DatosCabecera esperada = mayor.Cabecera;
    esperada.TipoSPD = 1;
    esperada.Numero2 = esperada.FechaProyecto = esperada.NumeroVisado = "";
    esperada.DifSubCap1 = esperada.EsquemaMemoria = 0;
    esperada.TipoDiseno = 2;
    esperada.PotenciaInstalar = 7.5;
    // The -1 that stands for a yes in other columns reads as false in this one.
    esperada.ProyectoInterior = false;
    EXPECT_TRUE(modelo.Cabecera == esperada);
    const DiferencialCuadro& diferencial = modelo.Diferenciales[0];
    EXPECT_EQ(diferencial.DifClasse, "");
    // With no semicolon in the stored conductor there is no switch to read, so it falls back to 0
    // while CU remains the material.
    EXPECT_EQ(diferencial.InterruptorDif, 0);
    EXPECT_EQ(diferencial.Circuitos[0].TipoConductoPia, "CU");
    EXPECT_EQ(diferencial.PiaSubcuadro, 3);
    EXPECT_TRUE(modelo.SubcuadrosIga == mayor.SubcuadrosIga); // the feeder's row decides
}

TEST_F(AlmacenTest, UnaFilaQueFaltaEsUnaRanuraVaciaYGrabarLaAnade) {
    base.EjecutarGuion("DELETE FROM CabeceraProyecto2;"
                       "DELETE FROM DetalleProyecto WHERE IdDiferencial = 0 AND IdPia = 2;"
                       "DELETE FROM Subcuadro WHERE IdDiferencial = 1 AND IdDiferencialSub = 0;"
                       "INSERT INTO SubcuadroIga (IdProyecto, SubCuadro, IdDiferencial, IdPia) "
                       "  VALUES (7, 8, 0, 1), (7, 0, -1, 1), (7, 0, 0, 0)");
    // With its row in CabeceraProyecto2 deleted, nothing stored would replace this value, so the
    // load itself must clear it.
    modelo.Cabecera.ProyectoDaz = 12; // of the project before
    ASSERT_TRUE(Cargar());

    ModeloProyecto esperado = mayor;
    // The header lost a whole row, so it is taken as loaded here and two of its fields are checked
    // separately below.
    esperado.Cabecera = modelo.Cabecera;
    esperado.Diferenciales[0].Circuitos[1] = {};
    esperado.SubcuadrosPia[1].DiferencialesSub[0] = {};
    EXPECT_TRUE(modelo == esperado);
    EXPECT_EQ(modelo.Cabecera.ProyectoDaz, 0);
    EXPECT_EQ(modelo.Cabecera.EmailCliente, "");

    modelo = mayor;
    ASSERT_TRUE(Grabar());
    GuardarProyecto(base, 8, mayor);
    // A save must add the missing rows and also drop the stray ones, or project 7 would still
    // differ from 8, freshly stored from the same model.
    EXPECT_TRUE(FilasDelProyecto(base, 7) == FilasDelProyecto(base, 8));
}

TEST_F(AlmacenTest, UnValorDeOtraClaseDetieneLaCargaYSeNombra) {
    // Each case puts one value that its field cannot take into one column: a null, a blank, 40000,
    // which is beyond the 32767 of a 16-bit number, bytes, a word after the semicolon, a huge
    // number and a word for a power. The last item is the function that the message must name.
    const QList<QStringList> casos = {
        {"CabeceraProyecto", "NombreCliente", "NULL", "CargarDatosProyecto"},
        {"CabeceraProyecto", "campo2", "' '", "CargarDatosProyecto"},
        {"CabeceraProyecto", "Superficie", "40000", "CargarDatosProyecto"},
        {"CabeceraProyecto2", "Aforo", "x'00ff'", "CargarDatosProyecto"},
        {"DetalleProyecto", "TipoConductoPia", "'CU;mucho'", "CargarDatosProyecto"},
        {"Subcuadro", "EstadoDifSub", "1e30", "CargarDatosSubcuadro"},
        {"CabeceraSubcuadroIga", "KwDisjuntor", "'poco'", "CargarDatosSubcuadroIga"},
    };
    for (const QStringList& caso : casos) {
        SCOPED_TRACE(qUtf8Printable(caso[1]));
        // Never confirmed, so the change is undone at the end of each turn and the next case
        // starts from a sound project.
        const Transaccion sinConfirmar(base);
        base.Ejecutar(QString("UPDATE %1 SET %2 = %3").arg(caso[0], caso[1], caso[2]));
        EXPECT_FALSE(Cargar());
        const Guion::Aviso aviso = guion.Tomar();
        EXPECT_EQ(aviso.Titulo, "Funciones - " + caso[3]);
        EXPECT_THAT(aviso.Texto.toStdString(), HasSubstr(caso[1].toStdString()));
    }
}

TEST_F(AlmacenTest, UnFalloEnElUltimoPasoLoDejaTodoComoEstaba) {
    const auto antes = FilasDelProyecto(base, 7);
    Vaciar();
    // The bad section sits in the last line of the last differential of the last sub-panel, so the
    // save fails with almost everything else written.
    modelo.SubcuadrosPia[11].DiferencialesSub[3].CircuitosSub[6].SeccionSub = "2x,+,TT";

    EXPECT_FALSE(Grabar());
    EXPECT_EQ(guion.TomarError(), "Funciones - GrabarSubcuadros");
    EXPECT_TRUE(FilasDelProyecto(base, 7) == antes);

    // Under a new number the failure must leave nothing behind either: 8 has to be still free
    // afterwards.
    estado.ProyectoNuevo = true;
    EXPECT_FALSE(Grabar(8));
    EXPECT_EQ(guion.TomarError(), "Funciones - GrabarSubcuadros");
    EXPECT_EQ(SiguienteNumeroLibre(base), 8);
}

TEST_F(AlmacenTest, UnProcesoMuertoAMediaGrabacionLoDejaTodoComoEstaba) {
    const auto antes = FilasDelProyecto(base, 7);
    const QString ruta = entorno.Conexiones.RutaBD;
    const QByteArray archivo = LeerArchivo(ruta);
    Vaciar();
    // The death test runs its statement in a child process, and an open SQLite connection must not
    // be carried across a fork. The child opens its own.
    base.Cerrar();

    const auto grabarYMorir = [&] {
        base.Abrir(ruta);
        base.Ejecutar("PRAGMA cache_size = 1"); // so that the half-made save reaches the file
        // The signal arrives when the last step is announced, with the transaction still open and
        // no chance for any cleanup to run.
        Grabar(7, [](const QString& paso) {
            if (paso == "Subcuadros")
                std::raise(SIGKILL);
        });
    };
    EXPECT_EXIT(grabarYMorir(), testing::KilledBySignal(SIGKILL), "");
    // Shows that part of the save did reach the disk. Without this the final comparison would also
    // pass if nothing had been written.
    ASSERT_TRUE(LeerArchivo(ruta) != archivo);

    // On reopening, SQLite undoes the unfinished transaction from the journal that the dead
    // process left.
    base.Abrir(ruta);
    EXPECT_TRUE(FilasDelProyecto(base, 7) == antes);
}

TEST_F(AlmacenTest, NuevosYCopiasTomanNumerosLibresYAvanzanElContador) {
    const auto contador = [&] { return base.Escalar("SELECT ultimo FROM Contador").toInt(); };
    GuardarProyecto(base, 8, mayor);
    base.Ejecutar("UPDATE Contador SET ultimo = 6");
    // The search starts after the counter and skips numbers in use: 7 and 8 are taken, so it gives
    // 9.
    EXPECT_EQ(SiguienteNumeroLibre(base), 9);

    Vaciar();
    ASSERT_TRUE(Grabar(8));
    // Saving over a project that already exists leaves the counter alone.
    EXPECT_EQ(contador(), 6);

    estado.CopiandoProyecto = true;
    // A copy may not land on an existing project, so number 7 is refused.
    EXPECT_FALSE(Grabar(7));
    EXPECT_EQ(guion.TomarError(), "Funciones - GrabarCabeceraProyecto");
    ASSERT_TRUE(Grabar(32767));
    EXPECT_EQ(contador(), 32767);

    base.Ejecutar("UPDATE Contador SET ultimo = 32766");
    // The only number left above the counter is 32767, which the copy has just taken, and a qint16
    // goes no higher.
    EXPECT_THROW(SiguienteNumeroLibre(base), Error);
    // Without a counter row the search starts from the beginning and finds 1 free, although higher
    // numbers are in use. The save then has to create the row.
    base.Ejecutar("DELETE FROM Contador");
    ASSERT_TRUE(Grabar(SiguienteNumeroLibre(base)));
    EXPECT_EQ(contador(), 1);
}

TEST_F(AlmacenTest, EliminarQuitaTodasLasFilasDelProyectoONinguna) {
    GuardarProyecto(base, 8, mayor);
    base.Ejecutar("INSERT INTO AsignacionesDAZ VALUES (7, 12), (8, 12)");
    const auto antes = FilasDelProyecto(base, 7);

    // The trigger makes one of the deletions fail, so whatever was removed before it has to come
    // back.
    base.EjecutarGuion("CREATE TRIGGER Sabotaje BEFORE DELETE ON AsignacionesDAZ "
                       "BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_THROW(EliminarProyecto(base, 7), Error);
    EXPECT_TRUE(FilasDelProyecto(base, 7) == antes);

    base.Ejecutar("DROP TRIGGER Sabotaje");
    EliminarProyecto(base, 7);
    EXPECT_TRUE(std::ranges::all_of(FilasDelProyecto(base, 7), &Filas::empty));
    EXPECT_TRUE(FilasDelProyecto(base, 8) == antes);
    // The assignments are not among the rows compared above, so they are checked here: that of
    // project 8 must survive.
    EXPECT_THAT(base.Consultar("SELECT * FROM AsignacionesDAZ").Textos("IdProyecto"), ElementsAre("8"));

    modelo = mayor;
    ASSERT_TRUE(Cargar());
    // Loading a number with no rows is not an error. It gives an empty model with a supply of 230
    // V and nothing left of the full one assigned before.
    EXPECT_TRUE((modelo == ModeloProyecto{{.TensionSuministro = 230}}));
}

TEST_F(AlmacenTest, NoSeGuardaEncimaDeLoQueOtroGuardoDespuesDeLeerlo) {
    // One change touches a single value in the last row of one table and the other removes the
    // main row, so the check on saving must notice both a small edit and a deletion.
    const char* cambios[] = {"UPDATE SubcuadroIga SET LongitudSub = LongitudSub + 1 WHERE rowid = "
                             "(SELECT MAX(rowid) FROM SubcuadroIga)",
                             "DELETE FROM CabeceraProyecto"};
    for (const char* cambio : cambios) {
        SCOPED_TRACE(cambio);
        // The previous turn left the project altered, so it is stored again before loading.
        GuardarProyecto(base, 7, mayor);
        ASSERT_TRUE(Cargar());
        modelo.Cabecera.NombreCliente = "Otro";
        BaseDatos otra;
        otra.Abrir(entorno.Conexiones.RutaBD);
        otra.Ejecutar(cambio);
        // Taken after the other connection has written: the refused save must preserve its change,
        // not the rows that were loaded.
        const auto despues = FilasDelProyecto(base, 7);
        // Unlike the failures that return false after a message, this one reaches the caller as an
        // exception.
        EXPECT_THROW(Grabar(), ProyectoCambiado);
        EXPECT_TRUE(FilasDelProyecto(base, 7) == despues);
    }
    // The same edit with nobody else writing must go through, which shows that the refusals came
    // from the other connection's change.
    GuardarProyecto(base, 7, mayor);
    ASSERT_TRUE(Cargar());
    modelo.Cabecera.NombreCliente = "Otro";
    EXPECT_TRUE(Grabar());
    EXPECT_EQ(Guardado("NombreCliente", "CabeceraProyecto"), "Otro");
}

} // namespace
} // namespace ostrane
