/*
 * Carries a sub-panel's feeder between the model and the texts of its editor. TextosDe or
 * TextosDeAlimentadorNuevo fills the texts, FaltaEn names the first thing missing, and
 * GuardarAlimentador converts them back. The drop must have been computed by then, because
 * TextosDe leaves it out and GuardarAlimentador stores it.
 */
#include "circuits/TextosAlimentador.h"

#include "circuits/ReglasLinea.h"
#include "platform/os/Regional.h"

namespace ostrane {
namespace {

// One receiver in any line of any differential is enough.
bool HayReceptor(const DatosSubcuadro& subcuadro) {
    return std::ranges::any_of(subcuadro.DiferencialesSub, [](const DiferencialSub& diferencial) {
        return !std::ranges::all_of(diferencial.CircuitosSub, EnBlanco, &CircuitoSub::ReceptorSub);
    });
}

} // namespace

TextosAlimentador TextosDeAlimentadorNuevo(int tension) {
    TextosAlimentador textos;
    textos.Tension = TextoOVacio(tension);
    textos.TensionNominal = TensionNominalPropuesta;
    textos.Aislamiento = AislamientoPropuesto;
    return textos;
}

TextosAlimentador TextosDe(const DatosSubcuadro& subcuadro) {
    // The inner braces fill the TextosCable base; the feeder's own texts follow below.
    TextosAlimentador textos = {{
        .Tipo = subcuadro.TipoCableDisjuntor,
        .TensionNominal = subcuadro.TensionNominalDisjuntor,
        .Aislamiento = subcuadro.AislamientoDisjuntor,
        .Longitud = TextoNumero(subcuadro.LongitudDisjuntor),
        .Tubo = subcuadro.TuboProtectorDisjuntor,
        .Encastado = subcuadro.EncastadoDisjuntor,
        .SinEncastar = subcuadro.SinEncastarDisjuntor,
        .Enterrado = subcuadro.ConductoEnterradoDisjuntor,
    }};
    // Only a sub-panel that exists with a stored switch of 0 sets SinInterruptor. For one that
    // does not exist the boxes stay blank, so FaltaEn asks for them.
    if (subcuadro.Existe()) {
        textos.Disyuntor = TextoNumero(subcuadro.Disjuntor);
        textos.Interruptor = TextoNumero(subcuadro.InterruptorSub);
        textos.SinInterruptor = subcuadro.InterruptorSub == 0;
    }
    // A voltage of 0 shows as blank, which FaltaEn then reports.
    textos.Tension = TextoOVacio(subcuadro.TensionSubcuadro);
    textos.Kw = TextoNumero(subcuadro.KwDisjuntor);
    textos.Seccion = subcuadro.SeccionDisjuntor;
    return textos;
}

std::optional<QString> FaltaEn(const TextosAlimentador& textos, const VarianteAlimentador& variante,
                               const DatosSubcuadro& subcuadro) {
    if (EnBlancoOCero(textos.Disyuntor)) // the model takes a breaker of 0 for no sub-panel
        return "Falta el Disyuntor";
    if (EnBlancoOCero(textos.Interruptor) && !textos.SinInterruptor)
        return "Falta el Interruptor de Subcuadro";
    if (EnBlanco(textos.Tension))
        return "Falta la Tensión";
    if (EnBlanco(textos.Longitud))
        return "Falta la longitud";
    if (variante.ExigeReceptor && !HayReceptor(subcuadro))
        return "Falta definir Diferenciales";
    return std::nullopt;
}

void GuardarAlimentador(const TextosAlimentador& textos, const VarianteAlimentador& variante,
                        double caidaParcialIga, DatosSubcuadro& subcuadro) {
    const double caida = ANumero(textos.Caida);
    // The whole value is built before it is assigned, so a text that throws leaves the sub-panel
    // untouched, and DirectoReceptor and DiferencialesSub can still be read from the old one. A
    // field left out here would go back to its default on saving. The total adds the drop
    // upstream: 1.2 and 0.8 give 2.
    subcuadro = {
        .TensionSubcuadro = AEntero16(textos.Tension),
        .Disjuntor = AEntero16(textos.Disyuntor),
        .InterruptorSub = AEntero16(textos.Interruptor),
        .SeccionDisjuntor = textos.Seccion,
        .KwDisjuntor = ANumero(textos.Kw),
        .TipoCableDisjuntor = TipoSinNota(textos.Tipo),
        .TensionNominalDisjuntor = textos.TensionNominal,
        .AislamientoDisjuntor = textos.Aislamiento,
        .TuboProtectorDisjuntor = textos.Tubo,
        .EncastadoDisjuntor = textos.Encastado,
        .SinEncastarDisjuntor = textos.SinEncastar,
        .ConductoEnterradoDisjuntor =
            EnBlanco(textos.Enterrado) ? variante.EnterradoEnBlanco : textos.Enterrado,
        .LongitudDisjuntor = AEntero16(textos.Longitud),
        .CaidaParcialDisjuntor = caida,
        .CaidaTotalDisjuntor = caidaParcialIga + caida,
        .DirectoReceptor = subcuadro.DirectoReceptor,
        .DiferencialesSub = subcuadro.DiferencialesSub,
    };
}

} // namespace ostrane
