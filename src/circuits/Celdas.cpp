/*
 * Makes the labels of ruled tables by styling what Etiqueta gives: white text on the brand colour
 * for heads, a white bordered box for cells, both centred or aligned as the table needs.
 */
#include "circuits/Celdas.h"

#include "widgets/Aspecto.h"
#include "widgets/Disposicion.h"

namespace ostrane {

QLabel* Encabezado(const QString& texto) {
    QLabel* encabezado = Etiqueta(texto, QFont::Normal, 9, Qt::AlignCenter);
    encabezado->setIndent(0);
    encabezado->setStyleSheet("background: " + ColorMarca.name() + "; color: white; padding: 3px");
    return encabezado;
}

QLabel* Celda(const QString& texto, Qt::Alignment alineacion) {
    QLabel* celda = Etiqueta(texto, QFont::Normal, 0, alineacion);
    celda->setStyleSheet("background: white; border: 1px solid #c3c8ce; padding: 3px");
    return celda;
}

} // namespace ostrane
