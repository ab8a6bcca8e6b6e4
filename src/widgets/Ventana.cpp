/*
 * Gives dialogs their common behaviour: handlers that run guarded, named buttons, and control over
 * how the window may be closed. A click goes through Conectar to Proteger, which turns an
 * exception into a message. A derived window builds its controls first and hands them over with
 * Disponer.
 */
#include "widgets/Ventana.h"

#include "widgets/Campos.h"
#include "widgets/Disposicion.h"

#include <QCloseEvent>
#include <QGuiApplication>

namespace ostrane {

Ventana::Ventana(const QString& nombre, const QString& titulo, Mensajes& mensajes, QWidget* padre,
                 Cierre cierre)
    : QDialog(padre), mensajes_(mensajes), cierre_(cierre) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    if (cierre == Cierre::ConSusBotones)
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

bool Ventana::Proteger(const std::function<void()>& accion) {
    // The handler for the field comes first, since the general one would also take any exception
    // derived from std::exception.
    try {
        accion();
        return true;
    } catch (const CampoNoValido& fallo) {
        mensajes_.Avisar(Icono::Exclamacion, "Atención", fallo.Descripcion());
        Enfocar(fallo.Campo());
    } catch (const std::exception& fallo) {
        mensajes_.MostrarError(windowTitle(), fallo);
    }
    return false;
}

QPushButton* Ventana::Boton(const QString& nombre, const QString& texto, std::function<void()> accion) {
    auto* boton = ConNombre(new QPushButton(texto), nombre);
    Conectar(boton, &QPushButton::clicked, std::move(accion));
    return boton;
}

QLayout* Ventana::AceptarYCancelar(std::function<void()> aceptar, std::function<void()> cancelar) {
    QPushButton* cmdAceptar = Boton("cmdAceptar", "Aceptar", std::move(aceptar));
    cmdAceptar->setDefault(true);
    return EnFila({Hueco, cmdAceptar, Boton("cmdCancelar", "Cancelar", std::move(cancelar))});
}

void Ventana::Disponer(QLayout* contenido, Tamano tamano) {
    setLayout(contenido);
    if (tamano == Tamano::Fijo)
        contenido->setSizeConstraint(QLayout::SetFixedSize);
    // A button marked as the default before it had a window must tell its window now.
    for (QPushButton* boton : findChildren<QPushButton*>())
        if (boton->isDefault()) {
            // setDefault does nothing when the value stays the same, so it is switched off first.
            // The buttons are found here because setLayout has already made them children.
            boton->setDefault(false);
            boton->setDefault(true);
        }
}

// A window manager may draw the close button in spite of the flags.
void Ventana::closeEvent(QCloseEvent* evento) {
    if (cierre_ == Cierre::Libre)
        QDialog::closeEvent(evento);
    else
        evento->ignore();
}

// Escape arrives here. Cerrar calls done() and so is not held back.
void Ventana::reject() {
    if (cierre_ == Cierre::Libre)
        QDialog::reject();
}

PunteroDeEspera::PunteroDeEspera() {
    // Override cursors form a stack, so nested instances undo themselves in order.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

PunteroDeEspera::~PunteroDeEspera() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace ostrane
