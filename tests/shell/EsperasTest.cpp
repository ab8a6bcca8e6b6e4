#include "platform/os/Cerrojo.h"
#include "shell/Programa.h"
#include "support/Carpetas.h"
#include "support/Mando.h"
#include "support/OtraCopia.h"
#include "support/Prueba.h"

#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>

namespace ostrane {
namespace {

/// A start that finds another copy of the program at work on its folder.
class Esperas : public PruebaConCarpeta {
protected:
    Esperas() : PruebaConCarpeta(Datos::Ejemplo) {}

    /// Every entry of the program folder, with the size and the time of each file.
    QStringList Todo() const {
        QStringList todo;
        for (QDirIterator uno(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
             uno.hasNext();) {
            const QFileInfo entrada = uno.nextFileInfo();
            todo << entrada.filePath() + ' ' + QString::number(entrada.size()) + ' ' +
                        entrada.lastModified().toString(Qt::ISODateWithMs);
        }
        todo.sort();
        return todo;
    }
};

TEST_F(Esperas, UnArranqueQueEsperaAOtraCopiaLoDiceEnSuVentanaYCancelarDejaTodoComoEstaba) {
    const struct {
        const char* Cerrojo;
        const char* Que;
    } casos[] = {
        {".actualizacion.lock", "otra copia del programa termine de actualizarlo"},
        {".cerrojo-drivers", "otra copia del programa termine de instalar el driver ODBC"},
    };
    // The drivers are to be installed, as at the first start on a folder.
    for (const QString& instalado : QDir(Ruta("drivers")).entryList(QDir::Files))
        BorrarArchivo(Ruta("drivers/" + instalado));
    for (const auto& [archivo, que] : casos) {
        SCOPED_TRACE(archivo);
        const bool actualizando = QString(archivo) == ".actualizacion.lock";
        if (actualizando)
            CrearCarpeta(Ruta(".actualizacion/nuevos"));
        std::optional<Cerrojo> otraCopia = Cerrojo::Tomar(Ruta(archivo));
        ASSERT_TRUE(otraCopia);
        const QStringList antes = Todo();
        EsperarDialogo("frmEspera", [&](Mando espera) {
            EXPECT_EQ(espera.Texto("lbQue"), QString("Esperando a que ") + que + '.');
            EXPECT_TRUE(espera.Texto("lbTiempo").startsWith("Lleva 0 s esperando. Si cancela, se deja todo"))
                << qUtf8Printable(espera.Texto("lbTiempo"));
            espera.Revisar(QString("espera") + archivo);
            espera.Pulsar("cmdCancelar");
        });
        {
            Programa programa(guion, carpeta);
            EXPECT_FALSE(programa.Arrancar());
            EXPECT_FALSE(programa.Principal().isVisible());
        }
        EXPECT_TRUE(guion.TomarTodos().isEmpty()) << "the user knows why it ends";
        EXPECT_EQ(Todo(), antes);
        EXPECT_FALSE(Mando::HayVentana("frmEspera"));
        if (actualizando)
            QDir(Ruta(".actualizacion")).removeRecursively();
    }
    // Once the other copy has ended, the start goes through.
    Programa programa(guion, carpeta);
    EXPECT_TRUE(programa.Arrancar());
    EXPECT_TRUE(ExisteArchivo(Ruta("drivers/kolodbc5.dll")));
}

TEST_F(Esperas, UnaCarpetaQueNoAdmiteCerrojosLoDiceAlArrancarEnSeguida) {
    // In a copy of this test whose locks of the drivers' turn the system refuses, as on a network folder
    // whose lock service is down: it starts the program once and says all that it was told.
    if (qEnvironmentVariableIsSet("OSTRANE_SIN_CERROJOS")) {
        Programa programa(guion, carpeta);
        DecirLinea(programa.Arrancar() ? "arrancado" : "no arrancado");
        for (const Guion::Aviso& aviso : guion.TomarTodos())
            DecirLinea((aviso.Titulo + '|' + aviso.Texto).toUtf8().replace('\n', ' '));
        return;
    }
    QElapsedTimer reloj;
    reloj.start();
    OtraCopia copia(SinCerrojosEn("/.cerrojo-drivers"));
    ASSERT_TRUE(copia.Soltar());
    EXPECT_LT(reloj.elapsed(), 60'000);
    const QString dicho = QString::fromUtf8(copia.Dicho());
    EXPECT_TRUE(
        dicho.contains("no arrancado\nInfo|Atención. Se han producido errores en la carga del sistema ... "
                       " La carpeta "))
        << qUtf8Printable(dicho);
    EXPECT_TRUE(
        dicho.contains(" no permite bloquear archivos, y el programa lo necesita para que dos copias no "
                       "hagan lo mismo a la vez (el sistema no concede bloqueos; en una carpeta de red, "
                       "su servicio de bloqueos no responde). No se ha hecho nada."))
        << qUtf8Printable(dicho);
}

} // namespace
} // namespace ostrane
