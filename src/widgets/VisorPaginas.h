#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;
class QSpinBox;

namespace ostrane {

/// Shows pages one under another, with zoom and go-to-page. A page is painted only once it comes into sight.
class VisorPaginas : public QWidget {
public:
    struct Paginas {
        QList<QSizeF> Tamanos; ///< in points
        /// Paints a page, counted from 0, at `escala` pixels to the point. Must not throw.
        std::function<QImage(int pagina, double escala)> Pintar;
    };

    explicit VisorPaginas(Paginas paginas);
    QSize sizeHint() const override { return {900, 640}; }

private:
    class Lienzo;
    void Ampliar(double zoom);
    void IrA(int pagina);

    Lienzo* lienzo_;
    QScrollArea* marco_;
    QSpinBox* txtPagina_;
    QLabel* lbZoom_;
};

} // namespace ostrane
