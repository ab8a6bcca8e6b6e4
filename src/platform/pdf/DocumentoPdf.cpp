#include "platform/pdf/DocumentoPdf.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"

#include <poppler-qt6.h>

namespace ostrane {

// Read whole, so that the file may be made anew while it is on show.
DocumentoPdf::DocumentoPdf(const QString& ruta)
    : documento_(Poppler::Document::loadFromData(LeerArchivo(ruta))) {
    if (documento_ && documento_->isLocked())
        throw Error(Error::Documento, "El documento " + ruta + " está protegido con contraseña.");
    if (!documento_ || documento_->numPages() < 1)
        throw Error(Error::Documento, "El archivo " + ruta + " no es un documento PDF o está dañado.");
    documento_->setRenderHint(Poppler::Document::Antialiasing);
    documento_->setRenderHint(Poppler::Document::TextAntialiasing);
    documento_->setRenderHint(Poppler::Document::ThinLineShape);
}

DocumentoPdf::~DocumentoPdf() = default;

int DocumentoPdf::Paginas() const {
    return documento_->numPages();
}

QSizeF DocumentoPdf::Tamano(int pagina) const {
    const auto hoja = documento_->page(pagina);
    return hoja ? hoja->pageSizeF() : QSizeF(595, 842);
}

QImage DocumentoPdf::Pintar(int pagina, double escala) const {
    const auto hoja = documento_->page(pagina);
    return hoja ? hoja->renderToImage(72 * escala, 72 * escala) : QImage();
}

} // namespace ostrane
