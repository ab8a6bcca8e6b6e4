/*
 * Fills the lists of the editors, some from fixed texts and others from database queries. Most go
 * through one function that adds entries without signals and restores the choice and text that the
 * list had. The list of clients is instead emptied and rebuilt, with an identifier behind each
 * entry. Queries run before entries are added, so a failed one leaves the list's entries alone,
 * except for the clients, whose list is cleared first.
 */
#include "widgets/Combos.h"

#include "platform/os/Regional.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

namespace ostrane {
namespace {

/// The rows of a one-column query that have a value.
QStringList Leer(BaseDatos& base, const QString& sql) {
    // Null values are skipped, so they leave no blank entry in the list.
    QStringList textos;
    for (const Fila& fila : base.Consultar(sql))
        if (fila[0].isValid())
            textos << ComoTexto(fila[0]);
    return textos;
}

/// Makes the dropped list wide enough for its entries, however narrow the closed one is.
void Ensanchar(QComboBox* lista) {
    constexpr int AnchoMinimo = 220;
    QAbstractItemView* vista = lista->view();
    // The width is that of the widest entry plus the scroll bar, held between 220 and 660 pixels:
    // 150 becomes 220 and 900 becomes 660.
    const int ancho = vista->sizeHintForColumn(0) + vista->verticalScrollBar()->sizeHint().width();
    vista->setMinimumWidth(std::clamp(ancho, AnchoMinimo, 3 * AnchoMinimo));
}

} // namespace

void AnadirOpciones(QComboBox* lista, const QStringList& opciones) {
    // Left to itself, a list chooses the first entry that it is given.
    const QSignalBlocker silencio(lista);
    // Index and text are kept apart because an editable list may hold a typed text that is none of
    // its entries. The index is restored first, since setting it rewrites the text; the other way
    // round, the typed text would be lost.
    const int elegida = lista->currentIndex();
    const QString texto = lista->currentText();
    lista->addItems(opciones);
    lista->setCurrentIndex(elegida);
    lista->setEditText(texto);
    if (lista->lineEdit())
        lista->lineEdit()->setCursorPosition(0); // a long text shows its beginning
}

void CargarComboCablesIga(QComboBox* lista) {
    AnadirOpciones(lista, {"TOXFREE ZH H07Z1-K AS", "TOXFREE ZH RZ1-K AS", "TOXFREE ZH RZ1 (AS) AL", "CU"});
}

void CargarComboCables(QComboBox* lista) {
    AnadirOpciones(lista,
                   {"TOXFREE ZH H07Z1-K", "TOXFREE ZH RZ1-K AS", "TOXFREE PLUS 331 ZH RZ1-K AS+",
                    "TOXFREE ZH RZ1MZ1-K AS", "TOXFREE ZH Z1C4Z1-K AS", "TOXFREE ZH Xtrem H07ZZ-F AS",
                    "TOXFREE ZH RZ1 AS AL", "TOPFLEX V-K H05V-K and H07V-K", "POWERFLEX RV-K", "POWERHARD RV",
                    "POWERHARD M RVMV-K", "POWERHARD F RVFV-K", "TOXFREE ZH X21 (S) AL", "XTREM H07RN-F",
                    "XTREM DN-K", "POWERHARD RV AL", "TOPSOLAR PV ZZ-F", "CU"});
    Ensanchar(lista);
}

void CargarComboSecciones(QComboBox* lista) {
    AnadirOpciones(lista, {"2x1,5+1,5TT", "2x2,5+2,5TT", "2x4+4TT", "2x6+6TT", "2x10+10TT", "2x16+16TT",
                           "2x25+25TT", "4x1,5+1,5TT", "4x2,5+2,5TT", "4x4+4TT", "4x6+6TT", "4x10+10TT",
                           "4x16+16TT", "4x25+25TT", "4x35+35TT"});
}

void CargarComboTensionNominal(QComboBox* lista) {
    AnadirOpciones(lista, {"1000", "750"});
}

void CargarComboAislamiento(QComboBox* lista) {
    AnadirOpciones(lista, {"250", "380", "500"});
}

void CargarComboTuboProtector(QComboBox* lista) {
    AnadirOpciones(lista, {"SI", "NO", "CANAL"});
}

void CargarComboDestinos(QComboBox* lista, BaseDatos& base) {
    // The ES collation is not part of standard SQL: the connection must provide it, or the query
    // fails.
    AnadirOpciones(lista, Leer(base, "SELECT Descripcion FROM Destinos ORDER BY Descripcion COLLATE ES"));
}

void CargarComboReceptores(QComboBox* lista, BaseDatos& base) {
    AnadirOpciones(lista, Leer(base, "SELECT Descripcion FROM Receptores ORDER BY Descripcion COLLATE ES"));
    Ensanchar(lista);
}

void CargarComboLineasInteriores(QComboBox* lista, BaseDatos& base) {
    AnadirOpciones(lista,
                   Leer(base, "SELECT DISTINCT Descripcion FROM LineasInteriores ORDER BY Descripcion"));
}

void CargarComboVias(QComboBox* lista, BaseDatos& base) {
    AnadirOpciones(lista, Leer(base, "SELECT Nombre FROM Vias ORDER BY Nombre COLLATE ES"));
    // The signals are no longer blocked here, so this choice is announced to whoever listens to
    // the list.
    SeleccionarCombo(lista, "CARRER");
}

void CargarComboClientes(QComboBox* lista, BaseDatos& base) {
    // Neither the clearing nor the refilling is announced; a caller that depends on the chosen
    // client must refresh itself.
    const QSignalBlocker silencio(lista);
    lista->clear();
    // The identifier goes along as data, so that two clients with the same name can still be told
    // apart.
    for (const Fila& fila :
         base.Consultar("SELECT Titular, IdCliente FROM Clientes ORDER BY ClaveEs(Titular)"))
        lista->addItem(fila.Texto("Titular"), fila["IdCliente"]);
    lista->setCurrentIndex(-1);
}

void SeleccionarCombo(QComboBox* lista, const QString& texto) {
    // A text that is not found gives -1, which removes the current choice.
    if (!EnBlanco(texto))
        lista->setCurrentIndex(lista->findText(texto, Qt::MatchFixedString));
}

} // namespace ostrane
