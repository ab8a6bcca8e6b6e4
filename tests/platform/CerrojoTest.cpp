#include "platform/os/Cerrojo.h"
#include "platform/os/Error.h"

#include "support/Prueba.h"
#include "support/Servidores.h"

#include <QCoreApplication>

#include <csignal>

namespace ostrane {
namespace {

/// Set in the environment of the second process: the file whose lock it takes and holds.
constexpr const char* ArchivoDelOtro = "OSTRANE_CERROJO_DEL_OTRO";

using Cerrojos = PruebaConCarpeta;

/// This very test, started again in another process, which takes the lock, says so, and holds it until
/// its input closes or it is killed.
class OtroProceso {
public:
    explicit OtroProceso(const QString& archivo) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(ArchivoDelOtro, archivo);
        proceso_.setProcessEnvironment(ambiente);
        const auto* prueba = testing::UnitTest::GetInstance()->current_test_info();
        proceso_.start(QCoreApplication::applicationFilePath(),
                       {QString("--gtest_filter=%1.%2").arg(prueba->test_suite_name(), prueba->name())});
        QByteArray dicho;
        while (!dicho.contains("tomado\n") && proceso_.waitForReadyRead(60'000))
            dicho += proceso_.readAllStandardOutput();
        EXPECT_TRUE(dicho.contains("tomado\n")) << dicho.constData();
    }
    void Soltar() {
        proceso_.closeWriteChannel();
        EXPECT_TRUE(proceso_.waitForFinished(60'000));
    }
    void Matar() {
        ::kill(static_cast<pid_t>(proceso_.processId()), SIGKILL);
        EXPECT_TRUE(proceso_.waitForFinished(60'000));
    }

private:
    ProcesoDePrueba proceso_;
};

bool SerElOtro() {
    const QString archivo = qEnvironmentVariable(ArchivoDelOtro);
    if (archivo.isEmpty())
        return false;
    const std::optional<Cerrojo> cerrojo = Cerrojo::Tomar(archivo);
    if (!cerrojo)
        std::_Exit(1);
    std::fputs("tomado\n", stdout);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return true;
}

TEST_F(Cerrojos, UnoSoloLoTieneYSeSueltaAlAcabarOMorirQuienLoTiene) {
    if (SerElOtro())
        return;
    const QString archivo = Ruta(".cerrojo");
    EXPECT_FALSE(Cerrojo::Tomado(archivo)) << "a missing file is held by nobody";

    OtroProceso otro(archivo);
    EXPECT_TRUE(Cerrojo::Tomado(archivo));
    EXPECT_FALSE(Cerrojo::Tomar(archivo));
    otro.Soltar();
    EXPECT_FALSE(Cerrojo::Tomado(archivo));

    OtroProceso muerto(archivo);
    EXPECT_FALSE(Cerrojo::Tomar(archivo));
    muerto.Matar();
    std::optional<Cerrojo> mio = Cerrojo::Tomar(archivo);
    ASSERT_TRUE(mio) << "a killed process holds nothing";
    EXPECT_TRUE(Cerrojo::Tomado(archivo));
    EXPECT_FALSE(Cerrojo::Tomar(archivo)) << "one process does not take its own lock twice";
    mio.reset();
    EXPECT_FALSE(Cerrojo::Tomado(archivo));
}

TEST_F(Cerrojos, QuienEsperaLoTomaCuandoElOtroLoSueltaYDiceQueEspera) {
    if (SerElOtro())
        return;
    const QString archivo = Ruta(".cerrojo");
    OtroProceso otro(archivo);
    int esperas = 0;
    const Cerrojo cerrojo = Cerrojo::Esperar(archivo, [&] {
        if (++esperas == 3)
            otro.Matar();
    });
    EXPECT_GE(esperas, 3);
    EXPECT_TRUE(Cerrojo::Tomado(archivo));
}

TEST_F(Cerrojos, UnaCarpetaQueNoAdmiteElArchivoSeNombra) {
    if (SerElOtro())
        return;
    const QString carpetaAusente = Ruta("no-existe");
    try {
        Cerrojo::Tomar(carpetaAusente + "/.cerrojo");
        ADD_FAILURE() << "a lock in a missing folder was taken";
    } catch (const Error& error) {
        EXPECT_TRUE(error.Descripcion().contains(carpetaAusente)) << qUtf8Printable(error.Descripcion());
    }
}

} // namespace
} // namespace ostrane
