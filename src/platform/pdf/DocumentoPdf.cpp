/*
 * Opens a document through the PDF module and passes each question about its pages to the object
 * obtained, which lives as long as this one.
 */
#include "platform/pdf/DocumentoPdf.h"

#include "platform/pdf/MotorPdf.h"

namespace ostrane {

DocumentoPdf::DocumentoPdf(const QString& ruta) : documento_(motor_pdf::Cargar().AbrirDocumento(ruta)) {}

// Must stay where motor_pdf::Documento is a complete type.
DocumentoPdf::~DocumentoPdf() = default;

int DocumentoPdf::Paginas() const {
    return documento_->Paginas();
}

QSizeF DocumentoPdf::Tamano(int pagina) const {
    return documento_->Tamano(pagina);
}

QImage DocumentoPdf::Pintar(int pagina, double escala) const {
    return documento_->Pintar(pagina, escala);
}

} // namespace ostrane
