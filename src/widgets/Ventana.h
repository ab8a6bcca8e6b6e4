#pragma once

#include "services/Mensajes.h"

#include <QDialog>
#include <QPushButton>

#include <functional>

namespace ostrane {

/// The base of every window but the main one. Shown with exec() it is modal over its parent.
///
/// Handlers are connected through Boton() and Conectar(), which keep their failures out of Qt's event loop.
class Ventana : public QDialog {
public:
    enum class Cierre {
        ConSusBotones, ///< the title bar, Alt+F4 and Escape do nothing; only Cerrar() closes it
        Libre,
    };

    Ventana(const QString& nombre, const QString& titulo, Mensajes& mensajes, QWidget* padre = nullptr,
            Cierre cierre = Cierre::ConSusBotones);

    /// exec() gives `resultado`.
    void Cerrar(DialogCode resultado = Accepted) { done(resultado); }

    /// Runs `accion` and tells whether it went through. A CampoNoValido becomes its message, and the box
    /// takes the focus; any other failure becomes the error box, under the window's caption.
    bool Proteger(const std::function<void()>& accion);

    /// Calls `accion`, guarded, at every `senal` of `emisor`.
    template <typename Emisor, typename Senal>
    void Conectar(Emisor* emisor, Senal senal, std::function<void()> accion) {
        connect(emisor, senal, this, [this, accion = std::move(accion)] { Proteger(accion); });
    }

    QPushButton* Boton(const QString& nombre, const QString& texto, std::function<void()> accion);

    /// cmdAceptar, which Enter presses, and cmdCancelar, at the right of a row.
    QLayout* AceptarYCancelar(std::function<void()> aceptar, std::function<void()> cancelar);

protected:
    /// Lays the window out. One of fixed size is always just as large as its contents ask.
    enum class Tamano { Fijo, Variable };
    void Disponer(QLayout* contenido, Tamano tamano = Tamano::Fijo);

    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

    Mensajes& mensajes_;

private:
    Cierre cierre_;
};

/// Shows the waiting pointer for as long as it lives.
struct PunteroDeEspera {
    PunteroDeEspera();
    ~PunteroDeEspera();
    PunteroDeEspera(const PunteroDeEspera&) = delete;
    PunteroDeEspera& operator=(const PunteroDeEspera&) = delete;
};

} // namespace ostrane
