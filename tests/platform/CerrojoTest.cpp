/*
 * Exercises a lock held on a file by separate processes: taking it, asking whether it is held,
 * waiting for it, and refusing marks that cannot serve. Tests that need a rival start this same
 * test again through OtroQueLoTiene, and SerElOtro turns that second run into the holder. The two
 * processes keep in step through lines of text, with no sleeps. A test's role check therefore has
 * to come before the rest of its body, or the second process would run the test itself and start
 * more copies.
 */
#include "platform/os/Cerrojo.h"
#include "platform/os/Error.h"

#include "platform/os/Archivos.h"
#include "support/Carpetas.h"
#include "support/OtraCopia.h"
#include "support/OtroUsuario.h"
#include "support/Prueba.h"
#include "support/Servidores.h"

#include <QFileInfo>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrane {
namespace {

/// Set in the environment of the second process: the file whose lock it takes and holds.
constexpr const char* ArchivoDelOtro = "OSTRANE_CERROJO_DEL_OTRO";
/// Set in the environment of a process whose folder refuses every lock: what it is to try there.
constexpr const char* SinCerrojos = "OSTRANE_SIN_CERROJOS";

using Cerrojos = PruebaConCarpeta;

/// This very test, started again in another process, which takes the lock, says "tomado", and holds it
/// until its input closes or it is killed.
std::unique_ptr<OtraCopia> OtroQueLoTiene(const QString& archivo) {
    QProcessEnvironment ambiente;
    ambiente.insert(ArchivoDelOtro, archivo);
    auto otro = std::make_unique<OtraCopia>(ambiente);
    // Once this line has been read the rival already holds the lock, so the caller's next check
    // cannot run ahead of it.
    otro->Esperar("tomado");
    return otro;
}

// In the first process the variable is empty and the test goes on. In the second, this returns
// true only when the holding is over, and the test must then return at once.
bool SerElOtro() {
    const QString archivo = qEnvironmentVariable(ArchivoDelOtro);
    if (archivo.isEmpty())
        return false;
    const std::optional<Cerrojo> cerrojo = Cerrojo::Tomar(archivo);
    // Leaves without saying "tomado" and without running the rest of the test, so a failed taking
    // is never reported as a lock held.
    if (!cerrojo)
        std::_Exit(1);
    DecirLinea("tomado");
    // An empty line, which is also what a closed input gives, ends the loop; the lock is then let
    // go as the optional leaves scope.
    while (!LeerLinea().isEmpty()) {
    }
    return true;
}

/// Records what a wait is told, and gives it up after `veces` calls.
class Paciente final : public Paciencia {
public:
    // The second argument changes how the wait ends. With it, Seguir keeps saying yes and the wait
    // must end by getting the lock; without it, the call number `veces` says no.
    explicit Paciente(int veces, std::function<void()> alFinal = {})
        : veces_(veces), alFinal_(std::move(alFinal)) {}
    bool Seguir(const QString& que, std::chrono::milliseconds esperado) override {
        Que = que;
        Esperado.push_back(esperado);
        // Compared for equality, so the action runs once even if the wait asks again afterwards.
        if (static_cast<int>(Esperado.size()) == veces_ && alFinal_)
            alFinal_();
        // With `veces` at 2 and no action, the first call gives 1 < 2, go on, and the second 2 <
        // 2, give up.
        return alFinal_ || static_cast<int>(Esperado.size()) < veces_;
    }
    void Acabar() override { ++Acabadas; }

