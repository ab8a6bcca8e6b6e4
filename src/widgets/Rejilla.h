#pragma once

#include "platform/sql/BaseDatos.h"

#include <QTableView>

class QLineEdit;

namespace ostrane {

class Mensajes;

/// Shows the result of a query, read-only, under its column names. Rows are chosen whole. Only those in
/// sight are ever turned into text, so a long result costs no more to show than a short one.
class Rejilla : public QTableView {
    Q_OBJECT

public:
    /// `anchos` are the widths of the columns, in characters. 0 hides a column; the widest takes the spare
    /// room.
    Rejilla(const QString& nombre, const QList<int>& anchos);

    void Centrar(int columna);
    /// A box to search these rows by. The arrows move the choice without leaving the box, and Enter chooses
    /// the first row when none is. `pista` shows while the box is empty.
    QLineEdit* CrearBusqueda(const QString& nombre, const QString& pista);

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
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;

private:
    class Modelo;
    void AjustarColumnas();
    int AnchoDe(int caracteres) const;

    Modelo* modelo_;
    QList<int> anchos_;
    QLineEdit* busqueda_ = nullptr;
};

/// Shows the result of a query with one more row at its end, which holds only the key 0: choosing it is
/// choosing nothing. A failure is reported and leaves the grid empty.
void CargarDatos(Mensajes& mensajes, BaseDatos& base, const QString& consulta, const Valores& parametros,
                 Rejilla& rejilla);

} // namespace ostrane
