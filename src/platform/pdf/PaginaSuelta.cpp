/*
 * Lets a callback paint one page into a PDF held in memory and returns its bytes.
 */
#include "platform/pdf/PaginaSuelta.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace ostrane {

QByteArray PintarPaginaSuelta(QSizeF tamano, const std::function<void(QPainter&)>& pintar) {
    QBuffer archivo;
    archivo.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&archivo);
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(tamano, QPageSize::Point, {}, QPageSize::ExactMatch));
    pdf.setPageMargins({});
    QPainter pintor(&pdf);
    pintar(pintor);
    // Ending the painter completes the PDF, so the buffer is read only afterwards.
    pintor.end();
    return archivo.data();
}

} // namespace ostrane
