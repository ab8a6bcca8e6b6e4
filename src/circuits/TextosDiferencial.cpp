/*
 * Moves a differential between the model and its editor's texts with one set of templates for the
 * main panel and the sub-panels. The CamposDe overloads give both kinds the same shape, as
 * references into the model, so Leer and ConTextos need not know which kind they have. The drops
 * are not read back and must be computed again before saving, since a blank one is stored as 0.
 */
#include "circuits/TextosDiferencial.h"

#include "circuits/ReglasLinea.h"
#include "platform/os/Regional.h"

namespace ostrane {
namespace {

// The main panel and the sub-panels hold the same things under different names.

auto CamposDe(DiferencialCuadro& d) {
    // A tuple of references: names bound to it write to the differential even when declared const
    // auto. The order must match the overload below, as the bindings go by position.
    return std::tie(d.TensionDif, d.Intensidad, d.Sensibilidad, d.DifClasse, d.DifSinDiferencial,
                    d.Circuitos);
}

auto CamposDe(DiferencialSub& d) {
    return std::tie(d.TensionDiferencialSub, d.Intensidad, d.Sensibilidad, d.DifClasseSub,
                    d.SubSinDiferencial, d.CircuitosSub);
}

// Profundidad is the type of Enterrado, a text in the main panel and a 16-bit number in the
// sub-panels. As the members are references, a const CamposLinea can still be written through.
template <typename Profundidad>
struct CamposLinea {
    bool &MonoA400, &D133a230Tri, &D230a230Tri;
    QString &Pia, &Seccion, &Receptor;
    double& Kw;
    QString &Tipo, &TensionNominal, &Aislamiento;
    qint16& Longitud;
    QString &Tubo, &Encastado, &SinEncastar;
    Profundidad& Enterrado;
    double& Caida;
};

CamposLinea<QString> CamposDe(CircuitoPia& c) {
    // Filled by position: two texts or two options swapped here would still compile and end up in
    // each other's place.
    return {c.MonoA400,       c.D133a230Tri,     c.D230a230Tri,
            c.ValorPia,       c.SeccionPia,      c.ReceptorPia,
            c.PotenciaPia,    c.TipoConductoPia, c.TensionNominalAillPia,
            c.AislamientoPia, c.LongitudPia,     c.ConTuboPia,
            c.EncastadoPia,   c.SinEncastarPia,  c.ConductoEnterradoPia,
            c.CparcialPia};
}

CamposLinea<qint16> CamposDe(CircuitoSub& c) {
    return {c.MonoA400Sub,       c.D133a230TriSub, c.D230a230TriSub,       c.PiaSub,
            c.SeccionSub,        c.ReceptorSub,    c.KwLineaSub,           c.TipoCableSub,
            c.TensionNominalSub, c.AislamientoSub, c.LongitudSub,          c.TuboProtectorSub,
            c.EncastadoSub,      c.SinEncastarSub, c.ConductoEnterradoSub, c.CaidaParcialSub};
}

template <typename Profundidad>
TextosFila TextosDe(const CamposLinea<Profundidad>& linea) {
    TextosFila fila = {{linea.Tipo, linea.TensionNominal, linea.Aislamiento, TextoOVacio(linea.Longitud),
                        linea.Tubo, linea.Encastado, linea.SinEncastar},
                       linea.MonoA400,
                       linea.D133a230Tri,
                       linea.D230a230Tri,
                       linea.Pia,
                       linea.Seccion,
                       linea.Receptor,
                       TextoOVacio(linea.Kw)};
    // The text passes as it is, while a stored number of 0 shows as blank.
    if constexpr (std::is_same_v<Profundidad, QString>)
        fila.Enterrado = linea.Enterrado;
    else
        fila.Enterrado = TextoOVacio(linea.Enterrado);
    return fila;
}

// Whatever counts as blank is stored as `otro`, empty by default. This matters for the breaker,
// since EstadoDe takes any PiaSub that is not empty for a line in use.
QString SalvoEnBlanco(const QString& texto, const QString& otro = {}) {
    return EnBlanco(texto) ? otro : texto;
}

qint16 EnteroOCero(const QString& texto) {
    return AEntero16(NumeroOCero(texto));
}

template <typename Profundidad>
void GuardarLinea(const TextosFila& fila, const VarianteDiferencial& variante,
                  const CamposLinea<Profundidad>& linea) {
    const bool conserva = variante.ConservaAislamiento;
    linea.MonoA400 = fila.MonoA400;
    linea.D133a230Tri = fila.D133a230Tri;
    linea.D230a230Tri = fila.D230a230Tri;
    linea.Pia = SalvoEnBlanco(fila.Pia);
    linea.Seccion = SalvoEnBlanco(fila.Seccion);
    linea.Receptor = SalvoEnBlanco(variante.ReceptorEnMayusculas ? fila.Receptor.toUpper() : fila.Receptor);
    linea.Kw = NumeroOCero(fila.Kw);
    linea.Tipo = TipoSinNota(fila.Tipo);
    // Over a stored "750", a blank text leaves "750" when ConservaAislamiento is set and clears it
    // otherwise.
    linea.TensionNominal = SalvoEnBlanco(fila.TensionNominal, conserva ? linea.TensionNominal : QString());
    linea.Aislamiento = SalvoEnBlanco(fila.Aislamiento, conserva ? linea.Aislamiento : QString());
    linea.Longitud = EnteroOCero(fila.Longitud);
    linea.Tubo = SalvoEnBlanco(fila.Tubo);
    linea.Encastado = SalvoEnBlanco(fila.Encastado);
    linea.SinEncastar = SalvoEnBlanco(fila.SinEncastar);
    // Passing through a number stores a blank text as the text of 0 and makes anything that is no
    // number throw.
    if constexpr (std::is_same_v<Profundidad, QString>)
        linea.Enterrado = TextoNumero(NumeroOCero(fila.Enterrado));
    else
        linea.Enterrado = EnteroOCero(fila.Enterrado);
    linea.Caida = NumeroOCero(fila.Caida);
}

template <typename Diferencial>
TextosDiferencial Leer(Diferencial& diferencial) {
    const auto [sistema, intensidad, sensibilidad, clase, sinDiferencial, circuitos] = CamposDe(diferencial);
    TextosDiferencial textos = {0, TextoNumero(intensidad), TextoNumero(sensibilidad), clase, sinDiferencial};
    // A stored system that AlimentacionDe does not accept is shown as none chosen, and ConTextos
    // then leaves the stored value alone.
    if (AlimentacionDe({.Sistema = sistema}))
        textos.Sistema = sistema;
    for (int fila = 0; fila < MaxCircuitos; ++fila)
        textos.Filas[fila] = TextosDe(CamposDe(circuitos[fila]));
    return textos;
}

// Takes the differential by value: a text that fails to convert spoils only the copy, and fields
// outside CamposDe keep what they held.
template <typename Diferencial>
Diferencial ConTextos(Diferencial diferencial, const TextosDiferencial& textos,
                      const VarianteDiferencial& variante) {
    const auto [sistema, intensidad, sensibilidad, clase, sinDiferencial, circuitos] = CamposDe(diferencial);
    if (textos.Sistema != 0)
        sistema = static_cast<qint16>(textos.Sistema);
    intensidad = EnteroOCero(textos.Intensidad);
    sensibilidad = EnteroOCero(textos.Sensibilidad);
    clase = textos.Clase;
    sinDiferencial = textos.SinDiferencial;
    for (int fila = 0; fila < MaxCircuitos; ++fila)
        GuardarLinea(textos.Filas[fila], variante, CamposDe(circuitos[fila]));
    return diferencial;
}

} // namespace

TextosDiferencial TextosDeDiferencialNuevo() {
    TextosDiferencial textos;
    for (TextosFila& fila : textos.Filas) {
        fila.TensionNominal = TensionNominalPropuesta;
        fila.Aislamiento = AislamientoPropuesto;
    }
    return textos;
}

TextosDiferencial TextosDe(DiferencialEditado diferencial) {
    // The pointer in the variant, of whichever kind, must not be null.
    return std::visit([](auto* editado) { return Leer(*editado); }, diferencial);
}

std::optional<QString> FaltaEn(const TextosDiferencial& textos) {
    if (EnBlanco(textos.Intensidad))
        return "Falta la intensidad del circuito diferencial";
    if (EnBlanco(textos.Sensibilidad))
        return "Falta la sensibilidad del circuito diferencial";
    if (std::ranges::all_of(textos.Filas, EnBlanco, &TextosFila::Pia))
        return "Falta definir pias";
    return std::nullopt;
}

void GuardarDiferencial(const TextosDiferencial& textos, const VarianteDiferencial& variante,
                        DiferencialEditado diferencial) {
    std::visit([&](auto* editado) { *editado = ConTextos(*editado, textos, variante); }, diferencial);
}

bool HayPotenciaTecleada(Mensajes& mensajes, const TextosDiferencial& textos) {
    // Holds until the first row with both a power and a breaker, which is computed even without a
    // system so that the notice can appear. Later rows without a system are compared with 0.
    bool primera = true;
    for (const TextosFila& fila : textos.Filas) {
        if (EnBlanco(fila.Kw) || EnBlanco(fila.Pia))
            continue;
        // Without a voltage system every power is 0, and the user is told so only once.
        const bool calcular = std::exchange(primera, false) || textos.Sistema != 0;
        const double kw =
            calcular ? CalculoKwEnLinea(mensajes, AEntero16(fila.Pia), fila.Bajo(textos.Sistema)) : 0;
        // Only the computed value is rounded: 3.456 matches a typed 3.46, but neither 3.5 nor
        // 3.456. The first mismatch ends the search.
        if (Redondear(kw, 2) != ANumero(fila.Kw))
            return true;
    }
    return false;
}

} // namespace ostrane
