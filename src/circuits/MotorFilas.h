#pragma once

#include "circuits/TextosDiferencial.h"
#include "platform/sql/BaseDatos.h"

#include <functional>

namespace ostrane {

/// The rules of a differential's rows: the section and the power follow from the breaker and the voltage
/// system, and the drop from those and the length.
///
/// It works on texts and knows no window. Rules nest: a text that one of them writes runs its own rule, as
/// if the user had typed it. Choosing from a list is more than writing its text, and has its own call.
class MotorFilas {
public:
    using Casilla = QString TextosFila::*;
    using Opcion = bool TextosFila::*;

    /// Whoever shows the texts.
    struct Vista {
        std::function<void()> Pintar;
        /// The rule waits for it to return.
        std::function<void(int fila)> AvisarCaida;
    };

    MotorFilas(const VarianteDiferencial& variante, Mensajes& mensajes, BaseDatos& base,
               EstadoEdicion& estado, Vista vista);

    const TextosDiferencial& Textos() const { return textos_; }
    /// The others keep their texts, out of sight.
    int FilasVisibles() const { return filasVisibles_; }
    bool CaidaExcesiva(int fila) const;

    /// Starts from these texts and computes their drops, with one notice at most.
    void Cargar(const TextosDiferencial& textos);
    /// Leaves one line and no differential. A line without a breaker takes the rating of `interruptor`.
    void DejarUnReceptor(int interruptor);

    // Each of these does nothing when it changes nothing.
    void Escribir(int fila, Casilla casilla, const QString& texto);
    void MarcarOpcion(int fila, Opcion opcion, bool marcada);
    /// Sections and powers stay as they were, but in the rows that lose their MonoA400.
    void ElegirSistema(int sistema);

    /// The row's breaker has been chosen from its list.
    void ElegirPia(int fila);
    /// Empties the row, but for its insulation and its options.
    void VaciarFila(int fila);
    /// The row takes the cable and the drop of the feeder that it stands for.
    void CopiarCable(int fila, const TextosCable& cable);

private:
    /// A line that comes into use takes the insulation of a new one, where it has none.
    void ProponerAislamiento(int fila);
    void ProponerSeccionYPotencia(int fila);
    void OfrecerDesdoblar();
    void LimpiarOpcionesTension();
    void CalcularCaida(int fila);
    void CalcularCaidas();
    void ComprobarLimite(int fila);

    const VarianteDiferencial& variante_;
    Mensajes& mensajes_;
    BaseDatos& base_;
    EstadoEdicion& estado_;
    Vista vista_;
    TextosDiferencial textos_;
    int filasVisibles_;
};

} // namespace ostrane
