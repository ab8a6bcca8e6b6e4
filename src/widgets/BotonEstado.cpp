/*
 * Shows the state of a section as the back colour of its button. The number behind the state is
 * itself the colour, which is turned into a style sheet, and the state is also told in words for
 * screen readers. A refresh rebuilds the sheet only when the state has changed.
 */
#include "widgets/BotonEstado.h"

#include <QGuiApplication>

namespace ostrane {

QColor ColorDe(EstadoSeccion estado) {
    const auto bgr = static_cast<qint32>(estado);
    if (bgr < 0) // one of the system's colours
        return QGuiApplication::palette().color(QPalette::Button);
    // Red is in the lowest byte: 0x00C0FF gives red 255, green 192 and blue 0.
    return {bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF};
}

BotonEstado::BotonEstado(const QString& nombre, const QString& texto) : QPushButton(texto) {
    setObjectName(nombre);
    QSizePolicy politica = sizePolicy();
    // A hidden button keeps its room, so its neighbours do not move.
    politica.setRetainSizeWhenHidden(true);
    setSizePolicy(politica);
    // Needed even for the initial state, since Mostrar skips a state equal to the one held.
    PonerEstado(estado_);
}

// A style sheet, because the style would wash a palette's colour out.
void BotonEstado::PonerEstado(EstadoSeccion estado) {
    estado_ = estado;
    // With the focus, the border grows by 1 px and the padding shrinks by 1 px (1 + 5 = 2 + 4), so
    // the button keeps its size.
    setStyleSheet("QPushButton { background: " + ColorDe(estado).name() +
                  "; border: 1px solid #6b7580; border-radius: 3px; padding: 5px 10px; outline: none }"
                  "QPushButton:hover { border-color: #2f6fad }"
                  "QPushButton:focus { border: 2px solid #2f6fad; padding: 4px 9px }"
                  "QPushButton:disabled { border-color: #c3c8ce }");
    setAccessibleDescription(estado == EstadoSeccion::Correcto      ? "Correcto"
                             : estado == EstadoSeccion::Modificando ? "Modificando"
                                                                    : "Vacio");
}

void BotonEstado::Mostrar(const BotonSeccion& boton) {
    setEnabled(boton.Habilitado);
    setHidden(!boton.Visible);
    if (boton.Estado != estado_)
        PonerEstado(boton.Estado);
}

} // namespace ostrane
