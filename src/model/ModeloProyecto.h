#pragma once

#include "model/DatosCabecera.h"
#include "services/EstadoSeccion.h"

#include <algorithm>
#include <array>

#include <QList>

namespace ostrane {

inline constexpr int MaxDiferenciales = 12;
inline constexpr int MaxSubcuadrosIga = 8;
inline constexpr int MaxDiferencialesSub = 4;
/// Lines are held by their row, 0 to 6. The user and the tables count them from 1.
inline constexpr int MaxCircuitos = 7;

/// The receiver of the line that feeds its differential's sub-panel.
inline constexpr const char* ReceptorSubcuadro = "SUBCUADRO";

/// The codes of a differential's voltage system; 0 is none chosen.
enum SistemaTension : qint16 { Tension230 = 230, Tension230IV = 231, Tension230III = 232, Tension400 = 400 };

/// One line of a main differential.
struct CircuitoPia {
    bool D133a230Tri = false; ///< single-phase at 133 V under "230 III" or "230 IV"
    bool D230a230Tri = false; ///< single-phase at 230 V under "230 III" or "230 IV"
    bool MonoA400 = false;    ///< single-phase at 230 V under "400"
    QString ValorPia;         ///< the breaker's rating in A; without it the other fields mean nothing
    QString SeccionPia;       ///< a cable designation
    QString ReceptorPia;
    double PotenciaPia = 0;  ///< kW
    QString TipoConductoPia; ///< the cable type
    QString TensionNominalAillPia, AislamientoPia;
    qint16 LongitudPia = 0;               ///< m
    QString ConTuboPia;                   ///< "SI", "NO" or "CANAL"
    QString EncastadoPia, SinEncastarPia; ///< tube diameter in mm, flush or on the surface
    QString ConductoEnterradoPia;         ///< burial depth
    double CparcialPia = 0;               ///< partial drop, %

    bool Presente() const { return !ValorPia.isEmpty(); }
    bool operator==(const CircuitoPia&) const = default;
};

/// One residual-current device of the main panel, with its lines.
struct DiferencialCuadro {
    bool TieneSubcuadro = false;
    qint16 PiaSubcuadro = 0; ///< the row of the line that feeds the sub-panel
    qint16 TensionDif = 0;   ///< a SistemaTension
    bool DifSinDiferencial = false;
    qint16 Intensidad = 0;     ///< A
    qint16 Sensibilidad = 0;   ///< mA
    qint16 InterruptorDif = 0; ///< A; 0 for no switch
    QString DifClasse;
    std::array<CircuitoPia, MaxCircuitos> Circuitos;

    bool EnUso() const { return std::ranges::any_of(Circuitos, &CircuitoPia::Presente); }
    bool operator==(const DiferencialCuadro&) const = default;
};

/// One line of a sub-panel's differential. Its fields mean what those of CircuitoPia do.
struct CircuitoSub {
    bool D133a230TriSub = false, D230a230TriSub = false, MonoA400Sub = false;
    QString PiaSub, SeccionSub, ReceptorSub;
    double KwLineaSub = 0;
    QString TipoCableSub, TensionNominalSub, AislamientoSub;
    qint16 LongitudSub = 0;
    QString TuboProtectorSub, EncastadoSub, SinEncastarSub;
    qint16 ConductoEnterradoSub = 0;
    double CaidaParcialSub = 0;
    std::optional<EstadoSeccion> EstadoDifSub; ///< of its differential's button; only in SubcuadrosPia

    bool Presente() const { return !PiaSub.isEmpty(); }
    bool operator==(const CircuitoSub&) const = default;
};

/// One residual-current device of a sub-panel, with its lines.
struct DiferencialSub {
    qint16 TensionDiferencialSub = 0; ///< a SistemaTension
    qint16 Intensidad = 0, Sensibilidad = 0;
    bool SubSinDiferencial = false;
    QString DifClasseSub;
    std::optional<EstadoSeccion> EstadoDifSub; ///< of its button; only in SubcuadrosIga
    std::array<CircuitoSub, MaxCircuitos> CircuitosSub;

    bool EnUso() const { return std::ranges::any_of(CircuitosSub, &CircuitoSub::Presente); }
    bool operator==(const DiferencialSub&) const = default;
};

/// A sub-panel with the line that feeds it.
struct DatosSubcuadro {
    qint16 TensionSubcuadro = 0; ///< 230 or 400
    qint16 Disjuntor = 0;        ///< A of the feeding breaker; 0 for no sub-panel
    qint16 InterruptorSub = 0;   ///< A; 0 for no switch
    QString SeccionDisjuntor;
    double KwDisjuntor = 0;
    QString TipoCableDisjuntor, TensionNominalDisjuntor, AislamientoDisjuntor;
    QString TuboProtectorDisjuntor, EncastadoDisjuntor, SinEncastarDisjuntor, ConductoEnterradoDisjuntor;
    qint16 LongitudDisjuntor = 0;
    double CaidaParcialDisjuntor = 0;
    double CaidaTotalDisjuntor = 0; ///< with the derivation line's
    bool DirectoReceptor = false;   ///< feeds one receiver, through differential 0; only in SubcuadrosIga
    std::array<DiferencialSub, MaxDiferencialesSub> DiferencialesSub;

    bool Existe() const { return Disjuntor != 0; }
    bool operator==(const DatosSubcuadro&) const = default;
};

/// One project in memory. Nothing of it reaches the database until the hub's "Finalizar".
struct ModeloProyecto {
    DatosCabecera Cabecera;
    std::array<DiferencialCuadro, MaxDiferenciales> Diferenciales;
    std::array<DatosSubcuadro, MaxSubcuadrosIga> SubcuadrosIga; ///< fed from the main switch
    std::array<DatosSubcuadro, MaxDiferenciales> SubcuadrosPia; ///< slot d is fed from differential d
    /// The secondary supply lines assigned to the project when it was read. Only a copy stores them: the
    /// assignments of a project are kept apart from its editing.
    QList<int> LineasSecundarias;

    bool operator==(const ModeloProyecto&) const = default;
};

} // namespace ostrane
