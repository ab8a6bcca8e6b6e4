#include "shell/Programa.h"
#include "support/Mando.h"
#include "support/OtraCopia.h"
#include "support/Prueba.h"
#include "support/Servidores.h"

namespace ostrane {
namespace {

/// Set in the environment of the second copy: the program folder that the first copy is using.
constexpr const char* CarpetaCompartida = "OSTRANE_CARPETA_COMPARTIDA";

/// Two processes of the program on one folder, both with project 1 open in the hub. The second copy is this
/// very test, started again in another process, which saves the project with observations of its own.
class DosCopias : public PruebaConCarpeta {
protected:
    DosCopias() : PruebaConCarpeta(Datos::Ejemplo) {}

    static void Observar(const Mando& hub, const QString& texto) {
        hub.Pulsar("cmdObservaciones", "frmObservacionesCertificado", [&](Mando dialogo) {
            dialogo.Escribir("txtObservacionesCertificado", texto);
            dialogo.Pulsar("cmdAceptar");
        });
    }
    static QString Observado(const Mando& hub) {
        QString texto;
        hub.Pulsar("cmdObservaciones", "frmObservacionesCertificado", [&](Mando dialogo) {
            texto = dialogo.Texto("txtObservacionesCertificado");
            dialogo.Pulsar("cmdCancelar");
        });
        return texto;
    }
    static void Finalizar(const Mando& hub) {
        hub.Pulsar("cmdFinalizarProyecto", "frmComunidadAutonoma",
                   [](Mando dialogo) { dialogo.Pulsar("cmdAceptar"); });
    }

    /// The observations stored for a project, as any other program would read them.
    QString Guardado(int idProyecto) const {
        BaseDatos base;
        base.Abrir(Ruta("quelix.mdb"));
        return base
            .Escalar("SELECT ObservacionesCertificado FROM CabeceraProyecto WHERE IdProyecto = ?",
                     {idProyecto})
            .toString();
    }

    Mando AbrirEnEstaCopia() {
        programa.emplace(guion, carpeta);
        EXPECT_TRUE(programa->Arrancar("Modif,1,0,Completo"));
        return Mando::De("frmPrincipal");
    }

    /// What the second copy does, in its own process.
    void SerLaOtraCopia(const QString& carpetaCompartida) {
        Programa otra(guion, carpetaCompartida);
        ASSERT_TRUE(otra.Arrancar("Modif,1,0,Completo"));
        const Mando hub = Mando::De("frmPrincipal");
        Observar(hub, qEnvironmentVariable("OSTRANE_OBSERVACIONES"));
        Finalizar(hub);
        EXPECT_FALSE(hub.Abierta());
    }

    void GuardarEnOtraCopia(const QString& observaciones) {
        ProcesoDePrueba otra;
        QProcessEnvironment ambiente;
        ambiente.insert(CarpetaCompartida, carpeta);
        ambiente.insert("OSTRANE_OBSERVACIONES", observaciones);
        otra.setProcessChannelMode(QProcess::MergedChannels);
        ArrancarEstaPrueba(otra, ambiente);
        ASSERT_TRUE(otra.waitForFinished(120'000));
        ASSERT_EQ(otra.exitCode(), 0) << otra.readAll().constData();
        ASSERT_EQ(Guardado(1), observaciones);
    }

    std::optional<Programa> programa;
};

TEST_F(DosCopias, NingunaGuardaEnSilencioEncimaDeLaOtra) {
    if (const QString compartida = qEnvironmentVariable(CarpetaCompartida); !compartida.isEmpty())
        return SerLaOtraCopia(compartida);

    Mando hub = AbrirEnEstaCopia();
    Observar(hub, "de aquí");
    GuardarEnOtraCopia("de allí");

    // Told, the user keeps what is on screen and leaves the stored project alone.
    guion.Responder(false);
    guion.Responder(false);
    Finalizar(hub);
    ASSERT_EQ(guion.Preguntas().size(), 2);
    EXPECT_EQ(
        guion.Preguntas()[0].Texto,
        "El proyecto nº 1 se ha guardado o eliminado en otra copia del programa después de abrirlo aquí. "
        "Si lo guarda ahora, se perderá lo que se hizo allí.\n\n"
        "¿Quiere guardar lo que tiene en pantalla como un proyecto nuevo?");
    EXPECT_EQ(guion.Preguntas()[1].Texto,
              "¿Quiere cargar el proyecto nº 1 tal como está guardado? Se perderán los cambios hechos aquí.");
    EXPECT_EQ(guion.Preseleccionada(), Respuesta::No);
    ASSERT_TRUE(hub.Abierta());
    EXPECT_EQ(Observado(hub), "de aquí");
    EXPECT_EQ(Guardado(1), "de allí");

    // What is on screen becomes a project of its own.
    guion.Responder(true);
    Finalizar(hub);
    EXPECT_FALSE(hub.Abierta());
    EXPECT_EQ(guion.Tomar().Texto, "Se ha guardado como el proyecto nº 4. El nº 1 queda como está.");
    EXPECT_EQ(Guardado(4), "de aquí");
    EXPECT_EQ(Guardado(1), "de allí");

    // Or the stored project replaces what is on screen, and can then be saved as usual.
    hub = AbrirEnEstaCopia();
    Observar(hub, "otra vez de aquí");
    GuardarEnOtraCopia("otra vez de allí");
    guion.Responder(false);
    guion.Responder(true);
    Finalizar(hub);
    ASSERT_TRUE(hub.Abierta());
    EXPECT_EQ(Observado(hub), "otra vez de allí");
    Observar(hub, "por fin de aquí");
    Finalizar(hub);
    EXPECT_FALSE(hub.Abierta());
    EXPECT_EQ(Guardado(1), "por fin de aquí");
}

} // namespace
} // namespace ostrane
