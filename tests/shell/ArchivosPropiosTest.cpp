#include "shell/Programa.h"

#include "online/DriverOdbc.h"
#include "platform/os/Ini.h"
#include "services/Configuracion.h"
#include "support/Carpetas.h"
#include "support/Mando.h"
#include "support/OtraCopia.h"
#include "support/Prueba.h"
#include "support/Servidores.h"

#include <QDir>
#include <QRegularExpression>

#include <array>
#include <cstdio>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrane {
namespace {

/// Set in the environment of a copy of the program that this very test starts in a process of its own:
/// the program folder that it is to start on.
constexpr const char* CarpetaDeLaCopia = "OSTRANE_CARPETA_DE_LA_COPIA";

/// What the program finds in its own folder after power cuts, copies and kills.
class ArchivosPropios : public PruebaConCarpeta {
protected:
    ArchivosPropios() : PruebaConCarpeta(Datos::Ejemplo) {}

    bool Arrancar() { return programa.emplace(guion, carpeta).Arrancar(); }
    Mando Principal() { return programa->Principal(); }

    /// A start that shows the first-run window, accepted: it finds the sibling's database in the program
    /// folder and ends the program.
    void PasarPrimeraEjecucion() {
        EsperarDialogo("frmConfigura", [](Mando ventana) { ventana.Pulsar("Command1"); });
        EXPECT_FALSE(Arrancar());
    }

