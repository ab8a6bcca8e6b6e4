/*
 * Starts the whole program in a test folder and checks what it shows, which files it restores or
 * leaves alone, and how it deals with a damaged or locked database, absent sibling programs and a
 * first run. The tests prepare the folder and quelix.ini before Arrancar, since the program acts
 * on them as it starts. They then work the main window and read the notices from guion, the
 * settings from the ini file and the arguments that simulated programs received.
 */
#include "shell/Programa.h"

#include "platform/os/Ini.h"
#include "services/Configuracion.h"
#include "shell/frmConfigura.h"
#include "support/Mando.h"
#include "support/Prueba.h"
#include "support/Servidores.h"

#include <QDir>
#include <QFile>
#include <QToolBar>

namespace ostrane {
namespace {

class Arranque : public PruebaConCarpeta {
protected:
    // A second call replaces the program of the first, so a Mando kept from before is no longer
    // valid. The main window turns into a Mando on return.
    Mando Arrancar() {
        programa.emplace(guion, carpeta);
        EXPECT_TRUE(programa->Arrancar());
        return programa->Principal();
    }

    void Configurar(const QString& clave, const QString& valor) {
        ASSERT_TRUE(EscribirIni(Ruta("quelix.ini"), SeccionBaseDatos, clave, valor));
    }
    QString Configurado(const QString& clave) { return LeerIni(Ruta("quelix.ini"), SeccionBaseDatos, clave); }

    // The dialog opens inside Arrancar, so its handler has to be set first. Closing the window
    // must not dismiss it, as Command1 is pressed afterwards. Arrancar gives false because the
    // program has to be started again.
    void PrimeraEjecucion() {
        EsperarDialogo("frmConfigura", [](Mando ventana) {
            ventana.Revisar("frmConfigura");
            ventana->close();
            ventana.Pulsar("Command1");
        });
        EXPECT_FALSE(Programa(guion, carpeta).Arrancar());
    }

