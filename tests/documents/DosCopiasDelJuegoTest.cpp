#include "documents/ArchivosDelJuego.h"
#include "documents/Generador.h"
#include "documents/TallerDelJuego.h"
#include "documents/frmImprimir.h"
#include "platform/os/Ini.h"
#include "reports/Consejos.h"
#include "services/Configuracion.h"
#include "support/CarpetaPequena.h"
#include "support/Carpetas.h"
#include "support/Mando.h"
#include "support/OtraCopia.h"
#include "support/OtroUsuario.h"
#include "support/PdfLeido.h"
#include "support/Prueba.h"

#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrane {
namespace {

/// Set in the environment of another copy: the program folder, the project, the folder of its set, and where
/// it stops until it is told to go on ("etapa" inside the work tables, "rematar" after them, or "").
constexpr const char* CopiaDelJuego = "OSTRANE_COPIA_DEL_JUEGO";

/// Every document of a project, one copy each.
DocumentosElegidos Todos(BaseDatos& base, int proyecto) {
    const Valor linea =
        base.Escalar("SELECT ProyectoDaz FROM CabeceraProyecto2 WHERE IdProyecto = ?", {proyecto});
    const int daz = linea.isNull() ? 0 : linea.toInt();
    return {proyecto, daz, 0, 1, 1, 1, daz != 0, 1, daz != 0, daz != 0, daz != 0, false};
}

/// The text of each page.
QStringList Paginas(const QString& ruta) {
    return PdfLeido(ruta).TextosDePaginas();
}

/// The example data: a flat (1), a shop with sub-panels of the IGA (2), a building with its supply line (3).
class DosCopiasDelJuego : public Prueba {
protected:
    DosCopiasDelJuego() : Prueba(Datos::Ejemplo) {}

    /// Makes the set of `proyecto` in `destino`, in this process.
    void Hacer(int proyecto, const QString& destino, const Rematar& rematar = {}) {
        CrearCarpeta(destino);
        Edicion edicion;
        edicion.Estado.ImprimiendoProyecto = true;
        TrabajoImpresion trabajo;
        Imprimir_Proyecto_WebBrowser(entorno, edicion, trabajo, Todos(base, proyecto), destino, {}, rematar);
    }
    /// The pages of that set when it is made alone.
    QStringList Solo(int proyecto) {
        const QString destino = Ruta("solo");
        Hacer(proyecto, destino);
        return Paginas(RutaDelJuego(destino, proyecto));
    }

    /// Another copy of the program on this folder, which makes the set of `proyecto` in `destino` once it is
    /// told "ya", and stops where `parada` says, until it is told again.
    std::unique_ptr<OtraCopia> Copia(int proyecto, const QString& destino, const QString& parada = {}) {
        QProcessEnvironment ambiente;
        ambiente.insert(CopiaDelJuego,
                        QStringList{carpeta, QString::number(proyecto), destino, parada}.join('\n'));
        auto copia = std::make_unique<OtraCopia>(ambiente);
        copia->Esperar("listo");
        return copia;
    }

