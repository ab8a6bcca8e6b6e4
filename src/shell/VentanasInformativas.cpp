/*
 * Builds two windows that show fixed information. frmVersion takes its date and version number
 * from the application state in Entorno, while frmInformacion shows the table of inspection
 * periods held in the constant array here. Each window puts its whole content together in its
 * constructor and has nothing to refresh later. The array reaches the screen through
 * TablaDeInspecciones, which makes one label for each cell that has a text.
 */
#include "shell/VentanasInformativas.h"

#include "widgets/Disposicion.h"

namespace ostrane {
namespace {

/// Kind of installation, regulation, period. A null regulation is that of the row above.
constexpr const char* Inspecciones[][3] = {
    {"Instalación eléctrica", "Reglamento", "Periodicidad"},
    {"Centrales eléctricas, subestaciones y centros de transformación", "R.D. 3275 / 82", "Cada 3 años"},
    {"Instalaciones industriales de poténcia superior a 100 kW, instalaciones con riesgo de incendio o "
     "explosión, "
     "instalaciones de características especiales e instalaciones de locales de pública concurrencia",
     "R.D. 842 / 2002", "Cada 5 años"},
    {"Instalaciones de enlace y comunes de edificios de poténcia superior a 100 kW", nullptr, "Cada 10 años"},
    {"Instalaciones de alumbrado exterior de más de 5 kW de poténcia", "R.D. 1890 / 2008", "Cada 5 años"},
    {"Líneas eléctricas de alta tensión", "R.D. 223 / 2008", "Cada 3 años"},
};

QWidget* TablaDeInspecciones() {
    constexpr int NumeroFilas = std::size(Inspecciones);
    auto* tabla = new QFrame;
    tabla->setStyleSheet("QFrame { background: #8795a5 } QLabel { background: white; padding: 8px }");
    auto* celdas = new QGridLayout(tabla);
    celdas->setSpacing(1); // the frame shows through as the rules
    celdas->setContentsMargins(1, 1, 1, 1);
    // Gives the wrapping first column room for its long descriptions.
    celdas->setColumnMinimumWidth(0, 480);
    for (int fila = 0; fila < NumeroFilas; ++fila)
        for (int columna = 0; columna < 3; ++columna) {
            // A null cell gets no widget of its own, because the label of the row above already
            // covers its place.
            const char* texto = Inspecciones[fila][columna];
            if (!texto)
                continue;
            QLabel* celda = Etiqueta(texto, fila == 0 ? QFont::Bold : QFont::Normal, fila == 0 ? 12 : 9.75,
                                     columna == 0 ? Qt::AlignVCenter : Qt::AlignCenter);
            celda->setWordWrap(columna == 0);
            // Looks one row ahead, after checking that there is one. "R.D. 842 / 2002" in row 2
            // has a null below it, so its label spans rows 2 and 3. The span stops at two rows, so
            // a regulation can be shared by two consecutive rows but not by three.
            const bool abarcaDos = fila + 1 < NumeroFilas && !Inspecciones[fila + 1][columna];
            celdas->addWidget(celda, fila, columna, abarcaDos ? 2 : 1, 1);
        }
    return tabla;
}

} // namespace

frmVersion::frmVersion(Entorno& entorno, QWidget* padre)
    : Ventana("frmVersion", "Versión del Ostrane", entorno.Mensajes, padre, Cierre::Libre) {
    const auto valor = [](const char* nombre, const QString& texto) {
        QLabel* etiqueta = ConNombre(Etiqueta(texto, QFont::Normal, 12, Qt::AlignCenter), nombre);
        etiqueta->setMinimumSize(100, 48);
        return etiqueta;
    };
    Disponer(
        EnFila({Etiqueta("Fecha:", QFont::Bold, 12), valor("lbData", entorno.Aplicacion.FechaVersion),
                Etiqueta("Versión:", QFont::Bold, 12), valor("lbVersio", entorno.Aplicacion.NumeroVersion)}));
}

frmInformacion::frmInformacion(Entorno& entorno, QWidget* padre)
    : Ventana("frmInformacion", "Información", entorno.Mensajes, padre, Cierre::Libre) {
    Disponer(EnColumna({Etiqueta("Inspección periódica reglamentaria", QFont::Bold, 15.75, Qt::AlignCenter),
                        TablaDeInspecciones()}));
}

} // namespace ostrane
