#pragma once

#include "platform/sql/Filas.h"

#include <QTableView>

namespace ostrane {

/// Shows the result of a query, read-only, under its column names. Rows are chosen whole. Only those in
/// sight are ever turned into text, so a long result costs no more to show than a short one.
class Rejilla : public QTableView {
    Q_OBJECT

public:
    /// `anchos` are the widths of the columns, in characters; the last one also takes the spare room.
    Rejilla(const QString& nombre, const QList<int>& anchos);

    /// Replaces the rows; none is chosen afterwards.
    void Mostrar(Filas filas);
    const Filas& Contenido() const;

    /// In the order in which they are shown.
    std::vector<Fila> FilasElegidas() const;
    /// Nothing unless exactly one row is chosen.
    std::optional<Fila> FilaElegida() const;
    /// Chooses the first row that has `clave` in its first column, and brings it into sight.
    void Elegir(const Valor& clave);

    QSize sizeHint() const override;

Q_SIGNALS:
    void EleccionCambiada();

protected:
    void wheelEvent(QWheelEvent* evento) override;

private:
    class Modelo;
    int AnchoDe(int caracteres) const;

    Modelo* modelo_;
    QList<int> anchos_;
};

} // namespace ostrane
