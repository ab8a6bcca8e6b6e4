/*
 * Stacks the pages on one canvas inside a scroll area and keeps the scroll bar, the page box and
 * the zoom label in step. Lienzo holds the places of the pages and a small cache of their
 * pictures; the outer widget turns zoom and page requests into scroll positions. The bar and the
 * box report to each other, so signals are blocked wherever one is set on behalf of the other.
 */
#include "widgets/VisorPaginas.h"

#include "widgets/Disposicion.h"

#include <QCache>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

namespace ostrane {
namespace {

constexpr int Margen = 12;
constexpr double PasoZoom = 1.25, ZoomMinimo = 0.25, ZoomMaximo = 4;
constexpr double LadoMaximo = 2400; ///< points; an A1 sheet. A larger page is shown shrunk to it.

} // namespace

class VisorPaginas::Lienzo : public QWidget {
public:
    explicit Lienzo(Paginas paginas) : paginas_(std::move(paginas)) {}

    int NumeroPaginas() const { return static_cast<int>(paginas_.Tamanos.size()); }
    double Zoom() const { return zoom_; }
    // The scroll position that shows a page with its margin above it. For a page without a place
    // value() gives an empty rectangle, and the result is -12.
    int Altura(int pagina) const { return lugares_.value(pagina).top() - Margen; }

    // The last page whose top is at or above y + Margen. With pages 100 high the tops are 12 and
    // 124, so y = 111 gives page 0 and y = 112 page 1. The gap equals Margen, so painting can
    // start at this page without leaving out one that still reaches into view.
    int PaginaEn(int y) const {
        const auto siguiente = std::ranges::upper_bound(lugares_, y + Margen, {}, &QRect::top);
        return std::max(static_cast<int>(siguiente - lugares_.begin()) - 1, 0);
    }

    void Colocar(double zoom) {
        zoom_ = zoom;
        // The pictures were painted for the old scale.
        imagenes_.clear();
        lugares_.clear();
        QSize total(0, Margen);
        for (int pagina = 0; pagina < NumeroPaginas(); ++pagina) {
            const QSize tamano = (paginas_.Tamanos[pagina] * Escala(pagina)).toSize();
            lugares_ << QRect(QPoint(0, total.height()), tamano);
            total = {std::max(total.width(), tamano.width() + 2 * Margen),
                     total.height() + tamano.height() + Margen};
        }
        // Centring has to wait until the widest page is known.
        for (QRect& lugar : lugares_)
            lugar.moveLeft((total.width() - lugar.width()) / 2);
        resize(total);
        update();
    }

protected:
    void paintEvent(QPaintEvent* evento) override {
        QPainter pintor(this);
        const QRect zona = evento->rect();
        for (int pagina = PaginaEn(zona.top()); pagina < lugares_.size(); ++pagina) {
            if (lugares_[pagina].top() > zona.bottom())
                break;
            // The cache owns the pictures and may delete an older one at an insert, so each is
            // drawn before the next is added.
            if (!imagenes_.contains(pagina))
                imagenes_.insert(pagina,
                                 new QImage(paginas_.Pintar(pagina, Escala(pagina) * devicePixelRatio())));
            pintor.fillRect(lugares_[pagina], Qt::white);
            pintor.drawImage(lugares_[pagina], *imagenes_[pagina]);
        }
    }

private:
    // Pixels to the point, before the device pixel ratio. At 96 dpi and zoom 1 an ordinary page
    // gets 1.33; one 4800 points long gets half of that.
    double Escala(int pagina) const {
        const QSizeF tamano = paginas_.Tamanos[pagina];
        return zoom_ * logicalDpiY() / 72 * LadoMaximo /
               std::max({tamano.width(), tamano.height(), LadoMaximo});
    }

    Paginas paginas_;
    double zoom_ = 1;
    QList<QRect> lugares_;
    QCache<int, QImage> imagenes_{6};
};

VisorPaginas::VisorPaginas(Paginas paginas)
    : lienzo_(new Lienzo(std::move(paginas))), marco_(ConNombre(new QScrollArea, "marcoPaginas")),
      txtPagina_(ConNombre(new QSpinBox, "txtPagina")), lbZoom_(ConNombre(Etiqueta({}), "lbZoom")) {
    marco_->setWidget(lienzo_);
    marco_->setAlignment(Qt::AlignHCenter);
    marco_->setBackgroundRole(QPalette::Dark);
    txtPagina_->setRange(1, std::max(lienzo_->NumeroPaginas(), 1));
    // Typing 12 goes to page 12 without stopping at page 1.
    txtPagina_->setKeyboardTracking(false);

    const auto boton = [this](const char* nombre, const char* texto, const QKeySequence& atajo,
                              double factor) {
        auto* cmd = ConNombre(new QToolButton, nombre);
        cmd->setText(texto);
        cmd->setShortcut(atajo);
        connect(cmd, &QToolButton::clicked, this, [this, factor] { Ampliar(lienzo_->Zoom() * factor); });
        return cmd;
    };
    setLayout(EnColumna({EnFila({"Página", txtPagina_, "de " + QString::number(lienzo_->NumeroPaginas()),
                                 Hueco, boton("cmdReducir", "Reducir", QKeySequence::ZoomOut, 1 / PasoZoom),
                                 lbZoom_, boton("cmdAmpliar", "Ampliar", QKeySequence::ZoomIn, PasoZoom)}),
                         marco_}));
    setFocusProxy(marco_);
    marco_->setFocus();

    connect(txtPagina_, &QSpinBox::valueChanged, this, [this](int numero) { IrA(numero - 1); });
    connect(marco_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int y) {
        // Unblocked, this would call IrA and pull the bar back to the top of the page while the
        // user scrolls.
        const QSignalBlocker silencio(txtPagina_);
        txtPagina_->setValue(lienzo_->PaginaEn(y) + 1);
    });
    Ampliar(1);
}

void VisorPaginas::Ampliar(double zoom) {
    // The step that would pass a limit is dropped, not cut to it: from 100 % the buttons reach 381
    // % and 26 %.
    if (zoom < ZoomMinimo || zoom > ZoomMaximo)
        return;
    // The position is read before Colocar, whose resize can move the bar and so change the box.
    // The offset into the page grows with the zoom: 100 pixels in at 100 % become 125 at 125 %. At
    // the first call no page has a place yet, and alPrincipio keeps the bar at 0.
    const int pagina = txtPagina_->value() - 1;
    QScrollBar* barra = marco_->verticalScrollBar();
    const double dentro = std::max(barra->value() - lienzo_->Altura(pagina), 0) * zoom / lienzo_->Zoom();
    const bool alPrincipio = barra->value() == 0;
    lienzo_->Colocar(zoom);
    barra->setValue(alPrincipio ? 0 : lienzo_->Altura(pagina) + qRound(dentro));
    lbZoom_->setText(QString::number(qRound(zoom * 100)) + " %");
}

void VisorPaginas::IrA(int pagina) {
    marco_->verticalScrollBar()->setValue(lienzo_->Altura(pagina));
    // The last pages may not reach the top of the frame; the box keeps the number that was asked for.
    const QSignalBlocker silencio(txtPagina_);
    txtPagina_->setValue(pagina + 1);
}

} // namespace ostrane
