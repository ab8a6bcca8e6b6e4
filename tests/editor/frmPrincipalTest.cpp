/*
 * Drives the project hub frmPrincipal through its buttons, found by object name, and checks what
 * it shows, what the shared Edicion holds and what reaches the database. The fixture prepares an
 * Edicion, new or read back from a stored project, and builds the window on it. A test then
 * presses a section button and passes a callback that works the dialog it opens. Answers to
 * questions are queued in guion before the step that asks them, and notices are taken from it
 * afterwards. Projects are saved through "Finalizar", after which the tables are read with SQL.
 */
#include "editor/frmPrincipal.h"
#include "editor/frmCopiarProyecto.h"
#include "editor/frmModEli.h"

#include "model/Almacen.h"
#include "platform/os/Regional.h"
#include "registers/Clientes.h"
#include "registers/Empresa.h"
#include "support/Mando.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"
#include "support/SubcuadroPia.h"
#include "widgets/BotonEstado.h"

#include <gmock/gmock.h>

#include <span>

namespace ostrane {
namespace {

/// The hub's buttons that these tests open one dialog with, and no dialog under it.
const QList<std::pair<QString, QString>> DialogosSinMas = {
    {"cmdDadesTitular", "frmTitular"},
    {"cmdInstalacion", "frmInstalacion"},
    {"cmdEmpresaMantenimiento", "frmEmpresaMantenimiento"},
    {"cmdDocumentos", "frmDocumentosPresentados"},
    {"cmdObservaciones", "frmObservacionesCertificado"},
    {"cmdComentarios", "frmComentariosMemoria"},
    {"cmdIcpm", "frmIcpm"},
    {"cmdIgaInstalacion", "frmIgaInstalacion"},
    {"cmdSpd", "frmSpd"},
    {"cmdDiferencialOpcional", "frmDiferencialOpcional"},
    {"cmdInterruptor_11", "frmInterruptor"}};

using enum EstadoSeccion;
using testing::HasSubstr;

// Passed to Pulsar as the callback, so it acts on the dialog that the pressed button has opened.
void Aceptar(Mando dialogo) {
    dialogo.Pulsar("cmdAceptar");
}

void Cancelar(Mando dialogo) {
    dialogo.Pulsar("cmdCancelar");
}

/// The section buttons that can be pressed, sorted; a complete one is followed by "+".
QString Abiertas(const Mando& hub) {
    QStringList nombres;
    // findChildren also returns the plain push buttons; the cast leaves those out, even when they
    // are enabled.
    for (const QPushButton* boton : hub->findChildren<QPushButton*>())
        if (const auto* seccion = dynamic_cast<const BotonEstado*>(boton); seccion && seccion->isEnabled())
            nombres << seccion->objectName().mid(3) + (seccion->Estado() == Correcto ? "+" : "");
    // The expected strings are compared whole, so they must not depend on the order of the
    // window's children. An underscore sorts before the small letters, which puts "Dif_1" ahead of
    // "DiferencialOpcional".
    nombres.sort();
    return nombres.join(' ');
}

/// The texts of these controls, joined by "|".
QString Textos(const Mando& ventana, const QStringList& controles) {
    QStringList textos;
    // A control without text still adds an empty field, so each value keeps its place between the
    // bars.
    for (const QString& control : controles)
        textos << ventana.Texto(control);
    return textos.join('|');
}

/// Two differentials foreseen, of which the first is in use.
ModeloProyecto Piso() {
    // The number foreseen is split over two fields of the header: Numero1 and Numero3 give 1 + 1 =
    // 2.
    ModeloProyecto piso;
    piso.Cabecera = {.NombreCliente = "Ana",
                     .InterruptorGeneralAutomatico = 25,
                     .ResistenciaTierra = "15",
                     .PotenciaMaxima = 5.75,
                     .PotenciaInstalar = 3,
                     .Numero1 = "1",
                     .Numero3 = "1",
                     .TipoCableIga = "CU",
                     .LongitudIga = 9,
                     .DescripcionSpd = "Permanente",
                     .OtrosDocumentos = 1,
                     .FechaProyecto = "05/03/2026",
                     .ComunidadAutonoma = "MADRID"};
    // A value on one circuit is enough for the differential to count as in use: its button opens
    // complete, while that of the second opens empty.
    piso.Diferenciales[0].Circuitos[0].ValorPia = "10";
    return piso;
}

// Keeps one Edicion and at most one hub window on it. The tests also change the Edicion directly
// while the window is open, to reach states that would take many dialogs, and the window sees
// those changes at the next press.
class Hub : public Prueba {
protected:
    // emplace destroys the window of an earlier call before it builds the next. The project is
    // prepared before that, since arguments are evaluated before the call, so the old window still
    // exists while the Edicion is refilled.
    Mando Nuevo() { return ventana.emplace(entorno, edicion, PrepararProyectoNuevo(entorno, edicion)); }
    Mando Abrir(qint16 id) {
        return ventana.emplace(entorno, edicion, PrepararProyectoGuardado(entorno, edicion, id));
    }
    // The model goes through the database under number 27 and is read back, so a test that starts
    // here covers storing and loading too. The queries below look for that same 27.
    Mando Abrir(const ModeloProyecto& modelo) {
        GuardarProyecto(base, 27, modelo);
        return Abrir(27);
    }