    /// The work folders of runs in Temp.
    QStringList Talleres() const {
        return QDir(Ruta("Temp")).entryList({"juego-*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

/// What the other copy does, in its own process.
void HacerComoOtraCopia(const QStringList& papel) {
    const QString compartida = papel[0];
    const int proyecto = papel[1].toInt();
    const QString destino = papel[2];
    const QString parada = papel[3];
    Guion guion;
    Entorno entorno{guion, {.CarpetaPrograma = compartida}};
    ConexionesDatos& conexiones = entorno.Conexiones;
    conexiones.RutaIni = entorno.Aplicacion.Ruta("quelix.ini");
    conexiones.RutaBD = entorno.Aplicacion.Ruta("quelix.mdb");
    LeerRutasDaz(conexiones);
    Llegir_Configuracio_Logos(entorno.Aplicacion);
    conexiones.ConexionBD.Abrir(conexiones.RutaBD);
    conexiones.ConexionDaz.Abrir(entorno.Aplicacion.Ruta(conexiones.RutaBDDaz));
    CrearCarpeta(destino);
    Edicion edicion;
    edicion.Estado.ImprimiendoProyecto = true;
    TrabajoImpresion trabajo;
    const auto parar = [&] {
        DecirLinea("parado");
        LeerLinea();
    };
    DecirLinea("listo");
    ASSERT_EQ(LeerLinea(), "ya");
    try {
        Imprimir_Proyecto_WebBrowser(
            entorno, edicion, trabajo, Todos(conexiones.ConexionBD, proyecto), destino,
            [&](const QString& etapa) {
                if (parada == "etapa" && etapa == "Memoria Técnica Instalación")
                    parar();
            },
            [&](const QString&) {
                if (parada == "rematar")
                    parar();
            });
        DecirLinea("hecho");
    } catch (const Error& fallo) {
        ADD_FAILURE() << qUtf8Printable(fallo.Descripcion());
    }
}

/// Plays the other copy when this process is one.
bool SerLaOtraCopia() {
    const QString papel = qEnvironmentVariable(CopiaDelJuego);
    if (papel.isEmpty())
        return false;
    HacerComoOtraCopia(papel.split('\n'));
    return true;
}

TEST_F(DosCopiasDelJuego, CadaUnaHaceSuJuegoComoSiEstuvieraSola) {
    if (SerLaOtraCopia())
        return;
    const std::map<int, QStringList> solos = {{2, Solo(2)}, {3, Solo(3)}};
    // The same project twice, and a shop with sub-panels of the IGA beside a building with a supply line.
    for (const auto& [primero, segundo] : {std::pair{3, 3}, std::pair{2, 3}}) {
        const QString a = Ruta(QString("a%1%2").arg(primero).arg(segundo));
        const QString b = Ruta(QString("b%1%2").arg(primero).arg(segundo));
        const std::unique_ptr<OtraCopia> una = Copia(primero, a);
        const std::unique_ptr<OtraCopia> otra = Copia(segundo, b);
        una->Decir("ya");
        otra->Decir("ya");
        ASSERT_TRUE(una->Soltar() && otra->Soltar());
        EXPECT_EQ(Paginas(RutaDelJuego(a, primero)), solos.at(primero)) << primero << " beside " << segundo;
        EXPECT_EQ(Paginas(RutaDelJuego(b, segundo)), solos.at(segundo)) << segundo << " beside " << primero;
    }
    EXPECT_EQ(Talleres(), QStringList());
}

TEST_F(DosCopiasDelJuego, LaQueLlegaDespuesEsperaYLoDice) {
    if (SerLaOtraCopia())
        return;
    // The set of the flat, as the print window makes it; `mientras` is asked while it is being made, a tenth
    // of a second apart, until it answers true.
    const auto exportar = [&](const QString& destino, const std::function<bool()>& mientras) {
        Edicion edicion;
        TrabajoImpresion trabajo;
        frmImprimir imprimir(entorno, edicion, trabajo);
        const Mando ventana(imprimir);
        auto& lista = ventana.Control<QAbstractItemView>("ListView1");
        lista.selectionModel()->select(lista.model()->index(0, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTimer reloj;
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            if (mientras())
                reloj.stop();
        });
        reloj.start(100);
        CrearCarpeta(destino);
        guion.Responder(false);
        guion.Responder(destino);
        ventana.Pulsar("cmdPDF");
        EXPECT_EQ(guion.Tomar().Texto, "Documentación generada correctamente en: " + destino);
        return Paginas(RutaDelJuego(destino, 1));
    };
    const QStringList solo = exportar(Ruta("solo"), [] { return true; });

    const std::unique_ptr<OtraCopia> otra = Copia(3, Ruta("otra"), "etapa");
    otra->Decir("ya");
    otra->Esperar("parado");
    const QString espera = "Proyecto nº 1: otra ventana del programa está preparando documentos";
    QElapsedTimer reloj;
    reloj.start();
    bool dicho = false;
    EXPECT_EQ(exportar(Ruta("aqui"),
                       [&] {
                           dicho = Mando::HayVentana("frmPorcent") &&
                                   Mando::De("frmPorcent").Texto("lbComentario") == espera;
                           if (!dicho && reloj.elapsed() < 60'000)
                               return false;
                           if (dicho)
                               Mando::De("frmPorcent").Revisar("frmPorcent-esperando");
                           otra->Decir("sigue");
                           return true;
                       }),
              solo);
    EXPECT_TRUE(dicho) << "the progress window did not say why it waits";
    EXPECT_TRUE(otra->Soltar());
    EXPECT_GT(PdfLeido(RutaDelJuego(Ruta("otra"), 3)).Paginas(), 20);
}

TEST_F(DosCopiasDelJuego, LoQueDejaUnaCopiaMuertaSeBorraYLoDeUnaVivaNo) {
    if (SerLaOtraCopia())
        return;
    const QStringList solo = Solo(3);
    const auto morir = [&](int senal) {
        const std::unique_ptr<OtraCopia> muerta = Copia(2, Ruta("muerta"), "etapa");
        muerta->Decir("ya");
        muerta->Esperar("parado");
        muerta->Senal(senal);
    };
    // A logout ends it with SIGTERM; the start that follows removes what it left.
    const std::unique_ptr<OtraCopia> viva = Copia(3, Ruta("viva"), "rematar");
    viva->Decir("ya");
    viva->Esperar("parado");
    const QStringList deLaViva = Talleres();
    ASSERT_EQ(deLaViva.size(), 1);
    morir(SIGTERM);
    ASSERT_EQ(Talleres().size(), 2);
    for (const QString& taller : Talleres())
        EXPECT_FALSE(ListarArchivos(Ruta("Temp/" + taller), "*.pdf").isEmpty()) << qUtf8Printable(taller);
    BorrarTalleresMuertosAlArrancar(entorno);
    EXPECT_EQ(Talleres(), deLaViva);

    // Killed outright; the next run removes what it left.
    morir(SIGKILL);
    EXPECT_EQ(Talleres().size(), 2);
    Hacer(1, Ruta("aqui"));
    EXPECT_EQ(Talleres(), deLaViva);

    EXPECT_TRUE(viva->Soltar());
    EXPECT_EQ(Paginas(RutaDelJuego(Ruta("viva"), 3)), solo);
    EXPECT_EQ(Talleres(), QStringList());
}

TEST_F(DosCopiasDelJuego, LaLimpiezaNoSigueNingunEnlaceYSoloBorraLasCarpetasDelPrograma) {
    if (SerLaOtraCopia())
        return;
    // The user's folders, which links in Temp point to.
    const QString suya = Ruta("suya");
    for (const QString& archivo : {suya + "/a.txt", suya + "/sub/b.txt"}) {
        CrearCarpeta(CarpetaDe(archivo));
        EscribirArchivo(archivo, "x");
    }
    const QString temporal = Ruta("Temp");
    CrearCarpeta(temporal);
    const auto enlazar = [](const QString& destino, const QString& enlace) {
        ASSERT_EQ(::symlink(QFile::encodeName(destino).constData(), QFile::encodeName(enlace).constData()),
                  0);
    };
    enlazar(suya, temporal + "/juego-enlace");
    enlazar(suya, temporal + "/juego-Enl4ce");
    // A dead run's folder, with links inside it, at its top and deeper down.
    const QString muerta = temporal + "/juego-aB3dE9";
    CrearCarpeta(muerta + "/hondo");
    EscribirArchivo(muerta + "/1_Solicitud1.pdf", "x");
    enlazar(suya, muerta + "/arriba");
    enlazar(suya, muerta + "/hondo/abajo");
    enlazar(suya + "/a.txt", muerta + "/hondo/archivo");
    // Not a name that the program makes.
    CrearCarpeta(temporal + "/juego-del-usuario");
    // Marked in use by a FIFO or a link, as no run of the program marks one: never opened, and left as it is.
    const QString conFifo = temporal + "/juego-abcdef";
    CrearCarpeta(conFifo);
    ASSERT_EQ(::mkfifo(QFile::encodeName(conFifo + "/.en-uso").constData(), 0666), 0);
    const QString conEnlace = temporal + "/juego-ghijkl";
    CrearCarpeta(conEnlace);
    enlazar(suya + "/a.txt", conEnlace + "/.en-uso");

    BorrarTalleresMuertosAlArrancar(entorno);
    EXPECT_TRUE(QFileInfo::exists(conFifo + "/.en-uso"));
    BorrarTalleresMuertos(entorno);
    EXPECT_EQ(LeerArchivo(suya + "/a.txt"), "x");
    EXPECT_EQ(LeerArchivo(suya + "/sub/b.txt"), "x");
    EXPECT_EQ(
        QDir(temporal).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                 QDir::Name),
        (QStringList{"juego-Enl4ce", "juego-abcdef", "juego-del-usuario", "juego-enlace", "juego-ghijkl"}))
        << "the dead run's folder goes; links, and folders of other names, stay";
}

TEST_F(DosCopiasDelJuego, SinPoderTomarElTurnoNoSeHaceElJuegoYSeDiceDeQuienEsElArchivo) {
    if (SerLaOtraCopia())
        return;
    if (!PuedeSerOtroUsuario())
        GTEST_SKIP() << "only the administrator may act as another user here";
    CompartirCarpeta(carpeta, temporal.path());
    // As another program, or an earlier version, left it: only its owner may write in it.
    const QString turno = Ruta(".quelix.mdb.documentos");
    const int descriptor = ::open(QFile::encodeName(turno).constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(descriptor, 0);
    ::close(descriptor);
    const QString dicho = ComoOtroUsuario([&] {
        try {
            EsperarTurnoDeDocumentos(entorno, {});
            return QString("con el turno");
        } catch (const Error& error) {
            return error.Descripcion();
        }
    });
    EXPECT_TRUE(dicho.startsWith("El archivo " + turno + " es de otro usuario")) << qUtf8Printable(dicho);

    // One that this program made is taken by every user of the folder.
    BorrarArchivo(turno);
    EsperarTurnoDeDocumentos(entorno, {});
    EXPECT_EQ(ComoOtroUsuario([&] {
                  return QString(EsperarTurnoDeDocumentos(entorno, {}).empty() ? "sin el turno"
                                                                               : "con el turno");
              }),
              "con el turno");
}

TEST_F(DosCopiasDelJuego, QuienEsperaElTurnoLoDiceYPuedeDejarDeEsperar) {
    if (SerLaOtraCopia())
        return;
    // Held by another run, of this process or another.
    std::optional<Cerrojo> otra = Cerrojo::Tomar(Ruta(".quelix.mdb.documentos"));
    ASSERT_TRUE(otra);
    class Paciente final : public Paciencia {
    public:
        bool Seguir(const QString& que, std::chrono::milliseconds) override {
            Que = que;
            return ++Veces < 3;
        }
        QString Que;
        int Veces = 0;
    } paciente;
    entorno.Paciencia = &paciente;
    int avisos = 0;
    try {
        EsperarTurnoDeDocumentos(entorno, [&] { ++avisos; });
        ADD_FAILURE() << "the turn was taken";
    } catch (const Error& fallo) {
        EXPECT_EQ(fallo.Numero(), Error::Cancelado);
    }
    EXPECT_EQ(paciente.Que, "otra ventana del programa termine de preparar documentos");
    EXPECT_EQ(paciente.Veces, 3);
    EXPECT_EQ(avisos, 3) << "the progress window is told too";
    EXPECT_TRUE(otra && Cerrojo::Tomado(Ruta(".quelix.mdb.documentos")));
    otra.reset();
    EXPECT_EQ(EsperarTurnoDeDocumentos(entorno, {}).size(), 2u);
}

TEST_F(DosCopiasDelJuego, UnaEsperaQueSeDejaNoDaPorHechoLoQueNoSeHizo) {
    if (SerLaOtraCopia())
        return;
    class Impaciente final : public Paciencia {
    public:
        bool Seguir(const QString&, std::chrono::milliseconds) override { return false; }
    } impaciente;
    entorno.Paciencia = &impaciente;
    // Another run has the turn, and the user gives up waiting for it.
    const auto exportar = [&](const QString& destino) {
        Edicion edicion;
        TrabajoImpresion trabajo;
        frmImprimir imprimir(entorno, edicion, trabajo);
        const Mando ventana(imprimir);
        auto& lista = ventana.Control<QAbstractItemView>("ListView1");
        for (int fila = 0; fila < lista.model()->rowCount(); ++fila)
            if (const int id = lista.model()->index(fila, 0).data().toInt(); id == 1 || id == 3)
                lista.selectionModel()->select(lista.model()->index(fila, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        CrearCarpeta(destino);
        guion.Responder(false);
        guion.Responder(destino);
        ventana.Pulsar("cmdPDF");
        return guion.TomarTodos();
    };
    std::optional<Cerrojo> otra = Cerrojo::Tomar(Ruta(".quelix.mdb.documentos"));
    ASSERT_TRUE(otra);
    EXPECT_EQ(exportar(Ruta("nada")), QList<Guion::Aviso>()) << "nothing was made, and nothing is said";
    EXPECT_EQ(ListarArchivos(Ruta("nada"), "*"), QStringList());
}

/// Set in the environment of a copy whose turn the system refuses: where the set that it is to make lies.
constexpr const char* DestinoSinCerrojos = "OSTRANE_DESTINO_SIN_CERROJOS";

TEST_F(DosCopiasDelJuego, UnTurnoQueElSistemaRehusaNoSeEsperaYDejaElJuegoAnterior) {
    if (const QString destino = qEnvironmentVariable(DestinoSinCerrojos); !destino.isEmpty()) {
        try {
            Hacer(3, destino);
            DecirLinea("hecho");
        } catch (const Error& fallo) {
            DecirLinea(fallo.Descripcion().toUtf8());
        }
        return;
    }
    const QString destino = Ruta("aqui");
    Hacer(3, destino);
    const QByteArray anterior = LeerArchivo(RutaDelJuego(destino, 3));
    // As a network folder whose lock service is down: every lock of the turn is refused.
    QProcessEnvironment ambiente = SinCerrojosEn("/.quelix.mdb.documentos");
    ambiente.insert(DestinoSinCerrojos, destino);
    QElapsedTimer reloj;
    reloj.start();
    OtraCopia copia(ambiente);
    ASSERT_TRUE(copia.Soltar());
    EXPECT_LT(reloj.elapsed(), 60'000) << "it never waited for a turn that nobody holds";
    EXPECT_TRUE(
        copia.Dicho().contains(" no permite bloquear archivos, y el programa lo necesita para que dos "
                               "copias no hagan lo mismo a la vez"))
        << copia.Dicho().constData();
    EXPECT_FALSE(copia.Dicho().contains("hecho\n"));
    EXPECT_EQ(LeerArchivo(RutaDelJuego(destino, 3)), anterior);
}

TEST_F(DosCopiasDelJuego, UnDiscoLlenoEnTempLoDiceYNombraTemp) {
    if (SerLaOtraCopia())
        return;
    const QString temporal = Ruta("Temp");
    const CarpetaPequena pequena(temporal, 4096);
    if (!pequena.Valida())
        GTEST_SKIP() << "no file system may be mounted here";
    pequena.Llenar(16);
    try {
        Hacer(3, Ruta("aqui"));
        ADD_FAILURE() << "a set was made in a full Temp";
    } catch (const FalloDelJuego& fallo) {
        EXPECT_EQ(fallo.Causa(), SinEspacio + temporal) << qUtf8Printable(fallo.Descripcion());
    }
    EXPECT_EQ(ListarArchivos(Ruta("aqui"), "*"), QStringList());
}

TEST_F(DosCopiasDelJuego, PocoSitioEnTempNoOcultaLaCausaDeOtroFallo) {
    if (SerLaOtraCopia())
        return;
    const QString temporal = Ruta("Temp");
    const CarpetaPequena pequena(temporal, 4096);
    if (!pequena.Valida())
        GTEST_SKIP() << "no file system may be mounted here";
    pequena.Llenar(900); // less than any document might take, more than the flat's set does
    const QString plantilla = Ruta("rpt/rptSolicitud1.rpt");
    const QByteArray original = LeerArchivo(plantilla);
    const QString aqui = Ruta("aqui");
    const std::pair<std::function<void()>, QString> casos[] = {
        {[&] { EscribirArchivo(plantilla, "export default i => {\n  i.nada();\n};"); },
         "La plantilla " + plantilla + " tiene un error en la línea 2: «nada» no es una función"},
        {[&] {
             EscribirArchivo(plantilla, original);
             CrearCarpeta(aqui + "/1_MemoriaTecnica.pdf");
         },
         "En la carpeta " + aqui +
             " hay una carpeta que se llama 1_MemoriaTecnica.pdf: cámbiele el nombre o "
             "elija otra carpeta"},
    };
    for (const auto& [sabotaje, causa] : casos) {
        sabotaje();
        try {
            Hacer(1, aqui);
            ADD_FAILURE() << "made in spite of " << qUtf8Printable(causa);
        } catch (const FalloDelJuego& fallo) {
            EXPECT_EQ(fallo.Causa(), causa);
        }
    }
}

TEST_F(DosCopiasDelJuego, UnJuegoBorraLoQueDejaronEscriturasMuertasDeCualquierJuegoYNadaMas) {
    if (SerLaOtraCopia())
        return;
    const QString aqui = Ruta("aqui");
    CrearCarpeta(aqui);
    // Hidden files of the names that a write of a set makes where the system has no unnamed files.
    const QStringList muertos = {".3_MemoriaTecnica.pdf4711-1.tmp", ".12_MemoriaTecnica-Firmado.pdf9-3.tmp"};
    const QStringList ajenos = {".3_MemoriaTecnica.pdf.tmp", ".Planos.pdf4711-1.tmp",
                                ".3_MemoriaTecnica.pdf4711-1.tmp.bak", ".x3_MemoriaTecnica.pdf4711-1.tmp",
                                "3_MemoriaTecnica.pdf4711-1.tmp"};
    const QString vivo = ".2_MemoriaTecnica.pdf4712-1.tmp";
    for (const QString& nombre : muertos + ajenos + QStringList{vivo})
        EscribirArchivo(aqui + '/' + nombre, "x");
    const std::optional<Cerrojo> escritor = Cerrojo::Tomar(aqui + '/' + vivo); // as its writer holds it

    Hacer(1, aqui);
    QStringList quedan = ajenos + QStringList{vivo, "1_MemoriaTecnica.pdf"};
    quedan.sort();
    EXPECT_EQ(QDir(aqui).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Name),
              quedan);
}

TEST_F(DosCopiasDelJuego, LaCarpetaDeLasInstruccionesQueDejaUnaCopiaMuertaSeBorraYLaDeUnaVivaNo) {
    if (SerLaOtraCopia())
        return;
    SimularPrograma("rpt/pdf.exe");
    TrabajoImpresion trabajo;
    // What a copy killed while it made the pages leaves, and what one that is making them now has.
    for (const char* carpeta : {"Temp/consejos-Muerta", "Temp/consejos-aViva1"}) {
        CrearCarpeta(Ruta(carpeta));
        EscribirArchivo(Ruta(carpeta) + "/0_1_Instrucciones1.pdf", "x");
        EscribirArchivo(Ruta(carpeta) + '/' + MarcaTallerEnUso, "");
    }
    const std::optional<Cerrojo> viva = Cerrojo::Tomar(Ruta("Temp/consejos-aViva1") + '/' + MarcaTallerEnUso);
    ASSERT_TRUE(viva);
    BorrarTalleresMuertosAlArrancar(entorno);
    EXPECT_EQ(QDir(Ruta("Temp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"consejos-aViva1"});

    MostrarConsejos(entorno, trabajo);
    EXPECT_EQ(ArgumentosDe("rpt/pdf.exe"), QStringList{Ruta("Temp/Instrucciones.pdf")});
    EXPECT_EQ(QDir(Ruta("Temp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"consejos-aViva1"});
}

} // namespace
} // namespace ostrane
