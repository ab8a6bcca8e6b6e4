#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <set>

class QAbstractButton;
class QMouseEvent;

namespace ostrane {

/// Holds the drop notice of a row back while the user is still in that row, so that it speaks of the row
/// as they leave it and not of the figures that pass while they type or choose.
/// A row left by pressing a button with the mouse gives its notice as the button is let go, and a click of
/// the left button then goes on; any other mouse button leaves the row and clicks nothing. A click on
/// "Cancelar" gives none, as what it spoke of is being given up.
class AvisoAlSalir : public QObject {
public:
    /// `filaDe` tells the row that a control of the window belongs to. `avisar` shows the notice of a row
    /// if its drop is still above the limit.
    AvisoAlSalir(QWidget& ventana, std::function<std::optional<int>(const QWidget*)> filaDe,
                 std::function<void(int fila)> avisar);

    /// The drop of the row has just passed the limit: the notice comes now, or as the user leaves the row.
    void Pedir(int fila);
    /// Gives every notice held back, as when the window is accepted.
    void Dar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CambiarFoco(QWidget* ahora);
    /// The button held since the row was left is let go. Whether the release has been dealt with.
    bool Soltar(QAbstractButton& boton, const QMouseEvent& evento);
    std::optional<int> FilaDe(const QWidget* control) const;

    QWidget& ventana_;
    std::function<std::optional<int>(const QWidget*)> filaDe_;
    std::function<void(int)> avisar_;
    std::set<int> retenidas_;
    QPointer<QWidget> foco_;
    /// The button being pressed, whose release gives the notices held back.
    QPointer<QWidget> pulsado_;
    bool vigilando_ = false;
};

} // namespace ostrane
