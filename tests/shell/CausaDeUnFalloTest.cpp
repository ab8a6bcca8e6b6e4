/*
 * Starts the program on folders and disks that fail in a known way, and checks that the message
 * ends with the real cause and that the files stay as they were. The failures are a database
 * without the expected tables, a folder that is read-only or full, and a disk that gives read
 * errors. The last two need root and are skipped without it. Mounts and failing disks last as long
 * as their objects, so the blocks in the tests decide when a folder is usable again.
 */
#include "shell/Programa.h"

#include "platform/os/Ini.h"
#include "services/Configuracion.h"
#include "support/Carpetas.h"
#include "support/DiscoQueFalla.h"
#include "support/Mando.h"
#include "support/Prueba.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace ostrane {
namespace {

/// Each message that a start gives names what went wrong, and the files are kept.
class CausaDeUnFallo : public PruebaConCarpeta {
protected:
    CausaDeUnFallo() : PruebaConCarpeta(Datos::Ejemplo) {}

    bool Arrancar() { return programa.emplace(guion, carpeta).Arrancar(); }
    Mando Principal() { return programa->Principal(); }

    std::optional<Programa> programa;
};

// The file is a valid database, so the start goes through and the missing table comes out when the
// Receptores window is asked for. Facturas must still be there at the end: the file was not
// replaced by a new one.
TEST_F(CausaDeUnFallo, UnaBaseDeOtroProgramaDiceQueTablaLeFalta) {
    BorrarArchivo(Ruta("quelix.mdb"));
    BaseDatos otra;
    otra.Crear(Ruta("quelix.mdb"));
    otra.Ejecutar("CREATE TABLE Facturas (Id INTEGER)");
    otra.Cerrar();

    ASSERT_TRUE(Arrancar());
    Principal().Ordenar("Receptores");
    const Guion::Aviso aviso = guion.Tomar();
    EXPECT_TRUE(
        aviso.Texto.endsWith(": falta la tabla Receptores: es de otro programa, o de una versión anterior "
                             "que no se ha podido poner al día"))
        << qUtf8Printable(aviso.Texto);
    RevisarAviso(aviso, "falta-la-tabla");
    otra.Abrir(Ruta("quelix.mdb"));
    EXPECT_TRUE(otra.HayFilas("SELECT * FROM sqlite_schema WHERE name = 'Facturas'"));
}

/// A mount that ends with the object.
class Montaje {
public:
    // The mount point goes last on the command line, so {"--bind", x} on x runs "mount --bind x
    // x".
    Montaje(const QStringList& argumentos, const QString& punto) : punto_(punto) {
        Ejecutar("mount", argumentos + QStringList{punto});
    }
    ~Montaje() {
        QDir::setCurrent("/"); // where the start-up left it, which would keep the mount busy
        Ejecutar("umount", {punto_});
    }
    // A copy would unmount the same point a second time.
    Montaje(const Montaje&) = delete;

private:
    QString punto_;
};

TEST_F(CausaDeUnFallo, LaPrimeraVezEnUnaCarpetaLlenaODeSoloLecturaSeDiceLaCausa) {
    if (!DiscoQueFalla::Posible())
        GTEST_SKIP() << "only root can mount a folder read-only or a disk that fills";
    // Leaves the folder so that the next start is a first run that fails at a chosen write. With
    // `nueva` the driver files are removed, so installing them comes first. Otherwise a whole
    // start with a valid path installs them, which leaves quelix.ini as the first write. Emptying
    // RutaDazBD at the end is what makes the first-run window appear.
    const auto empezar = [&](const QString& en, bool nueva) {
        if (nueva) {
            for (const QString& instalado : QDir(en + "/drivers").entryList(QDir::Files))
                BorrarArchivo(en + "/drivers/" + instalado);
        } else {
            EscribirIni(en + "/quelix.ini", SeccionBaseDatos, "RutaDazBD", "TarvelC\\Daz.mdb");
            ASSERT_TRUE(Programa(guion, en).Arrancar());
        }
        EscribirIni(en + "/quelix.ini", SeccionBaseDatos, "RutaDazBD", "");
    };
    // The handler for frmConfigura is set before the start, which shows that window while it runs.
    // With `nueva` none is expected, because the driver fails earlier.
    const auto arrancar = [&](const QString& en, bool nueva, const QString& causa) {
        const QByteArray guardado = LeerArchivo(en + "/quelix.mdb") + LeerArchivo(en + "/quelix.ini");
        if (!nueva)
            EsperarDialogo("frmConfigura", [](Mando ventana) { ventana.Pulsar("Command1"); });
        EXPECT_FALSE(Programa(guion, en).Arrancar());
        const Guion::Aviso aviso = guion.Tomar();
        EXPECT_TRUE(aviso.Texto.endsWith(causa)) << qUtf8Printable(aviso.Texto);
        // A full disk with the driver installed gives "primera-vez-ajustes-lleno".
        RevisarAviso(aviso, QString("primera-vez-") + (nueva ? "driver-" : "ajustes-") +
                                (causa.contains("espacio") ? "lleno" : "solo-lectura"));
        EXPECT_TRUE(LeerArchivo(en + "/quelix.mdb") + LeerArchivo(en + "/quelix.ini") == guardado);
    };

    // On a new folder the driver is the first thing written; on one whose driver is installed, quelix.ini.
    for (const bool nueva : {true, false}) {
        SCOPED_TRACE(nueva ? "driver" : "ajustes");
        empezar(carpeta, nueva);
        {
            // Bound onto itself, the folder becomes a mount of its own, so the remount makes it
            // read-only without touching the rest of the disk. The block must end before the
            // folder is written again.
            const Montaje soloLectura({"--bind", carpeta}, carpeta);
            Ejecutar("mount", {"-o", "remount,bind,ro", carpeta});
            arrancar(carpeta, nueva,
                     nueva
                         ? "No se puede escribir en la carpeta " + carpeta + ": el disco es de solo lectura."
                         : "No se ha podido escribir el archivo " + Ruta("quelix.ini") +
                               ": el disco es de solo lectura");
        }
        const QString lleno = temporal.filePath(nueva ? "lleno" : "lleno2");
        CrearCarpeta(lleno);
        const Montaje disco({"-t", "tmpfs", "-o", "size=64m", "tmpfs"}, lleno);
        // Without the programs, which the test does not run from there.
        Ejecutar("sh", {"-c",
                        "tar -C \"$0\" --exclude=./*.exe --exclude=./*.so --exclude=./koldcomp -cf - . | "
                        "tar -C \"$1\" -xf -",
                        carpeta, lleno});
        // Must come before the disk is filled, since without `nueva` it runs a whole start that
        // needs room to write.
        empezar(lleno, nueva);
        // With no count, dd writes until the disk is full and then fails, which is the aim, so its
        // result is not looked at.
        QProcess::execute("dd", {"if=/dev/zero", "of=" + lleno + "/relleno", "bs=64k", "status=none"});
        arrancar(lleno, nueva,
                 nueva ? SinEspacio + lleno + "/drivers."
                       : "No se ha podido escribir el archivo " + lleno +
                             "/quelix.ini: no queda espacio en el disco");
    }
}

TEST_F(CausaDeUnFallo, UnDiscoQueNoSeDejaLeerSeNombraYSusArchivosNoSeLlamanDanados) {
    if (!DiscoQueFalla::Posible())
        GTEST_SKIP() << "only root can make a disk that fails";
    struct Caso {
        const char* Archivo;
        int Legibles; ///< bytes at its beginning
    };
    // An earlier version's project database, whose format can still be recognised; the sibling's.
    for (const auto& [archivo, legibles] : {Caso{"quelix.mdb", 16384}, Caso{"TarvelC/Daz.mdb", 0}}) {
        SCOPED_TRACE(archivo);
        const QByteArray antes = LeerArchivo(Ruta(archivo));
        // The fixture is found by file name alone: "TarvelC/Daz.mdb" is replaced with the Daz.mdb
        // of the fixtures.
        EscribirArchivo(Ruta(archivo),
                        LeerArchivo(EnFuentes("tests/fixtures/access/" + QFileInfo(archivo).fileName())));
        {
            const DiscoQueFalla averiado(Ruta(archivo), legibles);
            ASSERT_TRUE(Arrancar());
            const Guion::Aviso aviso = guion.Tomar();
            EXPECT_TRUE(aviso.Texto.endsWith(Ruta(archivo) + ": el disco da un error al leerlo o escribirlo: "
                                                             "puede estar averiado o desconectado"))
                << qUtf8Printable(aviso.Texto);
            // The stem covers "dañado" and "dañada": the message must blame the disk and not the
            // file.
            EXPECT_FALSE(aviso.Texto.contains("dañad")) << qUtf8Printable(aviso.Texto);
            RevisarAviso(aviso, "disco-averiado-" + QFileInfo(archivo).fileName());
            EXPECT_TRUE(Principal().Abierta());
            // The program is ended while the failing disk still exists, so that it holds no file
            // there when the block takes the disk away.
            programa.reset();
        }
        // The second case needs a sound quelix.mdb, or its message would be about the wrong file.
        EscribirArchivo(Ruta(archivo), antes);
    }
}

} // namespace
} // namespace ostrane
