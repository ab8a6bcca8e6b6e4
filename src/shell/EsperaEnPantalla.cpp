/*
 * Keeps the user informed during a wait that runs on the interface thread. The waiting code calls
 * Seguir again and again with the time spent so far; the window is made on the first call past
 * Demora, refreshed on later ones, and asked whether Cancelar was pressed. Acabar destroys it, so
 * the next wait starts with a fresh window and no cancellation.
 */
#include "shell/EsperaEnPantalla.h"

#include "services/EstadoAplicacion.h"
#include "widgets/Disposicion.h"
#include "widgets/Ventana.h"

#include <QCoreApplication>
#include <QLabel>

namespace ostrane {

/// Shown late enough that a turn which comes at once shows nothing.
constexpr std::chrono::milliseconds Demora{500};

class VentanaDeEspera final : public Ventana {
public:
    explicit VentanaDeEspera(Mensajes& mensajes)
        : Ventana("frmEspera", TituloAplicacion, mensajes),
          que_(ConNombre(Etiqueta({}, QFont::Bold), "lbQue")), tiempo_(ConNombre(Etiqueta({}), "lbTiempo")) {
        que_->setWordWrap(true);
        que_->setMinimumWidth(360);
        Disponer(EnColumna({que_, tiempo_, EnFila({Hueco, Boton("cmdCancelar", "Cancelar", [this] {
                                                       cancelado_ = true;
                                                       // Closing only hides the window; the object lives on
                                                       // in `ventana_`, so Seguir can still read
                                                       // `cancelado_` afterwards.
                                                       Cerrar(Rejected);
                                                   })})}));
        setWindowModality(Qt::ApplicationModal);
    }

    void Mostrar(const QString& que, std::chrono::milliseconds esperado) {
        que_->setText("Esperando a que " + que + ".");
        tiempo_->setText("Lleva " + Duracion(esperado) + " esperando. Si cancela, se deja todo como estaba.");
        if (!isVisible()) {
            show();
            raise();
        }
    }
    bool Cancelado() const { return cancelado_; }

private:
    QLabel* que_;
    QLabel* tiempo_;
    bool cancelado_ = false;
};

EsperaEnPantalla::EsperaEnPantalla(Mensajes& mensajes) : mensajes_(mensajes) {}

EsperaEnPantalla::~EsperaEnPantalla() = default;

bool EsperaEnPantalla::Seguir(const QString& que, std::chrono::milliseconds esperado) {
    if (esperado < Demora)
        return true;
    if (!ventana_)
        ventana_ = std::make_unique<VentanaDeEspera>(mensajes_);
    ventana_->Mostrar(que, esperado);
    // The caller is blocking the event loop, so without this the window would neither paint nor
    // receive the click on Cancelar. It handles events for 50 ms at most.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return !ventana_->Cancelado();
}

void EsperaEnPantalla::Acabar() {
    ventana_.reset();
}

QString Duracion(std::chrono::milliseconds tiempo) {
    const auto segundos = std::chrono::duration_cast<std::chrono::seconds>(tiempo).count();
    if (segundos < 60)
        return QString::number(segundos) + " s";
    // Whole seconds, cut and not rounded: 61999 ms is 61 s, shown as "1 min 01 s".
    return QString("%1 min %2 s").arg(segundos / 60).arg(segundos % 60, 2, 10, QChar('0'));
}

} // namespace ostrane
