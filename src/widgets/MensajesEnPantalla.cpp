/*
 * Turns each kind of question to the user into a modal Qt dialog and its outcome into a plain
 * return value. Notices and yes/no questions share MostrarCaja, while passwords, files and folders
 * use Qt's ready-made dialogs. Each of them takes its parent from VentanaDelante.
 */
#include "widgets/MensajesEnPantalla.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace ostrane {
namespace {

/// A dialog would be disabled along with a disabled parent, so it then goes without one.
QWidget* VentanaDelante() {
    // A modal window comes first, because it blocks the others and the new dialog has to lie over
    // it.
    QWidget* ventana = QApplication::activeModalWidget();
    if (!ventana)
        ventana = QApplication::activeWindow();
    return ventana && ventana->isEnabled() ? ventana : nullptr;
}

QMessageBox::Icon IconoDeCaja(Icono icono) {
    switch (icono) {
    case Icono::Informacion:
        return QMessageBox::Information;
    case Icono::Exclamacion:
        return QMessageBox::Warning;
    case Icono::Critico:
        return QMessageBox::Critical;
    case Icono::Pregunta:
        return QMessageBox::Question;
    case Icono::Ninguno:
        break;
    }
    return QMessageBox::NoIcon;
}

/// The pointer is an arrow while the user is being asked, also in the middle of long work.
struct PunteroNormal {
    // Override cursors form a stack: this pushes the arrow, and the destructor pops it, which
    // brings back a wait cursor set earlier.
    PunteroNormal() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~PunteroNormal() { QApplication::restoreOverrideCursor(); }
};

int MostrarCaja(Icono icono, const QString& titulo, QString texto, QMessageBox::StandardButtons botones,
                QMessageBox::StandardButton conIntro) {
    // It needs a name to live until exec() returns; a temporary would restore the cursor at once.
    const PunteroNormal puntero;
    QMessageBox caja(IconoDeCaja(icono), titulo, {}, botones, VentanaDelante());
    caja.setDefaultButton(conIntro);
    // Without this, Qt would guess the format and could render a text that looks like HTML as rich
    // text.
    caja.setTextFormat(Qt::PlainText);
    // Leaves plain line feeds: "a\r\nb" becomes "a\nb". The text is taken by value, so the
    // caller's copy is untouched.
    caja.setText(texto.remove('\r'));
    return caja.exec();
}

} // namespace

void MensajesEnPantalla::Avisar(Icono icono, const QString& titulo, const QString& texto) {
    MostrarCaja(icono, titulo, texto, QMessageBox::Ok, QMessageBox::Ok);
}

bool MensajesEnPantalla::Preguntar(Icono icono, const QString& titulo, const QString& texto,
                                   Respuesta preseleccionada) {
    const auto conIntro = preseleccionada == Respuesta::Si ? QMessageBox::Yes : QMessageBox::No;
    // Only Yes gives true; any other way of leaving the box counts as no.
    return MostrarCaja(icono, titulo, texto, QMessageBox::Yes | QMessageBox::No, conIntro) ==
           QMessageBox::Yes;
}

std::optional<QString> MensajesEnPantalla::PedirClave(const QString& titulo, const QString& texto) {
    const PunteroNormal puntero;
    bool aceptado = false;
    const QString clave =
        QInputDialog::getText(VentanaDelante(), titulo, texto, QLineEdit::Password, {}, &aceptado);
    // Keeps a cancelled dialog (nullopt) apart from an accepted but empty password (an empty
    // string).
    return aceptado ? std::optional(clave) : std::nullopt;
}

QString MensajesEnPantalla::AbrirArchivo(const QString& titulo, const QString& filtro,
                                         const QString& inicial) {
    // Returns an empty string on cancel. A chosen symbolic link comes back as its own path, not as
    // its target.
    return QFileDialog::getOpenFileName(VentanaDelante(), titulo, inicial, filtro, nullptr,
                                        QFileDialog::DontResolveSymlinks);
}

QString MensajesEnPantalla::SeleccionarCarpeta(const QString& titulo) {
    return QFileDialog::getExistingDirectory(VentanaDelante(), titulo, QDir::homePath());
}

} // namespace ostrane
