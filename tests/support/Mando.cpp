/*
 * Drives the real Qt windows of a test by object name and answers the modal dialogs that open
 * meanwhile. A Mando finds a control, checks that it can be used, and sends it clicks or keys.
 * EsperarDialogo and AtenderLosDemasDialogos store visits in static fields of Vigia, which watches
 * the application's Show events and runs the matching visit once the dialog is up. Expectations
 * must be queued before the action that opens the dialog, and nothing is answered until
 * VigilarDialogos has installed the watcher.
 */
#include "support/Mando.h"

#include "widgets/BotonEstado.h"
#include "widgets/Campos.h"
#include "widgets/MensajesEnPantalla.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QQueue>
#include <QTimer>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <gtest/gtest.h>

namespace ostrane {
namespace {

void Exigir(bool condicion, const QString& fallo) {
    if (!condicion)
        throw std::logic_error(fallo.toStdString());
}

// Takes the first visible top-level window with exactly this name, skipping hidden ones that share
// it. Gives null when there is none.
QWidget* VentanaVisible(const QString& nombre) {
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->objectName() == nombre && ventana->isVisible())
            return ventana;
    return nullptr;
}

QStringList Celdas(const QAbstractItemModel& modelo, int fila) {
    QStringList celdas;
    for (int columna = 0; columna < modelo.columnCount(); ++columna)
        celdas << modelo.index(fila, columna).data().toString();
    return celdas;
}

// One object is both event filter and test listener. Its state is static so that the free
// functions below can reach it without holding the instance.
class Vigia : public QObject, public testing::EmptyTestEventListener {
public:
    static inline QQueue<std::pair<QString, Mando::Visita>> Esperados;
    static inline Mando::Visita LosDemas;

    // The Show event comes before the dialog's own event loop runs, so a zero timer puts the visit
    // off until that loop turns. With the dialog as its context, the timer dies with it. Returning
    // false lets the event go on to the dialog.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        auto* dialogo = evento->type() == QEvent::Show ? qobject_cast<QDialog*>(objeto) : nullptr;
        if (dialogo && dialogo->isModal())
            QTimer::singleShot(0, dialogo, [dialogo] { Visitar(dialogo); });
        return false;
    }

    // Both stores are emptied here, so no expectation or general visit leaks into the next test.
    void OnTestEnd(const testing::TestInfo&) override {
        LosDemas = {};
        while (!Esperados.isEmpty())
            ADD_FAILURE() << qUtf8Printable(Esperados.dequeue().first) << " never opened";
    }

private:
    // A QPointer, because the visit may destroy the dialog. A null pointer afterwards counts as
    // closed.
    static void Visitar(QPointer<QDialog> dialogo) {
        const QString nombre = dialogo->objectName();
        // Exceptions must not travel through Qt's event loop, so whatever the visit throws becomes
        // a test failure here.
        try {
            // Only the head of the queue can match. With A and B queued, a B that opens first is
            // not expected: it goes to LosDemas or fails, and both entries stay queued. The entry
            // is taken out before its visit runs, so a dialog opened inside the visit finds its
            // own entry at the head.
            const bool esperado = !Esperados.isEmpty() && Esperados.head().first == nombre;
            if (!esperado && nombre == "frmEspera")
                return; // a wait for another copy, which ends by itself
            Exigir(esperado || LosDemas, "nobody expected it");
            (esperado ? Esperados.dequeue().second : LosDemas)(*dialogo);
            Exigir(!dialogo || !dialogo->isVisible(), "it was left open");
        } catch (const std::exception& fallo) {
            ADD_FAILURE() << qUtf8Printable(nombre) << ": " << fallo.what();
        }
        // A dialog still open after a failure is rejected, or its exec() would never return and
        // the test would hang.
        if (dialogo && dialogo->isVisible())
            dialogo->done(QDialog::Rejected);
    }
};

} // namespace

Mando::Mando(QWidget& ventana) : ventana_(&ventana) {
    if (!ventana.isVisible())
        ventana.show();
    ventana.activateWindow();
    QApplication::processEvents();
}