    // Kept in the fixture so that the program outlives Arrancar, whose Mando points into it.
    std::optional<Programa> programa;
};

TEST_F(Arranque, AbreLaVentanaPrincipalYSoloSaleConSalir) {
    const Mando principal = Arrancar();
    EXPECT_EQ(principal->windowTitle(), "Ostrane   v 2.41");
    EXPECT_EQ(principal.Control<QToolBar>("Toolbar1").actions().size(), 18);
    principal.Revisar("MDIfrmMain");

    principal.Ordenar("version");
    const Mando version = Mando::De("frmVersion");
    EXPECT_EQ(version.Texto("lbData") + ' ' + version.Texto("lbVersio"), "15/05/19 2.41");
    version.Revisar("frmVersion");
    principal.Ordenar("info");
    Mando::De("frmInformacion").Revisar("frmInformacion");

    // Counts the signal, to show that closing the window does not unload it and that Salir does so
    // just once.
    int descargas = 0;
    QObject::connect(&programa->Principal(), &MDIfrmMain::Descargada, [&] { ++descargas; });
    principal->close();
    EXPECT_TRUE(principal.Abierta());
    principal.Pulsar("Salir");
    EXPECT_EQ(descargas, 1);
    // Salir takes the other open windows with it.
    EXPECT_FALSE(principal.Abierta() || version.Abierta() || Mando::HayVentana("frmInformacion"));
}

TEST_F(Arranque, UnaVentanaDeTrabajoDeshabilitaLaPrincipalMientrasEstaAbierta) {
    const Mando principal = Arrancar();
    principal.Ordenar("Iga");
    // Disabled only while the other window is open; cancelling that one must give it back.
    EXPECT_FALSE(principal->isEnabled());
    Mando::De("frmIgas").Pulsar("cmdCancelar");
    EXPECT_TRUE(principal->isEnabled());
}

TEST_F(Arranque, LimpiaLaCarpetaYReponeSusAjustes) {
    for (const char* resto :
         {"Backup.exe", "TarvelC/QuelixM_Backup.dat", "QuelixM_Backup.dat",
          ".actualizacion/nuevos/rpt/plantilla.rpt", "Temp/juego-a1B2c3/3_1_Solicitud1.pdf"}) {
        CrearCarpeta(CarpetaDe(Ruta(resto)));
        EscribirArchivo(Ruta(resto), "x");
    }
    // A wrong path and a foreign first logo must be put back, while the second logo is the user's
    // to keep.
    Configurar("Ruta", "\\otra.mdb");
    EscribirArchivo(Ruta("config.ini"), "[LOGOS]\nLogo1=mio.jpg\nLogo2=mio.jpg\n[ATECNICA]\nAssist=1\n");

    const Mando principal = Arrancar();
    // Of the two files named QuelixM_Backup.dat only the one in TarvelC goes; the one in the
    // program folder stays, as checked below.
    EXPECT_FALSE(ExisteArchivo(Ruta("Backup.exe")) || ExisteArchivo(Ruta("TarvelC/QuelixM_Backup.dat")));
    EXPECT_FALSE(QFile::exists(Ruta(".actualizacion")) || QFile::exists(Ruta("Temp/juego-a1B2c3")));
    EXPECT_TRUE(ExisteArchivo(Ruta("QuelixM_Backup.dat")) && QFile::exists(Ruta("Emplazamientos")));
    EXPECT_EQ(Configurado("Ruta"), "\\quelix.mdb");
    EXPECT_EQ(LeerIni(Ruta("config.ini"), "LOGOS", "Logo1"), "Mirtolen.jpg");
    EXPECT_EQ(LeerIni(Ruta("config.ini"), "LOGOS", "Logo2"), "mio.jpg");
    const QList<QAction*> botones = principal.Control<QToolBar>("Toolbar1").actions();
    EXPECT_EQ(botones[8]->text() + ' ' + botones[9]->text(), "Imprimir A.Técnica");
}

TEST_F(Arranque, UnSegundoArranqueNoCambiaNingunArchivo) {
    const auto contenidos = [this] {
        return LeerArchivo(Ruta("quelix.mdb")) + LeerArchivo(Ruta("quelix.ini")) +
               LeerArchivo(Ruta("config.ini"));
    };
    Arrancar();
    // Taken after the first start, which may still adjust the settings. Only the second has to
    // leave everything as it was.
    const QByteArray antes = contenidos();
    Arrancar();
    EXPECT_TRUE(contenidos() == antes);
}

TEST_F(Arranque, UnaBaseDanadaOAusenteNoSeTocaNiSeCrea) {
    BorrarArchivo(Ruta("TarvelC/Daz.mdb"));
    // An empty file, one that is no database, and a real one cut to its first 900 bytes.
    for (const QByteArray& danada :
         {QByteArray(), QByteArray("basura"), LeerArchivo(Ruta("quelix.mdb")).left(900)}) {
        EscribirArchivo(Ruta("quelix.mdb"), danada);
        const Mando principal = Arrancar();
        EXPECT_EQ(guion.TomarError(), "Ostrane");
        EXPECT_EQ(principal->windowTitle(), "Ostrane");
        // The program stays open without its database, and a window that needs it reports an error
        // of its own.
        principal.Ordenar("Receptores");
        EXPECT_EQ(guion.TomarError(), "Tabla de Receptores");
        // The damaged file must remain byte for byte, and the absent one must not be created
        // empty.
        EXPECT_EQ(LeerArchivo(Ruta("quelix.mdb")), danada);
        EXPECT_FALSE(ExisteArchivo(Ruta("TarvelC/Daz.mdb")));
    }
}

TEST_F(Arranque, UnaBaseQueOtroProgramaBloqueaSeDiceBloqueadaYSeUsaCuandoLaSuelta) {
    ProcesoDePrueba otro;
    otro.start("sqlite3", {Ruta("quelix.mdb")});
    // The word is printed after the lock has been requested and a table read, so waiting for it
    // keeps the program from starting too early.
    otro.write("BEGIN EXCLUSIVE; SELECT COUNT(*) FROM Igas; SELECT 'tomada';\n");
    ASSERT_TRUE(otro.waitForReadyRead(10'000) && otro.readAll().contains("tomada"));

    const Mando principal = Arrancar();
    principal.Ordenar("Receptores");
    // The first notice comes from the table's window, so the start itself did not complain of the
    // lock.
    const Guion::Aviso aviso = guion.Tomar();
    EXPECT_EQ(aviso.Titulo, "Tabla de Receptores");
    EXPECT_TRUE(aviso.Texto.endsWith(QDir::toNativeSeparators(Ruta("quelix.mdb")) +
                                     " está bloqueada por otro programa. Vuelva a intentarlo cuando termine"))
        << qPrintable(aviso.Texto);
    Mando::De("frmReceptores").Pulsar("cmdCancelar");

    // The end of its input makes sqlite3 exit, which releases the lock.
    otro.closeWriteChannel();
    ASSERT_TRUE(otro.waitForFinished(10'000));
    // The same running program has to read the table now, without a new start.
    principal.Ordenar("Receptores");
    EXPECT_FALSE(Mando::De("frmReceptores").Opciones("MSHFlexGrid1").isEmpty());
    Mando::De("frmReceptores").Pulsar("cmdCancelar");
}

TEST_F(Arranque, UnBoletinSoloCierraElProgramaSiElHermanoArranca) {
    const Mando principal = Arrancar();
    principal.Ordenar("crear");
    principal.Pulsar("CrearProjecte2");
    // Without the sibling program both attempts end in an error and the window stays open.
    EXPECT_EQ(guion.TomarError(), "Ostrane   v 2.41");
    EXPECT_EQ(guion.TomarError(), "Ostrane   v 2.41");
    ASSERT_TRUE(principal.Abierta());

    SimularPrograma("TarvelC/tarvel.exe");
    principal.Pulsar("CrearProjecte2");
    // The sibling is told to begin a new project, and only then does this program close.
    EXPECT_EQ(ArgumentosDe("TarvelC/tarvel.exe"), QStringList{"Nuevo,0,0,Completo"});
    EXPECT_FALSE(principal.Abierta());
}

TEST_F(Arranque, LasHerramientasQueFaltanSoloAvisanDesdeElMenu) {
    const Mando principal = Arrancar();
    principal.Pulsar("Croquis");
    principal.Pulsar("Remoto");
    principal.Ordenar("Croquis");
    // Three attempts and a single notice: the two buttons keep quiet and the menu speaks.
    EXPECT_EQ(guion.TomarTodos().size(), 1);

    // Spelt in other letters than those asked for below, as the name's case must not matter.
    SimularPrograma("pindrel.EXE");
    SimularPrograma("Dunvaro.exe");
    principal.Pulsar("Croquis");
    principal.Pulsar("Remoto");
    EXPECT_EQ(ArgumentosDe("Pindrel.exe"), QStringList{"Quelix"});
    EXPECT_EQ(ArgumentosDe("Dunvaro.exe"), QStringList{});
}

TEST_F(Arranque, ConsejosAbreLasInstruccionesEnElVisor) {
    SimularPrograma("rpt/pdf.exe");
    Arrancar().Pulsar("Consejos");
    // The viewer receives the full path of the file as its only argument.
    EXPECT_EQ(ArgumentosDe("rpt/pdf.exe"), QStringList{Ruta("Temp/Instrucciones.pdf")});
}

TEST_F(Arranque, LaPrimeraEjecucionEncuentraLaBaseDeLaCarpetaDelPrograma) {
    // A lone blank counts as no path, just like an empty value.
    Configurar("RutaDazBD", " ");
    Configurar("RutaDaz", "");
    PrimeraEjecucion();
    EXPECT_EQ(guion.Tomar().Icono, Icono::Informacion);
    EXPECT_EQ(Configurado("RutaDazBD") + ' ' + Configurado("RutaDaz"),
              "TarvelC\\Daz.mdb TarvelC\\tarvel.exe");
    EXPECT_EQ(Arrancar()->windowTitle(), "Ostrane   v 2.41");
}

TEST_F(Arranque, LaPrimeraEjecucionNoCelebraLoQueNoPudoGuardar) {
    Configurar("RutaDazBD", "");
    // Made read-only after the setting has been emptied, for the test could not write it either
    // afterwards.
    QFile::setPermissions(Ruta("quelix.ini"), QFile::ReadOwner);
    PrimeraEjecucion();
    EXPECT_EQ(guion.TomarError(), "Inicializar Ostrane");
    // The success notice must not appear, and the setting stays empty, so the next start would
    // search again.
    EXPECT_EQ(Configurado("RutaDazBD"), "");
}

TEST_F(Arranque, LaBusquedaPrefiereLoMasCercanoALaRaizYNoSigueEnlacesNiOcultas) {
    BorrarArchivo(Ruta("TarvelC/Daz.mdb"));
    // One copy under a hidden folder, one three folders below D and one two below it, with the
    // letter case varied.
    for (const QString lugar : {"C/.oculta/TarvelC", "D/a/b/TarvelC", "D/z/tarvelc"}) {
        CrearCarpeta(Ruta(lugar));
        EscribirArchivo(Ruta(lugar + "/DAZ.mdb"), "x");
    }
    // The nearest folder of that name holds no database, so the search must not stop at it.
    CrearCarpeta(Ruta("D/TarvelC"));
    // Through this link C would reach the copy in D/a/b, if links were followed.
    QFile::link(Ruta("D/a"), Ruta("C/enlace"));
    Entorno entorno{guion, {.CarpetaPrograma = carpeta}, {.RutaIni = Ruta("quelix.ini")}};
    // Each search uses a new window with its own list of drives, and gives back the notice's text.
    const auto buscar = [&](const QStringList& unidades) {
        frmConfigura ventana(entorno, unidades);
        Mando(ventana).Pulsar("Command1");
        return guion.Tomar().Texto;
    };

    // C holds only the hidden copy and the link, neither of which may count.
    EXPECT_TRUE(buscar({Ruta("C")}).endsWith("No se ha encontrado la Base de Datos del Tarvel"));
    EXPECT_TRUE(buscar({Ruta("C"), Ruta("D")}).endsWith("Necesita reiniciar la aplicación"));
    // D/z/tarvelc lies two levels down and D/a/b/TarvelC three, so the first wins although a comes
    // before z. The path is stored as spelt on disk.
    EXPECT_EQ(Configurado("RutaDazBD"), carpeta + "/D/z/tarvelc/DAZ.mdb");
    // This path is derived from where the database was found: no tarvel.exe was placed there.
    EXPECT_EQ(Configurado("RutaDaz"), carpeta + "/D/z/tarvelc/tarvel.exe");
}

} // namespace
} // namespace ostrane
