/*
 * Lets a random user loose on the editors of a stored project and checks that no section is left
 * half edited, that the database file does not change by a byte and that the resulting model can
 * still be saved and loaded. Paseante both works the dialogs and answers the program's questions,
 * drawing everything from one seeded generator. The test presses the sections; each dialog that
 * opens is handed to Pasear, and one opened from within it comes back to Pasear through the same
 * handler, so the walk nests as the dialogs do.
 */
#include "editor/Apertura.h"
#include "editor/frmPrincipal.h"
#include "model/Almacen.h"
#include "support/Mando.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace ostrane {
namespace {

// Tried in this order in each round; those that are hidden or disabled at that moment are skipped.
constexpr const char* Secciones[] = {"cmdInterruptor_0",     "cmdDif_0", "cmdDif_11",
                                     "cmdSubCuadroOpcional", "cmdSpd",   "cmdDiferencialOpcional",
                                     "cmdIgaInstalacion",    "cmdIcpm",  "cmdInstalacion"};

/// A user who types, pastes, chooses, deletes, accepts and cancels at random.
class Paseante final : public Mensajes {
public:
    explicit Paseante(int semilla) : azar_(semilla) {}

    /// Works a dialog, and those that it opens, until it closes.
    void Pasear(const Mando& ventana) {
        // Noted before anything else, for the test goes on until the innermost editors appear
        // here.
        Visitadas << ventana->objectName();
        if (ventana->objectName() == "frmCaidaTension") {
            ventana->close();
            return;
        }
        // Takes 0 to 29 steps. The controls are gathered anew for each one, since the step before
        // may have hidden, disabled or closed something.
        for (int paso = azar_.bounded(30); paso > 0 && ventana.Abierta(); --paso)
            Actuar(ventana, Alguno(Controles(ventana)));
        // Half of the walks try to accept. An editor may refuse what was typed and stay open, and
        // then it is cancelled.
        if (ventana.Abierta() && UnaDe(2))
            ventana.Pulsar("cmdAceptar");
        if (ventana.Abierta())
            ventana.Pulsar("cmdCancelar");
    }

    QSet<QString> Visitadas;

private:
    bool UnaDe(int veces) { return azar_.bounded(veces) == 0; }

    // The list must not be empty, as there would be no valid index to draw. Actuar looks at the
    // count of a list before it asks for its options.
    template <typename Elemento>
    Elemento Alguno(const QList<Elemento>& elementos) {
        return elementos.at(azar_.bounded(static_cast<int>(elementos.size())));
    }

    /// The way into a sub-panel counts several times. The catalogue editor, which does write, is left out.
    static QList<QWidget*> Controles(const Mando& ventana) {
        // The lookahead leaves out the buttons whose names go on with AddIGA or Cancelar after
        // cmd. cmdAceptar stays in, so a walk may end at any step.
        static const QRegularExpression usables("^(txt|cbo|chk|opt|btn|cmd(?!AddIGA|Cancelar))");
        QList<QWidget*> controles;
        // The sub-panel button goes in 12 times: beside 20 other controls it is drawn 12 times in
        // 32 instead of once in 21.
        for (QWidget* control : ventana->findChildren<QWidget*>(usables))
            if (control->isVisible() && control->isEnabled())
                controles.insert(controles.size(), control->objectName() == "cmdSubcuadro1" ? 12 : 1,
                                 control);
        return controles;
    }

    void Actuar(const Mando& ventana, QWidget* control) {
        // Blanks, numbers out of range, decimal commas in the wrong place, a quote with an SQL
        // comment, and cables both whole and cut short.
        static const QStringList textos = {
            "",  " ",     "0",      "7",      "16",     "230", "999",     "40000",     "-5",       "2,5",
            ",", "1,2,3", "1E+308", "ñ'; --", "CU * x", "2x,", "4x6+6TT", "SUBCUADRO", "subcuadro"};
        const QString nombre = control->objectName();
        auto* lista = qobject_cast<QComboBox*>(control);
        // A button is pressed. A list with options is chosen from half the time, and a receptor's
        // list then takes SUBCUADRO in half of those cases, which opens the way to the inner
        // editors. Everything else is given a text.
        if (qobject_cast<QAbstractButton*>(control))
            ventana.Pulsar(nombre);
        else if (lista && lista->count() > 0 && UnaDe(2))
            ventana.Elegir(nombre, nombre.startsWith("cboReceptor") && UnaDe(2)
                                       ? "SUBCUADRO"
                                       : Alguno(ventana.Opciones(nombre)));
        else if (UnaDe(4)) // a pasted text meets no key filter
            (lista ? lista->lineEdit() : qobject_cast<QLineEdit*>(control))->setText(Alguno(textos));
        else
            ventana.Escribir(nombre, Alguno(textos));
    }

