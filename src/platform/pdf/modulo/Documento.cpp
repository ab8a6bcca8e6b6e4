/*
 * Opens a PDF with Poppler from bytes in memory and gives its page count, page sizes and images. A
 * document that is locked or has no pages is refused in the constructor, so the other methods use
 * it without asking again.
 */
#include "platform/os/Archivos.h"
#include "platform/os/Error.h"
#include "platform/pdf/modulo/Modulo.h"

#include <poppler-qt6.h>

namespace ostrane::motor_pdf {
namespace {

class DocumentoPoppler : public Documento {
public:
    // Read whole, so that the file may be made anew while it is on show.
    explicit DocumentoPoppler(const QString& ruta)
        : documento_(Poppler::Document::loadFromData(LeerArchivo(ruta))) {
        // Asked before the page count, so that a password gets its own message.
        if (documento_ && documento_->isLocked())
            throw Error(Error::Documento, "El documento " + ruta + " está protegido con contraseña.");
        if (!documento_ || documento_->numPages() < 1)
            throw Error(Error::Documento, "El archivo " + ruta + " no es un documento PDF o está dañado.");
        documento_->setRenderHint(Poppler::Document::Antialiasing);
        documento_->setRenderHint(Poppler::Document::TextAntialiasing);
        documento_->setRenderHint(Poppler::Document::ThinLineShape);
    }

    int Paginas() const override { return documento_->numPages(); }

    QSizeF Tamano(int pagina) const override {
        const auto hoja = documento_->page(pagina);
        // A page that cannot be had still gets a size, while Pintar gives a null image for it.
        return hoja ? hoja->pageSizeF() : QSizeF(595, 842);
    }

    QImage Pintar(int pagina, double escala) const override {
        const auto hoja = documento_->page(pagina);
        // At scale 1 a point is a pixel; at 2, a page 600 points wide gives 1200.
        return hoja ? hoja->renderToImage(72 * escala, 72 * escala) : QImage();
    }

private:
    std::unique_ptr<Poppler::Document> documento_;
};

} // namespace

std::unique_ptr<Documento> AbrirDocumentoPoppler(const QString& ruta) {
    return std::make_unique<DocumentoPoppler>(ruta);
}

} // namespace ostrane::motor_pdf
