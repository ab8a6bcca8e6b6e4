/*
 * Turns query results into texts and numbers, with columns found by name. A Fila asks Columnas for
 * the position of a name, without regard to case, and converts the value there; failures name the
 * column.
 */
#include "platform/sql/Filas.h"

#include "platform/os/Error.h"
#include "platform/os/Regional.h"

#include <cmath>
#include <limits>

namespace ostrane {

QString ComoTexto(const Valor& valor) {
    return valor.typeId() == QMetaType::Double ? TextoNumero(valor.toDouble()) : valor.toString();
}

double ComoNumero(const Valor& valor) {
    const bool esTexto = valor.typeId() == QMetaType::QString || valor.typeId() == QMetaType::QByteArray;
    return esTexto ? ANumero(valor.toString()) : valor.toDouble();
}

void Columnas::Anadir(const QString& tabla, const QString& nombre) {
    // The first column keeps a repeated name: after A.Id and B.Id, "id" and "a.id" give 0, and
    // "b.id" gives 1.
    for (const QString& clave : {nombre.toLower(), (tabla + '.' + nombre).toLower()})
        if (!indices_.contains(clave))
            indices_.insert(clave, static_cast<int>(nombres_.size()));
    nombres_ << nombre;
    tablas_ << tabla;
}

int Columnas::Buscar(const QString& nombre) const {
    return indices_.value(nombre.toLower(), -1);
}

const Valor& Fila::operator[](const QString& columna) const {
    const int posicion = columnas_->Buscar(columna);
    if (posicion < 0)
        throw Error(Error::BaseDeDatos, "No existe la columna " + columna);
    return valores_[posicion];
}

double Fila::Numero(const QString& columna) const {
    const Valor& valor = (*this)[columna];
    try {
        return ComoNumero(valor);
    } catch (const Error& error) {
        // Thrown again with the same number, so that callers can still tell the kind of failure.
        throw Error(error.Numero(), columna + ": " + error.Descripcion());
    }
}

int Fila::Entero(const QString& columna) const {
    using Limites = std::numeric_limits<int>;
    const double valor = Redondear(Numero(columna), 0);
    // Checked after rounding and before the cast, which is undefined outside the range of int. The
    // negated form also refuses NaN, for which both comparisons are false.
    if (!(valor >= Limites::min() && valor <= Limites::max()))
        throw Error(Error::Desbordamiento, columna + ": el número es demasiado grande");
    return static_cast<int>(valor);
}

QStringList Filas::Textos(const QString& columna) const {
    QStringList textos;
    for (const Fila& fila : filas_)
        textos << fila.Texto(columna);
    return textos;
}

} // namespace ostrane
