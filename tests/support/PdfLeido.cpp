/*
 * Loads a PDF into pages of words, boxes and plain text, and checks its layout. Poppler gives the
 * words and their boxes, pdftotext the running text, and DocumentoPdf the picture in which the
 * stamp's corner is examined. Lengths are turned from points into millimetres on loading, so the
 * checks work in millimetres.
 */
#include "support/PdfLeido.h"

#include "platform/os/Archivos.h"
#include "platform/pdf/DocumentoPdf.h"
#include "platform/report/Sello.h"
#include "support/Prueba.h"

#include <QRegularExpression>

#include <gtest/gtest.h>
#include <poppler-qt6.h>

namespace ostrane {
namespace {

constexpr double MmPorPunto = 25.4 / 72;
constexpr double MargenMinimo = 10;
constexpr QSizeF Sello = EsquinaDelSello;

/// A word's box reaches from ascender to descender, so those of close lines touch: only its core counts.
QRectF Nucleo(const QRectF& caja) {
    // A box of 20 × 4 mm loses 0.6 mm on each side, which leaves a core of 18.8 × 2.8.
    const double borde = std::min(caja.width(), caja.height()) * 0.15;
    return caja.adjusted(borde, borde, -borde, -borde);
}

void RevisarPalabras(const std::vector<PdfLeido::Palabra>& palabras, QSizeF papel) {
    static const QRegularExpression ausente("undefined|\\bnull\\b|NaN|Infinity|\\[object");
    const QRectF mancha =
        QRectF({}, papel).adjusted(MargenMinimo, MargenMinimo, -MargenMinimo, -MargenMinimo);
    // Each pair is compared once, as the inner loop starts after the current word. The whole box
    // of the other is tried first, which spares working out its core for words far apart.
    for (auto una = palabras.begin(); una != palabras.end(); ++una) {
        EXPECT_TRUE(mancha.contains(una->Caja)) << qUtf8Printable(una->Texto) << " leaves the margins";
        EXPECT_FALSE(una->Texto.contains(ausente)) << qUtf8Printable(una->Texto);
        const QRectF nucleo = Nucleo(una->Caja);
        for (auto otra = una + 1; otra != palabras.end(); ++otra)
            if (nucleo.intersects(otra->Caja) && nucleo.intersects(Nucleo(otra->Caja)))
                ADD_FAILURE() << qUtf8Printable(una->Texto) << " overlaps " << qUtf8Printable(otra->Texto);
    }
}

/// `imagen` has one pixel to the millimetre.
bool SelloLibre(const QImage& imagen) {
    // Looks at the lower left corner, as y counts downwards. Anything but opaque white counts as
    // occupied, even a faint tint.
    for (int y = imagen.height() - int(Sello.height()); y < imagen.height(); ++y)
        for (int x = 0; x < Sello.width(); ++x)
            if (imagen.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

PdfLeido::PdfLeido(const QString& ruta) : ruta_(ResolverRuta(ruta)) {
    const auto documento = Poppler::Document::load(ruta_);
    if (!documento)
        throw std::runtime_error("No PDF at " + ruta.toStdString());
    // pdftotext closes each page with a form feed, so piece i belongs to page i. A missing piece
    // reads as empty text below.
    const QStringList textos = Ejecutar("pdftotext", {"-raw", ruta_, "-"}).split('\f');
    for (int i = 0; i < documento->numPages(); ++i) {
        const auto pagina = documento->page(i);
        paginas_.push_back({pagina->pageSizeF() * MmPorPunto});
        for (const auto& palabra : pagina->textList())
            paginas_.back().Palabras.push_back(
                {palabra->text(),
                 QTransform::fromScale(MmPorPunto, MmPorPunto).mapRect(palabra->boundingBox())});
        paginas_.back().Texto = textos.value(i).simplified().toStdString();
    }
}

// Pages count from 1 here, and a square one is not landscape.
bool PdfLeido::Apaisada(int pagina) const {
    const QSizeF tamano = paginas_.at(pagina - 1).Tamano;
    return tamano.width() > tamano.height();
}

// Each page is a single line, its white space already collapsed, so a line break marks the end of
// a page.
std::string PdfLeido::Texto() const {
    std::string texto;
    for (const Pagina& pagina : paginas_)
        texto += pagina.Texto + '\n';
    return texto;
}

QStringList PdfLeido::TextosDePaginas() const {
    QStringList textos;
    for (const Pagina& pagina : paginas_)
        textos << QString::fromStdString(pagina.Texto);
    return textos;
}

void PdfLeido::Revisar(const QString& foto) const {
    const DocumentoPdf documento(ruta_);
    for (int i = 0; i < Paginas(); ++i) {
        SCOPED_TRACE(foto.toStdString() + ", page " + std::to_string(i + 1));
        RevisarPalabras(paginas_[i].Palabras, paginas_[i].Tamano);
        // At 25.4 / 72 pixels to the point, a pixel is a millimetre, as SelloLibre needs: an A4
        // page comes to about 210 × 297.
        EXPECT_TRUE(SelloLibre(documento.Pintar(i, MmPorPunto))) << "Something enters the stamp's corner";
    }
    if (const QString carpeta = qEnvironmentVariable("OSTRANE_FOTOS"); !carpeta.isEmpty())
        EscribirArchivo(carpeta + '/' + foto + ".pdf", LeerArchivo(ruta_));
}

} // namespace ostrane
