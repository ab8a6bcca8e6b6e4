/*
 * Shows a small progress window while the caller's work blocks the event loop. AbrirPorcentaje
 * creates the window, the calls that advance or comment change its texts and paint it on the spot,
 * and CerrarPorcentaje destroys it. Advancing or commenting with no window open does nothing.
 */
#include "widgets/Porcentaje.h"

#include "widgets/Disposicion.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProgressBar>
#include <QScreen>

namespace ostrane {

struct Porcentaje::frmPorcent : QWidget {
    QLabel* Porcent = ConNombre(Etiqueta("0 %", QFont::Bold, 9, Qt::AlignCenter), "Porcent");
    QProgressBar* BarraProgreso = ConNombre(new QProgressBar, "BarraProgreso");
    QLabel* lbComentario = ConNombre(Etiqueta(".", QFont::Bold, 9, Qt::AlignCenter), "lbComentario");

    frmPorcent(int pasos, const QString& titulo) {
        setObjectName("frmPorcent");
        setWindowTitle(titulo);
        // CustomizeWindowHint drops the default title bar buttons, so a titled window shows its
        // caption without a close button.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint |
                       (titulo.isEmpty() ? Qt::FramelessWindowHint : Qt::WindowTitleHint));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setStyleSheet("QLabel { color: #0000c0 }");
        // At least 1, because a range of 0 to 0 would turn the bar into a busy indicator and make
        // AvanzarPorcentaje divide by zero.
        BarraProgreso->setRange(0, std::max(pasos, 1));
        BarraProgreso->setValue(0);
        BarraProgreso->setTextVisible(false);
        BarraProgreso->setMinimumWidth(363);
        setLayout(EnColumna({Porcent, BarraProgreso, lbComentario}));
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        // Centred on the free area of the screen: for 1920x1040 at the origin and a 400x100
        // window, (959, 519) - (199, 49) = (760, 470).
        move(screen()->availableGeometry().center() - QRect({}, sizeHint()).center());
    }

    // A close request from the user or the system is refused; the window goes when ventana_ lets
    // go of it.
    void closeEvent(QCloseEvent* evento) override { evento->ignore(); }

    /// The caller's work keeps the event loop from running. Input waits until that work is done. The window
    /// takes the size of its new texts before it is painted, about the same centre, so that no frame cuts
    /// them off.
    void PintarAhora() {
        // Read before activate() resizes the window. If growth moves the centre 20 pixels right,
        // the window then moves 20 left.
        const QPoint centro = geometry().center();
        layout()->activate();
        move(pos() + centro - geometry().center());
        repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

// Both are defined here because unique_ptr needs the complete frmPorcent to delete it.
Porcentaje::Porcentaje() = default;
Porcentaje::~Porcentaje() = default;

void Porcentaje::AbrirPorcentaje(int pasos, const QString& titulo) {
    // Opening again replaces a window still open and starts from 0.
    ventana_ = std::make_unique<frmPorcent>(pasos, titulo);
    ventana_->show();
    ventana_->PintarAhora();
}

void Porcentaje::AvanzarPorcentaje(const QString& comentario) {
    if (!ventana_)
        return;
    QProgressBar* barra = ventana_->BarraProgreso;
    barra->setValue(std::min(barra->value() + 1, barra->maximum()));
    // With 3 steps the calls show 33%, 67% and 100%, so 100% appears when the last step starts,
    // not when it ends.
    ventana_->Porcent->setText(QString::number(qRound(100.0 * barra->value() / barra->maximum())) + '%');
    ventana_->lbComentario->setText(comentario);
    ventana_->PintarAhora();
}

void Porcentaje::ComentarPorcentaje(const QString& comentario) {
    if (!ventana_)
        return;
    ventana_->lbComentario->setText(comentario);
    ventana_->PintarAhora();
}

void Porcentaje::CerrarPorcentaje() {
    ventana_.reset();
}

} // namespace ostrane
