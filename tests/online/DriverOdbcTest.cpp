/*
 * Installs the ODBC driver from the program's System folder into a drivers folder and checks the
 * copies and their entry in odbcinst.ini. The tests repeat the installation after moving the
 * program, damaging a copy, removing an original or putting something odd where the registry goes.
 * Instalar turns the outcome into a bool, while Copiados and Registrado look at what is left on
 * disk.
 */
#include "online/DriverOdbc.h"

#include "platform/net/ConexionOdbc.h"
#include "platform/os/Ini.h"
#include "support/OtraCopia.h"
#include "support/Prueba.h"
#include "support/Servidores.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace ostrane {
namespace {

class DriverOdbc : public PruebaConCarpeta {
protected:
    bool Instalar() {
        return Intentar([&] { InstalarDriverODBC({.CarpetaPrograma = carpeta}, Ruta("drivers")); });
    }
    // A whole installation gives 4: kolodbc5 and kolodbc5s, each as .dll and .lib.
    int Copiados() { return ListarArchivos(Ruta("drivers"), "kolodbc5*").size(); }
    QString Registrado(const QString& clave) {
        return LeerIni(Ruta("drivers/odbcinst.ini"), NombreDriverOdbc, clave);
    }
};

TEST_F(DriverOdbc, CadaArranqueLoInstalaDeNuevoDondeEsteLaCarpeta) {
    // rmdir removes nothing but an empty folder, so this also proves that the installation starts
    // from nothing and creates the folder itself.
    ASSERT_TRUE(QDir().rmdir(Ruta("drivers")));
    ASSERT_TRUE(Instalar());
    EscribirArchivo(Ruta("drivers/kolodbc5.dll"), "dañado");
    // The registered paths are absolute, so moving the program makes them stale. The semicolon in
    // the new name must survive in the registry, where it could be read as the start of a comment.
    ASSERT_TRUE(QDir().rename(carpeta, carpeta + "; movida"));
    carpeta += "; movida";

    ASSERT_TRUE(Instalar());
    EXPECT_EQ(Copiados(), 4);
    EXPECT_TRUE(LeerArchivo(Ruta("drivers/kolodbc5.dll")) == LeerArchivo(Ruta("System/kolodbc5.dll")));
    EXPECT_EQ(Registrado("Driver"), carpeta + "/drivers/kolodbc5.dll");
    EXPECT_EQ(Registrado("Setup"), carpeta + "/drivers/kolodbc5s.dll");
    // The driver manager adds one to this count when a driver is registered again, so a second
    // installation that did not allow for it would leave 2.
    EXPECT_EQ(Registrado("UsageCount"), "1");
}

TEST_F(DriverOdbc, LoQueSigueEnSuSitioNoSeVuelveAInstalar) {
    ASSERT_TRUE(Instalar());
    // The change time moves with a write, a rename or new permissions, and cannot be set back as
    // the modification time can. Equal lists therefore mean that the files were left alone, not
    // rewritten with the same bytes.
    const auto fechas = [this] {
        QStringList lista;
        for (const QString& archivo : ListarArchivos(Ruta("drivers"), "*"))
            lista << QFileInfo(archivo).fileName() + ' ' +
                         QString::number(
                             QFileInfo(archivo).fileTime(QFile::FileMetadataChangeTime).toMSecsSinceEpoch());
        return lista;
    };
    const QStringList antes = fechas();
    // The four copies and odbcinst.ini.
    ASSERT_EQ(antes.size(), 5);
    ASSERT_TRUE(Instalar());
    EXPECT_EQ(fechas(), antes);

    // A copy that is not the original's any more is replaced.
    EscribirArchivo(Ruta("drivers/kolodbc5s.lib"), LeerArchivo(Ruta("drivers/kolodbc5s.lib")));
    // The bytes and the size are the same as before, and the modification time alone gives the
    // copy away. Its replacement takes the original's time, which lets the next start recognise
    // it.
    ASSERT_TRUE(Instalar());
    EXPECT_TRUE(QFileInfo(Ruta("drivers/kolodbc5s.lib")).lastModified() ==
                QFileInfo(Ruta("System/kolodbc5s.lib")).lastModified());
    EXPECT_EQ(Registrado("UsageCount"), "1");
}

// A missing original does not stop the other three from being copied, but a driver that is not
// whole must not be registered.
TEST_F(DriverOdbc, SinUnArchivoSeCopianLosDemasYNoSeRegistra) {
    BorrarArchivo(Ruta("System/kolodbc5.lib"));
    EXPECT_FALSE(Instalar());
    EXPECT_EQ(Copiados(), 3);
    EXPECT_EQ(Registrado("Driver"), "");
}

// A registry that cannot be written is not fatal: the copies are made and the installation still
// counts as done.
TEST_F(DriverOdbc, UnRegistroQueSeRechazaNoImpideArrancar) {
    const SinFugasDeOdbc sinFugas;              // of what the driver manager read before it gave up
    CrearCarpeta(Ruta("drivers/odbcinst.ini")); // where the driver manager cannot write
    EXPECT_TRUE(Instalar());
    EXPECT_EQ(Copiados(), 4);
}

/// The driver manager opens its registry files itself, and would wait for ever on a FIFO: one that is no
/// regular file is named before the turn is taken or anything is copied, at a start and at a connection.
TEST_F(DriverOdbc, UnRegistroQueNoEsUnArchivoNormalSeNombraSinEsperar) {
    // Run in another process because a wait on the FIFO would never return and would hang the
    // whole test run. No result means that the process did not finish.
    const std::optional<QString> dichos = EnOtraCopia([&] {
        QStringList dichos;
        // The first word is the registry file and the second what to put in its place. Reading
        // /dev/zero would never come to an end.
        for (const QString forma : {"odbcinst.ini fifo", "odbcinst.ini /dev/zero", "odbc.ini fifo"}) {
            const QString ruta = Ruta("drivers/" + forma.section(' ', 0, 0));
            BorrarArchivo(ruta); // as the last start left it
            if (forma.endsWith("fifo"))
                ::mkfifo(QFile::encodeName(ruta).constData(), 0666);
            else
                QFile::link(forma.section(' ', 1), ruta);
            try {
                if (forma.startsWith("odbc.ini"))
                    ConexionOdbc("DRIVER={" + QString(NombreDriverOdbc) + "};SERVER=127.0.0.1",
                                 {.CarpetaDrivers = Ruta("drivers")});
                else
                    InstalarDriverODBC({.CarpetaPrograma = carpeta}, Ruta("drivers"));
                dichos << "sin fallo";
            } catch (const Error& fallo) {
                dichos << fallo.Descripcion().remove(carpeta + '/');
            }
            // The first pass gives 0, as nothing may be copied before the refusal. The later ones
            // give 4, the copies made by the installation that closes the previous pass.
            dichos << QString::number(Copiados());
            BorrarArchivo(ruta);
            EXPECT_TRUE(Instalar()) << "nothing of it left";
        }
        return dichos.join('\n');
    });
    ASSERT_TRUE(dichos) << "the driver manager waited on its registry";
    const QString noNormal = " no es un archivo normal: es %1. No se ha abierto ni tocado";
    EXPECT_EQ(*dichos,
              QStringList({"El archivo drivers/odbcinst.ini" + noNormal.arg("una tubería (FIFO)"), "0",
                           "El archivo drivers/odbcinst.ini" + noNormal.arg("un dispositivo"), "4",
                           "El archivo drivers/odbc.ini" + noNormal.arg("una tubería (FIFO)"), "4"})
                  .join('\n'));
}

} // namespace
} // namespace ostrane