    std::optional<Programa> programa;
};

TEST_F(ArchivosPropios, UnAjusteQueUnCorteDejoEnNulosSeApartaYElProgramaSigue) {
    struct Caso {
        const char* Archivo;
        const char* Apartado;
        const char* Dice;
        /// NUL bytes, as a cut leaves them; or in place of the file, as a hand may leave it, a folder, a
        /// FIFO, or a link to a device
        const char* Forma;
    };
    const char* reescritos = "Se vuelven a escribir los ajustes que pone el programa";
    const char* desactivados =
        "Los servicios en línea quedan desactivados hasta que se instale de nuevo el programa";
    const Caso casos[] = {
        {"quelix.ini", "quelix-dañado.ini", reescritos, "nulos"},
        {"config.ini", "config-dañado.ini", reescritos, "nulos"},
        {"instalacion.ini", "instalacion-dañado.ini", desactivados, "nulos"},
        {"quelix.ini", "quelix-dañado.ini", reescritos, "carpeta"},
        {"config.ini", "config-dañado.ini", reescritos, "carpeta"},
        {"instalacion.ini", "instalacion-dañado.ini", desactivados, "carpeta"},
        {"quelix.ini", "quelix-dañado.ini", reescritos, "fifo"},
        {"instalacion.ini", "instalacion-dañado.ini", desactivados, "fifo"},
        {"quelix.ini", "quelix-dañado.ini", reescritos, "/dev/zero"},
    };
    const std::map<QString, QString> dichos = {
        {"nulos", " estaba dañado"},
        {"carpeta", " es una carpeta, y no se puede leer."},
        {"fifo", " no es un archivo normal: es una tubería (FIFO), y no se puede leer."},
        {"/dev/zero", " no es un archivo normal: es un dispositivo, y no se puede leer."},
    };
    ASSERT_TRUE(Arrancar()); // which brings the database up to date
    const QByteArray proyectos = LeerArchivo(Ruta("quelix.mdb"));
    for (const auto& [archivo, apartado, dice, forma] : casos) {
        SCOPED_TRACE(qUtf8Printable(QString(archivo) + ' ' + forma));
        const QByteArray sano = LeerArchivo(Ruta(archivo));
        const QByteArray nulos(sano.size(), '\0');
        const QString como = forma;
        if (como == "nulos") {
            EscribirArchivo(Ruta(archivo), nulos);
        } else {
            BorrarArchivo(Ruta(archivo));
            if (como == "carpeta")
                CrearCarpeta(Ruta(archivo));
            else if (como == "fifo")
                ASSERT_EQ(::mkfifo(QFile::encodeName(Ruta(archivo)).constData(), 0666), 0);
            else
                ASSERT_TRUE(QFile::link(como, Ruta(archivo)));
        }

        const bool primeraVez = QString(archivo) == "quelix.ini";
        if (primeraVez) {
            PasarPrimeraEjecucion();
        } else {
            ASSERT_TRUE(Arrancar());
        }
        const Guion::Aviso aviso = guion.Tomar();
        EXPECT_EQ(aviso.Titulo, "Ostrane");
        EXPECT_TRUE(aviso.Texto.startsWith(QString("El archivo ") + archivo + dichos.at(como)))
            << qUtf8Printable(aviso.Texto);
        EXPECT_TRUE(aviso.Texto.contains(apartado)) << qUtf8Printable(aviso.Texto);
        EXPECT_TRUE(aviso.Texto.contains(dice)) << qUtf8Printable(aviso.Texto);
        if (como == "nulos")
            EXPECT_EQ(LeerArchivo(Ruta(apartado)), nulos);
        else if (como == "carpeta")
            EXPECT_TRUE(QFileInfo(Ruta(apartado)).isDir());
        else
            EXPECT_TRUE(QFileInfo(Ruta(apartado)).exists() && !QFileInfo(Ruta(apartado)).isFile());
        if (como != "/dev/zero")
            RevisarAviso(aviso, QString(archivo) + '-' + (como == "nulos" ? "dañado" : como));
        if (primeraVez) {
            EXPECT_TRUE(guion.Tomar().Texto.endsWith("Necesita reiniciar la aplicación"));
            ASSERT_TRUE(Arrancar());
        }
        EXPECT_EQ(Principal()->windowTitle(), "Ostrane   v 2.41");
        if (QString(archivo) == "instalacion.ini") {
            EXPECT_FALSE(ExisteArchivo(Ruta(archivo)));
            ASSERT_TRUE(Arrancar());
            EXPECT_TRUE(guion.Tomar().Texto.contains("En instalacion.ini: falta el archivo"));
            EscribirArchivo(Ruta(archivo), sano);
        } else {
            EXPECT_EQ(LeerIni(Ruta("quelix.ini"), SeccionBaseDatos, "Ruta"), "\\quelix.mdb");
            EXPECT_FALSE(LeerIni(Ruta("quelix.ini"), "MYSQL", "Usuario").isEmpty());
            EXPECT_EQ(LeerIni(Ruta("quelix.ini"), SeccionBaseDatos, "RutaDazBD"), "TarvelC\\Daz.mdb");
            EXPECT_EQ(LeerIni(Ruta("config.ini"), "LOGOS", "Logo3"), "Brontal.jpg");
        }
        ASSERT_TRUE(Arrancar());
        EXPECT_EQ(Principal()->windowTitle(), "Ostrane   v 2.41");
        EXPECT_TRUE(LeerArchivo(Ruta("quelix.mdb")) == proyectos);
        QDir(Ruta(apartado)).removeRecursively();
        ::unlink(QFile::encodeName(Ruta(apartado)).constData());
    }
}

/// This test, started again in a process of its own, which says "listo" and the folder that its fixture made,
/// waits for a line, starts the program on the folder and ends with 0 when the main window showed and nothing
/// was said. The fixture's folder is removed after it, since a copy that is killed cannot do it.
class Copia {
public:
    /// `delante`: a program that runs the copy, as "strace" and its options.
    explicit Copia(const QString& carpeta, const QStringList& delante = {}) {
        QProcessEnvironment ambiente;
        ambiente.insert(CarpetaDeLaCopia, carpeta);
        ArrancarEstaPrueba(proceso_, ambiente, delante);
    }
    void EsperarListo() {
        const QRegularExpression listo("listo (.+)\n");
        while (!listo.match(dicho_).hasMatch() && proceso_.waitForReadyRead(60'000))
            dicho_ += proceso_.readAll();
        suCarpeta_ = listo.match(dicho_).captured(1);
        ASSERT_FALSE(suCarpeta_.isEmpty()) << dicho_.constData();
    }
    void Arrancar() {
        proceso_.write("ya\n");
        proceso_.waitForBytesWritten(10'000);
    }
    /// What it said, when it did not start cleanly.
    QByteArray Fallo() {
        EXPECT_TRUE(proceso_.waitForFinished(120'000));
        dicho_ += proceso_.readAll();
        if (!suCarpeta_.isEmpty())
            QDir(suCarpeta_).removeRecursively();
        return proceso_.exitStatus() == QProcess::NormalExit && proceso_.exitCode() == 0 ? QByteArray()
                                                                                         : dicho_;
    }

private:
    ProcesoDePrueba proceso_;
    QByteArray dicho_;
    QString suCarpeta_;
};

bool SerLaCopia(Guion& guion, const QTemporaryDir& propia) {
    const QString carpeta = qEnvironmentVariable(CarpetaDeLaCopia);
    if (carpeta.isEmpty())
        return false;
    std::fputs(qPrintable("listo " + propia.path() + '\n'), stdout);
    std::fflush(stdout);
    char linea[8];
    if (!std::fgets(linea, sizeof linea, stdin))
        std::_Exit(2);
    Programa programa(guion, carpeta);
    EXPECT_TRUE(programa.Arrancar());
    for (const Guion::Aviso& aviso : guion.TomarTodos())
        ADD_FAILURE() << qUtf8Printable(aviso.Titulo + ": " + aviso.Texto);
    return true;
}

/// Starts two copies of the program on the folder at the same moment, and gives how many did not start.
int ArrancarDosALaVez(const QString& carpeta) {
    std::array<Copia, 2> copias = {Copia(carpeta), Copia(carpeta)};
    for (Copia& copia : copias)
        copia.EsperarListo();
    for (Copia& copia : copias)
        copia.Arrancar();
    int fallos = 0;
    for (Copia& copia : copias)
        if (const QByteArray fallo = copia.Fallo(); !fallo.isEmpty()) {
            ++fallos;
            ADD_FAILURE() << fallo.right(2000).constData();
        }
    return fallos;
}

TEST_F(ArchivosPropios, DosCopiasQueArrancanALaVezEnUnaCarpetaNuevaInstalanElDriverUnaVez) {
    if (SerLaCopia(guion, temporal))
        return;
    constexpr int Veces = 12;
    int fallos = 0;
    for (int vez = 0; vez < Veces; ++vez) {
        for (const QString& instalado : QDir(Ruta("drivers")).entryList(QDir::Files))
            BorrarArchivo(Ruta("drivers/" + instalado));
        fallos += ArrancarDosALaVez(carpeta);
    }
    EXPECT_EQ(fallos, 0) << "de " << 2 * Veces;
    EXPECT_EQ(LeerIni(Ruta("drivers/odbcinst.ini"), NombreDriverOdbc, "Driver"),
              Ruta("drivers/kolodbc5.dll"));
}

/// A copy of the program that the system kills when it first renames, links or moves `ruta`, or something
/// onto it, before that is done.
Copia MatarAlMover(const QString& carpeta, const QString& ruta) {
    const QString llamadas = "rename,renameat,renameat2,link,linkat";
    // Leaks cannot be looked for under a tracer.
    return Copia(carpeta,
                 {"env", "ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-qq", "-o", "/dev/null", "-P", ruta,
                  "-e", "trace=" + llamadas, "-e", "inject=" + llamadas + ":signal=KILL"});
}

TEST_F(ArchivosPropios, UnaConversionMuertaSeTerminaYGuardaUnSoloOriginal) {
    if (SerLaCopia(guion, temporal))
        return;
    const QByteArray access = LeerArchivo(EnFuentes("tests/fixtures/access/quelix.mdb"));
    const auto bases = [this] {
        return QDir(carpeta)
            .entryList({"*quelix*mdb*"}, QDir::AllEntries | QDir::Hidden)
            .filter(QRegularExpression("^(?!.*(cerrojo|documentos)$)")); // not the locks of the program
    };
    const auto empezar = [&] {
        for (const QString& resto : bases())
            ASSERT_TRUE(QFileInfo(Ruta(resto)).isDir() ? QDir(Ruta(resto)).removeRecursively()
                                                       : QFile::remove(Ruta(resto)));
        EscribirArchivo(Ruta("quelix.mdb"), access);
    };
    // Two copies at once convert it once.
    empezar();
    EXPECT_EQ(ArrancarDosALaVez(carpeta), 0);
    EXPECT_EQ(bases(), (QStringList{"quelix-access.mdb", "quelix.mdb"}));
    const QByteArray convertida = LeerArchivo(Ruta("quelix.mdb"));

    // Killed as it keeps the original, as it puts the converted file in its place; and what an earlier
    // version left.
    for (const QString paso : {"quelix-access.mdb", ".quelix.mdb-conversion/nueva", "quelix.mdb-Ab12cD"}) {
        SCOPED_TRACE(qUtf8Printable(paso));
        empezar();
        if (paso.endsWith("Ab12cD")) {
            CrearCarpeta(Ruta(paso));
            EscribirArchivo(Ruta(paso + "/nueva"), convertida);
            EscribirArchivo(Ruta("quelix-access.mdb"), access);
        } else {
            Copia muerta = MatarAlMover(carpeta, Ruta(paso));
            muerta.EsperarListo();
            muerta.Arrancar();
            const QByteArray dicho = muerta.Fallo();
            if (dicho.isEmpty() || bases().filter("quelix.mdb-").isEmpty()) {
                ADD_FAILURE() << "killed elsewhere: " << dicho.constData();
                continue;
            }
        }
        EXPECT_TRUE(LeerArchivo(Ruta("quelix.mdb")) == access);

        ASSERT_TRUE(Arrancar());
        EXPECT_EQ(bases(), (QStringList{"quelix-access.mdb", "quelix.mdb"}));
        EXPECT_TRUE(LeerArchivo(Ruta("quelix-access.mdb")) == access);
        BaseDatos base;
        base.Abrir(Ruta("quelix.mdb"));
        EXPECT_EQ(base.Escalar("SELECT NombreCliente FROM CabeceraProyecto WHERE IdProyecto = 3"),
                  "Comunidad Peña del Ejemplo");
    }
}

} // namespace
} // namespace ostrane
