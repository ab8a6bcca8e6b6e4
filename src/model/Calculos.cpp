/*
 * Holds the electrical arithmetic and the text parsing that feeds it. The supply's text is
 * classified first, and that class decides which voltage and how many phases a line is computed
 * with; the resulting pair then goes into the power and voltage-drop formulas. The functions keep
 * no state, and the one that needs to tell the user something receives the message service as a
 * parameter.
 */
#include "model/Calculos.h"

#include "model/ModeloProyecto.h"
#include "platform/os/Regional.h"

#include <numbers>

namespace ostrane {
namespace {

using std::numbers::sqrt3;

/// The number made of the digits and commas that follow `marca`, up to `fin`.
double LeerTramo(const QString& designacion, QChar marca, QChar fin) {
    // For "4x2,5+2,5TT", the section runs from "x" to "+" and the protection from "+" to "T", both
    // giving 2,5. When the end mark is missing the rest of the text is taken, so "4x16" gives 16.
    // The opening mark matches in either case, the end mark only as written.
    const qsizetype inicio = designacion.indexOf(marca, 0, Qt::CaseInsensitive);
    if (inicio < 0)
        return 0;
    QString numero;
    for (const QChar c : designacion.mid(inicio + 1).section(fin, 0, 0))
        if ((c >= '0' && c <= '9') || c == ',')
            numero += c;
    return numero.isEmpty() ? 0 : ANumero(numero);
}

} // namespace

qint16 ClasificarTension(const QString& tensionPrincipal) {
    static const QStringList a400 = {"400", "230/400", "400/230", "3x230/400"};
    return a400.contains(tensionPrincipal) ? 400 : 230;
}

ClaseSuministro ClasificarSuministro(const QString& tensionPrincipal) {
    const QString texto = tensionPrincipal.trimmed();
    static const QStringList de230 = {"230", "133/230", "230/133", "3x133/230"};
    const qint16 tension = ClasificarTension(texto);
    // "3x133/230" comes out as known, with several phases and a neutral; "220" as a chosen 230 V
    // supply that is not known; a blank text as 230 V, neither known nor chosen.
    return {.Tension = tension,
            .Monofasico = texto == "230",
            .SinNeutro = texto == "133/230" || texto == "230/133",
            .Conocido = tension == 400 || de230.contains(texto),
            .Elegido = !texto.isEmpty() && texto != "0"};
}

bool ClaseSuministro::Da(int sistema) const {
    switch (sistema) {
    case Tension400:
        return Tension == 400;
    case Tension230III:
        return !Monofasico;
    case Tension230IV:
        return !Monofasico && !SinNeutro;
    // Single-phase 230 V falls here with the case of no system chosen: no supply refuses it.
    default:
        return true;
    }
}

bool ClaseSuministro::DaConductores(int conductores) const {
    switch (conductores) {
    case 3:
        return !Monofasico;
    case 4:
        return !Monofasico && !SinNeutro;
    default:
        return true;
    }
}

QString ClaseSuministro::Nombre() const {
    if (Monofasico)
        return "monofásico de 230 V";
    if (SinNeutro)
        return "trifásico de 230 V sin neutro";
    return QString("de %1 V").arg(Tension);
}

// Four conductors give three phases at 400 V under "230/400", but at 230 V under "133/230", which
// has no neutral for them, and under "220", which is chosen but unknown. Three conductors are
// computed at 230 V even under a 400 V supply.
Alimentacion AlimentacionDeDerivacion(const ClaseSuministro& suministro, int conductores) {
    if (suministro.Monofasico || conductores == 2)
        return {230, false};
    // With no supply chosen yet, four conductors are taken for the 400 V that they usually carry; one that
    // is none of the list's is known by its voltage, as its power is.
    if (conductores == 4 && suministro.DaConductores(4) && (suministro.Tension == 400 || !suministro.Elegido))
        return {400, true};
    return {230, true};
}

Alimentacion AlimentacionDeAlimentador(const ClaseSuministro& suministro, int tension, int conductores) {
    return {tension, (conductores == 3 || conductores == 4) && !suministro.Monofasico};
}

bool EsDeAluminio(const QString& tipoCable) {
    // The text is put in capitals because the searches are case-sensitive. Only the stem of
    // "halógenos" is cut out, with or without its accent, so an "Al" elsewhere in the same text
    // still counts.
    return tipoCable.toUpper().remove("HALÓGEN").remove("HALOGEN").contains("AL");
}

double ConductividadDe(const QString& tipoCable) {
    return EsDeAluminio(tipoCable) ? ConductividadAluminio : ConductividadCobre;
}

double CalculoPotencia(int tension, double intensidad, int conductores) {
    // A voltage other than 230 is three-phase whatever the conductors: 400 V and 63 A give 43,65
    // kW. At 230 V the conductors decide, and 40 A on two of them give 9,2 kW.
    const bool trifasica = tension != 230 || conductores == 3 || conductores == 4;
    return Redondear(tension * intensidad * (trifasica ? sqrt3 : 1) / 1000, 2);
}

double CalculoPotencia(const ClaseSuministro& suministro, double intensidad, int conductores) {
    return CalculoPotencia(suministro.Tension, intensidad, suministro.Monofasico ? 2 : conductores);
}

std::optional<Alimentacion> AlimentacionDe(const ConexionLinea& conexion) {
    constexpr Alimentacion monofasica{230, false};
    switch (conexion.Sistema) {
    case Tension230:
        return monofasica;
    case Tension400:
        return conexion.MonoA400 ? monofasica : Alimentacion{400, true};
    case Tension230III:
    case Tension230IV:
        // This flag is looked at first, so it wins if both are set.
        if (conexion.D230a230Tri)
            return monofasica;
        return conexion.D133a230Tri ? Alimentacion{133, false} : Alimentacion{230, true};
    default:
        return std::nullopt;
    }
}

double CalculoKwEnLinea(int intensidad, Alimentacion alimentacion) {
    // Converted before multiplying, so the product is not computed in int. As an example, 16 A at
    // 400 V three-phase give 6400 × √3 × 0,85 / 1000, about 9,42 kW.
    const double aparente = static_cast<double>(intensidad) * alimentacion.Tension;
    return (alimentacion.Trifasica ? aparente * sqrt3 * FactorPotenciaTrifasico : aparente) / 1000;
}

double CalculoKwEnLinea(Mensajes& mensajes, int intensidad, const ConexionLinea& conexion) {
    if (const auto alimentacion = AlimentacionDe(conexion))
        return CalculoKwEnLinea(intensidad, *alimentacion);
    mensajes.Avisar(Icono::Critico, "Info", "Falta seleccionar la Tensión del Diferencial");
    return 0;
}

std::optional<double> CalculoKwEnLineaSub(int disjuntor, int tension) {
    if (tension != 230 && tension != 400)
        return std::nullopt;
    return CalculoKwEnLinea(disjuntor, {tension, tension == 400});
}

double CalculoCaidaParcial(double potencia, int longitud, double seccion, int tension, double conductividad,
                           bool trifasica) {
    // The section and the voltage are divisors below, so an unfilled field has to leave here.
    if (seccion == 0 || tension == 0 || longitud == 0)
        return 0;
    const double caida = potencia * 1000 * longitud * 100 / (seccion * conductividad * tension * tension);
    // A single-phase current runs through the outward and the return conductor, hence the double.
    // With 5,75 kW, 20 m, 6 mm², 230 V and copper, the one-way figure is about 0,647 and the
    // result 1,294 %.
    return Redondear(trifasica ? caida : 2 * caida, 4);
}

double ObtenerSeccion(const QString& designacion) {
    return LeerTramo(designacion, 'x', '+');
}

double ObtenerProteccion(const QString& designacion) {
    return LeerTramo(designacion, '+', 'T');
}

} // namespace ostrane