    QString Que;
    std::vector<std::chrono::milliseconds> Esperado;
    int Acabadas = 0;

private:
    int veces_;
    std::function<void()> alFinal_;
};

TEST_F(Cerrojos, UnoSoloLoTieneYSeSueltaAlAcabarOMorirQuienLoTiene) {
    if (SerElOtro())
        return;
    const QString archivo = Ruta(".cerrojo");
    EXPECT_FALSE(Cerrojo::Tomado(archivo)) << "a missing file is held by nobody";

    std::unique_ptr<OtraCopia> otro = OtroQueLoTiene(archivo);
    EXPECT_TRUE(Cerrojo::Tomado(archivo));
    EXPECT_FALSE(Cerrojo::Tomar(archivo));
    // The check that follows needs the rival to have let go by the time this returns.
    otro->Soltar();
    EXPECT_FALSE(Cerrojo::Tomado(archivo));

    std::unique_ptr<OtraCopia> muerto = OtroQueLoTiene(archivo);
    EXPECT_FALSE(Cerrojo::Tomar(archivo));
    // SIGKILL leaves the holder no chance to tidy up, so a lock that relied on its holder's own
    // cleaning would still look held here.
    muerto->Senal(SIGKILL);
    std::optional<Cerrojo> mio = Cerrojo::Tomar(archivo);
    ASSERT_TRUE(mio) << "a killed process holds nothing";
    EXPECT_TRUE(Cerrojo::Tomado(archivo));
    // A plain POSIX record lock belongs to the process and would be granted again, so this pins a
    // stricter rule than the system's own.
    EXPECT_FALSE(Cerrojo::Tomar(archivo)) << "one process does not take its own lock twice";
    mio.reset();
    EXPECT_FALSE(Cerrojo::Tomado(archivo));
}

TEST_F(Cerrojos, QuienEsperaDiceQueYCuantoYLoTomaCuandoElOtroLoSuelta) {
    if (SerElOtro())
        return;
    const QString archivo = Ruta(".cerrojo");
    std::unique_ptr<OtraCopia> otro = OtroQueLoTiene(archivo);
    // The rival dies inside the third call, while the wait is under way, so the wait has to notice
    // the release by itself.
    Paciente paciente(3, [&] { otro->Senal(SIGKILL); });
    const Cerrojo cerrojo = Cerrojo::Esperar(archivo, "el otro acabe", &paciente);
    // At least three, not exactly: the wait may ask again before the killed process has let go.
    EXPECT_GE(paciente.Esperado.size(), 3u);
    EXPECT_EQ(paciente.Que, "el otro acabe");
    // The time told is the total since the wait began. If each call were told only its own
    // interval, first and last would be about equal and this would fail.
    EXPECT_GE(paciente.Esperado.back(), paciente.Esperado.front() + std::chrono::milliseconds(150))
        << "how long, told afresh each time";
    EXPECT_EQ(paciente.Acabadas, 1);
    // Holds because `cerrojo` is a named object that lives to the end of the test.
    EXPECT_TRUE(Cerrojo::Tomado(archivo));
}

TEST_F(Cerrojos, QuienDejaDeEsperarNoTomaNadaYElOtroSigueConElCerrojo) {
    if (SerElOtro())
        return;
    const QString archivo = Ruta(".cerrojo");
    std::unique_ptr<OtraCopia> otro = OtroQueLoTiene(archivo);
    Paciente paciente(2);
    try {
        Cerrojo::Esperar(archivo, "el otro acabe", &paciente);
        ADD_FAILURE() << "a wait given up took the lock";
    } catch (const Error& error) {
        EXPECT_EQ(error.Numero(), Error::Cancelado);
        EXPECT_EQ(error.Descripcion(), "Se ha dejado de esperar a que el otro acabe. No se ha hecho nada");
    }
    // Exactly two: after a refusal the wait does not ask again.
    EXPECT_EQ(paciente.Esperado.size(), 2u);
    EXPECT_EQ(paciente.Acabadas, 1);
    // Giving up must leave the rival's lock as it was, both when asked about and when someone
    // tries to take it.
    EXPECT_TRUE(Cerrojo::Tomado(archivo));
    EXPECT_FALSE(Cerrojo::Tomar(archivo));
    otro->Soltar();
}

/// In a process whose folder refuses every lock: what each call gives, one line each.
void ProbarSinCerrojos(const QString& archivo) {
    // Turns a thrown error into text like any other result, so that one refused call does not stop
    // the following ones from reporting.
    const auto probar = [](const std::function<QString()>& hacer) {
        try {
            return hacer();
        } catch (const Error& error) {
            return error.Descripcion();
        }
    };
    DecirLinea(probar([&] { return QString(Cerrojo::Tomar(archivo) ? "tomado" : "ocupado"); }).toUtf8());
    Paciente paciente(50);
    DecirLinea(probar([&] {
                   Cerrojo::Esperar(archivo, "nada", &paciente);
                   return QString("tomado");
               }).toUtf8() +
               " tras " + QByteArray::number(paciente.Esperado.size()));
    DecirLinea(probar([&] { return QString(Cerrojo::Tomado(archivo) ? "tomado" : "libre"); }).toUtf8());
}

TEST_F(Cerrojos, UnaCarpetaQueNoAdmiteCerrojosSeNombraEnSeguidaYNoSeTomaPorOcupada) {
    // This test has its own variable and its own second role, so it does not go through SerElOtro.
    if (const QString archivo = qEnvironmentVariable(SinCerrojos); !archivo.isEmpty())
        return ProbarSinCerrojos(archivo);
    const QString red = Ruta("red");
    CrearCarpeta(red);
    OtraCopia enLaRed(SinCerrojosEn(red + "/.cerrojo"));
    const QString rehusado = "La carpeta " + red + " no permite bloquear archivos";
    // The order has to match that of the calls in ProbarSinCerrojos, whose lines are awaited one
    // by one.
    for (const char* llamada : {"Tomar", "Esperar", "Tomado"}) {
        SCOPED_TRACE(llamada);
        ASSERT_TRUE(
            enLaRed.Esperar((rehusado +
                             ", y el programa lo necesita para que dos copias no hagan lo mismo a la vez (el "
                             "sistema no concede bloqueos; en una carpeta de red, su servicio de bloqueos no "
                             "responde). No se ha hecho nada" +
                             (QString(llamada) == "Esperar" ? " tras 0" : ""))
                                .toUtf8()));
    }
    EXPECT_TRUE(enLaRed.Soltar());
}

TEST_F(Cerrojos, UnaMarcaQueNoEsUnArchivoNormalSeNombraYNoSeEspera) {
    if (SerElOtro())
        return;
    const QString fifo = Ruta(".fifo");
    // Opening a FIFO can block until its other end is opened, so a lock that opened the mark
    // without looking at its type could hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const QString protegido = Ruta("protegido");
    EscribirArchivo(protegido, "del usuario");
    const QString enlace = Ruta(".enlace");
    // A lock that followed this link would act on the user's own file, whose content is compared
    // at the end.
    ASSERT_TRUE(QFile::link(protegido, enlace));
    const QString aCero = Ruta(".a-cero");
    // The target is a device, yet the expected words speak of a link: the mark itself is judged,
    // not what it points to.
    ASSERT_TRUE(QFile::link("/dev/zero", aCero));
    const QString carpetaDeMarca = Ruta(".carpeta");
    CrearCarpeta(carpetaDeMarca);
    const std::pair<QString, const char*> casos[] = {
        {fifo, "es una tubería (FIFO)"},
        {enlace, "es un enlace simbólico"},
        {aCero, "es un enlace simbólico"},
        {carpetaDeMarca, "es una carpeta"},
    };
    for (const auto& [marca, es] : casos) {
        SCOPED_TRACE(qUtf8Printable(marca));
        const QString dicho = "El archivo " + marca + " no es un archivo normal: " + es;
        // Taking and asking must both refuse, and by an error: an empty optional or a false would
        // pass for an ordinary answer about the lock.
        for (const auto& llamar : std::initializer_list<std::function<void()>>{
                 [&] { Cerrojo::Tomar(marca); }, [&] { Cerrojo::Tomado(marca); }})
            try {
                llamar();
                ADD_FAILURE() << "it was taken for a lock";
            } catch (const Error& error) {
                EXPECT_TRUE(error.Descripcion().startsWith(dicho)) << qUtf8Printable(error.Descripcion());
            }
    }
    EXPECT_EQ(LeerArchivo(protegido), "del usuario");
    EXPECT_TRUE(QFileInfo(fifo).exists()) << "left where it is";
}

TEST_F(Cerrojos, UnaCarpetaQueNoAdmiteElArchivoSeNombra) {
    if (SerElOtro())
        return;
    const QString carpetaAusente = Ruta("no-existe");
    try {
        // The failure must be thrown, since an empty result would read as a lock that someone else
        // holds.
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
    // Tells three outcomes apart as text: taken, held by another, or the words of the error.
    const auto tomar = [](const QString& archivo) {
        return ComoOtroUsuario([&] {
            try {
                return QString(Cerrojo::Tomar(archivo) ? "tomado" : "ocupado");
            } catch (const Error& error) {
                return error.Descripcion();
            }
        });
    };
    // Under this mask a file created with mode 0666 comes out as 0644, which others cannot write,
    // so the taking by the other user below depends on the lock file being given wider
    // permissions. The mask belongs to the whole process and is put back straight after.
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
    // Asking succeeds where taking was refused, so it must need no more than permission to read.
    EXPECT_EQ(ComoOtroUsuario([&] { return QString(Cerrojo::Tomado(ajeno) ? "tomado" : "libre"); }), "libre")
        << "whether it is held can still be told";
}

} // namespace
} // namespace ostrane
