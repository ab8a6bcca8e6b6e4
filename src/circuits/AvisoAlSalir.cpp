#include "circuits/AvisoAlSalir.h"

#include <QEvent>
#include <QWindow>

namespace ostrane {

AvisoAlSalir::AvisoAlSalir(QWidget& ventana, std::function<std::optional<int>(const QWidget*)> filaDe,
                           std::function<void(int fila)> avisar)
    : ventana_(ventana), filaDe_(std::move(filaDe)), avisar_(std::move(avisar)) {
    ventana_.installEventFilter(this);
}

bool AvisoAlSalir::eventFilter(QObject* objeto, QEvent* evento) {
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

void AvisoAlSalir::CambiarFoco(QWidget* ahora) {
    const auto dejada = FilaDe(std::exchange(foco_, ahora));
    if (!dejada || FilaDe(ahora) == dejada || !retenidas_.erase(*dejada))
        return;
    avisar_(*dejada);
}

} // namespace ostrane
