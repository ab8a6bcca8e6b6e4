/*
 * Builds a window with a red warning above a fixed table of voltage drop limits and two
 * explanatory notes. The limits are literal text grouped by part of the installation; nothing is
 * calculated or compared here, so whoever opens the window decides when the warning applies. The
 * constructor stacks the pieces in one column, and the table takes its rows from the data, so a
 * limit is changed or added in Partes alone.
 */
#include "circuits/frmCaidaTension.h"

#include "circuits/Celdas.h"
#include "widgets/Disposicion.h"

namespace ostrane {
namespace {

struct Parte {
    QString Nombre;
    // Pairs of what is fed and its limit, both as printed. Their count is also the row span of the
    // name's cell, so a part needs at least one.
    std::vector<std::pair<QString, QString>> Limites;
};

const Parte Partes[] = {
    {"DEZ:\n(Línea General de Alimentación)",
     {{"Suministros de un único usuario", "No existe DEZ"},
      {"Contadores totalmente concentrados", "0,5 %"},
      {"Centralizaciones parciales de contadores", "1 %"}}},
    {"DI:\n(Derivación Individual)",
     {{"Suministros de un único usuario", "1,5 %"},
      {"Contadores totalmente concentrados", "1 %"},
      {"Centralizaciones parciales de contadores", "0,5 %"}}},
    {"Circuitos interiores",
     {{"Circuitos interiores en viviendas", "3 %"},
      {"Circuitos de alumbrado que no sean viviendas", "3 %"},
      {"Circuitos de fuerza que no sean viviendas", "5 %"}}},
    {"Instalaciones industriales (trafo AT/BT)",
     {{"Circuitos de alumbrado", "4,5 %"}, {"Otros usos", "6,5 %"}}},
};

QLayout* TablaDeLimites() {
    QGridLayout* tabla = EnTabla({{Encabezado("Parte de la instalación"), Encabezado("Para alimentar a:"),
                                   Encabezado("Caída de tensión máxima en %\nde la tensión de suministro")}});
    tabla->setSpacing(2);
    for (const Parte& parte : Partes) {
        // Read before the part adds anything, this is the first free row. With only the heading in
        // row 0, the first part starts at row 1 and its three limits fill rows 1 to 3, so the next
        // starts at row 4.
        int fila = tabla->rowCount();
        tabla->addWidget(Celda(parte.Nombre), fila, 0, static_cast<int>(parte.Limites.size()), 1);
        for (const auto& [destino, limite] : parte.Limites) {
            tabla->addWidget(Celda(destino), fila, 1);
            // The row advances only after the limit is placed, so both cells of a pair share it.
            tabla->addWidget(Celda(limite, Qt::AlignCenter), fila++, 2);
        }
    }
    return tabla;
}

QLabel* Nota(const QString& texto) {
    QLabel* nota = Celda(texto);
    nota->setFont(QFont(nota->font().family(), 8));
    // Without wrapping, a note's single long line would set the width of the window.
    nota->setWordWrap(true);
    return nota;
}

} // namespace

frmCaidaTension::frmCaidaTension(Mensajes& mensajes, QWidget* padre, const QString& titulo)
    : Ventana("frmCaidaTension", titulo, mensajes, padre, Cierre::Libre) {
    QLabel* alerta =
        Etiqueta("ATENCIÓN, SE HA SUPERADO LA CAÍDA DE TENSIÓN", QFont::Bold, 14, Qt::AlignCenter);
    alerta->setStyleSheet("color: red; padding: 6px");
    Disponer(EnColumna({
        alerta,
        Etiqueta("Límites reglamentarios de las caídas de tensión en las instalaciones", QFont::Bold),
        "Los límites de las caídas de tensión vienen detallados en las ITC-BT-14, ITC-BT-15, ITC-BT-19, "
        "ITC-BT-25",
        TablaDeLimites(),
        Nota("El valor de la caída de tensión se puede compensar entre la de la instalación interior y la de "
             "las derivaciones individuales, de manera que la caída de tensión total sea inferior a la suma "
             "de los valores límites especificados por ambas, según el tipo de esquema que se haya "
             "utilizado."),
        Nota("Para instalaciones industriales que se alimenten directamente de alta tensión mediante un "
             "transformador de distribución propio, se considera que la instalación interior de baja tensión "
             "tiene su origen en la salida del transformador. En este caso, las caídas de tensión máximas "
             "admisibles pueden ser del 4,5% para alumbrado y del 6,5% para los otros usos."),
    }));
}

} // namespace ostrane
