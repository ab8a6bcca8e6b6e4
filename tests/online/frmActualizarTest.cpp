/*
 * Presses the update window's start button against a local FTP server and a real program folder,
 * and checks what the user sees and what is left on disk. The constructor builds and publishes a
 * signed new version, which each test then spoils or serves as it is. EsperarFallo demands that a
 * failed update leave the folder as it was and the window ready for another try, and EsperarExito
 * that the new executable be in place. Changes to servicios reach the window between one press and
 * the next.
 */
#include "online/frmActualizar.h"

#include "support/CarpetaPequena.h"
#include "support/Mando.h"
#include "support/Prueba.h"
#include "support/Servidores.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <gmock/gmock.h>

namespace ostrane {
namespace {

class Actualizacion : public PruebaConCarpeta {
protected:
    /// A small new version, whose executable is large enough to be downloaded in several pieces.
    Actualizacion() {
        // Without a seed it gives the same digits on each run. Random digits compress to a little
        // under half at best, so the package stays large.
        QRandomGenerator azar;
        while (ejecutable.size() < 400'000)
            ejecutable += QByteArray::number(azar.generate());
        PonerNuevo("Quelix.exe", ejecutable);
        PonerNuevo("Brontal.jpg", "logo");
        PonerNuevo("RPT/año/nueva.rpt", "plantilla");
        for (const QString nombre : {"koldcomp", "instalacion.ini"})
            QFile::link(Ruta(nombre), nueva + '/' + nombre);
        servidor.Publicar(nueva);
        servicios.Servidores = AbrirCamino(entorno, servicios.Ajustes).value();
    }

    void PonerNuevo(const QString& nombre, const QByteArray& contenido) {
        CrearCarpeta(CarpetaDe(nueva + '/' + nombre));
        EscribirArchivo(nueva + '/' + nombre, contenido);
    }

    /// Signs an archive that no script of ours would make: an executable and one more entry.
    void PublicarConEntrada(const QString& nombre, const QString& modo = "100644") {
        const char* guionPython = "import sys, zipfile\n"
                                  "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                  "    z.writestr('Quelix.exe', 'nuevo')\n"
                                  "    z.writestr('rpt/otra', 'nueva')\n"
                                  "    e = zipfile.ZipInfo(sys.argv[2])\n"
                                  "    e.external_attr = int(sys.argv[3], 8) << 16\n"
                                  "    z.writestr(e, '..')\n";
        // A zip entry keeps its Unix mode in the upper 16 bits of external_attr, hence the shift.
        // The mode is read as octal: 100644 is a regular file, and 120777 a symbolic link, whose
        // content, here \"..\", is its target.
        Ejecutar("/usr/bin/python3", {"-c", guionPython, servidor.Paquete(), nombre, modo});
        servidor.Firmar();
    }

    // Flips one bit in the middle, so the size stays the same. It does not sign again: a caller
    // that stops here tests the signature, and one that then calls Firmar tests what comes after
    // it.
    void AlterarPaquete() {
        QByteArray paquete = LeerArchivo(servidor.Paquete());
        paquete[paquete.size() / 2] ^= 1;
        EscribirArchivo(servidor.Paquete(), paquete);
    }

    /// Every name in and around the program folder and, for a file, what would show a change to it.
    QStringList Inventario() const {
        QStringList lineas;
        // The whole temporary folder is walked, hidden names included, so that a file unpacked
        // outside the program folder shows up as well.
        QDirIterator uno(temporal.path(),
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
        while (uno.hasNext()) {
            const QFileInfo ficha = uno.nextFileInfo();
            if (ficha.fileName() == ".actualizacion.lock" && ficha.size() == 0)
                continue; // the update's lock, which stays as every lock of the program does
            lineas << ficha.filePath();
            if (ficha.isFile())
                lineas.last() += QString(" %1 %2 %3")
                                     .arg(ficha.size())
                                     .arg(ficha.lastModified().toMSecsSinceEpoch())
                                     .arg(ficha.permissions().toInt());
        }
        // The order in which a folder lists its entries is not fixed, and the callers compare
        // whole lists.
        lineas.sort();
        return lineas;
    }

    /// `causa`: what the box says of it, when it can say it.
    void EsperarFallo(const QString& motivo, const QString& causa = {}) {
        SCOPED_TRACE(qUtf8Printable(motivo));
        // Taken afresh on each call, so that what the test itself has just changed does not count
        // as the update's doing.
        const QStringList antes = Inventario();
        mando.Pulsar("cmdIniciar");
        EXPECT_EQ(guion.Tomar(), (Guion::Aviso{Icono::Critico, "Info",
                                               "Ha habido errores en el proceso ...\n" +
                                                   (causa.isEmpty() ? QString() : causa + '\n') +
                                                   "Vuelva a ejecutar la actualización ..."}));
        EXPECT_EQ(mando.Texto("txtPanel"), " ERROR! ");
        EXPECT_TRUE(mando.Abierta());
        // Equal lists rule out both a half-installed version and leftovers such as a partial
        // download or a backup.
        EXPECT_EQ(Inventario(), antes);
    }

    void EsperarExito() {
        mando.Pulsar("cmdIniciar");
        EXPECT_EQ(guion.Tomar(), (Guion::Aviso{Icono::Informacion, "Info",
                                               "Actualización finalizada correctamente ...\n"
                                               "Es necesario volver a ejecutar la aplicación ..."}));
        EXPECT_EQ(ventana.result(), QDialog::Accepted);
        EXPECT_TRUE(LeerArchivo(Ruta("Quelix.exe")) == ejecutable);
    }

    const QString nueva = temporal.filePath("nueva");
    QByteArray ejecutable;
    ServidorFtp servidor{carpeta};
    Entorno entorno{guion, {.CarpetaPrograma = carpeta}, {.RutaIni = Ruta("quelix.ini")}};
    ServiciosEnLinea servicios{LeerInstalacion(entorno.Aplicacion)};
    // Built before the constructor's body fills in the servers, so the window has to look at
    // servicios when the update starts and not keep what it held here.
    frmActualizar ventana{entorno, servicios};
    const Mando mando{ventana};
};

TEST_F(Actualizacion, InstalaLaVersionNuevaSinTocarLoDelUsuario) {
    // Names that belong to the user. The package carries them, and the installation must pass over
    // them.
    for (const char* propio : {"quelix.mdb", "TarvelC/Daz.mdb", "config.ini", "Temp/1.pdf"})
        PonerNuevo(propio, "del fabricante");
    // The package published by the constructor lacks the files just added.
    servidor.Publicar(nueva);
    // The main address does not lead to the FTP server, so the update has to go on to the reserve.
    servicios.Servidores.RutaFtp = {OtraDireccion, DireccionActiva};
    const auto delUsuario = [this] {
        // The part año/ picks the program folder and leaves out nueva, which holds files of the
        // same names. The final space matches lines of files, where the size follows the path.
        return Inventario().filter(QRegularExpression(R"(año/.*\.(mdb|ini|pdf) )"));
    };
    const QStringList antes = delUsuario();
    const qint64 tamanoAnterior = QFileInfo(Ruta("Quelix.exe")).size();

    QStringList estados;
    QObject::connect(&mando.Control<QLineEdit>("txtPanel"), &QLineEdit::textChanged,
                     [&](const QString& texto) {
                         // Progress texts contain Bytes and vary in number, so they stay out of
                         // the list. They serve instead as moments in mid-download, when the
                         // button must be disabled and the window must refuse to close.
                         if (!texto.contains("Bytes"))
                             estados << texto;
                         else
                             EXPECT_FALSE(mando.Habilitado("cmdIniciar") || ventana.close());
                     });
    EsperarExito();
    EXPECT_THAT(estados, testing::ElementsAre(" Conectando al servidor ...", " Preparando la descarga ...",
                                              " Iniciando la descarga ...", " Comprobando tamaño ...",
                                              " Cerrando conexión ...",
                                              " Actualización finalizada correctamente ... "));
    EXPECT_TRUE(QFileInfo(Ruta("Quelix.exe")).isExecutable());
    EXPECT_EQ(QFileInfo(Ruta("Backup.exe")).size(), tamanoAnterior);
    // The package says RPT, and the file must land under rpt, the spelling used in the program
    // folder.
    EXPECT_EQ(LeerArchivo(Ruta("Brontal.jpg")) + LeerArchivo(carpeta + "/rpt/año/nueva.rpt"),
              "logoplantilla");
    EXPECT_EQ(delUsuario(), antes);
    EXPECT_EQ(Inventario().filter(QRegularExpression(R"(actOstrane|\.actualizacion)")), QStringList());
}

TEST_F(Actualizacion, MuestraElAvanceSalvoQuePaseDelTotal) {
    ventana.mFTP_FileTransferProgress(1234, 20480);
    mando.Revisar("frmActualizar");
    // One byte over the total: the text and the bar's value stay at 1234, while its maximum does
    // change to 5000.
    ventana.mFTP_FileTransferProgress(5001, 5000);
    EXPECT_EQ(mando.Texto("txtPanel"), " 1.234 Bytes / 20.480 Bytes ");
    const auto& barra = mando.Control<QProgressBar>("pb");
    EXPECT_EQ(std::pair(barra.value(), barra.maximum()), std::pair(1234, 5000));

    servicios.Ajustes.DireccionWeb = "";
    mando.Pulsar("cmdIniciar");
    EXPECT_TRUE(guion.Tomar().Texto.endsWith("es necesario tener conexión a Internet ..."));
    EXPECT_TRUE(ventana.close());
}

TEST_F(Actualizacion, UnaTransferenciaQueFallaSePuedeRepetir) {
    const ServiciosEnLinea buenos = servicios;
    // One second, so that each silence is given up soon. The copy above brings the normal patience
    // back for the transfers that must not run out of time.
    servicios.Ajustes.Ftp.Paciencia = std::chrono::seconds(1);
    EscribirArchivo(servidor.Ruta("calla"), "");
    EsperarFallo("a stalled download");
    EsperarFallo("a server that accepts and never answers");
    BorrarArchivo(servidor.Ruta("calla"));

    servicios = buenos;
    EscribirArchivo(servidor.Ruta("corta"), "");
    EsperarFallo("a cut transfer");
    BorrarArchivo(servidor.Ruta("corta"));
    // The same window succeeds after three failures, so none of them may leave it disabled or a
    // connection half open.
    EsperarExito();
}

TEST_F(Actualizacion, UnDiscoLlenoSeDiceYDejaLaCarpetaComoEstaba) {
    // Where the update is downloaded and unpacked, beside the program's files.
    const QString trabajo = Ruta(".actualizacion");
    CrearCarpeta(trabajo);
    const CarpetaPequena pequena(trabajo, 1024);
    if (!pequena.Valida())
        GTEST_SKIP() << "no file system may be mounted here";
    // Filled by a file without a name, which the update's clean-up of its folder cannot free.
    const auto llenar = [&](int kb) {
        const QByteArray relleno = QFile::encodeName(trabajo + "/relleno");
        // Once unlinked, the file has no name but keeps its space until the descriptor is closed,
        // so the caller must hold on to the descriptor and close it.
        const int descriptor = ::open(relleno.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        ::unlink(relleno.constData());
        const QByteArray bloque(4096, 'x');
        // Blocks of 4 KB are written until no more than the given space is free; a write that
        // fails also ends the loop.
        while (QStorageInfo(trabajo).bytesAvailable() > kb * 1024LL &&
               ::write(descriptor, bloque.constData(), bloque.size()) > 0) {
        }
        return descriptor;
    };
    // The 16 KB left cannot hold the package, whose random digits alone need far more.
    const int relleno = llenar(16);
    EsperarFallo("a full disk", SinEspacio + carpeta + '.');
    ::close(relleno);
}

TEST_F(Actualizacion, LaVentanaAtiendeMientrasLosServidoresCallan) {
    // It listens on the FTP server's port number at the other address, accepts connections and
    // says nothing. Both servers of the pair point to it, so the reserve is no way out.
    Puerto mudo(OtraDireccion, servidor.NumeroPuerto());
    mudo.AceptarYCallar();
    servicios.Servidores.RutaFtp = {OtraDireccion, OtraDireccion};
    servicios.Ajustes.Ftp.Paciencia = std::chrono::seconds(1);
    QTimer reloj;
    int vueltas = 0;
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        ++vueltas;
        // The ticks arrive only if the window keeps handling events while it waits. Each one also
        // checks that a second start or a close is impossible meanwhile.
        EXPECT_FALSE(mando.Habilitado("cmdIniciar") || ventana.close());
    });
    reloj.start(100);
    EsperarFallo("two silent servers");
    // Two seconds of silence, in which the timer would tick twenty times.
    EXPECT_GE(vueltas, 8);
}

TEST_F(Actualizacion, SoloSeDesempaquetaLoQueFirmoElFabricante) {
    // Takes the key out of the settings and keeps it, to be put back after the first case.
    const QByteArray clave = std::exchange(servicios.Ajustes.ClavePublica, {});
    SimularPrograma("koldcomp"); // running it would leave a record, and so change the folder
    EsperarFallo("no key");
    servicios.Ajustes.ClavePublica = clave;

    AlterarPaquete();
    EsperarFallo("a tampered archive");
    BorrarArchivo(servidor.Ruta("clave"));
    // The new key signs the archive correctly, but it is not the one whose public half the
    // settings hold.
    Ejecutar("openssl", {"genpkey", "-algorithm", "ed25519", "-out", servidor.Ruta("clave")});
    servidor.Firmar();
    EsperarFallo("someone else's signature");
    BorrarArchivo(servidor.Paquete() + ".sig");
    EsperarFallo("no signature");
}

TEST_F(Actualizacion, UnPaqueteFirmadoQueNoSirveDejaLaCarpetaComoEstaba) {
    // The signature is good here, so the failure comes from the unpacking and not from the check
    // before it.
    const QString clave = std::exchange(servicios.Ajustes.ClaveArchivo, "otra");
    EsperarFallo("a wrong password");
    servicios.Ajustes.ClaveArchivo = clave;

    AlterarPaquete();
    // Signed after the damage, so the signature matches and the unpacking itself has to notice.
    servidor.Firmar();
    EsperarFallo("damaged before it was signed");

    // Three ways out of the folder: climbing with slashes, climbing with backslashes, and an
    // absolute path. A valid signature must not be enough to let them through.
    for (const QString& nombre :
         {QString("../../fuera"), QString(R"(rpt/..\..\fuera)"), temporal.filePath("fuera")}) {
        PublicarConEntrada(nombre);
        EsperarFallo(nombre);
    }
    PublicarConEntrada("enlace", "120777");
    EsperarFallo("a link");

    // env -C enters the folder first, so that the entry is named without a path.
    Ejecutar("env", {"-C", nueva, "./koldcomp", "a", "-p" + clave, servidor.Paquete(), "Brontal.jpg"});
    servidor.Firmar();
    EsperarFallo("no executable");

    PonerNuevo("System", "a file where the folder is, after others are already in place");
    servidor.Publicar(nueva);
    // The files already moved into place must be put back, or the folder would be left with a
    // mixture of two versions.
    EsperarFallo("a file that cannot be put in place");

    BorrarArchivo(Ruta("koldcomp"));
    EsperarFallo("no unpacker");
}

} // namespace
} // namespace ostrane
