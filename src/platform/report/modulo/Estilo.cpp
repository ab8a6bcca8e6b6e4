/*
 * Reads a script's style object once into an Estilo, with the pen, fill, letter and alignment
 * ready to use, and remembers recent results. Leer is the way in: it looks for the object among
 * those already read and builds an Estilo only when it is not there.
 */
#include "platform/report/modulo/Estilo.h"

#include <algorithm>

namespace ostrane {
namespace {

constexpr double GrosorNormal = 0.25;
constexpr size_t Recordados = 24;

double Medida(const QJSValue& valor, double defecto) {
    return valor.isNumber() && valor.toNumber() >= 0 ? valor.toNumber() : defecto;
}

QColor Color(const QJSValue& valor, const QColor& defecto) {
    return valor.isString() ? QColor::fromString(valor.toString()) : defecto;
}

double Parte(const QString& alineacion) {
    return alineacion == u"centro" ? 0.5 : alineacion == u"derecha" || alineacion == u"abajo" ? 1 : 0;
}

} // namespace

Estilo::Estilo(const QJSValue& objeto)
    : Radio(Medida(objeto.property("radio"), 0)), Cerrada(objeto.property("cerrada").toBool()),
      Girado(objeto.property("girado").toBool()) {
    const double grosor = Medida(objeto.property("grosor"), GrosorNormal);
    Pluma = QPen(Color(objeto.property("color"), Qt::black), grosor, grosor > 0 ? Qt::SolidLine : Qt::NoPen,
                 Qt::RoundCap, Qt::RoundJoin);
    if (grosor > 0 && objeto.property("discontinua").toBool())
        Pluma.setDashPattern({1.4 / grosor, 1.1 / grosor});
    if (const QColor relleno = Color(objeto.property("relleno"), {}); relleno.isValid())
        Relleno = relleno;

    // The fallbacks are the values Letra holds before this assignment.
    Letra = {std::clamp(Medida(objeto.property("puntos"), Letra.Puntos), 1.0, 200.0),
             objeto.property("negrita").toBool(),
             std::max(Medida(objeto.property("interlineado"), Letra.Interlineado), 1.0)};
    const QString alinear = objeto.property("alinear").toString();
    Reparto = {Parte(alinear), Parte(objeto.property("vertical").toString())};
    Justificado = alinear == u"justificado";
}

// Objects match by identity, so two with equal contents take two entries. The 25th distinct one
// empties the list and is stored alone, which ends the references returned before.
const Estilo& EstilosRecientes::Leer(const QJSValue& objeto) {
    for (const auto& [conocido, estilo] : leidos_)
        if (conocido.strictlyEquals(objeto))
            return estilo;
    Estilo nuevo(objeto);
    if (leidos_.size() == Recordados)
        leidos_.clear();
    return leidos_.emplace_back(objeto, std::move(nuevo)).second;
}

} // namespace ostrane
