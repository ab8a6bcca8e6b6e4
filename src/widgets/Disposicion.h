#pragma once

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include <vector>

// Windows are declared as nested rows, columns, tables and forms:
//
//     Disponer(EnColumna({Grupo("Titular", EnFormulario({{"Nombre", txtNombre_}, {"NIF", txtNif_}})),
//                         AceptarYCancelar(aceptar, cancelar)}));
//
// Create the controls without a parent: the tab order is then the order in which they stand here.
namespace ostrane {

/// Empty space that takes what is left of a row or column; in a table, an empty cell.
inline constexpr struct EspacioLibre {
} Hueco;

/// A control, a nested layout, the text of a label, or Hueco.
struct Pieza {
    Pieza(QWidget* control) : Control(control) {}
    Pieza(QLayout* disposicion) : Disposicion(disposicion) {}
    Pieza(const QString& texto);
    Pieza(const char* texto) : Pieza(QString(texto)) {}
    Pieza(EspacioLibre) {}

    QWidget* Control = nullptr;
    QLayout* Disposicion = nullptr;
    int Peso = 0;
};
using Piezas = std::vector<Pieza>;

/// The piece takes this share of the spare room of its row or column; in a table, it spans `peso` columns.
Pieza ConPeso(Pieza pieza, int peso = 1);

QBoxLayout* EnFila(const Piezas& piezas);
QBoxLayout* EnColumna(const Piezas& piezas);
QGridLayout* EnTabla(const std::vector<Piezas>& filas);

// A caption also names its control in messages and for screen readers.
/// Captions at the left, controls at the right.
QLayout* EnFormulario(const std::vector<std::pair<QString, Pieza>>& lineas);
/// The caption above the control.
QLayout* Rotulado(const QString& rotulo, QWidget* control);

QWidget* Grupo(const QString& titulo, QLayout* contenido);

/// A label of plain text. `puntos` 0 keeps the window's size.
QLabel* Etiqueta(const QString& texto, QFont::Weight grosor = QFont::Normal, double puntos = 0,
                 Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter);

template <typename Objeto>
Objeto* ConNombre(Objeto* objeto, const QString& nombre) {
    objeto->setObjectName(nombre);
    return objeto;
}

/// The name of one element of an array of controls: "cmdDif_3".
inline QString Elemento(const QString& nombre, int indice) {
    return nombre + '_' + QString::number(indice);
}

} // namespace ostrane
