#pragma once

#include "services/EstadoAplicacion.h"

#include <QLabel>

namespace ostrane {

/// A logo of config.ini, which opens its link when it has one. Without a picture it stays hidden.
class Logo : public QLabel {
public:
    Logo(const QString& nombre, EstadoAplicacion& aplicacion, const QString& imagen, const QString& enlace);

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void CursorEnlace();

    EstadoAplicacion& aplicacion_;
    QString enlace_;
};

} // namespace ostrane