Mando Mando::De(const QString& nombre) {
    QWidget* ventana = VentanaVisible(nombre);
    Exigir(ventana, nombre + " is not showing");
    return *ventana;
}

bool Mando::HayVentana(const QString& nombre) {
    return VentanaVisible(nombre);
}

// The search reaches all descendants, including child dialogs, which may have a control of the
// same name. Comparing window() keeps to the controls of this window.
QWidget& Mando::Buscar(const QString& nombre) const {
    Exigir(ventana_, "The window of " + nombre + " is gone");
    for (QWidget* control : ventana_->findChildren<QWidget*>(nombre))
        if (control->window() == ventana_)
            return *control;
    throw std::logic_error("There is no control " + nombre.toStdString());
}

QWidget& Mando::Usar(const QString& nombre) const {
    QWidget& control = Buscar(nombre);
    Exigir(control.isVisible() && control.isEnabled(), nombre + " is hidden or disabled");
    // A click brings its window to the front, as a modal dialog that has just closed does not here.
    if (QApplication::activeWindow() != control.window())
        QApplication::setActiveWindow(control.window());
    // click() does not move the focus as a mouse does. Setting it here makes the field left behind
    // get its focus-out event before the action.
    if (control.focusPolicy() & Qt::ClickFocus)
        control.setFocus(Qt::MouseFocusReason);
    return control;
}

void Mando::Pulsar(const QString& nombre) const {
    dynamic_cast<QAbstractButton&>(Usar(nombre)).click();
}

// The expectation goes first, as the click may not return until the modal dialog has closed.
void Mando::Pulsar(const QString& nombre, const QString& dialogo, Visita visita) const {
    EsperarDialogo(dialogo, std::move(visita));
    Pulsar(nombre);
}

// Several actions may share the name: those owned by a toolbar and the disabled ones are passed
// over, and the first that remains is triggered.
void Mando::Ordenar(const QString& nombre) const {
    for (QAction* accion : ventana_->findChildren<QAction*>(nombre))
        if (!accion->parent()->inherits("QToolBar") && accion->isEnabled() && ventana_->isEnabled())
            return accion->trigger();
    Exigir(false, "The menu item " + nombre + " cannot be chosen");
}

// Ctrl+A selects the old text and the first key replaces it. An empty text has no key to do so,
// hence Delete. Qt's codes for letters are those of the capitals, so "b" goes as Key_B with the
// text "b".
void Mando::Escribir(const QString& nombre, const QString& texto) const {
    QWidget& control = Usar(nombre);
    QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
    if (texto.isEmpty())
        QTest::keyClick(&control, Qt::Key_Delete);
    for (const QChar letra : texto) {
        const auto tecla = letra == '\n' ? Qt::Key_Return : static_cast<Qt::Key>(letra.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &control, tecla, letra, Qt::NoModifier);
    }
}

void Mando::Pegar(const QString& nombre, const QString& texto) const {
    QWidget& control = Usar(nombre);
    QGuiApplication::clipboard()->setText(texto);
    QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&control, Qt::Key_V, Qt::ControlModifier);
}

void Mando::Tecla(const QString& nombre, Qt::Key tecla) const {
    QTest::keyClick(&Usar(nombre), tecla);
}

void Mando::Elegir(const QString& nombre, const QString& texto, Qt::KeyboardModifiers teclas) const {
    QWidget& control = Usar(nombre);
    if (auto* lista = qobject_cast<QComboBox*>(&control)) {
        const int indice = lista->findText(texto);
        Exigir(indice >= 0, nombre + " does not offer " + texto);
        lista->setCurrentIndex(indice);
        // setCurrentIndex does not emit the signals reserved for a choice by the user, so they are
        // emitted by hand.
        Q_EMIT lista->activated(indice);
        Q_EMIT lista->textActivated(texto);
        return;
    }
    auto& vista = dynamic_cast<QAbstractItemView&>(control);
    // A cell must equal the text whole, in any column, but the click lands on column 0. Scrolling
    // comes first because visualRect is relative to the viewport, and a row out of view could not
    // be clicked.
    for (int fila = 0; fila < vista.model()->rowCount(); ++fila)
        if (Celdas(*vista.model(), fila).contains(texto)) {
            const QModelIndex celda = vista.model()->index(fila, 0);
            vista.scrollTo(celda);
            return QTest::mouseClick(vista.viewport(), Qt::LeftButton, teclas,
                                     vista.visualRect(celda).center());
        }
    Exigir(false, nombre + " has no row with " + texto);
}

