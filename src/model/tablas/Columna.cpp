/*
 * Implements the conversions between the model's fields and stored values. Natural picks the
 * default form by the field's type, and the named forms serve columns that store a field in
 * another way. Most readers go through NoNulo, so a Null raises an error unless the form handles
 * it itself or Opcional stops it before the form is reached.
 */
#include "model/tablas/Columna.h"

#include "platform/os/Error.h"
#include "platform/os/Regional.h"

#include <limits>

namespace ostrane::tablas {
namespace {

constexpr int Si = -1;

// Gives back the same reference it receives, so it can wrap the argument of another conversion
// without a copy.
const Valor& NoNulo(const Valor& valor) {
    if (!valor.isValid())
        throw Error(Error::TipoNoValido, "falta el valor");
    return valor;
}

template <typename Tipo>
Valor TalCual(const Tipo& campo) {
    return campo;
}

QString LeerTexto(const Valor& valor) {
    return ComoTexto(NoNulo(valor));
}

double LeerDecimal(const Valor& valor) {
    return ComoNumero(NoNulo(valor));
}

qint16 LeerEntero(const Valor& valor) {
    return AEntero16(LeerDecimal(valor));
}

std::optional<EstadoSeccion> LeerEstado(const Valor& valor) {
    using Limites = std::numeric_limits<qint32>;
    if (!valor.isValid())
        return std::nullopt;
    const double color = ComoNumero(valor);
    // The test is written as a negation so that NaN, which fails both comparisons, is refused too.
    // It must come before the cast, since converting a double outside the range of qint32 is
    // undefined.
    if (!(color >= Limites::min() && color <= Limites::max()))
        throw Error(Error::Desbordamiento, TextoNumero(color) + " no es un color");
    return static_cast<EstadoSeccion>(static_cast<qint32>(color));
}

} // namespace

template <>
Forma<QString> Natural() {
    return {TalCual, LeerTexto};
}

template <>
Forma<double> Natural() {
    return {TalCual, LeerDecimal};
}

template <>
Forma<qint16> Natural() {
    return {TalCual, LeerEntero};
}

template <>
Forma<bool> Natural() {
    // Reading takes any number but 0 as true, so 1 is accepted as well as the -1 that is written.
    return {[](const bool& campo) { return Valor(campo ? Si : 0); },
            [](const Valor& valor) { return LeerDecimal(valor) != 0; }};
}

template <>
Forma<Memo> Natural() {
    return {[](const Memo& campo) { return campo ? Valor(*campo) : Valor(); },
            [](const Valor& valor) { return valor.isValid() ? Memo(ComoTexto(valor)) : Memo(); }};
}

template <>
Forma<std::optional<EstadoSeccion>> Natural() {
    return {[](const auto& campo) { return campo ? Valor(static_cast<qint32>(*campo)) : Valor(); },
            LeerEstado};
}

constinit const Forma<double> Potencia = {
    [](const double& campo) { return campo == 0 ? Valor() : Valor(campo); }, ComoNumero};

constinit const Forma<qint16> Marca = {[](const qint16& campo) { return Valor(campo == 1 ? Si : 0); },
                                       [](const Valor& valor) -> qint16 { return ComoNumero(valor) == Si; }};

constinit const Forma<QString> Numero = {[](const QString& campo) { return Valor(ANumero(campo)); },
                                         [](const Valor& valor) { return TextoNumero(LeerDecimal(valor)); }};

constinit const Forma<QString> NumeroOCero = {
    [](const QString& campo) { return Valor(campo.isEmpty() ? 0 : ANumero(campo)); },
    [](const Valor& valor) { return TextoNumero(LeerDecimal(valor)); }};

constinit const Forma<QString> NumeroOVacio = {
    [](const QString& campo) { return Valor(campo.isEmpty() ? 0 : ANumero(campo)); },
    [](const Valor& valor) {
        // Null is turned into 0 before LeerDecimal could refuse it, and then shares the path of a
        // stored 0.
        const double numero = valor.isValid() ? LeerDecimal(valor) : 0;
        return numero == 0 ? QString() : TextoNumero(numero);
    }};

constinit const Forma<qint16> EnteroEnTexto = {
    [](const qint16& campo) { return Valor(QString::number(campo)); }, LeerEntero};

constinit const Forma<double> DecimalEnTexto = {[](const double& campo) { return Valor(TextoNumero(campo)); },
                                                LeerDecimal};

Columna Opcional(Columna columna) {
    // The old reader is copied into the wrapper before being replaced. Escribir is left as it was.
    columna.Leer = [leer = columna.Leer](const Ranura& ranura, const Valor& valor) {
        if (valor.isValid())
            leer(ranura, valor);
    };
    return columna;
}

} // namespace ostrane::tablas
