#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPainterPath>
#include <QPen>
#include <QVariantMap>

#include <variant>
#include <vector>

class QPagedPaintDevice;

namespace ostrane {

// What a page is made of. Lengths are millimetres from its top-left corner.
struct Figura {
    QPainterPath Contorno;
    QPen Pluma;
    QBrush Relleno;
};

/// One line of text.
struct Rotulo {
    QString Texto;
    QPointF Origen; ///< on the baseline
    double Cuerpo = 0;
    bool Negrita = false;
    QColor Color;
    bool Girado = false;      ///< it reads upwards
    double EntrePalabras = 0; ///< added to each blank, to justify
};

using Pagina = std::vector<std::variant<Figura, Rotulo>>;

/// A finished document on A4 paper. It needs neither its template nor its data any more, and one painting
/// serves the PDF file, the printer and the preview.
struct Informe {
    QString Titulo;
    QString Plantilla; ///< the file that drew it
    QPageLayout::Orientation Orientacion = QPageLayout::Portrait;
    std::vector<Pagina> Paginas;
    /// What the template gave back of its document, when it gives an object: where its parts fell.
    QVariantMap Respuesta;

    QSizeF Tamano(QPageLayout::Unit unidad) const;

    /// Paints every page on a printer or a PDF writer. Throws when the device does not take them.
    void Volcar(QPagedPaintDevice& dispositivo) const;
    /// Vectors, with text that can be searched.
    QByteArray ComoPdf() const;
    /// A page, counted from 0, at `escala` pixels to the point.
    QImage ComoImagen(int pagina, double escala) const;
};

} // namespace ostrane
