/*
 * Paints the pages of a finished Informe, either through a paged device or into an image. ComoPdf
 * goes through Volcar, while ComoImagen sets up its own painter for one page; both hand the page
 * to Pintor. Items stay in millimetres until then, and only the number of pixels per millimetre
 * differs between outputs.
 */
#include "platform/report/Informe.h"

#include "platform/os/Error.h"
#include "platform/report/Tipografia.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace ostrane {
namespace {

class Pintor {
public:
    Pintor(QPainter& pintor, double pixelesPorMm)
        : pintor_(pintor), papel_(QTransform::fromScale(pixelesPorMm, pixelesPorMm)) {}

    void Pintar(const Pagina& pagina) {
        for (const auto& elemento : pagina)
            std::visit(*this, elemento);
    }

    void operator()(const Figura& figura) {
        // Only a Rotulo changes the transform, so successive figures skip the reset.
        if (pintor_.transform() != papel_)
            pintor_.setTransform(papel_);
        pintor_.setPen(figura.Pluma);
        pintor_.setBrush(figura.Relleno);
        pintor_.drawPath(figura.Contorno);
    }

    void operator()(const Rotulo& rotulo) {
        // A letter 3.175 mm high gives 0.03175. The scale also shrinks word spacing, so 2 mm
        // becomes about 63 units here.
        const double escala = rotulo.Cuerpo / Tipografia::Pixeles;
        QFont fuente = fuentes_[rotulo.Negrita];
        fuente.setWordSpacing(rotulo.EntrePalabras / escala);
        // The last operation acts first on the text: it is scaled, turned, then moved to its
        // origin.
        pintor_.setTransform(QTransform(papel_)
                                 .translate(rotulo.Origen.x(), rotulo.Origen.y())
                                 .rotate(rotulo.Girado ? -90 : 0)
                                 .scale(escala, escala));
        pintor_.setFont(fuente);
        pintor_.setPen(rotulo.Color);
        pintor_.drawText(QPointF(), rotulo.Texto);
    }

private:
    QPainter& pintor_;
    QTransform papel_;
    std::array<QFont, 2> fuentes_{Tipografia::Fuente(false), Tipografia::Fuente(true)};
};

QPageLayout Papel(QPageLayout::Orientation orientacion) {
    QPageLayout papel(QPageSize(QPageSize::A4), orientacion, {});
    papel.setMode(QPageLayout::FullPageMode);
    return papel;
}

void Exigir(bool hecho) {
    if (!hecho)
        throw Error(Error::Documento, "No se ha podido imprimir el documento");
}

} // namespace

QSizeF Informe::Tamano(QPageLayout::Unit unidad) const {
    return Papel(Orientacion).fullRect(unidad).size();
}

void Informe::Volcar(QPagedPaintDevice& dispositivo) const {
    dispositivo.setPageSize(QPageSize(QPageSize::A4));
    dispositivo.setPageOrientation(Orientacion);
    dispositivo.setPageMargins({});
    QPainter pintor;
    Exigir(pintor.begin(&dispositivo));
    for (const Pagina& pagina : Paginas) {
        // Beginning the painter already opens the first page, so three pages need two calls.
        if (&pagina != &Paginas.front())
            Exigir(dispositivo.newPage());
        Pintor(pintor, dispositivo.logicalDpiX() / 25.4).Pintar(pagina);
    }
    // Ended by hand because the destructor would hide a failure. It also completes the PDF before
    // ComoPdf reads the buffer.
    Exigir(pintor.end());
}

QByteArray Informe::ComoPdf() const {
    QBuffer salida;
    salida.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&salida);
    pdf.setTitle(Titulo);
    Volcar(pdf);
    return salida.data();
}

QImage Informe::ComoImagen(int pagina, double escala) const {
    QImage imagen((Tamano(QPageLayout::Point) * escala).toSize(), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    // At 2 pixels to the point this is about 5.67 pixels per millimetre. A page out of range makes
    // at() throw.
    Pintor(pintor, escala / MmPorPunto).Pintar(Paginas.at(pagina));
    return imagen;
}

} // namespace ostrane
