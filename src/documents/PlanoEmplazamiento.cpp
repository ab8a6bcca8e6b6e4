#include "documents/PlanoEmplazamiento.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"
#include "platform/pdf/PaginaSuelta.h"

#include <QImageReader>
#include <QPainter>

namespace ostrane {
namespace {

// In points. The margins above and below keep the signature stamp clear of the picture.
constexpr QSizeF A4(595, 842);
constexpr QSizeF Hueco(595 - 2 * 42, 842 - 2 * 76);
/// 300 dots to the inch along the page; a larger picture is not decoded at its full size.
constexpr QSize MaximoPixeles(2900, 2900);

template <typename Tamano>
Tamano Encoger(Tamano tamano, Tamano limite) {
    return tamano.boundedTo(limite) == tamano ? tamano : tamano.scaled(limite, Qt::KeepAspectRatio);
}

} // namespace

void CrearPlanoEmplazamiento(const QString& rutaImagen, const QString& salida) {
    QImageReader lector(ResolverRuta(rutaImagen));
    lector.setDecideFormatFromContent(true);
    lector.setAutoTransform(true);
    lector.setScaledSize(Encoger(lector.size(), MaximoPixeles));
    const bool esFoto = lector.format() == "jpeg";
    const QImage imagen = lector.read();
    if (imagen.isNull())
        throw Error(Error::Documento, "No se puede leer el plano de emplazamiento " + rutaImagen);

    QRectF lugar({}, Encoger(QSizeF(imagen.size()) / 2, Hueco));
    lugar.moveCenter(QRectF({}, A4).center());
    EscribirArchivo(salida, PintarPaginaSuelta(A4, [&](QPainter& pintor) {
                        pintor.setRenderHint(QPainter::LosslessImageRendering, !esFoto);
                        pintor.drawImage(lugar, imagen);
                    }));
}

} // namespace ostrane
