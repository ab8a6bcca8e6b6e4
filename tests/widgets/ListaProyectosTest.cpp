/*
 * Drives a ListaProyectos inside a window as a user would, against two databases: `base` holds the
 * project headers and `daz` the labels of their lines. The fixture fills both first; each test
 * then calls Abrir, which builds the list and hands back a Mando to type, choose and read with. A
 * test that wants `daz` gone has to close it before Abrir.
 */
#include "widgets/ListaProyectos.h"

#include "support/Mando.h"
#include "support/Prueba.h"
#include "widgets/Disposicion.h"
#include "widgets/Rejilla.h"
#include "widgets/Ventana.h"

namespace ostrane {
namespace {

class ListaDeProyectos : public Prueba {
protected:
    // Projects 4 and 10 get no row in CabeceraProyecto2, and NULL appears beside empty text and
    // zero, so that the tests can tell these cases apart.
    ListaDeProyectos() {
        base.EjecutarGuion(R"(
            INSERT INTO CabeceraProyecto (IdProyecto, NombreCliente, DireccionEmplazamiento) VALUES
                (1, 'Ana MUÑOZ', 'Mayor'), (2, 'D''Ors', NULL), (3, '100% Luz', 'Sol'), (4, NULL, 'Oculta'),
                (5, 'a_b', 'Luna'), (6, '', 'Mar'), (10, 'Antiguo', 'Real');
            INSERT INTO CabeceraProyecto2 (IdProyecto, ProyectoInterior, ProyectoDaz, NumeroEmplazamiento,
                                           PisoEmplazamiento, PuertaEmplazamiento) VALUES
                (1, 1, 0, '8', '3º', 'B'), (2, 1, 7, '', '', ''), (3, 0, 8, '', '', ''), (5, NULL, 9, '', '', ''),
                (6, -1, NULL, '', '', '');)");
        daz.Ejecutar("INSERT INTO DadesDAZ2 (IdDaz, EtiquetaDaz) VALUES (7, ' Torre A '), (8, '  ')");
    }

    Mando Abrir(ListaProyectos::Eleccion eleccion = ListaProyectos::Eleccion::Uno) {
        // The layout makes the window the parent of the list, which deletes it; `lista` is a plain
        // pointer, null until Abrir runs.
        lista = new ListaProyectos(ventana, entorno.Conexiones, eleccion);
        ventana.setLayout(EnColumna({lista}));
        return ventana;
    }

    /// "project:line" for each.
    QStringList Elegidos() const {
        QStringList elegidos;
        for (const ProyectoListado& proyecto : lista->Elegidos())
            elegidos << QString("%1:%2").arg(proyecto.IdProyecto).arg(proyecto.IdDaz);
        return elegidos;
    }

    Ventana ventana{"frmPrueba", "Proyectos", guion};
    ListaProyectos* lista = nullptr;
};

TEST_F(ListaDeProyectos, MuestraElTipoYLaLineaDeCadaProyecto) {
    const Mando mando = Abrir();
    // ProyectoInterior 1 gives E without a line and S with one, 0 and -1 give R, and NULL gives
    // nothing. A NULL client reads "(sin titular)", while an empty one stays blank.
    EXPECT_EQ(mando.Opciones("ListView1"),
              QStringList({"1|E|||Ana MUÑOZ|Mayor|8|3º|B", "2|S|7|Torre A|D'Ors||||",
                           "3|R|8|8|100% Luz|Sol|||", "4||||(sin titular)|Oculta|||", "5||9||a_b|Luna|||",
                           "6|R||||Mar|||", "10||||Antiguo|Real|||"}));
    EXPECT_TRUE(mando.Control<Rejilla>("ListView1").isColumnHidden(2));
    EXPECT_EQ(Elegidos(), QStringList());
    EXPECT_EQ(mando.Foco(), "txtBusqueda");
}

TEST_F(ListaDeProyectos, BuscaElTextoTalCualSoloEnElTitular) {
    const Mando mando = Abrir();
    // The wildcards of SQL LIKE count as plain characters, case is ignored even for Ñ, and the
    // words shown for a NULL client can be found too.
    const std::pair<const char*, QStringList> casos[] = {
        {"muñoz", {"1"}},    {"'", {"2"}},  {"%", {"3"}},           {"_", {"5"}},
        {"AN", {"1", "10"}}, {"Mayor", {}}, {"sin titular", {"4"}},
    };
    for (const auto& [texto, numeros] : casos) {
        mando.Escribir("txtBusqueda", texto);
        EXPECT_EQ(mando.Control<Rejilla>("ListView1").Contenido().Textos("ID"), numeros) << texto;
    }
}

TEST_F(ListaDeProyectos, SeEligeConRatonOSinSalirDeLaBusqueda) {
    const Mando mando = Abrir(ListaProyectos::Eleccion::Varios);
    mando.Elegir("ListView1", "Luna");
    mando.Elegir("ListView1", "Mayor", Qt::ControlModifier);
    // The order is that of the list, not of the choosing: Luna was chosen first.
    EXPECT_EQ(Elegidos(), QStringList({"1:0", "5:9"}));

    // Projects 1, 2 and 10 contain an "o". Typing drops the earlier choice, so the first Down
    // lands on project 1.
    mando.Escribir("txtBusqueda", "o");
    EXPECT_EQ(Elegidos(), QStringList());
    const std::pair<Qt::Key, const char*> pasos[] = {
        {Qt::Key_Down, "1:0"}, {Qt::Key_Down, "2:7"}, {Qt::Key_Up, "1:0"}};
    for (const auto& [tecla, elegido] : pasos) {
        mando.Tecla("txtBusqueda", tecla);
        EXPECT_EQ(Elegidos(), QStringList{elegido});
    }
}

TEST_F(ListaDeProyectos, SinLaBaseDeLineasAvisaUnaVezYListaLosProyectos) {
    daz.Cerrar();
    const Mando mando = Abrir();
    EXPECT_EQ(guion.TomarError(), "Proyectos");
    mando.Escribir("txtBusqueda", "ors\n");
    // The line number 7 comes from CabeceraProyecto2, so it survives the loss of `daz`.
    EXPECT_EQ(Elegidos(), QStringList{"2:7"});
}

} // namespace
} // namespace ostrane
