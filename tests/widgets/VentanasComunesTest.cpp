/*
 * Tests the small windows and helpers that the whole program shares: the font, the progress
 * window, the page viewer, the message boxes and the logos. Most of them open the real window and
 * read it through a Mando. The font test runs inside EnOtraCopia instead, because a failure there
 * may be a wait without end, and the logo test needs the application state that Prueba supplies.
 */
#include "support/Mando.h"
#include "support/OtraCopia.h"
#include "support/Prueba.h"
#include "widgets/Aspecto.h"
#include "widgets/Logo.h"
#include "widgets/MensajesEnPantalla.h"
#include "widgets/Porcentaje.h"
#include "widgets/VisorPaginas.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/qtestmouse.h>

#include <sys/stat.h>

namespace ostrane {
namespace {

/// The font of the windows is read as the program reads its own files: one that cannot be read leaves the
/// font of the system, as a missing one does, and a FIFO in its place is not waited on.
TEST(Aspecto, UnaFuenteQueNoSePuedeLeerDejaLaDelSistemaSinEsperar) {
    // An empty result means that the copy gave no answer, which the assertion below reports as a
    // wait.
    const std::optional<QString> puestas = EnOtraCopia([] {
        QStringList familias;
        // Opening a FIFO that has no writer blocks, and /dev/zero can be read without ever
        // reaching an end, so a plain read of either would hang.
        for (const QString forma :
             {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fifo", "/dev/zero", "falta"}) {
            // A new folder on each turn keeps the font of the previous one from being found again.
            const QTemporaryDir carpeta;
            const QString fuente = carpeta.filePath("Tahoma.ttf");
            if (forma == "fifo")
                ::mkfifo(QFile::encodeName(fuente).constData(), 0666);
            else if (forma == "/dev/zero")
                QFile::link(forma, fuente);
            else if (forma != "falta")
                QFile::copy(forma, fuente);
            PrepararAspecto(*qApp, carpeta.path());
            familias << QApplication::font().family();
        }
        return familias.join(", ");
    });
    ASSERT_TRUE(puestas) << "the start waited on the font";
    // The family comes from the contents of the font, so the copy named Tahoma.ttf answers DejaVu
    // Sans. The other three turns must go back to the system font even though the first had set
    // another.
    EXPECT_EQ(*puestas, "DejaVu Sans, Liberation Sans, Liberation Sans, Liberation Sans");
}

TEST(Porcentaje, CuentaLosPasosAlEmpezarlos) {
    // The figure is the steps begun over the total, with halves rounded up: of 8 steps the first
    // gives 12.5, shown as 13%. With 3 steps the fourth call goes past the total and stays at
    // 100%.
    const std::pair<int, QString> casos[] = {
        {4, "0 %|25%|50%|75%|100%"}, {3, "0 %|33%|67%|100%|100%"}, {8, "0 %|13%|25%|38%|50%"}};
    Porcentaje porcentaje;
    for (const auto& [pasos, esperado] : casos) {
        // The same object is opened again for each case, and has to start from zero every time.
        porcentaje.AbrirPorcentaje(pasos, "Guardando");
        const Mando ventana = Mando::De("frmPorcent");
        QStringList vistos = {ventana.Texto("Porcent")};
        for (const char* paso : {"a", "b", "c", "Subcuadros"}) {
            porcentaje.AvanzarPorcentaje(paso);
            vistos << ventana.Texto("Porcent");
        }
        EXPECT_EQ(vistos.join('|'), esperado);
        EXPECT_EQ(ventana.Texto("lbComentario"), "Subcuadros");
        ventana.Revisar("frmPorcent");
        porcentaje.CerrarPorcentaje();
        EXPECT_FALSE(ventana.Abierta());
    }
}

/// Calls `alVer` with each event that reaches the object, for as long as it lives.
class Observador : public QObject {
public:
    Observador(QObject& objeto, std::function<void(QEvent*)> alVer) : alVer_(std::move(alVer)) {
        // The filter does not own the object; Qt takes it off when either of the two is destroyed.
        objeto.installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* evento) override {
        alVer_(evento);
        // False lets the event go on to the object, so watching changes nothing.
        return false;
    }
    std::function<void(QEvent*)> alVer_;
};

TEST(Porcentaje, UnComentarioLargoCabeDesdeQueSePinta) {
    Porcentaje porcentaje;
    porcentaje.AbrirPorcentaje(9, "Generando la documentación");
    const Mando ventana = Mando::De("frmPorcent");
    auto& comentario = ventana.Control<QLabel>("lbComentario");
    // Whether each frame of the label, as it was painted, held its whole text.
    QStringList cortados;
    // The filter runs before the label handles its Paint event, so the width measured is the one
    // that this frame is painted with. A label widened only after a first narrow frame would be
    // caught.
    Observador observador(comentario, [&](QEvent* evento) {
        if (evento->type() == QEvent::Paint &&
            comentario.contentsRect().width() < comentario.fontMetrics().horizontalAdvance(comentario.text()))
            cortados << comentario.text();
    });
    porcentaje.AvanzarPorcentaje("Proyecto nº 27: Solicitud Inscripción");
    porcentaje.ComentarPorcentaje("Proyecto nº 27: otra ventana del programa está preparando documentos");
    EXPECT_EQ(cortados, QStringList());
    ventana.Revisar("frmPorcentEsperando");
}

TEST(VisorPaginas, SoloPintaLasPaginasQueSeVen) {
    QSet<int> pintadas;
    double ultimaEscala = 0;
    // The pages are A4 in points. The null image returned means that nothing has to be drawn to
    // learn which pages were asked for.
    VisorPaginas visor({QList<QSizeF>(500, {595, 842}), [&](int pagina, double escala) {
                            pintadas << pagina;
                            ultimaEscala = escala;
                            return QImage();
                        }});
    const Mando mando(visor);
    mando.Escribir("txtPagina", "300\n");
    mando.Pulsar("cmdAmpliar");
    mando.Revisar("VisorPaginas");
    // Pages count from 0 here and from 1 in the text box: 0 is painted on opening and 299 is page
    // 300. The pages jumped over must not appear.
    EXPECT_EQ(pintadas, QSet<int>({0, 299}));
    EXPECT_EQ(mando.Texto("txtPagina") + ' ' + mando.Texto("lbZoom"), "300 125 %");
    // One press enlarges to 125 %, and 96 / 72 turns points into pixels at 96 per inch, which
    // makes about 1.667.
    EXPECT_DOUBLE_EQ(ultimaEscala, 1.25 * 96 / 72);
}

TEST(MensajesEnPantalla, PreguntaEnEspanolYNoInterpretaElTexto) {
    // The handler is set up first because Preguntar does not return until the box is answered.
    EsperarDialogo("", [](Mando mando) {
        auto& caja = dynamic_cast<QMessageBox&>(*mando.operator->());
        EXPECT_EQ(caja.textFormat(), Qt::PlainText);
        // The ampersand marks the shortcut key of the button and is not part of the word.
        EXPECT_EQ(caja.button(QMessageBox::Yes)->text().remove('&'), "Sí");
        caja.button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(MensajesEnPantalla().Preguntar(Icono::Pregunta, "Título", "<b>¿Seguro?</b>"));
}

using Logos = Prueba;

TEST_F(Logos, SoloEsUnEnlaceElQueTieneDireccion) {
    // A handler that leads nowhere keeps the address from reaching a browser.
    QObject navegador;
    QDesktopServices::setUrlHandler("http", &navegador, "ninguno");
    EstadoAplicacion& aplicacion = entorno.Aplicacion;

    // The logo without an address is clicked first, while RutaUltimoDocumento is still empty; the
    // second click fills it. The joined text is empty only if both the tooltip and the path are.
    Logo sinEnlace("logo", aplicacion, aplicacion.Logo1, aplicacion.Link2);
    QTest::mouseClick(&sinEnlace, Qt::LeftButton);
    EXPECT_EQ(sinEnlace.toolTip() + aplicacion.RutaUltimoDocumento, "");

    Logo conEnlace("logo", aplicacion, aplicacion.Logo1, aplicacion.Link1);
    QTest::mouseClick(&conEnlace, Qt::LeftButton);
    EXPECT_EQ(aplicacion.RutaUltimoDocumento, "http://mirtolen.example.org");
    EXPECT_EQ(conEnlace.cursor().shape(), Qt::BitmapCursor);
    EXPECT_FALSE(conEnlace.pixmap().isNull());
    // The handler holds for the whole process, so it is removed before later tests run.
    QDesktopServices::unsetUrlHandler("http");
}

} // namespace
} // namespace ostrane
