/*
 * Turns nested descriptions of a window into Qt layouts. Each piece holds a control, a layout or
 * neither, and the builders place it by that; neither means empty space. Controls arrive without a
 * parent and get one when their layout is set on a widget. Captions are also stored as accessible
 * names, which the error messages about a box use.
 */
#include "widgets/Disposicion.h"

#include <QFormLayout>
#include <QGroupBox>

namespace ostrane {
namespace {

// The order of the pieces is the order on screen. An empty piece becomes a stretch of at least 1,
// so it takes spare room even without a weight.
QBoxLayout* Llenar(QBoxLayout* caja, const Piezas& piezas) {
    for (const Pieza& pieza : piezas) {
        if (pieza.Control)
            caja->addWidget(pieza.Control, pieza.Peso);
        else if (pieza.Disposicion)
            caja->addLayout(pieza.Disposicion, pieza.Peso);
        else
            caja->addStretch(std::max(pieza.Peso, 1));
    }
    return caja;
}

/// Names the control, or the first one of a layout, after its caption.
void Rotular(const Pieza& pieza, const QString& rotulo) {
    QWidget* control = pieza.Control;
    // When a layout begins with another layout or a space, there is no widget to name and nothing
    // happens.
    if (pieza.Disposicion && pieza.Disposicion->count() > 0)
        control = pieza.Disposicion->itemAt(0)->widget();
    // A name already given stays. The final colon is dropped: "NIF:" becomes "NIF".
    if (control && control->accessibleName().isEmpty())
        control->setAccessibleName(rotulo.endsWith(':') ? rotulo.chopped(1) : rotulo);
}

} // namespace

Pieza::Pieza(const QString& texto) : Control(Etiqueta(texto)) {}

Pieza ConPeso(Pieza pieza, int peso) {
    pieza.Peso = peso;
    return pieza;
}

QBoxLayout* EnFila(const Piezas& piezas) {
    return Llenar(new QHBoxLayout, piezas);
}

QBoxLayout* EnColumna(const Piezas& piezas) {
    return Llenar(new QVBoxLayout, piezas);
}

// Here the weight is a span: pieces of weights 2, 0 and 1 start at columns 0, 2 and 3. An empty
// piece adds nothing but still moves the next one along.
QGridLayout* EnTabla(const std::vector<Piezas>& filas) {
    auto* tabla = new QGridLayout;
    for (int fila = 0; fila < std::ssize(filas); ++fila) {
        int columna = 0;
        for (const Pieza& pieza : filas[fila]) {
            const int ancho = std::max(pieza.Peso, 1);
            if (pieza.Control)
                tabla->addWidget(pieza.Control, fila, columna, 1, ancho);
            else if (pieza.Disposicion)
                tabla->addLayout(pieza.Disposicion, fila, columna, 1, ancho);
            columna += ancho;
        }
    }
    return tabla;
}

QLayout* EnFormulario(const std::vector<std::pair<QString, Pieza>>& lineas) {
    auto* formulario = new QFormLayout;
    for (const auto& [rotulo, pieza] : lineas) {
        Rotular(pieza, rotulo);
        if (pieza.Control)
            formulario->addRow(Etiqueta(rotulo), pieza.Control);
        else
            formulario->addRow(Etiqueta(rotulo), pieza.Disposicion);
    }
    return formulario;
}

QLayout* Rotulado(const QString& rotulo, QWidget* control) {
    // The control is named before the column is built, because there the caption is the first
    // item, not the control.
    Rotular(control, rotulo);
    QLayout* columna = EnColumna({rotulo, control});
    columna->setSpacing(2);
    return columna;
}

QWidget* Grupo(const QString& titulo, QLayout* contenido) {
    auto* grupo = new QGroupBox(titulo);
    // The group becomes the owner of the layout and the parent of the controls in it.
    grupo->setLayout(contenido);
    return grupo;
}

QLabel* Etiqueta(const QString& texto, QFont::Weight grosor, double puntos, Qt::Alignment alineacion) {
    auto* etiqueta = new QLabel(texto);
    // Text with marks such as "<b>" is shown as written and not read as formatting.
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setAlignment(alineacion);
    QFont fuente = etiqueta->font();
    fuente.setWeight(grosor);
    if (puntos > 0)
        fuente.setPointSizeF(puntos);
    etiqueta->setFont(fuente);
    return etiqueta;
}

} // namespace ostrane
