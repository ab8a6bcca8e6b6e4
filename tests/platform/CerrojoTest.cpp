#include "platform/os/Cerrojo.h"
#include "platform/os/Error.h"

#include "support/OtroUsuario.h"
#include "support/Prueba.h"
#include "support/Servidores.h"

#include <QCoreApplication>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

TEST_F(Cerrojos, OtroUsuarioDeLaCarpetaTomaElMismoCerrojoOLoDiceSiNoPuede) {
    if (SerElOtro())
        return;
    if (!PuedeSerOtroUsuario())
        GTEST_SKIP() << "only the administrator may act as another user here";
    const QString compartida = Ruta("compartida");
    CrearCarpeta(compartida);
    CompartirCarpeta(compartida, temporal.path());
    const QString archivo = compartida + "/.cerrojo";
    const auto tomar = [](const QString& archivo) {
        return ComoOtroUsuario([&] {
            try {
                return QString(Cerrojo::Tomar(archivo) ? "tomado" : "ocupado");
            } catch (const Error& error) {
                return error.Descripcion();
            }
        });
    };
    const mode_t mascara = ::umask(022);
    std::optional<Cerrojo> mio = Cerrojo::Tomar(archivo); // made by this user, whatever the mask
    ::umask(mascara);
    ASSERT_TRUE(mio);
    EXPECT_EQ(tomar(archivo), "ocupado");
    mio.reset();
    EXPECT_EQ(tomar(archivo), "tomado");

    // A file that another program made, which others may only read: no copy of the other user goes on as
    // if it held its lock.
    const QString ajeno = compartida + "/.ajeno";
    const int descriptor = ::open(QFile::encodeName(ajeno).constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(descriptor, 0);
    ::close(descriptor);
    const QString dicho = tomar(ajeno);
    EXPECT_TRUE(dicho.startsWith("El archivo " + ajeno + " es de otro usuario")) << qUtf8Printable(dicho);
    EXPECT_EQ(ComoOtroUsuario([&] { return QString(Cerrojo::Tomado(ajeno) ? "tomado" : "libre"); }), "libre")
        << "whether it is held can still be told";
}

} // namespace
} // namespace ostrane
