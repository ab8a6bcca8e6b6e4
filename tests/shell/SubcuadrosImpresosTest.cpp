/*
 * Checks that the sub-panels shown in the windows, stored in the database and printed in the PDF
 * agree. Each test puts a project into an unusual state, by saving a built model or by updating
 * rows, then works on it through nested dialogs, finalises it and compares the database and the
 * printed text with what the windows showed. Opening and printing share one Edicion. Control
 * names, model indices and the columns IdDiferencial and SubCuadro count from 0, while printed
 * numbers and messages count from 1: cmdDif_3 is DIF 4.
 */
#include "documents/ArchivosDelJuego.h"
#include "documents/Generador.h"
#include "editor/Apertura.h"
#include "editor/frmPrincipal.h"
#include "platform/os/Archivos.h"
#include "support/Mando.h"
#include "support/PdfLeido.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

#include <set>

namespace ostrane {
namespace {

using testing::HasSubstr;
using testing::Not;

// Contar repeats this 27 in its SQL, so both have to change together.
constexpr qint16 Proyecto = 27;

/// What the sub-panels of the main switch are made of through the real windows is what is stored and printed.
class SubcuadrosImpresos : public Prueba {
protected:
    SubcuadrosImpresos() : Prueba(Datos::Ejemplo) { CrearCarpeta(destino); }

    Mando Abrir(qint16 id = Proyecto) {
        // The saved project is prepared in edicion first and the window is built afterwards;
        // emplace destroys an earlier hub on the way, so a test can reopen as often as it needs.
        return hub.emplace(entorno, edicion, PrepararProyectoGuardado(entorno, edicion, id));
    }

    /// The diagrams and the design report, as the set prints them.
    PdfLeido Imprimir(qint16 id = Proyecto) {
        edicion.Estado.ImprimiendoProyecto = true;
        Imprimir_Proyecto_WebBrowser(entorno, edicion, trabajo,
                                     {.IdProyecto = id, .CopiasElec2 = 1, .CopiasQuelix = 1}, destino);
        edicion.Estado.ImprimiendoProyecto = false;
        const PdfLeido pdf(RutaDelJuego(destino, id));
        pdf.Revisar("subcuadros-impresos");
        return pdf;
    }

    // The condition goes into the SQL as it is, so it must be complete and carry its own quotes.
    QString Contar(const QString& donde) {
        return ComoTexto(
            base.Escalar("SELECT COUNT(*) FROM SubcuadroIga WHERE IdProyecto = 27 AND " + donde));
    }

    /// A main panel of one differential, whose sub-panel is left, and the first sub-panels of the main
    /// switch; as many sub-panel differentials foreseen as there are.
    static ModeloProyecto Pequeno(int subcuadrosIga) {
        ModeloProyecto modelo = ProyectoMayor();
        // Starts at 1 to keep the first differential and its sub-panel. The next loop starts at
        // subcuadrosIga, so Pequeno(3) keeps indices 0 to 2 and leaves 3 as the first free one.
        for (int d = 1; d < MaxDiferenciales; ++d)
            modelo.Diferenciales[d] = {}, modelo.SubcuadrosPia[d] = {};
        for (int s = subcuadrosIga; s < MaxSubcuadrosIga; ++s)
            modelo.SubcuadrosIga[s] = {};
        modelo.Cabecera.DifSubCap1 = 16;
        modelo.Cabecera.DifSubCap2 = modelo.Cabecera.DifSubCap3 = 0;
        return modelo;
    }

    static void Aceptar(Mando ventana) { ventana.Pulsar("cmdAceptar"); }
    static void Cancelar(Mando ventana) { ventana.Pulsar("cmdCancelar"); }

