#pragma once

#include "services/EstadoSeccion.h"
#include "support/Guion.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ostrane {

/// Works a real window by the names of its controls, as a user would: a control that is missing, hidden
/// or disabled cannot be used, and trying throws.
class Mando {
public:
    using Visita = std::function<void(Mando dialogo)>;

    /// Shows the window when it is not showing.
    Mando(QWidget& ventana);
    /// The window of that name that is showing now.
    static Mando De(const QString& nombre);
    static bool HayVentana(const QString& nombre);

    bool Abierta() const { return ventana_ && ventana_->isVisible(); }
    QWidget* operator->() const { return ventana_; }

    template <typename Tipo = QWidget>
    Tipo& Control(const QString& nombre) const {
        return dynamic_cast<Tipo&>(Buscar(nombre));
    }

    /// Clicks a button, a check box or an option.
    void Pulsar(const QString& nombre) const;
    /// Clicks a button that opens the modal dialog `dialogo`, and works that dialog, which must end closed.
    void Pulsar(const QString& nombre, const QString& dialogo, Visita visita) const;
    /// Chooses a menu item.
    void Ordenar(const QString& nombre) const;
    /// Types over what the box holds, key by key.
    void Escribir(const QString& nombre, const QString& texto) const;
    /// Puts the text on the clipboard and pastes it over the whole text of the control, with Ctrl+V.
    void Pegar(const QString& nombre, const QString& texto) const;
    void Tecla(const QString& nombre, Qt::Key tecla) const;
    /// Chooses an entry from a list, or clicks the first row of a grid that has the text in some cell.
    void Elegir(const QString& nombre, const QString& texto, Qt::KeyboardModifiers teclas = {}) const;

    QString Texto(const QString& nombre) const;
    /// The entries of a list, or the rows of a grid with their cells joined by "|".
    QStringList Opciones(const QString& nombre) const;
    bool Habilitado(const QString& nombre) const { return Buscar(nombre).isEnabled(); }
    bool Visible(const QString& nombre) const { return Buscar(nombre).isVisible(); }
    bool Marcado(const QString& nombre) const { return Buscar(nombre).property("checked").toBool(); }
    EstadoSeccion Estado(const QString& nombre) const;
    /// The name of the control that has the focus.
    QString Foco() const;

    /// Fails the test when the window does not fit a 1366 × 768 screen or clips a caption. With a folder in
    /// $OSTRANE_FOTOS, also saves a picture of it there.
    void Revisar(const QString& foto) const;

private:
    QWidget& Buscar(const QString& nombre) const;
    QWidget& Usar(const QString& nombre) const;

    QPointer<QWidget> ventana_;
};

/// Shows a notice that the program gave as the user sees it, in Qt's own box, and checks that box as
/// Revisar does, under the name `foto`.
void RevisarAviso(const Guion::Aviso& aviso, const QString& foto);

/// Has the next modal dialog, which must be of that name, worked by `visita`.
void EsperarDialogo(const QString& nombre, Mando::Visita visita);

/// Until the test ends, has every modal dialog that is not expected worked by `visita`.
void AtenderLosDemasDialogos(Mando::Visita visita);

/// From now on a modal dialog that no test expects, or an expected one that never comes, fails the test.
void VigilarDialogos();

} // namespace ostrane
