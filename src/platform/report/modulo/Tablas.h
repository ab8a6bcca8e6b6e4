#pragma once

#include "platform/sql/Filas.h"

#include <QJSValue>
#include <QObject>

namespace ostrane {

/// The tables bound to a template, numbered from 1. A value is converted only when the template reads it:
/// a page uses few of the hundreds of columns that its rows have.
class Tablas : public QObject {
    Q_OBJECT

public:
    explicit Tablas(const std::vector<Filas>& tablas) : tablas_(tablas) {}

    Q_INVOKABLE int filas(int tabla) const { return Tabla(tabla).size(); }
    Q_INVOKABLE bool tiene(int tabla, const QString& columna) const;
    /// Null past the last row. A column that the table lacks fails the template.
    Q_INVOKABLE QJSValue valor(int tabla, int fila, const QString& columna) const;

private:
    /// One that is not bound has neither rows nor columns.
    const Filas& Tabla(int numero) const;

    const std::vector<Filas>& tablas_;
    Filas ninguna_;
};

} // namespace ostrane
