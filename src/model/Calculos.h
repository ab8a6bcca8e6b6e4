#pragma once

#include "services/Mensajes.h"

#include <QString>

#include <optional>

// The electrical calculations. Powers are in kW, drops in percent, sections in mm².
namespace ostrane {

inline constexpr double ConductividadCobre = 56;
inline constexpr double ConductividadAluminio = 35;
// The largest figures that a box takes: what the printed fields hold.
inline constexpr double PotenciaMaximaDeCampo = 99'999;    ///< kW
inline constexpr double PresupuestoMaximo = 99'999'999.99; ///< euros
inline constexpr double SuperficieMaxima = 9'999;          ///< m², in a box of four digits
inline constexpr double ResistenciaMaxima = 9'999;         ///< Ω
inline constexpr double TensionAislamientoMaxima =
    1'000;                                           ///< V: low-voltage cables are rated 0,6/1 kV at most
inline constexpr double AislamientoMaximo = 999'999; ///< kΩ
inline constexpr double DiametroTuboMaximo = 999;    ///< mm
inline constexpr double ProfundidadMaxima = 32'767; ///< m of a buried conduit, as whole-metre columns hold it

/// Single-phase lines are taken at 1.
inline constexpr double FactorPotenciaTrifasico = 0.85;

/// The voltage that a supply works at, 400 or 230, from its text: "230/400" and "3x230/400" are 400.
qint16 ClasificarTension(const QString& tensionPrincipal);

/// What a supply gives, by the text that the supply list offers. "230" is a single phase; "133/230" three
/// phases at 230 V on three conductors, without the neutral that a line at 133 V needs; "3x133/230" those
/// three with their neutral; the supplies of 400 V give every system. A text that is none of them is known
/// only by its voltage.
struct ClaseSuministro {
    qint16 Tension = 230; ///< 230 or 400, as ClasificarTension
    bool Monofasico = false;
    bool SinNeutro = false;
    bool Conocido = false; ///< one of the texts of the list, so that more than its voltage is known
    bool Elegido = false;  ///< a text at all: neither blank nor the "0" of a project that has none yet

    /// Whether a differential's voltage system (a SistemaTension), or a feeder's 230 or 400, can be had from
    /// it. No system chosen is no system refused.
    bool Da(int sistema) const;
    /// Whether a line of that many conductors can: 2 a single phase, 3 three phases, 4 three phases and
    /// their neutral. A number that is none of them is left to the section's own checks.
    bool DaConductores(int conductores) const;
    /// "monofásico de 230 V", "de 400 V"..., as a supply is named to the user.
    QString Nombre() const;
};
ClaseSuministro ClasificarSuministro(const QString& tensionPrincipal);

/// Any "AL" in a cable type counts, since taking aluminium for copper would understate the drop; but not
/// that of "halógenos".
bool EsDeAluminio(const QString& tipoCable);

/// The conductivity that the drop of a cable of that type is computed with: aluminium's or copper's.
double ConductividadDe(const QString& tipoCable);

/// The power that a supply can deliver, rounded to 2 decimals.
double CalculoPotencia(int tension, double intensidad, int conductores);
/// The same for what that supply gives: a single-phase supply delivers a single phase, whatever the cable.
double CalculoPotencia(const ClaseSuministro& suministro, double intensidad, int conductores);

/// How a line is wired under its differential.
struct ConexionLinea {
    int Sistema = 0; ///< a SistemaTension; 0 for none chosen
    bool MonoA400 = false;
    bool D133a230Tri = false;
    bool D230a230Tri = false;
};

struct Alimentacion {
    int Tension;
    bool Trifasica;
};

/// How a line of that many conductors is computed under that supply: by its conductors, as long as the supply
/// can give them (2 conductors single-phase at 230 V, 3 three-phase at 230 V, 4 three-phase at 400 V);
/// otherwise as what the supply gives: a single phase, or three at 230 V. A supply of the list's voltage but
/// none of its texts ("220") is taken at that voltage.
Alimentacion AlimentacionDeDerivacion(const ClaseSuministro& suministro, int conductores);

/// How a sub-panel's feeder of that voltage, 230 or 400, and that many conductors is computed under that
/// supply: three-phase on 3 or 4 conductors, but that a single-phase supply gives a single phase.
Alimentacion AlimentacionDeAlimentador(const ClaseSuministro& suministro, int tension, int conductores);

/// What a line so wired receives; nothing while no voltage system is chosen.
std::optional<Alimentacion> AlimentacionDe(const ConexionLinea& conexion);

/// The power of a line behind a breaker, not rounded.
double CalculoKwEnLinea(int intensidad, Alimentacion alimentacion);
/// The same, but with no voltage system chosen it tells the user so and gives 0.
double CalculoKwEnLinea(Mensajes& mensajes, int intensidad, const ConexionLinea& conexion);

/// The power of a sub-panel's feeder, not rounded; nothing for a voltage other than 230 or 400.
std::optional<double> CalculoKwEnLineaSub(int disjuntor, int tension);

/// Rounded to 4 decimals; 0 when the length, the section or the voltage is 0.
double CalculoCaidaParcial(double potencia, int longitud, double seccion, int tension, double conductividad,
                           bool trifasica);

// The sections in a cable designation such as "4x2,5+2,5TT"; 0 when it names none. They throw when what
// stands in the section's place is no number.
double ObtenerSeccion(const QString& designacion);
double ObtenerProteccion(const QString& designacion);

} // namespace ostrane
