/*
 * Shows a picture scaled to fit a small box and, if its link passes EsEnlace, opens that link on a
 * left click.
 */
#include "widgets/Logo.h"

#include "services/Configuracion.h"

#include <QMouseEvent>

namespace ostrane {

Logo::Logo(const QString& nombre, EstadoAplicacion& aplicacion, const QString& imagen, const QString& enlace)
    : aplicacion_(aplicacion), enlace_(enlace) {
    setObjectName(nombre);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const QPixmap original(aplicacion.Ruta(imagen));
    if (original.isNull()) {
        hide();
        return;
    }
    // Scaled in device pixels, then marked with the same ratio to stay sharp: at ratio 1, a
    // 300x100 picture becomes 108x36, limited by the height.
    QPixmap dibujo =
        original.scaled(QSize(135, 36) * devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    dibujo.setDevicePixelRatio(devicePixelRatio());
    setPixmap(dibujo);
    if (EsEnlace(enlace))
        CursorEnlace();
}

void Logo::CursorEnlace() {
    // The hot spot of the cursor picture, in its own pixels.
    constexpr QPoint Yema(5, 0);
    if (const QPixmap mano(aplicacion_.Ruta("h_point.cur")); !mano.isNull())
        setCursor(QCursor(mano, Yema.x(), Yema.y()));
    setToolTip(enlace_);
}

void Logo::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && EsEnlace(enlace_))
        AbrirEnlace(aplicacion_, enlace_);
}

} // namespace ostrane
