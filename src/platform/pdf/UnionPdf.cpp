/*
 * Hands each call on to the union that the loaded PDF engine makes, adding the words of the
 * failure and the writing to disk.
 */
#include "platform/pdf/UnionPdf.h"

#include "platform/os/Archivos.h"
#include "platform/pdf/MotorPdf.h"

namespace ostrane {

UnionPdf::UnionPdf() : union_(motor_pdf::Cargar().CrearUnion()) {}

// Needs the full type of motor_pdf::Union, which the header only declares.
UnionPdf::~UnionPdf() = default;

void UnionPdf::Anadir(const QString& ruta) {
    union_->Anadir(ruta);
}

int UnionPdf::Paginas() const {
    return union_->Paginas();
}

void UnionPdf::Rotular(int pagina, const std::function<void(QPainter&, QSizeF)>& pintar) {
    union_->Rotular(pagina, pintar);
}

void UnionPdf::DespejarEsquina(const QSizeF& esquina) {
    union_->DespejarEsquina(esquina);
}

void UnionPdf::Estampar(const QByteArray& sello, bool despejar) {
    union_->Estampar(sello, despejar);
}

void UnionPdf::Guardar(const QString& ruta) {
    // The PDF is composed whole before EscribirArchivo is called.
    EscribirArchivo(ruta, union_->Contenido("No se puede componer el PDF " + ruta));
}

QByteArray UnionPdf::Contenido() {
    return union_->Contenido("No se puede componer el PDF");
}

} // namespace ostrane
