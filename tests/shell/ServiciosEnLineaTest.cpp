/*
 * Starts the program and checks how it behaves when the online services are absent, misconfigured,
 * announcing something or offering an update. The tests change the settings in the fixture's
 * folder or publish something in a test server, start the program and then take the resulting
 * notice from guion. A test can start it several times, as Arrancar replaces the earlier program.
 * Damaged online settings still let the program start, whereas a lacking driver library stops it.
 */
#include "shell/Programa.h"

#include "platform/os/Ini.h"
#include "support/Mando.h"
#include "support/Prueba.h"
#include "support/Servidores.h"

#include <QFile>
#include <QMenuBar>
#include <QtCore/qtestsupport_core.h>

namespace ostrane {
namespace {

class EnLinea : public PruebaConCarpeta {
protected:
    bool Arrancar() { return programa.emplace(guion, carpeta).Arrancar(); }
    Mando Principal() { return programa->Principal(); }

    /// The captions of the menu bar and the toolbar that are showing.
    QStringList Ordenes() {
        QStringList textos;
        for (const QAction* accion :
             programa->Principal().menuBar()->actions() + Principal().Control("Toolbar1").actions())
            if (accion->isVisible())
                textos << accion->text();
        return textos;
    }

    std::optional<Programa> programa;
};

TEST_F(EnLinea, DeFabricaNoHayMensajeNiActualizacion) {
    ASSERT_TRUE(Arrancar());
    Principal().Pulsar("Actualitzar");
    EXPECT_EQ(guion.Tomar(),
              (Guion::Aviso{Icono::Critico, "Info",
                            "Atención, para poder actualizar es necesario tener conexión a Internet ..."}));
}

TEST_F(EnLinea, UnosAjustesEnLineaDanadosSoloApaganLosServicios) {
    // A server with a message and a newer version is up, so it is the damaged settings that keep
    // both from the user.
    const ServidorMensajes servidor(carpeta);
    servidor.Publicar("'Hola', 0, 0", "2.42");
    const QByteArray instalacion = LeerArchivo(Ruta("instalacion.ini"));
    const QByteArray quelix = LeerArchivo(Ruta("quelix.ini"));
    const auto poner = [this](const char* seccion, const char* clave, const char* valor) {
        // Returns the edit for later instead of making it. It copies the three pointers, since
        // poner's parameters are gone when the edit runs.
        return [=, this] { EscribirIni(Ruta("instalacion.ini"), seccion, clave, valor); };
    };
    const std::pair<std::function<void()>, const char*> casos[] = {
        {[this] { BorrarArchivo(Ruta("instalacion.ini")); }, "53, En instalacion.ini: falta el archivo"},
        {poner("FTP", "Usuario", "7EF906A23B4C"),
         "5, En instalacion.ini, [FTP] Usuario: El valor falta o no está cifrado"},
        {poner("FTP", "Ruta", "75EF01Z3"),
         "13, En instalacion.ini, [FTP] Ruta: El texto cifrado no es hexadecimal"},
        {[this] {
             EscribirArchivo(Ruta("quelix.ini"), "[BASE DE DATOS]\nRutaDazBD=TarvelC\\Daz.mdb\n");
             QFile::setPermissions(Ruta("quelix.ini"), QFile::ReadOwner);
         },
         "5, En quelix.ini, que no se ha podido escribir, [FTP] Password: "},
    };
    for (const auto& [danar, dice] : casos) {
        SCOPED_TRACE(dice);
        EscribirArchivo(Ruta("instalacion.ini"), instalacion);
        // Write permission comes back before the file is rewritten, because a case may have left
        // quelix.ini read-only. Both files start each round intact, so the damage of one case does
        // not reach the next.
        QFile::setPermissions(Ruta("quelix.ini"), QFile::ReadOwner | QFile::WriteOwner);
        EscribirArchivo(Ruta("quelix.ini"), quelix);
        danar();

        ASSERT_TRUE(Arrancar());
        const Guion::Aviso aviso = guion.Tomar();
        EXPECT_EQ(aviso.Titulo, "Error AbrirCamino");
        EXPECT_TRUE(aviso.Texto.startsWith(QString("Error:\r\n") + dice)) << qPrintable(aviso.Texto);
        EXPECT_TRUE(
            aviso.Texto.endsWith("Los servicios en línea quedan desactivados hasta el próximo arranque."));
        EXPECT_EQ(Principal()->windowTitle(), "Ostrane   v 2.41");
        Principal().Pulsar("Actualitzar");
        EXPECT_TRUE(guion.Tomar().Texto.endsWith("es necesario tener conexión a Internet ..."));
    }
}

TEST_F(EnLinea, SinDriverElProgramaTermina) {
    BorrarArchivo(Ruta("System/kolodbc5s.lib"));
    BorrarArchivo(Ruta("quelix.ini"));
    EXPECT_FALSE(Arrancar());
    EXPECT_EQ(guion.Tomar(),
              (Guion::Aviso{Icono::Critico, "Info",
                            "Atención. Se han producido errores en la carga del sistema ...\n\n"
                            "No se ha encontrado el archivo " +
                                Ruta("System") + "/kolodbc5s.lib."}));
    // A start that fails here leaves nothing behind: there is no main window, and the deleted
    // quelix.ini is not created again.
    EXPECT_FALSE(Mando::HayVentana("MDIfrmMain") || ExisteArchivo(Ruta("quelix.ini")));

    EscribirIni(Ruta("instalacion.ini"), "SERVICIO", "Telefono", "900 000 000");
    EXPECT_FALSE(Arrancar());
    EXPECT_TRUE(guion.Tomar().Texto.endsWith("kolodbc5s.lib.\nLlame al servicio técnico: 900 000 000"));
}

TEST_F(EnLinea, ElMensajeDelServidorInformaMarcaOBloquea) {
    const ServidorMensajes servidor(carpeta);
    // The message is shown on starting, so each call publishes it and starts a new program. The
    // two marks pick the outcome: 0, 0 informs; 1, 0 also marks the caption of the update; 1, 1
    // leaves just two orders.
    const auto anunciar = [&](const QString& marcas) {
        servidor.Publicar("'Hola', " + marcas, "2.42");
        EXPECT_TRUE(Arrancar());
        return guion.Tomar();
    };

    EXPECT_EQ(anunciar("0, 0"), (Guion::Aviso{Icono::Informacion, "Sistema", "Hola"}));
    QStringList ordenes = Ordenes();
    EXPECT_EQ(anunciar("1, 0"), (Guion::Aviso{Icono::Exclamacion, "Sistema", "Hola"}));
    // replaceInStrings edits the list of the first start in place, so everything but the caption
    // of the update has to be as it was.
    EXPECT_EQ(Ordenes(), ordenes.replaceInStrings("Actualizar", "(1) Actualitzar"));

    // Accepts connections on the server's port number at another address and never answers. With
    // that address in [MYSQL] Ruta as well, the message must still get through.
    Puerto mudo(OtraDireccion, servidor.NumeroPuerto());
    mudo.AceptarYCallar();
    PonerParametro(carpeta, "MYSQL", "Ruta", OtraDireccion, DireccionActiva);
    EXPECT_EQ(anunciar("1, 1"), (Guion::Aviso{Icono::Critico, "Sistema", "Hola"}));
    EXPECT_EQ(Ordenes(), (QStringList{"Actualizar", "Salir"}));
    EXPECT_THROW(Principal().Ordenar("Iga"), std::logic_error);
    Principal().Revisar("MDIfrmMain-obligatoria");
}

TEST_F(EnLinea, LaCarpetaSeActualizaYElEjecutableNuevoArranca) {
    const SinFugasDeOdbc sinFugas;
    const ServidorFtp servidor(carpeta);
    const QString nueva = temporal.filePath("nueva");
    Ejecutar("cp", {"-r", carpeta, nueva});
    // The extra bytes at the end tell the new executable from the old one, and it must still run
    // when started below.
    EscribirArchivo(nueva + "/Quelix.exe", LeerArchivo(Ruta("Quelix.exe")) + "2.42");
    servidor.Publicar(nueva);

    ASSERT_TRUE(Arrancar());
    const Mando principal = Principal();
    // Closing the window without pressing cmdIniciar must leave the program open; the second visit
    // does the update and closes it.
    principal.Pulsar("Actualitzar", "frmActualizar", [](Mando ventana) { ventana->close(); });
    ASSERT_TRUE(principal.Abierta());
    principal.Pulsar("Actualitzar", "frmActualizar", [](Mando ventana) { ventana.Pulsar("cmdIniciar"); });
    EXPECT_EQ(guion.Tomar().Icono, Icono::Informacion);
    EXPECT_FALSE(principal.Abierta());
    ASSERT_TRUE(LeerArchivo(Ruta("Quelix.exe")).endsWith("2.42") && ExisteArchivo(Ruta("Backup.exe")));

    // Deleting this file is the last step of a start, with the main window already showing.
    const QString resto = Ruta("TarvelC/QuelixM_Backup.dat");
    EscribirArchivo(resto, "");
    ProcesoDePrueba nuevo;
    nuevo.start(Ruta("Quelix.exe"), {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ExisteArchivo(resto); }, 120'000))
        << nuevo.readAll().constData();
    // The backup made by the update must be gone too by the time the new program has finished
    // starting.
    EXPECT_FALSE(ExisteArchivo(Ruta("Backup.exe")));
}

} // namespace
} // namespace ostrane
