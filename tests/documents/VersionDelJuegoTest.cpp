#include "documents/ArchivosDelJuego.h"
#include "documents/Generador.h"
#include "model/Almacen.h"
#include "services/Configuracion.h"
#include "supplyline/Asignaciones.h"
#include "support/OtraCopia.h"
#include "support/PdfLeido.h"
#include "support/Prueba.h"

#include <QFile>

namespace ostrane {
namespace {

/// Set in the environment of the other window's process: the program folder that both share.
constexpr const char* OtraVentana = "OSTRANE_OTRA_VENTANA";

/// The building of the example data, with its supply line: the longest set of the three.
constexpr qint16 Edificio = 3;

/// Every document of the building, one copy each.
DocumentosElegidos Todos(BaseDatos& base) {
    const int linea =
        base.Escalar("SELECT ProyectoDaz FROM CabeceraProyecto2 WHERE IdProyecto = ?", {Edificio}).toInt();
    return {Edificio, linea, 0, 1, 1, 1, 1, 1, 1, 1, 1, false};
}

/// The text of each page.
QStringList Paginas(const QString& ruta) {
    return PdfLeido(ruta).TextosDePaginas();
}

/// What the other window does, in its own process, with each line that it reads: "guardar" and a date
/// saves the building with that date, as Finalizar does, "eliminar" removes it, as the project list
/// does, and "sin linea" takes its supply line away, as the assignments window does. It answers "hecho", or
/// what stopped it.
void HacerComoOtraVentana(const QString& compartida) {
    Guion guion;
    Entorno entorno{guion, {.CarpetaPrograma = compartida}};
    ConexionesDatos& conexiones = entorno.Conexiones;
    conexiones.RutaIni = entorno.Aplicacion.Ruta("quelix.ini");
    conexiones.RutaBD = entorno.Aplicacion.Ruta("quelix.mdb");
    BaseDatos& base = conexiones.ConexionBD;
    base.Abrir(conexiones.RutaBD);
    DecirLinea("listo");
    for (QByteArray orden = LeerLinea(); !orden.isEmpty(); orden = LeerLinea())
        try {
            if (orden == "eliminar") {
                Transaccion transaccion(base);
                EliminarProyecto(base, Edificio);
                transaccion.Confirmar();
            } else if (orden == "sin linea") {
                AsignarPrincipal(base, Edificio, 0);
            } else {
                ModeloProyecto modelo;
                EstadoEdicion estado;
                ASSERT_TRUE(CargarProyecto(guion, base, Edificio, modelo, estado));
                modelo.Cabecera.FechaProyecto = QString::fromUtf8(orden.mid(orden.indexOf(' ') + 1));
                if (!GrabarProyecto(guion, base, Edificio, modelo, estado))
                    throw Error(Error::BaseDeDatos, guion.Tomar().Texto);
            }
            DecirLinea("hecho");
        } catch (const Error& fallo) {
            DecirLinea("fallo: " + fallo.Descripcion().toUtf8());
        }
}

bool SerLaOtraVentana() {
    const QString compartida = qEnvironmentVariable(OtraVentana);
    if (compartida.isEmpty())
        return false;
    HacerComoOtraVentana(compartida);
    return true;
}

/// Two windows of the program on one folder, each a process of its own: this one makes the building's set,
/// and the other changes the building meanwhile.
class VersionDelJuego : public Prueba {
protected:
    VersionDelJuego() : Prueba(Datos::Ejemplo) {}

    /// The set of the building into `destino`, as the window chose it when it opened, with `alAvanzar` told
    /// of each stage.
    QStringList Hacer(const QString& destino, const AlAvanzar& alAvanzar = {}) {
        return Hacer(destino, todos_, alAvanzar);
    }
    QStringList Hacer(const QString& destino, const DocumentosElegidos& elegidos,
                      const AlAvanzar& alAvanzar = {}) {
        CrearCarpeta(destino);
        Edicion edicion;
        edicion.Estado.ImprimiendoProyecto = true;
        TrabajoImpresion trabajo;
        Imprimir_Proyecto_WebBrowser(entorno, edicion, trabajo, elegidos, destino, alAvanzar);
        return Paginas(RutaDelJuego(destino, Edificio));
    }

    std::unique_ptr<OtraCopia> Ventana() {
        QProcessEnvironment ambiente;
        ambiente.insert(OtraVentana, carpeta);
        auto ventana = std::make_unique<OtraCopia>(ambiente);
        ventana->Esperar("listo");
        return ventana;
    }

