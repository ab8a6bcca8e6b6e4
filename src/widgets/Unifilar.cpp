/*
 * Turns the places of laid-out controls into wire segments and paints them. Unir and Ramificar
 * record which controls are joined, without coordinates; Hilos works the segments out anew from
 * the current geometry at each paint, so no stored line can go stale when the layout moves. The
 * recorded controls are watched through eventFilter, which asks for the repaint. They are held as
 * plain pointers and must outlive the paints that follow.
 */
#include "widgets/Unifilar.h"

#include "widgets/Aspecto.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>

#include <numeric>

namespace ostrane {
namespace {

/// How far a busbar stands from its branches at most.
constexpr int LargoRama = 24;

/// The point of a control that its wires aim at. Symbols are drawn around the same one.
QPoint Centro(const QRect& lugar) {
    return {lugar.x() + lugar.width() / 2, lugar.y() + lugar.height() / 2};
}

/// The stretch from a point outside a control straight to its nearest side.
QLine Hasta(const QPoint& punto, const QRect& lugar) {
    return {punto, QPoint(std::clamp(punto.x(), lugar.x(), lugar.x() + lugar.width()),
                          std::clamp(punto.y(), lugar.y(), lugar.y() + lugar.height()))};
}

// Leaves the centre of `desde` up or down and then goes across into `hasta`. When the centre of
// `hasta` lies within the height or width of `desde`, the corner moves to the near side of `hasta`
// instead, and the second line shrinks to a point. For two 40 by 20 controls at x 0 and 100 in one
// row the corner is (100, 10): the first line runs from there to (40, 10), and Hilos drops the
// other.
QList<QLine> Recorrido(const QRect& desde, const QRect& hasta) {
    const QPoint a = Centro(desde);
    QPoint b = Centro(hasta);
    // Centring rounds. A symbol fills its cell, so the larger of the two says where the wire runs.
    if (std::abs(a.y() - b.y()) == 1 && desde.height() > hasta.height())
        b.setY(a.y());
    if (std::abs(a.x() - b.x()) == 1 && desde.width() > hasta.width())
        b.setX(a.x());
    QPoint codo(a.x(), b.y());
    if (b.y() > desde.top() && b.y() < desde.bottom())
        codo.setX(b.x() > a.x() ? hasta.x() : hasta.x() + hasta.width());
    else if (b.x() > desde.left() && b.x() < desde.right())
        codo = {b.x(), b.y() > a.y() ? hasta.y() : hasta.y() + hasta.height()};
    return {Hasta(codo, desde), Hasta(codo, hasta)};
}

} // namespace

Unifilar::Unifilar(QLayout* contenido) {
    setLayout(contenido);
}

void Unifilar::Unir(const Serie& serie) {
    series_ << serie;
    for (QWidget* control : serie)
        control->installEventFilter(this);
}

void Unifilar::Ramificar(QWidget* origen, const QList<Serie>& ramas, Qt::Orientation sentido) {
    embarrados_ << Embarrado{origen, ramas, sentido};
    origen->installEventFilter(this);
    // Joins the controls within each branch. The stretch from `origen` to the first visible
    // control of a branch is worked out apart, in HilosDe(Embarrado).
    for (const Serie& rama : ramas)
        Unir(rama);
}

QRect Unifilar::Lugar(const QWidget* control) const {
    // mapTo needs this sheet to be an ancestor of the control, which may sit in a nested
    // container.
    return {control->mapTo(this, QPoint()), control->size()};
}

Unifilar::Serie Unifilar::Visibles(Serie serie) const {
    serie.removeIf([this](const QWidget* control) { return !control->isVisibleTo(this); });
    return serie;
}

QList<Unifilar::Hilo> Unifilar::HilosDe(const Serie& serie) const {
    QList<Hilo> hilos;
    const Serie visibles = Visibles(serie);
    for (int i = 1; i < visibles.size(); ++i)
        for (const QLine& trazo : Recorrido(Lugar(visibles[i - 1]), Lugar(visibles[i])))
            hilos << Hilo{trazo, visibles[i]->isEnabledTo(this)};
    return hilos;
}

// Worked out for branches at the right; those that hang below are the same with the axes swapped.
QList<Unifilar::Hilo> Unifilar::HilosDe(const Embarrado& embarrado) const {
    // Transposing twice gives the point back, so the same function leads into the swapped axes and
    // out of them.
    const auto girar = [&](QPoint p) { return embarrado.Sentido == Qt::Horizontal ? p : p.transposed(); };
    const auto lugar = [&](const QWidget* control) {
        return QRect(girar(Lugar(control).topLeft()), girar(Lugar(control).bottomRight()));
    };

    Serie cabezas;
    // Stays at the maximum when no branch has a visible control, but then `cabezas` is empty too
    // and it goes unused.
    int borde = std::numeric_limits<int>::max();
    for (const Serie& rama : embarrado.Ramas)
        if (const Serie visibles = Visibles(rama); !visibles.isEmpty()) {
            cabezas << visibles.first();
            borde = std::min(borde, lugar(visibles.first()).left());
        }

    QList<Hilo> hilos;
    const QRect origen = lugar(embarrado.Origen);
    for (const QWidget* cabeza : cabezas) {
        // The busbar stands halfway across the gap, but no further than LargoRama from the nearest
        // branch. With the origin ending at 100 and the branches starting at 200 it stands at 176;
        // with branches at 120, at 110.
        const QPoint entrada(std::max(std::midpoint(origen.right(), borde), borde - LargoRama),
                             Centro(origen).y());
        const QPoint salida(entrada.x(), Centro(lugar(cabeza)).y());
        for (const QLine& trazo :
             {Hasta(entrada, origen), QLine(entrada, salida), Hasta(salida, lugar(cabeza))})
            hilos << Hilo{{girar(trazo.p1()), girar(trazo.p2())}, cabeza->isEnabledTo(this)};
    }
    return hilos;
}

QList<Unifilar::Hilo> Unifilar::Hilos() const {
    QList<Hilo> hilos;
    for (const Serie& serie : series_)
        hilos << HilosDe(serie);
    for (const Embarrado& embarrado : embarrados_)
        hilos << HilosDe(embarrado);
    hilos.removeIf([](const Hilo& hilo) { return hilo.Trazo.isNull(); });
    return hilos;
}

void Unifilar::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setPen(ColorHiloInactivo);
    pintor.setBrush(palette().base());
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));

    const QList<Hilo> hilos = Hilos();
    for (const bool activos : {false, true}) { // a shared stretch shows as live
        pintor.setPen(QPen(activos ? ColorMarca : ColorHiloInactivo, 2));
        for (const Hilo& hilo : hilos)
            if (hilo.Activo == activos)
                pintor.drawLine(hilo.Trazo);
    }
}

bool Unifilar::eventFilter(QObject*, QEvent* evento) {
    for (const auto tipo : {QEvent::Move, QEvent::Resize, QEvent::Show, QEvent::Hide, QEvent::EnabledChange})
        if (evento->type() == tipo)
            update();
    // The event is only watched; returning true would keep it from the control.
    return false;
}

} // namespace ostrane
