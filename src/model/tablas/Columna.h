#pragma once

#include "model/Edicion.h"
#include "platform/sql/Filas.h"

#include <functional>
#include <tuple>

// How a stored column is declared: once, for both saving and loading.
namespace ostrane::tablas {

/// The records of the model that one row stands for: a line, its differential, the header...
class Ranura {
public:
    template <typename... Registros>
    Ranura Con(Registros&... registros) const {
        Ranura ampliada = *this;
        ((std::get<Registros*>(ampliada.registros_) = &registros), ...);
        return ampliada;
    }

    template <typename Registro>
    Registro& De() const {
        return *std::get<Registro*>(registros_);
    }

private:
    std::tuple<ModeloProyecto*, EstadoEdicion*, DatosCabecera*, DiferencialCuadro*, CircuitoPia*,
               DatosSubcuadro*, DiferencialSub*, CircuitoSub*>
        registros_{};
};

struct Columna {
    QString Nombre;
    std::function<Valor(const Ranura&)> Escribir;
    std::function<void(const Ranura&, const Valor&)> Leer; ///< none for a column that is only written
    bool NuloConserva = false; ///< writing Null leaves what is stored, or 0 in a new row
};

/// The way between a field and its stored value. Reading throws on a value of the wrong kind, and on Null
/// unless the form says otherwise.
template <typename Tipo>
struct Forma {
    Valor (*Escribir)(const Tipo&);
    Tipo (*Leer)(const Valor&);
};

/// The form that a field has unless its column names another. A bool is stored as -1 or 0; a Memo and a
/// button's state keep Null.
template <typename Tipo>
Forma<Tipo> Natural() = delete;
// clang-format off
template <> Forma<QString> Natural();
template <> Forma<double> Natural();
template <> Forma<qint16> Natural();
template <> Forma<bool> Natural();
template <> Forma<Memo> Natural();
template <> Forma<std::optional<EstadoSeccion>> Natural();
// clang-format on

extern const Forma<double> Potencia;      ///< 0 is Null
extern const Forma<qint16> Marca;         ///< 1 is -1; anything else, either way, is 0
extern const Forma<QString> Numero;       ///< a text stored as a number
extern const Forma<QString> NumeroOCero;  ///< the same, and the empty text is 0
extern const Forma<QString> NumeroOVacio; ///< the same both ways: 0 and Null are read as the empty text
extern const Forma<qint16> EnteroEnTexto; ///< a number stored as a text
extern const Forma<double> DecimalEnTexto;

template <typename Registro, typename Tipo>
Columna Campo(const QString& nombre, Tipo Registro::*campo, Forma<Tipo> forma = Natural<Tipo>()) {
    return {nombre, [=](const Ranura& r) { return forma.Escribir(r.De<Registro>().*campo); },
            [=](const Ranura& r, const Valor& valor) { r.De<Registro>().*campo = forma.Leer(valor); }};
}

/// The column that bears the name of its field.
#define CAMPO(Registro, campo, ...) Campo(#campo, &Registro::campo __VA_OPT__(, ) __VA_ARGS__)

/// A column that older rows may have left Null, which leaves the field as it is.
Columna Opcional(Columna columna);

/// A column computed from one record at every save, and never read.
template <typename Registro, typename Calculo>
Columna Derivada(const QString& nombre, Calculo calculo) {
    return {nombre, [=](const Ranura& r) { return Valor(calculo(r.De<Registro>())); }};
}

/// The section that `obtener` reads out of a cable designation, in a column that is only written.
template <typename Registro>
Columna Conductor(const QString& nombre, QString Registro::*designacion, double (*obtener)(const QString&),
                  Forma<double> forma = DecimalEnTexto) {
    return Derivada<Registro>(nombre,
                              [=](const Registro& r) { return forma.Escribir(obtener(r.*designacion)); });
}

} // namespace ostrane::tablas