    const QString destino = Ruta("obras");
    Edicion edicion;
    TrabajoImpresion trabajo;
    std::optional<frmPrincipal> hub;
};

TEST_F(SubcuadrosImpresos, LoQueNoSeVeNoSeGuardaNiSeImprime) {
    ModeloProyecto modelo = Pequeno(3);
    // Receivers are noted from the model before saving, to look for them in the print: the first
    // line of the first differential must survive the change to a direct receiver, while its
    // second line and the first of the next differential must vanish.
    const auto& primero = modelo.SubcuadrosIga[0].DiferencialesSub;
    const QString receptorDelPrimero = primero[0].CircuitosSub[0].ReceptorSub;
    const QStringList ocultos = {primero[0].CircuitosSub[1].ReceptorSub,
                                 primero[1].CircuitosSub[0].ReceptorSub};
    GuardarProyecto(base, Proyecto, modelo);

    const Mando proyecto = Abrir();
    proyecto.Pulsar("cmdSubCuadroOpcional", "frmSubCuadrosIga", [&](Mando lista) {
        // A new sub-panel whose feeder is cancelled leaves the differential accepted inside it behind.
        lista.Pulsar("cmdSubCuadroOpcional_3", "frmSubcuadro", [](Mando alimentador) {
            alimentador.Pulsar("cmdDifSub_1", "frmDiferencialSub", [](Mando diferencial) {
                diferencial.Pulsar("opt230");
                diferencial.Elegir("cboIntensidad", "40");
                diferencial.Elegir("cboSensibilidad", "30");
                diferencial.Elegir("cboPia_0", "16");
                diferencial.Escribir("cboReceptor_0", "HORNO SIN ALIMENTADOR");
                Aceptar(diferencial);
            });
            Cancelar(alimentador);
        });
        EXPECT_EQ(lista.Estado("cmdSubCuadroOpcional_3"), EstadoSeccion::Vacio);
        EXPECT_EQ(edicion.Modelo.SubcuadrosIga[3], DatosSubcuadro());
        // One that exists keeps what was accepted inside it.
        lista.Pulsar("cmdSubCuadroOpcional_1", "frmSubcuadro", [](Mando alimentador) {
            alimentador.Pulsar("cmdDifSub_0", "frmDiferencialSub", [](Mando diferencial) {
                diferencial.Escribir("cboReceptor_0", "TOMAS CONSERVADAS");
                Aceptar(diferencial);
            });
            Cancelar(alimentador);
        });
        // Direct to a receiver, only the line that its editor shows is left.
        lista.Pulsar("cmdSubCuadroOpcional_0", "frmSubcuadro", [&](Mando alimentador) {
            // Pressing the box asks a question, so the yes is queued first.
            guion.Responder(true);
            alimentador.Pulsar("chkDirectoReceptor");
            Aceptar(alimentador);
        });
        Aceptar(lista);
    });
    proyecto.Pulsar("cmdFinalizarProyecto", "frmComunidadAutonoma", Aceptar);
    ASSERT_FALSE(proyecto.Abierta());

    EXPECT_EQ(Contar("SubCuadro = 3"), "0");
    EXPECT_EQ(Contar("ReceptorSub = 'HORNO SIN ALIMENTADOR'"), "0");
    EXPECT_EQ(Contar("ReceptorSub = 'TOMAS CONSERVADAS'"), "1");
    EXPECT_EQ(Contar("SubCuadro = 0 AND PiaSub <> ''"), "1");
    const Mando reabierto = Abrir(); // with nothing to ask
    reabierto.Pulsar("cmdSubCuadroOpcional", "frmSubCuadrosIga", [](Mando lista) {
        EXPECT_EQ(lista.Estado("cmdSubCuadroOpcional_3"), EstadoSeccion::Vacio);
        lista.Pulsar("cmdSubCuadroOpcional_3", "frmSubcuadro", [](Mando alimentador) {
            // The inner differential is checked apart from its sub-panel, because it had been
            // accepted and only the feeder around it was cancelled.
            EXPECT_EQ(alimentador.Estado("cmdDifSub_1"), EstadoSeccion::Vacio);
            Cancelar(alimentador);
        });
        Cancelar(lista);
    });

    // Printed numbers count from 1: number 3 is index 2, the last one kept, and number 4 would be
    // the cancelled index 3.
    const std::string impreso = Imprimir().Texto();
    EXPECT_THAT(impreso, testing::AllOf(HasSubstr("TOMAS CONSERVADAS"), HasSubstr("Subcuadro del IGA n.º 3"),
                                        Not(HasSubstr("Subcuadro del IGA n.º 4")),
                                        Not(HasSubstr("HORNO SIN ALIMENTADOR")),
                                        HasSubstr(receptorDelPrimero.toStdString())));
    for (const QString& oculto : ocultos)
        EXPECT_THAT(impreso, Not(HasSubstr(oculto.toStdString())));
}

constexpr qint16 Panaderia = 2;

/// As an earlier version could leave the bakery: the sub-panel of DIF 3 stored under DIF 4, which the
/// installation does not count, and the line of DIF 3 that fed it turned into an oven.
void LlevarSubcuadroAlCuarto(BaseDatos& base) {
    // Swaps the rows of differentials 2 and 3 by way of 99, which keeps the two groups apart: 2
    // goes to 99, 3 to 2, and 99 to 3. Updating 2 straight to 3 would mix both sub-panels under
    // one number.
    for (const QString tabla : {"CabeceraSubcuadro", "Subcuadro"})
        for (const auto& [de, a] : {std::pair(2, 99), {3, 2}, {99, 3}})
            base.Ejecutar("UPDATE " + tabla +
                              " SET IdDiferencial = ? WHERE IdProyecto = ? AND IdDiferencial = ?",
                          {a, Panaderia, de});
    base.Ejecutar(
        "UPDATE DetalleProyecto SET ReceptorPia = 'HORNO' WHERE IdProyecto = ? AND IdDiferencial = 2 "
        "AND ReceptorPia = 'SUBCUADRO'",
        {Panaderia});
}

// Shared by the question on opening and the refusal to finalise. The tests use chopped(1) to take
// off the final full stop, and the refusal also lacks the part in brackets.
constexpr const char* SinUso =
    "El subcuadro del diferencial 4 (disyuntor de 25 A, 3 líneas) no tiene ninguna línea «SUBCUADRO» que lo "
    "alimente, y el diferencial 4 no está en uso: en Datos de la Instalación constan 3 diferenciales.";

TEST_F(SubcuadrosImpresos, UnoBajoUnDiferencialSinUsoSePuedeEliminar) {
    LlevarSubcuadroAlCuarto(base);
    // The question comes up while the project is being opened, so the answer has to be waiting by
    // then.
    guion.Responder(true);
    const Mando proyecto = Abrir(Panaderia);
    ASSERT_EQ(guion.Preguntas().size(), 1);
    EXPECT_EQ(
        guion.Preguntas()[0].Texto,
        QString(SinUso).chopped(1) +
            ". ¿Quiere eliminarlo con todas sus líneas? Si responde No, se conserva, y el proyecto no se "
            "puede finalizar hasta que una línea lo alimente: para ello, aumente a 4 el número de "
            "diferenciales en Datos de la Instalación y elija «SUBCUADRO» en una línea del diferencial 4.");
    EXPECT_EQ(guion.Preseleccionada(), Respuesta::No);
    // DIF 4 cannot be opened from the hub while the installation counts three.
    EXPECT_FALSE(proyecto.Habilitado("cmdDif_3"));
    proyecto.Pulsar("cmdFinalizarProyecto", "frmComunidadAutonoma", Aceptar);
    ASSERT_FALSE(proyecto.Abierta());

    Abrir(Panaderia); // with nothing to ask
    EXPECT_EQ(ComoTexto(base.Escalar("SELECT COUNT(*) FROM Subcuadro WHERE IdProyecto = 2 AND PiaSub <> ''")),
              "0");
    EXPECT_EQ(ComoTexto(base.Escalar("SELECT COUNT(*) FROM CabeceraSubcuadro WHERE IdProyecto = 2 AND "
                                     "Disjuntor <> 0")),
              "0");
    const std::string impreso = Imprimir(Panaderia).Texto();
    // The sub-panel of the main switch stays: the yes removes only the one that no line feeds.
    EXPECT_THAT(impreso,
                testing::AllOf(Not(HasSubstr("Subcuadro del DIF")), Not(HasSubstr("CÁMARA FRIGORÍFICA")),
                               HasSubstr("Subcuadro del IGA n.º 1")));
}

TEST_F(SubcuadrosImpresos, UnoBajoUnDiferencialSinUsoSeConservaHastaQueLaInstalacionLoCuente) {
    LlevarSubcuadroAlCuarto(base);
    guion.Responder(false);
    const Mando proyecto = Abrir(Panaderia);
    ASSERT_EQ(guion.Preguntas().size(), 1);
    EXPECT_THAT(guion.Preguntas()[0].Texto.toStdString(),
                HasSubstr(QString(SinUso).chopped(1).toStdString()));
    // No window is expected from this press: finalising stops at the message, and the project
    // stays open for the steps below.
    proyecto.Pulsar("cmdFinalizarProyecto");
    EXPECT_EQ(guion.Tomar().Texto, QString(SinUso).replace(" (disyuntor de 25 A, 3 líneas)", "").chopped(1));

    // As the question said: the installation counts one more, and a line of DIF 4 feeds it.
    proyecto.Pulsar("cmdInstalacion", "frmInstalacion", [](Mando instalacion) {
        instalacion.Escribir("cboNumero2", "3");
        Aceptar(instalacion);
    });
    proyecto.Pulsar("cmdDif_3", "frmDiferencial", [](Mando editor) {
        editor.Pulsar("opt400");
        editor.Elegir("cboIntensidad", "40");
        editor.Elegir("cboSensibilidad", "300");
        editor.Elegir("cboPia_0", "25");
        // Set before SUBCUADRO is chosen, which opens the window. The 25 is the breaker of the
        // kept sub-panel, as the question gave it, and also the PIA chosen for this line.
        EsperarDialogo("frmSubcuadroPia", [](Mando alimentador) {
            EXPECT_EQ(alimentador.Texto("cboDisjuntor"), "25");
            Aceptar(alimentador);
        });
        editor.Elegir("cboReceptor_0", "SUBCUADRO");
        Aceptar(editor);
    });
    EXPECT_EQ(guion.Tomar().Texto, "Considere oportuno proteger el Circuito Diferencial");
    proyecto.Pulsar("cmdFinalizarProyecto", "frmComunidadAutonoma", Aceptar);
    ASSERT_FALSE(proyecto.Abierta());

    Abrir(Panaderia); // with nothing to ask
    // IdDiferencial counts from 0 and IdPia from 1, so the first line of DIF 4, entered through
    // cmdDif_3 and cboReceptor_0, is stored as 3:1.
    EXPECT_EQ(
        base.Consultar("SELECT IdDiferencial || ':' || IdPia || ' ' || ReceptorPia AS l FROM DetalleProyecto "
                       "WHERE IdProyecto = 2 AND ReceptorPia = 'SUBCUADRO'")
            .Textos("l"),
        QStringList{"3:1 SUBCUADRO"});
    // The kept sub-panel has not moved: its rows were already under 3, and now the new line feeds
    // them.
    EXPECT_EQ(base.Consultar("SELECT DISTINCT IdDiferencial AS d FROM Subcuadro WHERE IdProyecto = 2 AND "
                             "PiaSub <> ''")
                  .Textos("d"),
              QStringList{"3"});
    const PdfLeido pdf = Imprimir(Panaderia);
    EXPECT_THAT(pdf.Texto(),
                testing::AllOf(HasSubstr("Subcuadro del DIF 4"),
                               HasSubstr("Desde el cuadro general · DIF 4 · página"),
                               Not(HasSubstr("Subcuadro del DIF 3")), HasSubstr("CÁMARA FRIGORÍFICA")));
}

/// The receivers, named as below, that the pages holding `rotulo` show.
std::set<std::string> ReceptoresEn(const PdfLeido& pdf, const std::string& rotulo) {
    // Matches a whole word made of the sub-panel's letter, its differential, its circuit and a
    // final X, as in A11X, so that the other words of a page do not count.
    static const QRegularExpression nombre("^[A-Z][1-4][1-7]X$");
    std::set<std::string> receptores;
    // All the pages with the label add to one set, so repeated names count once. The result is
    // empty when no such page shows a name.
    for (int pagina = 1; pagina <= pdf.Paginas(); ++pagina)
        if (pdf.Texto(pagina).find(rotulo) != std::string::npos)
            for (const PdfLeido::Palabra& palabra : pdf.Palabras(pagina))
                if (nombre.match(palabra.Texto).hasMatch())
                    receptores.insert(palabra.Texto.toStdString());
    return receptores;
}

TEST_F(SubcuadrosImpresos, UnoDirectoGuardadoConMasLineasImprimeLoQueMuestraSuVentana) {
    // Two sub-panels of the main switch direct to a receiver, as an earlier version left them: with the
    // lines and differentials beside the receiver's. The second has its receiver's line empty.
    ModeloProyecto modelo = Pequeno(2);
    // Each name tells where it sits: A11X is the first circuit of the first differential of the
    // first sub-panel, and B21X belongs to the second differential of the second. A name found in
    // the print thus points to the line it came from.
    for (int s = 0; s < 2; ++s) {
        DatosSubcuadro& subcuadro = modelo.SubcuadrosIga[s];
        subcuadro.DirectoReceptor = true;
        for (int dd = 0; dd < MaxDiferencialesSub; ++dd)
            for (int p = 0; p < MaxCircuitos; ++p)
                subcuadro.DiferencialesSub[dd].CircuitosSub[p].ReceptorSub =
                    QString("%1%2%3X").arg(QChar('A' + s)).arg(dd + 1).arg(p + 1);
    }
    // Clears the one line that a direct sub-panel shows, so the second must print no receiver,
    // however many others are stored with it.
    modelo.SubcuadrosIga[1].DiferencialesSub[0].CircuitosSub[0] = {};
    GuardarProyecto(base, Proyecto, modelo);

    // Printed without being opened.
    const PdfLeido pdf = Imprimir();
    const std::string parte5 = "Parte 5 de 6";
    const struct {
        std::string Esquema;
        std::set<std::string> Receptores;
    } casos[] = {{"Subcuadro del IGA n.º 1 · alimentación directa", {"A11X"}},
                 {"Subcuadro del IGA n.º 2 · alimentación directa", {}}};
    // Part 5 covers both sub-panels, so it has to show the union of their sets, here just A11X.
    std::set<std::string> enParte5;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Esquema);
        EXPECT_EQ(ReceptoresEn(pdf, caso.Esquema), caso.Receptores);
        enParte5.insert(caso.Receptores.begin(), caso.Receptores.end());
    }
    EXPECT_EQ(ReceptoresEn(pdf, parte5), enParte5);

    // What the window shows to a user who keeps them direct to their receivers.
    const Mando proyecto = Abrir();
    proyecto.Pulsar("cmdSubCuadroOpcional", "frmSubCuadrosIga", [&](Mando lista) {
        for (int s = 0; s < 2; ++s) {
            // Opening each of these sub-panels asks once, so one yes is queued per turn.
            guion.Responder(true);
            lista.Pulsar(QString("cmdSubCuadroOpcional_%1").arg(s), "frmSubcuadro", Aceptar);
        }
        Aceptar(lista);
    });
    proyecto.Pulsar("cmdFinalizarProyecto", "frmComunidadAutonoma", Aceptar);
    ASSERT_FALSE(proyecto.Abierta());
    // Storing the project through its windows must not change the print: the same expectations
    // hold as before it was opened.
    const PdfLeido guardado = Imprimir();
    for (const auto& caso : casos)
        EXPECT_EQ(ReceptoresEn(guardado, caso.Esquema), caso.Receptores) << caso.Esquema;
    EXPECT_EQ(ReceptoresEn(guardado, parte5), enParte5);
}

} // namespace
} // namespace ostrane
