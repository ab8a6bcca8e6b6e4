#include "ServidorCups.h"
#include "documents/frmImprimir.h"
#include "support/Mando.h"
#include "support/PdfLeido.h"
#include "widgets/Campos.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <clocale>
#include <cstdio>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using Cola = ServidorCups::Cola;

/// Printer runs from the print window, against a real print server.
class Impresion : public Prueba {
protected:
    Impresion() : Prueba(Datos::Ejemplo) {}

    /// Prints the flat (project 1): three copies of its certificate, its diagram and two of its maintenance
    /// contract, without the instructions. Gives what the run said at its end.
    Guion::Aviso ImprimirPiso() {
        const Mando ventana = AbrirConElPiso();
        for (const auto& [caja, copias] :
             {std::pair{"txtSoli", "0"}, {"txtCerti", "3"}, {"txtElec3", ""}, {"txtMante", "2"}})
            ventana.Escribir(caja, copias);
        guion.Responder(false);
        ventana.Pulsar("cmdImpresora");
        EXPECT_FALSE(ventana.Abierta() || edicion.Estado.ImprimiendoProyecto);
        return guion.Tomar();
    }

    /// The print window with the flat chosen.
    Mando AbrirConElPiso() {
        const Mando ventana(imprimir.emplace(entorno, edicion, trabajo));
        auto& lista = ventana.Control<QAbstractItemView>("ListView1");
        for (int fila = 0; fila < lista.model()->rowCount(); ++fila)
            if (const QModelIndex celda = lista.model()->index(fila, 0); celda.data().toInt() == 1)
                lista.selectionModel()->select(celda,
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return ventana;
    }

    /// The box of a run that failed, with one paragraph for each failure.
    static Guion::Aviso Fracaso(const QString& fallo) {
        return {Icono::Critico, "Error", QString(ErroresEnElProceso) + "\n\n" + fallo};
    }

    static QString Nombres(const QStringList& documentos) {
        QStringList nombres;
        for (const QString& documento : documentos)
            nombres << QFileInfo(documento).completeBaseName().section('-', 1);
        return nombres.join(' ');
    }

    /// The footer of every page of those documents, in order.
    static QStringList Pies(const QStringList& documentos) {
        static const QRegularExpression Pie("Página \\d+ de \\d+");
        QStringList pies;
        for (const QString& documento : documentos) {
            const PdfLeido pdf(documento);
            for (int pagina = 1; pagina <= pdf.Paginas(); ++pagina)
                pies << Pie.match(QString::fromStdString(pdf.Texto(pagina))).captured();
        }
        return pies;
    }

    Edicion edicion;
    TrabajoImpresion trabajo;
    std::optional<frmImprimir> imprimir;
};

TEST_F(Impresion, UnaColaEnMarchaRecibeElJuegoEnteroEnLaImpresoraDelComienzo) {
    const ServidorCups cups;
    cups.AnadirImpresora(Cola::EnMarcha, "otra");
    cups.AnadirImpresora(Cola::EnMarcha, "taller");
    // Someone chooses another printer as soon as the first document is out.
    cups.CambiarLaPredeterminadaAlImprimir("otra");

    const Guion::Aviso enviada{Icono::Informacion, "Info", "Documentación enviada a imprimir"};
    EXPECT_EQ(ImprimirPiso(), enviada);
    const QString juego = "Certificado1 Elec2 Mantenimiento Mantenimiento2";
    EXPECT_EQ(Nombres(cups.Documentos()), juego);
    EXPECT_EQ(Pies(cups.Documentos()),
              QStringList({"Página 1 de 4", "Página 2 de 4", "Página 3 de 4", "Página 4 de 4"}));
    EXPECT_EQ(cups.Trabajos().join(' '), "Certificado1,3 Elec2, Mantenimiento,2 Mantenimiento2,2");
    EXPECT_EQ(cups.Documentos("otra"), QStringList());

    // The next run goes where the default is now, and it too arrives whole.
    EXPECT_EQ(ImprimirPiso(), enviada);
    EXPECT_EQ(Nombres(cups.Documentos("otra")), juego);
    EXPECT_EQ(Pies(cups.Documentos("otra")), Pies(cups.Documentos()));
    EXPECT_EQ(cups.Documentos().size(), 4);
}

TEST_F(Impresion, UnaCajaDeCopiasTomaUnaCifraEscritaOPegadaYNadaMas) {
    const ServidorCups cups;
    cups.AnadirImpresora(Cola::EnMarcha);
    const Mando ventana = AbrirConElPiso();
    for (const char* caja : {"txtSoli", "txtElec2", "txtElec3"})
        ventana.Escribir(caja, "0");
    ventana.Escribir("txtMante", "2");
    // Whatever does not fit is refused whole, pasted or typed, and the box keeps its copies.
    for (const char* pegado : {"1,5", "12", "1234", "-1", " 3", "x"})
        ventana.Pegar("txtCerti", pegado);
    for (const char* escrito : {"x", "-", ","})
        ventana.Escribir("txtCerti", escrito);
    EXPECT_EQ(ventana.Texto("txtCerti") + ventana.Texto("txtMante"), "12");
    // A key, or a paste of one figure, takes the place of the figure, wherever the cursor stands.
    ventana.Tecla("txtCerti", Qt::Key_End);
    ventana.Pegar("txtCerti", "3");
    ventana.Tecla("txtMante", Qt::Key_Home);
    QTest::keyClick(&ventana.Control("txtMante"), Qt::Key_4);
    EXPECT_EQ(ventana.Texto("txtCerti") + ventana.Texto("txtMante"), "34");

    // One that the program wrote and the box would not take is named, and nothing is printed.
    PonerTexto(&ventana.Control("txtMante"), "12");
    ventana.Pulsar("cmdImpresora");
    EXPECT_EQ(guion.Tomar().Texto, "El campo «Contrato Mantenimiento» no admite «12».");
    EXPECT_EQ(cups.Trabajos(), QStringList());
    ASSERT_TRUE(ventana.Abierta());

    ventana.Escribir("txtMante", "2");
    guion.Responder(false);
    ventana.Pulsar("cmdImpresora");
    EXPECT_EQ(guion.Tomar().Texto, "Documentación enviada a imprimir");
    EXPECT_EQ(cups.Trabajos().join(' '), "Certificado1,3 Mantenimiento,2 Mantenimiento2,2");
}

TEST_F(Impresion, UnaColaQueGuardaLosDocumentosSinImprimirlosLoDiceAlFinal) {
    const ServidorCups cups;
    cups.AnadirImpresora(Cola::Detenida);
    EXPECT_EQ(ImprimirPiso(), (Guion::Aviso{Icono::Exclamacion, "Info",
                                            "Documentación enviada a imprimir, pero la impresora taller está "
                                            "detenida: los documentos esperan en su cola"}));
    EXPECT_EQ(cups.Trabajos().join(' '), "Certificado1,3 Elec2, Mantenimiento,2 Mantenimiento2,2");
    EXPECT_EQ(cups.Documentos(), QStringList());

    // One that fails a document and is to try it again later holds it, and prints the others.
    cups.AnadirImpresora(Cola::EnMarcha, "oficina");
    cups.Reintentar("oficina");
    cups.Fallar("Elec2", ServidorCups::Fallo::Averia, "oficina");
    EXPECT_EQ(ImprimirPiso(), (Guion::Aviso{Icono::Exclamacion, "Info",
                                            "Documentación enviada a imprimir, pero la impresora oficina "
                                            "retiene documentos sin imprimirlos: esperan en su cola"}));
    EXPECT_EQ(Nombres(cups.Documentos("oficina")), "Certificado1 Mantenimiento Mantenimiento2");
}

TEST_F(Impresion, UnServidorQueNoDejaPreguntarPorLosTrabajosNoLosDaPorImpresos) {
    // Every client on this machine may do all else; the policy names who may ask about jobs.
    const ServidorCups cups("<Limit Get-Jobs>\nRequire user nadie\nOrder deny,allow\n</Limit>\n");
    cups.AnadirImpresora(Cola::EnMarcha);
    cups.Fallar("Elec2");
    EXPECT_EQ(ImprimirPiso(),
              (Guion::Aviso{Icono::Exclamacion, "Info",
                            "Documentación enviada a imprimir, pero no se ha podido preguntar a "
                            "la impresora taller si ha impreso los documentos"}));
}

TEST_F(Impresion, UnServidorQuePideUnaContrasenaNoLaPideEnElTerminalDelQueSeArranco) {
    const QByteArray Enterado = "Documentación enviada a imprimir, pero no se ha podido preguntar";
    if (qEnvironmentVariableIsSet("OSTRANE_EN_TERMINAL")) {
        const ServidorCups cups("<Limit Get-Jobs>\nRequire user nadie\nOrder deny,allow\n</Limit>\n");
        cups.AnadirImpresora(Cola::EnMarcha);
        std::printf("\n%s\n", ImprimirPiso().Texto.left(Enterado.size()).toUtf8().constData());
        return;
    }
    // The program started from a terminal in which nobody types: the library would ask there for the
    // password that the server wants, and wait for ever.
    int terminal = -1;
    const pid_t copia = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(copia, 0);
    if (copia == 0) {
        ::setenv("OSTRANE_EN_TERMINAL", "1", 1);
        const QByteArray programa = QCoreApplication::applicationFilePath().toLocal8Bit();
        const QByteArray filtro =
            "--gtest_filter=Impresion.UnServidorQuePideUnaContrasenaNoLaPideEnElTerminalDelQueSeArranco";
        ::execl(programa.constData(), programa.constData(), filtro.constData(), nullptr);
        ::_exit(127);
    }
    QByteArray dicho;
    for (pollfd espera{terminal, POLLIN, 0};
         !dicho.contains(Enterado) && !dicho.contains("assword") && ::poll(&espera, 1, 120'000) > 0;) {
        char trozo[4096];
        const ssize_t leido = ::read(terminal, trozo, sizeof trozo);
        if (leido <= 0)
            break;
        dicho.append(trozo, leido);
    }
    ::kill(copia, SIGKILL);
    ::waitpid(copia, nullptr, 0);
    ::close(terminal);
    EXPECT_TRUE(dicho.contains(Enterado)) << dicho.constData();
    EXPECT_FALSE(dicho.contains("assword")) << dicho.constData();
}

TEST_F(Impresion, LosDocumentosQueEsperanDetrasDeOtrosSeDicenEnLaCola) {
    const ServidorCups cups;
    cups.AnadirImpresora(Cola::EnMarcha);
    cups.Ocupar("ajeno");
    const auto soltar = qScopeGuard([&] { cups.Soltar(); });
    EXPECT_EQ(ImprimirPiso(),
              (Guion::Aviso{Icono::Exclamacion, "Info",
                            "Documentación enviada a imprimir, pero los documentos esperan en la "
                            "cola de la impresora taller, detrás de otros"}));
    EXPECT_EQ(cups.Documentos(), QStringList());
}

TEST_F(Impresion, UnaImpresoraQueSeBorraDuranteLaTiradaSeDiceQueYaNoEsta) {
    const ServidorCups cups;
    cups.AnadirImpresora(Cola::EnMarcha);
    cups.BorrarAlImprimir();
    EXPECT_EQ(ImprimirPiso(), Fracaso("Proyecto nº 1, Esquema unifilar de la instalación:\n"
                                      "La impresora taller no ha aceptado el documento Elec2: el servicio de "
                                      "impresión ya no la tiene\n"
                                      "Se habían enviado a la impresora: Certificado1.\n\n"
                                      "No se ha podido preguntar a la impresora taller si ha impreso los "
                                      "documentos."));
}

/// The printing system speaks the language of the machine, which is seldom Spanish; the program does not.
class ImpresionEnOtroIdioma : public Impresion, public testing::WithParamInterface<const char*> {};

TEST_P(ImpresionEnOtroIdioma, CadaFalloDeLaImpresoraSeDiceEnEspanolConLoQueYaSeHabiaEnviado) {
    // The printing system takes its language from the process, once, when it is first used.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        qputenv(variable, GetParam());
    ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr)
        << GetParam() << " is not on this machine: scripts/install-packages check generates it";
    const auto comoAntes = qScopeGuard([] { std::setlocale(LC_ALL, "C.UTF-8"); });

    EXPECT_EQ(ImprimirPiso(), Fracaso("No hay ningún servicio de impresión en marcha"));

    const ServidorCups cups;
    EXPECT_EQ(ImprimirPiso(), Fracaso("No hay ninguna impresora predeterminada"));

    cups.AnadirImpresora(Cola::EnMarcha);
    cups.Rechazar();
    EXPECT_EQ(ImprimirPiso(), Fracaso("Proyecto nº 1, Certificado de instalación:\n"
                                      "La impresora taller no ha aceptado el documento Certificado1: no "
                                      "admite documentos nuevos\n"
                                      "No se ha enviado ninguno de sus documentos a la impresora."));
    EXPECT_EQ(cups.Trabajos(), QStringList());

    cups.AnadirImpresora(Cola::EnMarcha);
    cups.Fallar("Elec2");
    EXPECT_EQ(ImprimirPiso(), Fracaso("Proyecto nº 1, Esquema unifilar de la instalación:\n"
                                      "La impresora taller no ha podido imprimir el documento Elec2 y lo ha "
                                      "anulado\n"
                                      "Se habían enviado a la impresora: Certificado1."));
    EXPECT_EQ(Nombres(cups.Documentos()), "Certificado1");

    cups.Fallar("Certificado1", ServidorCups::Fallo::Anulacion);
    EXPECT_EQ(ImprimirPiso(), Fracaso("Proyecto nº 1, Certificado de instalación:\n"
                                      "La impresora taller ha anulado el documento Certificado1\n"
                                      "No se ha enviado ninguno de sus documentos a la impresora."));
    EXPECT_EQ(Nombres(cups.Documentos()), "Certificado1");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, ImpresionEnOtroIdioma,
                         testing::Values("C.UTF-8", "en_US.UTF-8", "es_ES.UTF-8"));

} // namespace
} // namespace ostrane