    /// A new project that is ready for "Finalizar".
    Mando NuevoCompleto() {
        // Preparing comes first, as the header set next would not be sure to survive it. Only the
        // header of Piso is taken, so no differential is in use, and the button is enabled in the
        // Edicion before the window is built from it.
        PrepararProyectoNuevo(entorno, edicion);
        edicion.Modelo.Cabecera = Piso().Cabecera;
        edicion.Hub.cmdFinalizarProyecto.Habilitado = true;
        return ventana.emplace(entorno, edicion, Apertura::Completa);
    }

    // Fits only a project that passes the checks, because it counts on the dialog for the region
    // to open. Tests of a refusal press the button without naming a dialog.
    static void Finalizar(const Mando& hub) {
        hub.Pulsar("cmdFinalizarProyecto", "frmComunidadAutonoma", Aceptar);
    }
    // The text goes into the SELECT as it stands, so any SQL expression will do, such as
    // "count(*)". There is no WHERE: for a column, the test must have a single project stored.
    QString Guardado(const QString& columna) {
        return ComoTexto(base.Escalar("SELECT " + columna + " FROM CabeceraProyecto"));
    }
    // The last number given out. It moves when a new project is saved, not when one is opened:
    // after a failed save it is still 0.
    Valor Contador() { return base.Escalar("SELECT ultimo FROM Contador"); }

