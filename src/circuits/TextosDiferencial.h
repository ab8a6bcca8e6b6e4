#pragma once

#include "circuits/Cable.h"
#include "circuits/Variantes.h"
#include "model/Calculos.h"

// A differential as its editor shows it, and its way from and to the model.
namespace ostrane {

struct TextosFila : TextosCable {
    bool MonoA400 = false, D133a230Tri = false, D230a230Tri = false;
    QString Pia, Seccion, Receptor, Kw;

    ConexionLinea Bajo(int sistema) const { return {sistema, MonoA400, D133a230Tri, D230a230Tri}; }
};

struct TextosDiferencial {
    int Sistema = 0; ///< a SistemaTension; 0 for none chosen
    QString Intensidad, Sensibilidad, Clase;
    bool SinDiferencial = false;
    std::array<TextosFila, MaxCircuitos> Filas;
};

/// What a differential that was never accepted starts with.
TextosDiferencial TextosDeDiferencialNuevo();
/// What the model holds, but for the drops, which are computed afresh.
TextosDiferencial TextosDe(DiferencialEditado diferencial);

/// What keeps the differential from being accepted, as it is told to the user.
std::optional<QString> FaltaEn(const TextosDiferencial& textos);

/// Throws, having written nothing, when a text does not convert.
void GuardarDiferencial(const TextosDiferencial& textos, const VarianteDiferencial& variante,
                        DiferencialEditado diferencial);

/// Whether the power of some line is not that of its breaker. Lines that lack either do not count.
bool HayPotenciaTecleada(Mensajes& mensajes, const TextosDiferencial& textos);

} // namespace ostrane
