#pragma once

#include "widgets/Campos.h"

namespace ostrane {

/// The boxes of a window that each edit one text of a record.
template <typename Ficha>
class Casillas {
public:
    template <typename Control>
    Control* Enlazar(Control* control, QString Ficha::*campo) {
        casillas_.emplace_back(control, campo);
        return control;
    }

    QLineEdit* Crear(const QString& nombre, QString Ficha::*campo, int caracteres, FiltroTeclas filtro = {}) {
        return Enlazar(CrearCampo(nombre, caracteres, std::move(filtro)), campo);
    }

    void Mostrar(const Ficha& ficha) const {
        for (const auto& [control, campo] : casillas_)
            PonerTexto(control, ficha.*campo);
    }

    /// Every text without the blanks around it.
    Ficha Leer() const {
        Ficha ficha;
        for (const auto& [control, campo] : casillas_)
            ficha.*campo = TextoDe(control).trimmed();
        return ficha;
    }

private:
    std::vector<std::pair<QWidget*, QString Ficha::*>> casillas_;
};

} // namespace ostrane
