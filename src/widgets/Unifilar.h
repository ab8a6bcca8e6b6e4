#pragma once

#include "widgets/Simbolos.h"

#include <QWidget>

namespace ostrane {

/// A sheet that paints the wires of a one-line diagram between the controls laid out in it:
///
///     auto* esquema = new Unifilar(EnTabla({{contador, cmdIga, cmdDif0}, {Hueco, Hueco, cmdDif1}}));
///     esquema->Unir({contador, cmdIga});
///     esquema->Ramificar(cmdIga, {{cmdDif0}, {cmdDif1}});
///
/// The wires follow the controls wherever the layout puts them. One that leads to a disabled control is
/// pale, and a hidden control is bypassed.
class Unifilar : public QWidget {
public:
    /// Controls in series, in the order in which the current passes them.
    using Serie = QList<QWidget*>;

    explicit Unifilar(QLayout* contenido);

    /// Wires each control to the next: straight when they share a row or a column, otherwise up or down
    /// and then across.
    void Unir(const Serie& serie);
    /// Feeds the branches from a busbar that stands between them and `origen`. They lie to its right, or
    /// below it when `sentido` is vertical.
    void Ramificar(QWidget* origen, const QList<Serie>& ramas, Qt::Orientation sentido = Qt::Horizontal);

    struct Hilo {
        QLine Trazo;
        bool Activo;
    };
    /// What is painted now.
    QList<Hilo> Hilos() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* control, QEvent* evento) override;

private:
    struct Embarrado {
        QWidget* Origen;
        QList<Serie> Ramas;
        Qt::Orientation Sentido;
    };

    QRect Lugar(const QWidget* control) const;
    Serie Visibles(Serie serie) const;
    QList<Hilo> HilosDe(const Serie& serie) const;
    QList<Hilo> HilosDe(const Embarrado& embarrado) const;

    QList<Serie> series_;
    QList<Embarrado> embarrados_;
};

} // namespace ostrane
