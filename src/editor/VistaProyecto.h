#pragma once

#include "editor/Secciones.h"
#include "widgets/Disposicion.h"
#include "widgets/Simbolos.h"

#include <functional>

namespace ostrane {

class BotonEstado;
class Unifilar;

/// The body of the hub: the data sections as a list of steps, and the panel as a one-line sketch. It only
/// paints the project being edited, and passes every click on.
class VistaProyecto : public QWidget {
public:
    struct Ordenes {
        std::function<void(const Seccion&)> Abrir;
        /// `objeto` names what `vaciar` would empty: "el diferencial 3".
        std::function<void(const QString& objeto, std::function<void(Edicion&)> vaciar)> Eliminar;
    };

    VistaProyecto(Edicion& edicion, Ordenes ordenes);

    /// Shows the project as it is now.
    void Pintar();
    /// Null for a button that is not one of its sections.
    QWidget* ControlDe(const BotonSeccion* boton) const { return botones_.value(boton); }

private:
    using Resumen = QString (*)(const ModeloProyecto&);

    QLayout* Pasos();
    Unifilar* Cuadro();
    QLayout* Entrada(Unifilar& cuadro);
    QLayout* Diferenciales(Unifilar& cuadro);
    QWidget* MarcaInterruptor(int d);
    QLayout* LeyendaDiferencial(int d);

    BotonEstado* Boton(const BotonSeccion& boton);
    BotonEstado* Aparato(const BotonSeccion& boton, Simbolo simbolo, const QString& ayuda,
                         Qt::Orientation sentido = Qt::Horizontal);
    QWidget* BotonEliminar(const QString& nombre, const bool& visible, const QString& objeto,
                           std::function<void(Edicion&)> vaciar);
    /// The control keeps its place while it is hidden.
    void MostrarSi(const bool& visible, QWidget* control);
    /// The control is enabled whenever the button is.
    QWidget* Junto(const BotonSeccion& boton, QWidget* control);
    /// A label of fixed width, whose lines are cut short when they are longer.
    QLabel* Nota(int caracteres, std::function<QString()> texto, QFont::Weight grosor = QFont::Normal);
    /// What the section holds, or `vacia` while that is nothing.
    QLabel* NotaDe(const BotonSeccion& boton, Resumen resumen, const QString& vacia);
    QLayout* Leyenda(const BotonSeccion& boton, const QString& titulo, Resumen resumen, const QString& vacia);

    const ModeloProyecto& modelo_;
    const EstadoHub& hub_;
    const std::vector<Seccion> secciones_;
    const Ordenes ordenes_;
    QHash<const BotonSeccion*, QWidget*> botones_;
    std::vector<std::function<void()>> pintores_;
};

} // namespace ostrane
