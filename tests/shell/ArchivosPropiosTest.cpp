#include "shell/Programa.h"

#include "platform/os/Ini.h"
#include "services/Configuracion.h"
#include "support/Mando.h"
#include "support/Prueba.h"

#include <QDir>

namespace ostrane {
namespace {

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
    };
    const Caso casos[] = {
        {"quelix.ini", "quelix-dañado.ini", "Se vuelven a escribir los ajustes que pone el programa"},
        {"config.ini", "config-dañado.ini", "Se vuelven a escribir los ajustes que pone el programa"},
        {"instalacion.ini", "instalacion-dañado.ini",
         "Los servicios en línea quedan desactivados hasta que se instale de nuevo el programa"},
    };
    ASSERT_TRUE(Arrancar()); // which brings the database up to date
    const QByteArray proyectos = LeerArchivo(Ruta("quelix.mdb"));
    for (const auto& [archivo, apartado, dice] : casos) {
        SCOPED_TRACE(archivo);
        const QByteArray sano = LeerArchivo(Ruta(archivo));
        const QByteArray nulos(sano.size(), '\0');
        EscribirArchivo(Ruta(archivo), nulos);

        const bool primeraVez = QString(archivo) == "quelix.ini";
        if (primeraVez) {
            PasarPrimeraEjecucion();
        } else {
            ASSERT_TRUE(Arrancar());
        }
        const Guion::Aviso aviso = guion.Tomar();
        EXPECT_EQ(aviso.Titulo, "Ostrane");
        EXPECT_TRUE(aviso.Texto.startsWith(QString("El archivo ") + archivo + " estaba dañado"))
            << qUtf8Printable(aviso.Texto);
        EXPECT_TRUE(aviso.Texto.contains(apartado)) << qUtf8Printable(aviso.Texto);
        EXPECT_TRUE(aviso.Texto.contains(dice)) << qUtf8Printable(aviso.Texto);
        EXPECT_TRUE(LeerArchivo(Ruta(apartado)) == nulos);
        RevisarAviso(aviso, QString(archivo) + "-dañado");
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
        BorrarArchivo(Ruta(apartado));
    }
}

} // namespace
} // namespace ostrane
