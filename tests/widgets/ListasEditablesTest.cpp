/*
 * Checks how an editable list tells typing from choosing, and which keys empty it. Both tests
 * drive the same small window, where a second field gives the focus somewhere to go on Tab.
 */
#include "support/Guion.h"
#include "support/Mando.h"
#include "widgets/Campos.h"
#include "widgets/Disposicion.h"

#include <gtest/gtest.h>

namespace ostrane {
namespace {

class ListaEditable : public testing::Test {
protected:
    ListaEditable() { ventana.setLayout(EnFila({lista, CrearCampo("txtOtro", 4)})); }

    QWidget ventana;
    QComboBox* lista = CrearListaEditable("cboLista", 4, {"10", "16"});
};

TEST_F(ListaEditable, TeclearUnaDeSusOpcionesNoEsElegirla) {
    int elecciones = 0;
    QObject::connect(lista, &QComboBox::activated, [&] { ++elecciones; });
    const Mando mando(ventana);
    // Enter ends the first text and Tab the second. Both texts are options of the list, yet
    // neither way may emit activated.
    mando.Escribir("cboLista", "16\n");
    mando.Escribir("cboLista", "10");
    mando.Tecla("cboLista", Qt::Key_Tab);
    EXPECT_EQ(mando.Texto("cboLista"), "10");
    EXPECT_EQ(elecciones, 0);
}

TEST_F(ListaEditable, SeVaciaConCadaTeclaSalvoLasDeManejo) {
    int vaciados = 0;
    VaciarConCadaTecla(lista, [&] { ++vaciados; });
    const Mando mando(ventana);
    for (const Qt::Key tecla : {Qt::Key_Shift, Qt::Key_Return, Qt::Key_Tab}) {
        mando.Elegir("cboLista", "16");
        mando.Tecla("cboLista", tecla);
        EXPECT_EQ(mando.Texto("cboLista"), "16") << tecla;
    }
    // Tab is the last key of the loop above, so the focus has moved on.
    EXPECT_EQ(mando.Foco(), "txtOtro");
    // Up would otherwise step from "16" to "10"; the empty text shows that it clears instead.
    for (const Qt::Key tecla : {Qt::Key_1, Qt::Key_Backspace, Qt::Key_Up}) {
        mando.Elegir("cboLista", "16");
        mando.Tecla("cboLista", tecla);
        EXPECT_EQ(mando.Texto("cboLista"), "") << tecla;
    }
    EXPECT_EQ(vaciados, 3);
}

} // namespace
} // namespace ostrane
