#include "circuits/AvisoAlSalir.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace ostrane {

AvisoAlSalir::AvisoAlSalir(QWidget& ventana, std::function<std::optional<int>(const QWidget*)> filaDe,
                           std::function<void(int fila)> avisar)
    : ventana_(ventana), filaDe_(std::move(filaDe)), avisar_(std::move(avisar)) {
    ventana_.installEventFilter(this);
}

bool AvisoAlSalir::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == pulsado_ && evento->type() == QEvent::MouseButtonRelease)
        return Soltar(*qobject_cast<QAbstractButton*>(std::exchange(pulsado_, nullptr).data()),
                      static_cast<QMouseEvent&>(*evento));
    // The window's own focus, which moves also while another window is the active one.
    if (objeto == &ventana_ && evento->type() == QEvent::Show && !vigilando_ && ventana_.windowHandle()) {
        vigilando_ = true;
        connect(ventana_.windowHandle(), &QWindow::focusObjectChanged, this,
                [this](QObject* ahora) { CambiarFoco(qobject_cast<QWidget*>(ahora)); });
    }
    return false;
}

std::optional<int> AvisoAlSalir::FilaDe(const QWidget* control) const {
    return control ? filaDe_(control) : std::nullopt;
}

void AvisoAlSalir::Pedir(int fila) {
    if (FilaDe(ventana_.focusWidget()) == fila)
        retenidas_.insert(fila);
    else
        avisar_(fila);
}

void AvisoAlSalir::Dar() {
    for (const int fila : std::exchange(retenidas_, {}))
        avisar_(fila);
}

bool AvisoAlSalir::Soltar(QAbstractButton& boton, const QMouseEvent& evento) {
    boton.removeEventFilter(this);
    // Only what clicks the button without the notice goes on after it: another mouse button leaves the
    // row, but presses nothing.
    const bool pulsa = evento.button() == Qt::LeftButton && boton.isDown() &&
                       boton.rect().contains(evento.position().toPoint());
    if (pulsa && boton.objectName() == "cmdCancelar")
        retenidas_.clear();
    if (retenidas_.empty())
        return false;
    Dar();
    if (!pulsa || boton.isDown())
        return false;
    // The notice took the press from the button, which goes on as the user meant it.
    boton.click();
    return true;
}

void AvisoAlSalir::CambiarFoco(QWidget* ahora) {
    const auto dejada = FilaDe(std::exchange(foco_, ahora));
    if (!dejada || FilaDe(ahora) == dejada || !retenidas_.contains(*dejada))
        return;
    // A notice that came now would take the press away from the button.
    if (qobject_cast<QAbstractButton*>(ahora) && QGuiApplication::mouseButtons() != Qt::NoButton) {
        if (pulsado_)
            pulsado_->removeEventFilter(this);
        pulsado_ = ahora;
        return ahora->installEventFilter(this);
    }
    retenidas_.erase(*dejada);
    avisar_(*dejada);
}

} // namespace ostrane