    // Declared before the window, because members are destroyed in reverse order and the window
    // must go before the Edicion it works on.
    Edicion edicion;
    std::optional<frmPrincipal> ventana;
};

// Walks a new project from its first section to a stored row. The order of the presses matters:
// accepting a section enables the next ones, and a button that is still disabled could not open
// its dialog.
TEST_F(Hub, LasSeccionesSeAbrenPorTurnoHastaFinalizar) {
    GrabarEmpresa(base, {.Nombre = "Voltio"}, {{1, {.Nombre = "Eva"}}});
    AnadirCliente(base, {.Titular = "Ana"});
    Abrir(ProyectoMayor()); // nothing of it may show in the next one
    // With the counter at 26 the next number would be 27, but the project stored above already has
    // it. The new one must therefore skip to 28, both in the title and in the counter after
    // saving.
    base.Ejecutar("UPDATE Contador SET ultimo = 26");

    const Mando hub = Nuevo();
    hub.Revisar("frmPrincipal-nuevo");
    EXPECT_EQ(hub.Texto("lbProyectoMod"), "Proyecto Nº 28");
    EXPECT_EQ(hub.Texto("txtFechaProyecto"), TextoFecha(QDate::currentDate()));
    // The button shows Modificando only while its dialog is open. Cancelling the first visit
    // leaves the section incomplete, so nothing after it opens.
    hub.Pulsar("cmdDadesGenerals", "frmDatosGenerales", [&](Mando dialogo) {
        EXPECT_EQ(hub.Estado("cmdDadesGenerals"), Modificando);
        Cancelar(dialogo);
    });
    EXPECT_EQ(Abiertas(hub), "DadesGenerals");

    // Cancelling a section that was accepted before must not take its "+" away, nor close the
    // section it opened.
    hub.Pulsar("cmdDadesGenerals", "frmDatosGenerales", Aceptar);
    hub.Pulsar("cmdDadesGenerals", "frmDatosGenerales", Cancelar);
    EXPECT_EQ(Abiertas(hub), "DadesGenerals+ DadesTitular");
    hub.Pulsar("cmdDadesTitular", "frmTitular", [](Mando titular) {
        titular.Elegir("cboCliente", "Ana");
        Aceptar(titular);
    });
    // Accepting moves the focus on to the next section, and the label for the next step names it.
    EXPECT_EQ(hub.Foco(), "cmdInstalacion");
    EXPECT_THAT(hub.Texto("lbSiguientePaso").toStdString(), HasSubstr("Datos de la Instalación"));
    // The 2 in cboNumero1 is what later opens exactly Dif_0 and Dif_1.
    hub.Pulsar("cmdInstalacion", "frmInstalacion", [](Mando instalacion) {
        instalacion.Pulsar("optMemoria");
        instalacion.Pulsar("optNueva");
        instalacion.Elegir("cboTension", "230");
        instalacion.Elegir("cboIga", "25");
        for (const auto& [control, texto] : QList<std::pair<QString, QString>>{{"cboDestinos", "VIVIENDAS"},
                                                                               {"txtSuperficie", "80"},
                                                                               {"txtPresupuesto", "900"},
                                                                               {"cboCircuito1", "Luz"},
                                                                               {"cboNumero1", "2"},
                                                                               {"cboIntensidad1", "40"},
                                                                               {"cboSensibilidad1", "30"},
                                                                               {"txtResistencia", "15"},
                                                                               {"cboEsquema", "TT"},
                                                                               {"cboIp", "IP20"}})
            instalacion.Escribir(control, texto);
        Aceptar(instalacion);
    });
    // Icpm is not open yet: it waits until EmpresaMantenimiento is accepted, which is the next
    // step.
    EXPECT_EQ(Abiertas(hub), "DadesGenerals+ DadesTitular+ EmpresaMantenimiento Instalacion+");
    hub.Pulsar("cmdEmpresaMantenimiento", "frmEmpresaMantenimiento", Aceptar);
    hub.Pulsar("cmdIcpm", "frmIcpm", Aceptar);
    // One section is still to be accepted. IgaInstalacion is the one that opens the differentials
    // and the optional sections.
    EXPECT_FALSE(hub.Habilitado("cmdFinalizarProyecto"));
    hub.Pulsar("cmdIgaInstalacion", "frmIgaInstalacion", Aceptar);
    EXPECT_EQ(Abiertas(hub),
              "Comentarios DadesGenerals+ DadesTitular+ Dif_0 Dif_1 DiferencialOpcional Documentos "
              "EmpresaMantenimiento+ Icpm+ IgaInstalacion+ Instalacion+ Observaciones Spd SubCuadroOpcional");
    hub.Revisar("frmPrincipal-a-medias");

    // A short date is accepted as typed and completed when stored: "5/3/26" becomes "05/03/2026".
    hub.Escribir("txtFechaProyecto", "5/3/26");
    Finalizar(hub);
    EXPECT_FALSE(hub.Abierta());
    EXPECT_EQ(Contador(), 28);
    // In SQL, || gives NULL as soon as one operand is NULL. The match therefore shows that campo1
    // was stored as an empty text, with nothing left in it from the larger project opened before.
    EXPECT_EQ(
        base.Escalar("SELECT NombreEmpresa || NombreCliente || FechaProyecto || ComunidadAutonoma || campo1 "
                     "FROM CabeceraProyecto WHERE IdProyecto = 28"),
        "VoltioAna05/03/2026OTRAS");
}

// Loading must rebuild the state of each button from the stored data alone, since no dialog has
// been accepted in this Edicion.
TEST_F(Hub, UnProyectoGuardadoSeAbreConSusColores) {
    const Mando hub = Abrir(Piso());
    EXPECT_EQ(hub.Texto("lbProyectoMod"), "MODIFICACIÓN DEL PROYECTO nº 27");
    EXPECT_EQ(Abiertas(hub),
              "Comentarios DadesGenerals+ DadesTitular+ Dif_0+ Dif_1 DiferencialOpcional Documentos+ "
              "EmpresaMantenimiento+ Icpm IgaInstalacion+ Instalacion+ Observaciones Spd+ SubCuadroOpcional");
    // The delete button of the second differential is there although it is empty, because it is
    // foreseen; the third is not foreseen and has none.
    EXPECT_TRUE(hub.Visible("cmdEliminarDif_1") && hub.Visible("cmdEliminarSpd"));
    EXPECT_FALSE(hub.Visible("cmdEliminarDif_2") || hub.Visible("cmdEliminarDifCap") ||
                 hub.Visible("cmdInterruptor_0") || hub.Visible("lblInterruptor_0"));

    // The differential that was foreseen and left empty can be filled; one more cannot.
    edicion.Modelo.Diferenciales[1] = edicion.Modelo.Diferenciales[2] = edicion.Modelo.Diferenciales[0];
    // Three differentials are now in use and only two are foreseen, so saving stops with an error
    // before the dialog for the region. With the third cleared, two against two is accepted.
    hub.Pulsar("cmdFinalizarProyecto");
    EXPECT_EQ(guion.Tomar().Texto, "Error en la especificación de diferenciales en Datos de la Instalación");
    edicion.Modelo.Diferenciales[2] = {};
    // The pending flag makes saving work the power out again: the header came in with 3 and 5,75
    // is stored, the same figure as its PotenciaMaxima.
    edicion.Estado.SumarPotenciasPendiente = true;
    hub.Escribir("txtFechaProyecto", "");
    // An emptied date is no obstacle to saving; it is stored as NULL, not as an empty text.
    Finalizar(hub);
    EXPECT_EQ(Guardado("PotenciaInstalar"), "5,75");
    EXPECT_EQ(Guardado("FechaProyecto IS NULL"), "1");
}

TEST_F(Hub, UnSubcuadroSinLineaSeNombraAlAbrirYNadaSeQuitaSinDecirlo) {
    // As earlier versions could store them: the sub-panels of DIF 1 and DIF 2 have no line that feeds them,
    // and the line of DIF 3 that reads SUBCUADRO has no sub-panel.
    ModeloProyecto modelo = {.Cabecera = Piso().Cabecera};
    // All three come from Numero1 here, and an empty Numero3 adds none.
    modelo.Cabecera.Numero1 = "3";
    modelo.Cabecera.Numero3 = "";
    for (DiferencialCuadro& diferencial : std::span(modelo.Diferenciales).first(3))
        diferencial = {.TensionDif = Tension230, .Intensidad = 40, .Sensibilidad = 30};
    // Only the first line of DIF 1 is taken, so its first free line is the second. That is the
    // number the question must give.
    modelo.Diferenciales[0].Circuitos[0] = {.ValorPia = "10", .ReceptorPia = "ALUMBRADO"};
    modelo.Diferenciales[1].Circuitos[0] = {.ValorPia = "16", .ReceptorPia = "COCINA"};
    modelo.Diferenciales[2].Circuitos[2] = {.ValorPia = "25", .ReceptorPia = "SUBCUADRO"};
    // The positions count from 0, so these are DIF 1 and DIF 2. No circuit of either reads
    // SUBCUADRO, which is what leaves the sub-panels unfed.
    for (const int d : {0, 1}) {
        DatosSubcuadro& subcuadro = modelo.SubcuadrosPia[d];
        subcuadro = {.TensionSubcuadro = 230,
                     .Disjuntor = 25,
                     .InterruptorSub = 40,
                     .SeccionDisjuntor = "2x6+6TT",
                     .KwDisjuntor = 5.75,
                     .TipoCableDisjuntor = "CU",
                     .LongitudDisjuntor = 20,
                     .CaidaParcialDisjuntor = 1.2422};
        subcuadro.DiferencialesSub[0] = {.TensionDiferencialSub = 230, .Intensidad = 40, .Sensibilidad = 30};
        subcuadro.DiferencialesSub[0].CircuitosSub[0] = {
            .PiaSub = "16", .ReceptorSub = "TOMAS", .KwLineaSub = 3.68};
    }
    // Both answers are queued before opening, because the questions come while the project is
    // being opened, in the order of the differentials.
    guion.Responder(true);  // DIF 1 keeps it, through its first free line
    guion.Responder(false); // DIF 2 drops it
    Mando hub = Abrir(modelo);
    const QList<Guion::Aviso> preguntas = guion.Preguntas();
    ASSERT_EQ(preguntas.size(), 2);
    EXPECT_EQ(
        preguntas[0].Texto,
        "El subcuadro del diferencial 1 (disyuntor de 25 A, 1 línea) no tiene ninguna línea «SUBCUADRO» "
        "que lo alimente. ¿Quiere conservarlo? Si responde Sí, la línea 2, que está libre, pasa a "
        "alimentarlo; si responde No, se elimina el subcuadro con todas sus líneas.");
    EXPECT_THAT(preguntas[1].Texto.toStdString(), HasSubstr("El subcuadro del diferencial 2"));
    // The line without a sub-panel gets a notice, not a question, since there is nothing to keep
    // or drop.
    EXPECT_THAT(guion.Tomar().Texto.toStdString(),
                HasSubstr("La línea 3 del diferencial 3 lleva al receptor «SUBCUADRO», pero no hay datos"));

    // The line that now feeds the sub-panel is filled from it: 25 from Disjuntor, the section and
    // the 20 m from its feeder, and 3,68 from the only line inside, not the 5.75 of KwDisjuntor.
    hub.Pulsar("cmdDif_0", "frmDiferencial", [](Mando editor) {
        editor.Revisar("frmDiferencial-sinLinea");
        EXPECT_EQ(editor.Texto("cboReceptor_0"), "ALUMBRADO");
        EXPECT_TRUE(editor.Visible("cboReceptor_0") && editor.Visible("cmdSubcuadro1"));
        EXPECT_EQ(Textos(editor, {"cboPia_1", "cboSeccion_1", "txtKw_1", "txtLong_1"}), "25|2x6+6TT|3,68|20");
        Aceptar(editor);
    });
    // Answering No removes the sub-panel and nothing else: COCINA stays in its line.
    hub.Pulsar("cmdDif_1", "frmDiferencial", [](Mando editor) {
        EXPECT_EQ(editor.Texto("cboReceptor_0"), "COCINA");
        EXPECT_FALSE(editor.Visible("cmdSubcuadro1"));
        Aceptar(editor);
    });
    // Reading SUBCUADRO is not enough when the project is loaded without the data: the button for
    // the sub-panel stays hidden until the receptor is chosen again in the editor.
    hub.Pulsar("cmdDif_2", "frmDiferencial", [](Mando editor) {
        EXPECT_FALSE(editor.Visible("cmdSubcuadro1"));
        EXPECT_EQ(editor.Texto("cboReceptor_2"), "SUBCUADRO");
        CrearSubcuadroPia(editor, 2); // now in sight, it gives the sub-panel its data
        Aceptar(editor);
    });
    Finalizar(hub);
    EXPECT_FALSE(hub.Abierta());

    hub = Abrir(27); // with nothing left to ask
    // IdDiferencial counts from 0 and IdPia from 1, so "0:2" is the second line of DIF 1, the one
    // taken for the sub-panel that was kept.
    EXPECT_EQ(
        base.Consultar("SELECT IdDiferencial || ':' || IdPia || ' ' || ValorPia || ' ' || ReceptorPia AS l "
                       "FROM DetalleProyecto WHERE IdProyecto = 27 AND ReceptorPia <> '' ORDER BY 1")
            .Textos("l"),
        QStringList({"0:1 10 ALUMBRADO", "0:2 25 SUBCUADRO", "1:1 16 COCINA", "2:3 25 SUBCUADRO"}));
    EXPECT_EQ(base.Consultar("SELECT IdDiferencial || ' ' || ReceptorSub AS l FROM Subcuadro "
                             "WHERE IdProyecto = 27 AND PiaSub <> '' ORDER BY 1")
                  .Textos("l"),
              QStringList({"0 TOMAS", "2 HORNO"}));
    // The dropped sub-panel of DIF 2 reads back with Disjuntor 0 instead of its former 25.
    EXPECT_EQ(ComoTexto(base.Escalar("SELECT Disjuntor FROM CabeceraSubcuadro WHERE IdProyecto = 27 AND "
                                     "IdDiferencial = 1")),
              "0");
}

TEST_F(Hub, CadaBotonAbreSuDialogoYCancelarTodosNoCambiaNada) {
    const Mando hub = Abrir(ProyectoMayor());
    hub.Revisar("frmPrincipal-mayor");
    // Taken before any dialog opens, to be compared with the rows after saving. Loading,
    // cancelling and saving together must give back the same rows.
    const std::vector<Filas> antes = FilasDelProyecto(base, 27);
    const QString abiertas = Abiertas(hub);
    const Valor contador = Contador();
    for (const auto& [boton, dialogo] :
         QList<std::pair<QString, QString>>{{"cmdDadesGenerals", "frmDatosGenerales"},
                                            {"cmdSubCuadroOpcional", "frmSubCuadrosIga"},
                                            {"cmdDif_3", "frmDiferencial"}} +
             DialogosSinMas) // the last opens the 11th button
        hub.Pulsar(boton, dialogo, Cancelar);
    EXPECT_EQ(edicion.Cursores.IndiceBoton, 11);
    EXPECT_EQ(Abiertas(hub), abiertas);

    Finalizar(hub);
    EXPECT_FALSE(hub.Abierta());
    EXPECT_EQ(FilasDelProyecto(base, 27), antes);
    // The project keeps its number 27 when it is saved again, so no new number is drawn.
    EXPECT_EQ(Contador(), contador);
}

TEST_F(Hub, ConNombresLarguisimosCadaVentanaCabeEnLaPantalla) {
    // Six times 53 characters less the last space gives 317, with spaces at which a label can
    // wrap.
    const QString largo =
        QString("Instalaciones Eléctricas del Mediterráneo Occidental ").repeated(6).trimmed();
    GrabarEmpresa(base, {.Nombre = largo, .Direccion = largo, .Poblacion = largo, .Email = largo},
                  {{1, {.Nombre = largo, .Apellidos = largo, .Categoria = "E"}}});
    AnadirCliente(base, {.Titular = largo, .Direccion = largo, .Poblacion = largo});
    ModeloProyecto modelo = ProyectoMayor();
    DatosCabecera& c = modelo.Cabecera;
    // Points to the technician recorded above under key 1, whose category "E" must show as
    // "Especialista" in the general data.
    c.IdTecnicoFirmante = 1;
    // Pointers to the fields, so that the loop writes into the header itself and not into copies.
    for (QString* texto : {&c.NombreTecnico,
                           &c.ApellidosTecnico,
                           &c.NombreEmpresa,
                           &c.DireccionEmpresa,
                           &c.PoblacionEmpresa,
                           &c.EmailEmpresa,
                           &c.CompaniaDistribuidora,
                           &c.NombreCliente,
                           &c.DireccionCliente,
                           &c.PoblacionCliente,
                           &c.EmailCliente,
                           &c.NombreRepresentante,
                           &c.DireccionRepresentante,
                           &c.DireccionEmplazamiento,
                           &c.PoblacionEmplazamiento,
                           &c.UsoDestino,
                           &c.NombreIngeniero,
                           &c.DirIngeniero,
                           &c.PobIngeniero,
                           &c.ColIngeniero,
                           &c.TipoCableIga,
                           &c.EmpresaMantenimiento,
                           &c.TextoOtros,
                           &c.CaracteristicasEdificio})
        *texto = largo;
    for (DiferencialCuadro& diferencial : modelo.Diferenciales)
        for (CircuitoPia& circuito : diferencial.Circuitos) {
            circuito.TipoConductoPia = largo;
            if (circuito.ReceptorPia != ReceptorSubcuadro) // which would leave a sub-panel without its line
                circuito.ReceptorPia = largo;
        }
    // One long receptor in the first line of each sub-panel is enough for the dialogs opened
    // below.
    for (DatosSubcuadro& subcuadro : modelo.SubcuadrosIga)
        subcuadro.TipoCableDisjuntor = subcuadro.DiferencialesSub[0].CircuitosSub[0].ReceptorSub = largo;

    const Mando hub = Abrir(modelo);
    hub.Revisar("frmPrincipal-largo");
    // The returned callback runs after this call has ended, so it holds its own copy of the
    // dialog's name.
    const auto revisar = [](const QString& dialogo) {
        return [dialogo](Mando ventana) {
            ventana.Revisar(dialogo + "-largo");
            Cancelar(ventana);
        };
    };
    for (const auto& [boton, dialogo] : DialogosSinMas)
        hub.Pulsar(boton, dialogo, revisar(dialogo));
    // These dialogs open others, so the callbacks are nested. Each inner one is cancelled before
    // the one that opened it, as it would be by hand.
    hub.Pulsar("cmdDif_3", "frmDiferencial", [&](Mando diferencial) {
        diferencial.Revisar("frmDiferencial-largo");
        diferencial.Pulsar("cmdSubcuadro1", "frmSubcuadroPia", [&](Mando alimentador) {
            alimentador.Revisar("frmSubcuadroPia-largo");
            alimentador.Pulsar("cmdDifSubPia_0", "frmDiferencialSubPia", revisar("frmDiferencialSubPia"));
            Cancelar(alimentador);
        });
        Cancelar(diferencial);
    });
    hub.Pulsar("cmdDadesGenerals", "frmDatosGenerales", [&](Mando datos) {
        datos.Revisar("frmDatosGenerales-largo");
        EXPECT_EQ(datos.Texto("txtCategoriaTecnico"), "Especialista");
        Cancelar(datos);
    });
    hub.Pulsar("cmdSubCuadroOpcional", "frmSubCuadrosIga", [&](Mando lista) {
        lista.Pulsar("cmdSubCuadroOpcional_0", "frmSubcuadro", [&](Mando alimentador) {
            alimentador.Revisar("frmSubcuadro-largo");
            alimentador.Pulsar("cmdDifSub_0", "frmDiferencialSub", revisar("frmDiferencialSub"));
            Cancelar(alimentador);
        });
        Cancelar(lista);
    });

    // And the lists of the stored projects, which name their owners.
    frmModEli proyectos(entorno, {});
    Mando(proyectos).Revisar("frmModEli-largo");
    frmCopiarProyecto copia(entorno);
    Mando(copia).Revisar("frmCopiarProyecto-largo");
}

// Goes through the three delete buttons twice, first answering No and then Yes.
TEST_F(Hub, EliminarPreguntaYVaciaSoloLoSuyo) {
    const Mando hub = Abrir(ProyectoMayor());
    ModeloProyecto esperado = edicion.Modelo;
    for (const bool respuesta : {false, true}) {
        // In the second round this shows that the three answers of No left the model untouched.
        EXPECT_TRUE(edicion.Modelo == esperado);
        for (const char* boton : {"cmdEliminarDif_4", "cmdEliminarDifCap", "cmdEliminarSpd"}) {
            guion.Responder(respuesta);
            hub.Pulsar(boton);
            // After No the button is still visible; after Yes it goes, along with what it deletes.
            EXPECT_NE(hub.Visible(boton), respuesta);
        }
    }
    // The fifth differential takes its sub-panel with it. The other two buttons clear only their
    // own fields of the header, and everything else must stay equal.
    esperado.Diferenciales[4] = {};
    esperado.SubcuadrosPia[4] = {};
    DatosCabecera& c = esperado.Cabecera;
    c.IntensidadDifOpcional = c.SensibilidadDifOpcional = c.DescripcionSpd = "";
    c.PrevioSubDifOpcional = c.TipoSPD = 0;
    EXPECT_TRUE(edicion.Modelo == esperado);

    // Opening the emptied section and cancelling must not bring its old state back.
    hub.Pulsar("cmdSpd", "frmSpd", Cancelar);
    for (const char* boton : {"cmdDif_4", "cmdInterruptor_4", "cmdDiferencialOpcional", "cmdSpd"})
        EXPECT_EQ(hub.Estado(boton), Vacio) << boton;
}

TEST_F(Hub, NoSeGuardaNiSeSaleSinConfirmarlo) {
    const Mando hub = NuevoCompleto();
    // February has no 31st, so the save stops at the date and the message names the field.
    hub.Escribir("txtFechaProyecto", "31/02/2026");
    hub.Pulsar("cmdFinalizarProyecto");
    EXPECT_THAT(guion.Tomar().Texto.toStdString(), HasSubstr("«Fecha»"));
    hub.Escribir("txtFechaProyecto", "28/02/2026");
    // Cancelling here abandons the save but not the hub: the final count shows that no row was
    // written.
    hub.Pulsar("cmdFinalizarProyecto", "frmComunidadAutonoma", [](Mando comunidad) {
        comunidad.Revisar("frmComunidadAutonoma");
        EXPECT_EQ(comunidad.Texto("cboComunidadAutonoma"), "MADRID");
        Cancelar(comunidad);
    });

    // Neither closing the window nor Escape may leave the hub; the first check in the loop covers
    // both, the second the answer No.
    hub->close();
    hub.Tecla("txtFechaProyecto", Qt::Key_Escape);
    for (const bool respuesta : {false, true}) {
        EXPECT_TRUE(hub.Abierta());
        guion.Responder(respuesta);
        hub.Pulsar("cmdSalir");
    }
    EXPECT_FALSE(hub.Abierta());
    EXPECT_EQ(Guardado("count(*)"), "0");
}

TEST_F(Hub, TrasUnFalloAlGuardarSigueAbiertoConTodo) {
    const Mando hub = NuevoCompleto();
    // FAIL stops the insert but neither undoes earlier statements nor ends the transaction, so
    // leaving the counter at 0 is up to the save itself.
    base.Ejecutar("CREATE TRIGGER Averia BEFORE INSERT ON Subcuadro BEGIN SELECT RAISE(FAIL, 'lleno'); END");
    Finalizar(hub);
    guion.TomarError();
    EXPECT_EQ(Contador(), 0);

    base.Ejecutar("DROP TRIGGER Averia");
    // The same window saves without anything being entered again, and the project gets number 1
    // because the failed attempt used none up.
    Finalizar(hub);
    EXPECT_EQ(Guardado("IdProyecto || NombreCliente"), "1Ana");
}

TEST_F(Hub, NoSeGuardaUnSubcuadroSinLaLineaQueLoAlimenta) {
    const Mando hub = NuevoCompleto();
    // The breaker value alone makes the sub-panel count as present, while no line reads SUBCUADRO.
    edicion.Modelo.SubcuadrosPia[0].Disjuntor = 25;
    hub.Pulsar("cmdFinalizarProyecto");
    EXPECT_EQ(
        guion.Tomar(),
        (Guion::Aviso{Icono::Critico, "Atención",
                      "El subcuadro del diferencial 1 no tiene ninguna línea «SUBCUADRO» que lo alimente"}));
    EXPECT_FALSE(ExisteProyecto(base, 1));
    EXPECT_TRUE(hub.Abierta());
}

TEST_F(Hub, UnProyectoLeidoAMediasNoSePuedeGuardar) {
    // One fault is in a line of the detail and the other in the header. Piso is stored afresh
    // before each, so they are tried one at a time.
    for (const char* averia : {"UPDATE DetalleProyecto SET LongitudPia = 'mucha'",
                               "UPDATE CabeceraProyecto SET Numero1 = 'dos'"}) {
        GuardarProyecto(base, 27, Piso());
        base.Ejecutar(averia);
        const Mando hub = Abrir(27);
        guion.TomarError();
        hub.Revisar("frmPrincipal-incompleto");
        // Accepting this section completes the way to "Finalizar" in a new project. Here the
        // button must stay disabled, or saving would replace the stored data with what little was
        // read.
        hub.Pulsar("cmdIgaInstalacion", "frmIgaInstalacion", Aceptar);
        guion.TomarTodos();
        EXPECT_FALSE(hub.Habilitado("cmdFinalizarProyecto"));
    }
}

TEST_F(Hub, UnProyectoNuevoNuncaPisaAOtro) {
    const Mando hub = NuevoCompleto();
    // Another project takes number 1 while this window is already open. Saving must notice it, use
    // 2, tell the user and leave the rows of project 1 alone.
    GuardarProyecto(base, 1, ProyectoMayor());
    const std::vector<Filas> antes = FilasDelProyecto(base, 1);
    Finalizar(hub);
    EXPECT_THAT(guion.Tomar().Texto.toStdString(), HasSubstr("nº 2"));
    EXPECT_EQ(FilasDelProyecto(base, 1), antes);
    EXPECT_TRUE(ExisteProyecto(base, 2));

    // Project numbers are qint16, whose largest value is 32767, so there is no next number to
    // give.
    base.Ejecutar("UPDATE Contador SET ultimo = 32767");
    EXPECT_THROW(Nuevo(), Error);
}

} // namespace
} // namespace ostrane
