/*
 * Works the catalogue editor through the controls of its window and checks the outcome in the
 * database. One editor class serves four catalogues, each passed to its constructor as an object.
 * Mando types, chooses and presses, while guion holds the answers to questions and the messages
 * shown.
 */
#include "registers/EditorCatalogo.h"

#include "support/Mando.h"
#include "support/Prueba.h"

#include <QLineEdit>

namespace ostrane {
namespace {

using Catalogos = Prueba;

TEST_F(Catalogos, CadaUnoListaSusFilasEnOrden) {
    const std::pair<const Catalogo*, QString> primeras[] = {
        {&frmDestinos, "8|ALUMBRADO EXTERIOR"},
        {&frmIgas, "26|0|230|T|0X0+0TT"},
        {&frmLineasInteriores, "1|6|230|2x1,5+1,5TT"},
        {&frmReceptores, "9|AIRE ACONDICIONADO"},
    };
    for (const auto& [catalogo, primera] : primeras) {
        EditorCatalogo editor(*catalogo, base, guion);
        const Mando mando(editor);
        EXPECT_EQ(mando.Opciones("MSHFlexGrid1").first(), primera);
        mando.Revisar(catalogo->Ventana);
    }
}

TEST_F(Catalogos, AnadeModificaYElimina) {
    // 28 is the number the new row must receive, so this one query follows it from adding to
    // deleting.
    const QString consulta =
        "SELECT Descripcion, Tension, Tipo, Seccion, Indicador FROM Igas WHERE IdIga = 28";
    EditorCatalogo editor(frmIgas, base, guion);
    const Mando mando(editor);
    EXPECT_FALSE(mando.Habilitado("cmdEliminar"));

    mando.Escribir("txtDescripcion", "7.,5x");
    mando.Elegir("cboTension", "400");
    mando.Elegir("cboTipo", "T");
    // The final line break acts as Enter. With no row chosen it adds a record; after choosing one,
    // the same key modifies it.
    mando.Escribir("txtSeccion", "4x'6\n");
    EXPECT_EQ(base.Primera(consulta)->Todos(), Valores({7.5, 400, "T", "4x'6", 1}));
    EXPECT_EQ(mando.Texto("txtSeccion"), "");

    mando.Elegir("MSHFlexGrid1", "4x'6");
    EXPECT_EQ(mando.Texto("txtDescripcion"), "7,5");
    mando.Escribir("txtSeccion", "4x6+6TT\n");
    EXPECT_EQ(base.Primera(consulta)->Texto("Seccion"), "4x6+6TT");

    // Refusal comes first because the row has to survive for the second pass, which deletes it.
    for (const bool eliminar : {false, true}) {
        guion.Responder(eliminar);
        mando.Pulsar("cmdEliminar");
        EXPECT_EQ(base.HayFilas(consulta), !eliminar);
    }
}

TEST_F(Catalogos, UnValorNoValidoNoCambiaNada) {
    const Filas antes = ListarCatalogo(base, frmLineasInteriores);
    EditorCatalogo editor(frmLineasInteriores, base, guion);
    const Mando mando(editor);
    mando.Elegir("MSHFlexGrid1", "4x4+4TT");
    for (const char* pegado : {"", "diez", "1,2,3", "40000", "-6"}) {
        // setText puts the whole text in at once, past any filter on single keys, so the check on
        // saving has to refuse it.
        mando.Control<QLineEdit>("txtDescripcion").setText(pegado);
        mando.Pulsar("cmdModificar");
        EXPECT_TRUE(guion.Tomar().Texto.startsWith("El campo «PIA» ")) << pegado;
        EXPECT_EQ(mando.Foco(), "txtDescripcion");
    }
    EXPECT_EQ(ListarCatalogo(base, frmLineasInteriores), antes);
}

TEST_F(Catalogos, SinBaseDeDatosAvisaYSoloSeCierraConSuBoton) {
    // Closed before the editor is built, so its first reading of the table already fails.
    base.Cerrar();
    EditorCatalogo editor(frmDestinos, base, guion);
    EXPECT_EQ(guion.TomarError(), "Tabla de Usos de Destino");
    const Mando mando(editor);
    editor.close();
    mando.Tecla("txtDescripcion", Qt::Key_Escape);
    EXPECT_TRUE(mando.Abierta());
    mando.Pulsar("cmdCancelar");
    EXPECT_FALSE(mando.Abierta());
}

} // namespace
} // namespace ostrane
