/*
 * Holds the texts of a sub-panel's feeder and derives some of them from others. A text enters
 * through Escribir, which repaints and then runs the rules that depend on it; these write their
 * results through Escribir again, so one change can set off a chain. The chain ends at the drop,
 * whose only rule is the notice, or at a text that comes out unchanged.
 */
#include "circuits/MotorAlimentador.h"

#include "circuits/ReglasLinea.h"
#include "model/Calculos.h"
#include "model/Reglas.h"
#include "platform/os/Regional.h"

namespace ostrane {

MotorAlimentador::MotorAlimentador(Mensajes& mensajes, BaseDatos& base, const EstadoEdicion& estado,
                                   const DatosCabecera& cabecera, Vista vista)
    : mensajes_(mensajes), base_(base), estado_(estado), cabecera_(cabecera), vista_(std::move(vista)) {}

bool MotorAlimentador::CaidaExcesiva() const {
    return EsCaidaExcesiva(textos_.Caida, estado_);
}

// The texts are set directly, so loading a breaker does not propose an insulation as typing one
// does.
void MotorAlimentador::Cargar(const TextosAlimentador& textos) {
    textos_ = textos;
    vista_.Pintar();
    CalcularCaida();
}

void MotorAlimentador::Escribir(Casilla casilla, const QString& texto) {
    using T = TextosAlimentador;
    const QString antes = std::exchange(textos_.*casilla, texto);
    if (antes == texto)
        return;
    vista_.Pintar();
    // A feeder comes into use with its breaker, and gets then what any line gets.
    if (casilla == &T::Disyuntor && EnBlancoOCero(antes) && !EnBlancoOCero(texto))
        ProponerAislamiento();
    // Disyuntor and Tension are not here: typing them leaves the drop alone, and ElegirDisyuntor
    // and ElegirTension do the rest when one is chosen.
    if (casilla == &T::Kw || casilla == &T::Seccion || casilla == &T::Longitud || casilla == &T::Tipo)
        CalcularCaida();
    else if (casilla == &T::Caida && CaidaExcesiva())
        vista_.AvisarCaida();
}

void MotorAlimentador::MarcarSinInterruptor(bool marcado, int guardado) {
    textos_.SinInterruptor = marcado;
    textos_.Interruptor = TextoNumero(marcado ? 0 : guardado);
    vista_.Pintar();
}

void MotorAlimentador::ElegirDisyuntor() {
    if (EnBlancoOCero(textos_.Disyuntor) || EnBlancoOCero(textos_.Tension))
        return;
    ProponerSeccion();
    ProponerPotencia();
}

void MotorAlimentador::ElegirTension() {
    if (EnBlancoOCero(textos_.Disyuntor))
        return;
    ProponerPotencia();
    ProponerSeccion();
    // Needed even after the two proposals: if section and power come out as they were, Escribir
    // stops early, yet the new voltage changes the drop.
    CalcularCaida();
}

void MotorAlimentador::ProponerAislamiento() {
    if (EnBlanco(textos_.TensionNominal))
        Escribir(&TextosAlimentador::TensionNominal, TensionNominalPropuesta);
    if (EnBlanco(textos_.Aislamiento))
        Escribir(&TextosAlimentador::Aislamiento, AislamientoPropuesto);
}

void MotorAlimentador::ProponerSeccion() {
    Escribir(&TextosAlimentador::Seccion,
             SeccionDeCatalogo(base_, AEntero16(textos_.Disyuntor), AEntero16(textos_.Tension)));
}

void MotorAlimentador::ProponerPotencia() {
    const auto kw = CalculoKwEnLineaSub(AEntero16(textos_.Disyuntor), AEntero16(textos_.Tension));
    // Without a result the power becomes 0; otherwise it keeps two decimals, 3.456 giving 3.46.
    Escribir(&TextosAlimentador::Kw, TextoNumero(Redondear(kw.value_or(0), 2)));
}

void MotorAlimentador::CalcularCaida() {
    if (!EnBlanco(textos_.Longitud) && LeerNumero(textos_.Longitud) == 0)
        return Escribir(&TextosAlimentador::Caida, "0"); // no length, no drop
    if (EnBlancoOCero(textos_.Tension) || EnBlancoOCero(textos_.Disyuntor) ||
        EnBlancoOCero(textos_.Longitud) || EnBlanco(textos_.Kw))
        return;
    const auto longitud = LeerLongitud(mensajes_, textos_.Longitud);
    // This write calls CalcularCaida again, which returns at the blank length and keeps the
    // previous drop.
    if (!longitud)
        return Escribir(&TextosAlimentador::Longitud, {});

    mensajes_.Proteger(TituloAlimentador, [&] {
        const QString& seccion = textos_.Seccion;
        // The section's first character tells the supply: "3x6" passes 3, an empty section 0 and a
        // first character that is no digit -1.
        const Alimentacion alimentacion =
            AlimentacionDeAlimentador(SuministroDe(cabecera_), AEntero16(textos_.Tension),
                                      seccion.isEmpty() ? 0 : seccion[0].digitValue());
        const double caida =
            CalculoCaidaParcial(ANumero(textos_.Kw), *longitud, ObtenerSeccion(seccion), alimentacion.Tension,
                                ConductividadDe(TipoSinNota(textos_.Tipo)), alimentacion.Trifasica);
        Escribir(&TextosAlimentador::Caida, TextoNumero(caida));
    });
}

QStringList CalibresDeCatalogo(BaseDatos& base, int tension) {
    return base
        .Consultar("SELECT Descripcion FROM LineasInteriores WHERE Tension = ? ORDER BY Descripcion",
                   {tension})
        .Textos("Descripcion");
}

} // namespace ostrane