    /// Has the other window do `orden`, which must go through at once.
    static void Pedir(OtraCopia& ventana, const QByteArray& orden) {
        ventana.Decir(orden);
        EXPECT_TRUE(ventana.Esperar("hecho")) << orden.constData();
    }

    const DocumentosElegidos todos_ = Todos(base);

    /// The database as the example data left it, again.
    void Restaurar(const QString& copia) {
        base.Cerrar();
        ASSERT_TRUE(QFile::remove(Ruta("quelix.mdb")) && QFile::copy(copia, Ruta("quelix.mdb")));
        base.Abrir(Ruta("quelix.mdb"));
    }
};

TEST_F(VersionDelJuego, UnGuardadoOUnBorradoEnOtraVentanaNoLlegaAlJuegoQueYaSeEstaHaciendo) {
    if (SerLaOtraVentana())
        return;
    const QString copia = Ruta("quelix.mdb.ejemplo");
    ASSERT_TRUE(QFile::copy(Ruta("quelix.mdb"), copia));
    const QStringList antes = Hacer(Ruta("antes"));
    ASSERT_GT(antes.size(), 20);

    // What the save changes shows on most pages, so that a set that mixed in part of it would differ.
    {
        const std::unique_ptr<OtraCopia> ventana = Ventana();
        Pedir(*ventana, "guardar 05/05/2027");
        EXPECT_TRUE(ventana->Soltar());
        const QStringList despues = Hacer(Ruta("despues"));
        ASSERT_EQ(despues.size(), antes.size());
        int cambiadas = 0;
        for (qsizetype i = 0; i < antes.size(); ++i)
            cambiadas += despues[i] != antes[i];
        EXPECT_GT(cambiadas, antes.size() / 2);
    }

    // At the first stage, when all has been counted, in the middle, and near the end.
    for (const char* momento : {"Solicitud Inscripción", "Memoria Técnica Instalación", "Linea de Enlace"})
        for (const QByteArray& orden : {QByteArray("guardar 05/05/2027"), QByteArray("eliminar")}) {
            Restaurar(copia);
            const std::unique_ptr<OtraCopia> ventana = Ventana();
            const QStringList paginas = Hacer(Ruta("juego"), [&](const QString& etapa) {
                if (etapa == momento)
                    Pedir(*ventana, orden);
            });
            EXPECT_TRUE(paginas == antes) << orden.constData() << " at " << momento;
            EXPECT_TRUE(ventana->Soltar());
            EXPECT_EQ(ExisteProyecto(base, Edificio), orden != "eliminar");
        }
}

TEST_F(VersionDelJuego, UnProyectoEliminadoAntesDeQueSuJuegoLoLeaFallaNombrandoloYDejaElJuegoAnterior) {
    if (SerLaOtraVentana())
        return;
    const QString destino = Ruta("juego");
    Hacer(destino);
    const QByteArray anterior = LeerArchivo(RutaDelJuego(destino, Edificio));
    const std::unique_ptr<OtraCopia> ventana = Ventana();
    Pedir(*ventana, "eliminar");
    EXPECT_TRUE(ventana->Soltar());
    try {
        Hacer(destino);
        ADD_FAILURE() << "the set of a project that is no longer stored was made";
    } catch (const Error& fallo) {
        EXPECT_EQ(fallo.Descripcion(),
                  "El proyecto nº 3 se ha eliminado en otra ventana mientras se preparaba "
                  "su documentación");
    }
    EXPECT_EQ(LeerArchivo(RutaDelJuego(destino, Edificio)), anterior);
}

TEST_F(VersionDelJuego, LaLineaDeEnlaceEsLaDeLaVersionLeidaYNoLaQueLaVentanaMostraba) {
    if (SerLaOtraVentana())
        return;
    ASSERT_NE(todos_.IdDaz, 0);
    const QStringList conLinea = Hacer(Ruta("con"));
    const std::unique_ptr<OtraCopia> ventana = Ventana();
    Pedir(*ventana, "sin linea");
    EXPECT_TRUE(ventana->Soltar());
    // The window still shows the line that it read when it opened.
    const QStringList juego = Hacer(Ruta("juego"));
    const QStringList sinLinea = Hacer(Ruta("sin"), Todos(base));
    EXPECT_LT(sinLinea.size(), conLinea.size());
    EXPECT_TRUE(juego == sinLinea) << juego.size() << " pages against " << sinLinea.size();
}

} // namespace
} // namespace ostrane
