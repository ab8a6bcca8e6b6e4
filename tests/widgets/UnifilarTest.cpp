/*
 * Checks the wires that Unifilar draws between the controls of a table, by counting the live ones
 * that touch a control. The test joins the controls, counts, then hides one and disables another
 * and counts again, so the wires must follow the state of the controls.
 */
#include "widgets/Unifilar.h"

#include "support/Mando.h"
#include "widgets/Disposicion.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace ostrane {
namespace {

/// How many live wires end on the edge of the control.
qsizetype Conexiones(const Unifilar& esquema, const QWidget* control) {
    // QRect::contains stops at left + width - 1, so the rectangle grows by one: a control at x 10
    // and 20 wide also accepts a wire that ends at 30.
    const QRect borde = control->geometry().adjusted(0, 0, 1, 1);
    return std::ranges::count_if(esquema.Hilos(), [&](const Unifilar::Hilo& hilo) {
        return hilo.Activo && (borde.contains(hilo.Trazo.p1()) || borde.contains(hilo.Trazo.p2()));
    });
}

TEST(Unifilar, WiresBypassHiddenControlsAndLeaveDisabledOnesDead) {
    QWidget* contador = CrearSimbolo(Simbolo::Contador);
    QWidget* interruptor = CrearSimbolo(Simbolo::Interruptor);
    auto *iga = new QPushButton("IGA"), *primero = new QPushButton("1"), *segundo = new QPushButton("2");
    Unifilar esquema(EnTabla({{contador, iga, interruptor, primero}, {Hueco, Hueco, Hueco, segundo}}));
    esquema.layout()->setSpacing(20);
    esquema.Unir({contador, iga});
    esquema.Ramificar(iga, {{interruptor, primero}, {segundo}});
    Mando(esquema).Revisar("unifilar");
    // One wire enters the switch and another leaves it, while `segundo` ends its branch and has
    // just one.
    EXPECT_EQ(Conexiones(esquema, interruptor), 2);
    EXPECT_EQ(Conexiones(esquema, segundo), 1);
    for (const Unifilar::Hilo& hilo : esquema.Hilos())
        EXPECT_TRUE(hilo.Trazo.dx() == 0 || hilo.Trazo.dy() == 0);

    interruptor->hide();
    segundo->setEnabled(false);
    // With the switch hidden, `primero` is still reached by one live wire.
    EXPECT_EQ(Conexiones(esquema, primero), 1);
    EXPECT_EQ(Conexiones(esquema, segundo), 0);
}

} // namespace
} // namespace ostrane
