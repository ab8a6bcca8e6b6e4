#pragma once

#include "circuits/Cable.h"
#include "circuits/Variantes.h"

// The feeder of a sub-panel as its editor shows it, and its way from and to the model.
namespace ostrane {

struct TextosAlimentador : TextosCable {
    QString Disyuntor, Interruptor, Tension, Kw, Seccion;
    bool SinInterruptor = false;
};

/// What a feeder that was never accepted starts with; a `tension` of 0 proposes none.
TextosAlimentador TextosDeAlimentadorNuevo(int tension);
/// What the model holds, but for the drop, which is computed afresh.
TextosAlimentador TextosDe(const DatosSubcuadro& subcuadro);

/// What keeps the sub-panel from being accepted, as it is told to the user.
std::optional<QString> FaltaEn(const TextosAlimentador& textos, const VarianteAlimentador& variante,
                               const DatosSubcuadro& subcuadro);

/// Throws, having written nothing, when a text does not convert.
void GuardarAlimentador(const TextosAlimentador& textos, const VarianteAlimentador& variante,
                        double caidaParcialIga, DatosSubcuadro& subcuadro);

} // namespace ostrane
