#pragma once

#include "circuits/TextosAlimentador.h"
#include "platform/sql/BaseDatos.h"
#include "services/Mensajes.h"

#include <functional>

namespace ostrane {

inline constexpr const char* TituloAlimentador = "Datos del Subcuadro";

/// The rules of a sub-panel's feeder: the section and the power follow from the breaker and the voltage, and
/// the drop from those and the length. They work on texts, and nest, as those of MotorFilas do.
class MotorAlimentador {
public:
    using Casilla = QString TextosAlimentador::*;

    /// Whoever shows the texts.
    struct Vista {
        std::function<void()> Pintar;
        /// The rule waits for it to return.
        std::function<void()> AvisarCaida;
    };

    /// The drop is that of what the supply of `cabecera` gives.
    MotorAlimentador(Mensajes& mensajes, BaseDatos& base, const EstadoEdicion& estado,
                     const DatosCabecera& cabecera, Vista vista);

    const TextosAlimentador& Textos() const { return textos_; }
    bool CaidaExcesiva() const;

    /// Starts from these texts and computes their drop.
    void Cargar(const TextosAlimentador& textos);
    /// Does nothing when it changes nothing.
    void Escribir(Casilla casilla, const QString& texto);
    /// Unticking brings back the switch `guardado`.
    void MarcarSinInterruptor(bool marcado, int guardado);

    // The breaker or the voltage has been chosen from its list. They throw when either is no number.
    void ElegirDisyuntor();
    void ElegirTension();

    /// Leaves the drop as it is while a text that it needs is missing.
    void CalcularCaida();

private:
    void ProponerAislamiento();
    void ProponerSeccion();
    void ProponerPotencia();

    Mensajes& mensajes_;
    BaseDatos& base_;
    const EstadoEdicion& estado_;
    const DatosCabecera& cabecera_;
    Vista vista_;
    TextosAlimentador textos_;
};

/// The ratings that the catalogue has for a voltage, in ascending order.
QStringList CalibresDeCatalogo(BaseDatos& base, int tension);

} // namespace ostrane
