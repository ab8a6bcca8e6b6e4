#include "widgets/Combos.h"

#include "support/Prueba.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace ostrane {
namespace {

class Combos : public Prueba {
protected:
    QStringList Entradas() const {
        QStringList entradas;
        for (int i = 0; i < lista.count(); ++i)
            entradas << lista.itemText(i);
        return entradas;
    }

    QComboBox lista;
};

TEST_F(Combos, AnadenAlFinalSinTocarLoEscritoNiAvisarDeCambios) {
    lista.setEditable(true);
    lista.setEditText("a mano");
    QObject::connect(&lista, &QComboBox::currentTextChanged, [] { ADD_FAILURE(); });
    CargarComboTensionNominal(&lista);
    CargarComboTensionNominal(&lista);
    EXPECT_EQ(Entradas(), QStringList({"1000", "750", "1000", "750"}));
    EXPECT_EQ(lista.currentIndex(), -1);
    EXPECT_EQ(lista.currentText(), "a mano");
}

TEST_F(Combos, LosCatalogosSalenEnOrdenYSinNulos) {
    base.EjecutarGuion(R"(
        DELETE FROM Receptores; DELETE FROM LineasInteriores;
        INSERT INTO Receptores (Descripcion) VALUES ('SUBCUADRO'), (NULL), ('horno'), ('ÁTICO');
        INSERT INTO LineasInteriores (Descripcion, Tension) VALUES (16, 230), (6, 230), (16, 400), (100, 400);)");
    CargarComboReceptores(&lista, base);
    CargarComboLineasInteriores(&lista, base);
    EXPECT_EQ(Entradas(), QStringList({"ÁTICO", "horno", "SUBCUADRO", "6", "16", "100"}));
    EXPECT_GE(lista.view()->minimumWidth(), 220);

    base.Ejecutar("DROP TABLE Receptores");
    EXPECT_THROW(CargarComboReceptores(&lista, base), Error);
}

TEST_F(Combos, LasViasEligenCarrerSiEsta) {
    CargarComboVias(&lista, base);
    EXPECT_EQ(lista.currentText(), "Carrer");

    base.Ejecutar("DELETE FROM Vias WHERE Nombre = 'Carrer'");
    lista.clear();
    CargarComboVias(&lista, base);
    EXPECT_EQ(lista.currentIndex(), -1);
}

TEST_F(Combos, LosClientesLlevanSuNumeroYSustituyenALosAnteriores) {
    base.Ejecutar("INSERT INTO Clientes (IdCliente, Titular) VALUES (7, 'Zoe'), (9, 'Ángel')");
    lista.addItem("anterior");
    CargarComboClientes(&lista, base);
    EXPECT_EQ(Entradas(), QStringList({"Ángel", "Zoe"}));
    EXPECT_EQ(lista.itemData(0), 9);
    EXPECT_EQ(lista.currentIndex(), -1);
}

TEST_F(Combos, SeleccionarIgnoraMayusculasYUnTextoEnBlanco) {
    lista.addItems({"Callejón", "Calle", "CALLE", "Vía"});
    const std::pair<const char*, int> pasos[] = {{"calle", 1}, {"  ", 1}, {"VÍA", 3}, {"Calle ", -1}};
    for (const auto& [texto, elegida] : pasos) {
        SeleccionarCombo(&lista, texto);
        EXPECT_EQ(lista.currentIndex(), elegida) << texto;
    }
}

} // namespace
} // namespace ostrane