    // The error box may only ever report a text that is no number, or one that is too large.
    void Avisar(Icono, const QString& titulo, const QString& texto) override {
        // The comma and space count: an error 62 is not let through for beginning with a 6.
        static const QRegularExpression otroError("siguiente error:\r\n(?!13, |6, )");
        EXPECT_FALSE(texto.contains(otroError)) << qUtf8Printable(titulo + ": " + texto);
    }
    bool Preguntar(Icono, const QString&, const QString&, Respuesta) override { return UnaDe(2); }
    // Requests for a key, a file or a folder get nothing back.
    std::optional<QString> PedirClave(const QString&, const QString&) override { return {}; }
    QString AbrirArchivo(const QString&, const QString&, const QString&) override { return {}; }
    QString SeleccionarCarpeta(const QString&) override { return {}; }

    // Shared by the walk and the answers, so the order of the calls decides what each one draws.
    QRandomGenerator azar_;
};

/// The parameter is the seed. With an odd one the project counts as new, so that the editors' defaults show.
class PaseoAleatorio : public Prueba, public testing::WithParamInterface<int> {};

TEST_P(PaseoAleatorio, NadaRompeElProgramaNiEscribeEnLaBaseDeDatos) {
    // Stored before the bytes are taken below, so that this write does not count as a change.
    GuardarProyecto(base, 1, ProyectoMayor());
    Paseante paseante(GetParam());
    // A second environment on the same file, whose messages go to the walker instead of the test's
    // script.
    Entorno paseo{paseante, entorno.Aplicacion};
    BaseDatos& conexion = paseo.Conexiones.ConexionBD;
    conexion.Abrir(entorno.Conexiones.RutaBD);
    const QByteArray antes = LeerArchivo(entorno.Conexiones.RutaBD);

    Edicion edicion;
    frmPrincipal ventana(paseo, edicion, PrepararProyectoGuardado(paseo, edicion, 1));
    // Set after the project is loaded: seed 7 makes it count as new, seed 8 leaves it as a stored
    // one.
    edicion.Estado.ProyectoNuevo = GetParam() % 2 != 0;
    const Mando proyecto(ventana);
    // Must be in place before the first section is pressed, since the dialogs open during that
    // click.
    AtenderLosDemasDialogos([&](Mando dialogo) { paseante.Pasear(dialogo); });
    const QSet<QString> anidadas = {"frmSubcuadro", "frmDiferencialSub", "frmSubcuadroPia",
                                    "frmDiferencialSubPia"};
    // Rounds are repeated until the four nested editors have been seen. The limit keeps a walk
    // that cannot reach them from going on for ever.
    for (int vuelta = 0; !paseante.Visitadas.contains(anidadas); ++vuelta) {
        ASSERT_LT(vuelta, 50) << "The walk never gets to the innermost editors";
        for (const char* seccion : Secciones) {
            if (proyecto.Visible(seccion) && proyecto.Habilitado(seccion))
                proyecto.Pulsar(seccion);
            // By now the section's dialog has closed, so neither the editing state nor the
            // recalculation flag may remain.
            EXPECT_NE(proyecto.Estado(seccion), EstadoSeccion::Modificando) << seccion;
            EXPECT_FALSE(edicion.Estado.RecalculoEnCurso) << seccion;
        }
    }
    // Compared as a condition, so that a failure does not print the whole database.
    EXPECT_TRUE(LeerArchivo(entorno.Conexiones.RutaBD) == antes);

    // Whatever the editors let into the model can be saved and read again.
    edicion.Estado.ProyectoNuevo = false;
    // Saved with the test's own script and connection, as the walker would answer at random. The
    // project is no longer marked as new, for number 1 is already stored.
    EXPECT_TRUE(GrabarProyecto(guion, base, 1, edicion.Modelo, edicion.Estado));
    EXPECT_TRUE(CargarProyecto(guion, base, 1, edicion.Modelo, edicion.Estado));
}

// One odd and one even seed, so that both kinds of project are walked.
INSTANTIATE_TEST_SUITE_P(Semilla, PaseoAleatorio, testing::Values(7, 8));

} // namespace
} // namespace ostrane