// Reads through Buscar, not Usar, so it also works on hidden or disabled controls and leaves the
// focus alone.
QString Mando::Texto(const QString& nombre) const {
    const auto* largo = qobject_cast<QPlainTextEdit*>(&Buscar(nombre));
    return largo ? largo->toPlainText() : TextoDe(&Buscar(nombre));
}

QStringList Mando::Opciones(const QString& nombre) const {
    const auto* lista = qobject_cast<QComboBox*>(&Buscar(nombre));
    const QAbstractItemModel& modelo = lista ? *lista->model() : *Control<QAbstractItemView>(nombre).model();
    QStringList opciones;
    for (int fila = 0; fila < modelo.rowCount(); ++fila)
        opciones << Celdas(modelo, fila).join('|');
    return opciones;
}

EstadoSeccion Mando::Estado(const QString& nombre) const {
    return Control<BotonEstado>(nombre).Estado();
}

QString Mando::Foco() const {
    return ventana_->focusWidget() ? ventana_->focusWidget()->objectName() : QString();
}

void Mando::Revisar(const QString& foto) const {
    QApplication::processEvents();
    if (const QString carpeta = qEnvironmentVariable("OSTRANE_FOTOS"); !carpeta.isEmpty())
        ventana_->grab().save(carpeta + '/' + foto + ".png");

    constexpr QSize Disponible(1366 - 10, 768 - 68); // less the frame, the title bar and a task bar
    // A maximized window has the size of the screen, so its minimum size is judged instead. The
    // limit is 1356 × 700: a width of 1400 would be cut to 1356, differ from itself and fail.
    const QSize tamano = ventana_->isMaximized() ? ventana_->minimumSizeHint() : ventana_->size();
    EXPECT_EQ(tamano.boundedTo(Disponible), tamano)
        << qUtf8Printable(foto) << " is " << tamano.width() << " × " << tamano.height();
    for (QWidget* control : ventana_->findChildren<QWidget*>()) {
        const bool tieneRotulo = qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control);
        if (!tieneRotulo || !control->isVisible() || TextoDe(control).isEmpty())
            continue;
        // Captions that wrap need enough height for their present width; the others need the width
        // of their longest line.
        const bool cabe = control->hasHeightForWidth()
                              ? control->height() >= control->heightForWidth(control->width())
                              : control->width() >= control->fontMetrics().size(0, TextoDe(control)).width();
        EXPECT_TRUE(cabe) << qUtf8Printable(foto) << " clips " << qUtf8Printable(TextoDe(control));
    }
}

// The box is expected under an empty name, which is what a window without an object name has.
void RevisarAviso(const Guion::Aviso& aviso, const QString& foto) {
    EsperarDialogo("", [&](Mando caja) {
        caja.Revisar(foto);
        caja->close();
    });
    MensajesEnPantalla().Avisar(aviso.Icono, aviso.Titulo, aviso.Texto);
}

void EsperarDialogo(const QString& nombre, Mando::Visita visita) {
    Vigia::Esperados.enqueue({nombre, std::move(visita)});
}

void AtenderLosDemasDialogos(Mando::Visita visita) {
    Vigia::LosDemas = std::move(visita);
}

// Needs the QApplication to exist. Call it once, since a second watcher would visit each dialog
// again.
void VigilarDialogos() {
    auto* vigia = new Vigia;
    qApp->installEventFilter(vigia);
    testing::UnitTest::GetInstance()->listeners().Append(vigia); // takes it over
}

} // namespace ostrane
