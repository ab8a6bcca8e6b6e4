#pragma once

#include "services/Entorno.h"

#include <QWidget>

class QLineEdit;

namespace ostrane {

class Rejilla;
class Ventana;

struct ProyectoListado {
    qint16 IdProyecto = 0;
    int IdDaz = 0; ///< the main supply line; 0 for none
    QString Titular;
};

/// The search box txtBusqueda over the list ListView1, for every window that picks stored projects. It
/// fills itself when it is made and at every change of the search.
class ListaProyectos : public QWidget {
    Q_OBJECT

public:
    enum class Eleccion {
        Uno,
        Varios,
        VariosSinPista, ///< several can be marked, but the window does not invite it
    };

    /// Failures are reported through `ventana`, the window that is to hold the list.
    ListaProyectos(Ventana& ventana, ConexionesDatos& conexiones, Eleccion eleccion);

    /// Lists the projects whose owner's name contains the search text, by number, with none chosen.
    void CargarListaProyectos();

    /// In the order of the list.
    std::vector<ProyectoListado> Elegidos() const;
    void Elegir(qint16 idProyecto);

Q_SIGNALS:
    /// By mouse or by keyboard, and after every refill.
    void EleccionCambiada();
    void DobleClic();

private:
    /// What the column "Daz P" shows of a supply line.
    Valor EtiquetaDe(int idDaz);

    Ventana& ventana_;
    ConexionesDatos& conexiones_;
    Rejilla* ListView1_;
    QLineEdit* txtBusqueda_;
    std::optional<QHash<int, Valor>> etiquetas_; ///< read once, when a row first needs one
};

/// The chosen projects. When there are none, it tells the user so.
std::vector<ProyectoListado> ExigirProyectos(const ListaProyectos& lista, Mensajes& mensajes);

/// The projects whose owner's name contains a text, its one parameter. A project without one, which a
/// converted database may hold, is listed as "(sin titular)".
extern const char* const BusquedaProyectos;

} // namespace ostrane
