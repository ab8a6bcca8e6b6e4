#pragma once

#include "platform/os/Error.h"
#include "platform/sql/Filas.h"

// How stored values are read on their way into the work tables of the documents.
namespace ostrane {

/// Rounds to two decimals, halves away from zero.
double DosDecimales(double valor);

/// The value of a column that a document cannot do without. Throws when it is Null.
const Valor& Exigido(const Fila& fila, const QString& columna);
/// The same as a number. Throws also when it is a text that is none.
double NumeroExigido(const Fila& fila, const QString& columna);
/// For a box that may be left blank. Throws for any other text that is no number.
double NumeroOCero(const Fila& fila, const QString& columna);

/// Runs a reading, and starts the description of its failure with the place where the user can mend the
/// value.
template <typename Lectura>
auto LeerDe(const QString& lugar, Lectura&& lectura) {
    try {
        return lectura();
    } catch (const Error& error) {
        throw Error(error.Numero(), lugar + ". " + error.Descripcion());
    }
}

Valor CeroSiFalta(const Valor& valor);

/// The trimmed text of a value; "" for Null.
QString Recortado(const Valor& valor);

/// The live conductors of a cable designation: "3x150+95" gives "3x150".
QString SeccionDeFases(const Valor& designacion);

/// "Al" or "Cu".
QString MetalConductor(const Valor& tipoCable);

} // namespace ostrane
