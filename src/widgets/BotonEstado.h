#pragma once

#include "services/EstadoSeccion.h"

#include <QPushButton>

namespace ostrane {

QColor ColorDe(EstadoSeccion estado);

/// A button whose back colour tells how far its section has come.
class BotonEstado : public QPushButton {
public:
    BotonEstado(const QString& nombre, const QString& texto);

    EstadoSeccion Estado() const { return estado_; }
    void PonerEstado(EstadoSeccion estado);
    void Mostrar(const BotonSeccion& boton);

private:
    EstadoSeccion estado_ = EstadoSeccion::Vacio;
};

} // namespace ostrane
