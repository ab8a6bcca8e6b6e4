/*
 * Answers a template's questions about its tables by number, row and column name, with an unknown
 * table number treated as an empty table.
 */
#include "platform/report/modulo/Tablas.h"

#include <QJSEngine>

namespace ostrane {

const Filas& Tablas::Tabla(int numero) const {
    return numero >= 1 && numero <= std::ssize(tablas_) ? tablas_[numero - 1] : ninguna_;
}

bool Tablas::tiene(int tabla, const QString& columna) const {
    return Tabla(tabla).Cabecera().Buscar(columna) >= 0;
}

QJSValue Tablas::valor(int tabla, int fila, const QString& columna) const {
    const Filas& filas = Tabla(tabla);
    const int posicion = filas.Cabecera().Buscar(columna);
    if (posicion < 0) {
        qjsEngine(this)->throwError(QJSValue::ReferenceError,
                                    QString("la tabla %1 no tiene la columna %2").arg(tabla).arg(columna));
        return {};
    }
    // The column has been checked first, so a wrong name fails even in an empty table.
    if (fila < 0 || fila >= filas.size() || !filas[fila][posicion].isValid())
        return QJSValue::NullValue;
    const Valor& dato = filas[fila][posicion];
    // What is not text reaches the template as a number, so a stored -1 arrives as -1.
    return dato.typeId() == QMetaType::QString ? QJSValue(dato.toString()) : QJSValue(dato.toDouble());
}

} // namespace ostrane
