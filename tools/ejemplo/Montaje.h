#pragma once

#include "model/ModeloProyecto.h"
#include "platform/sql/BaseDatos.h"

namespace ostrane {

struct Linea {
    QString Receptor;
    qint16 Amperios;
    qint16 Metros;
    bool Trifasica = false;
};

/// A differential of 40 A with its lines. It is three-phase when any of them is.
struct Grupo {
    qint16 Sensibilidad;
    QString Clase;
    std::vector<Linea> Lineas;
};

/// Builds a project as an installer would who accepts what the dialogs propose: sections come from the
/// catalogues, powers and drops from the calculations. Call its functions in the order of their declaration.
class Montaje {
public:
    /// Takes the company, the technician and the owner, whose address is also the site, from the registers.
    Montaje(BaseDatos& base, DatosCabecera cabecera);

    void Derivacion(const Linea& linea);
    /// A line to ReceptorSubcuadro feeds a sub-panel with the differentials `subcuadro`.
    void Diferencial(const Grupo& grupo, const std::vector<Grupo>& subcuadro = {});
    void SubcuadroDeIga(const Linea& linea, const std::vector<Grupo>& grupos);
    /// Stores the project under the next free number.
    void Grabar();

private:
    CircuitoPia Circuito(const Linea& linea, qint16 sistema) const;
    DatosSubcuadro Subcuadro(const Linea& linea, const std::vector<Grupo>& grupos, bool deIga) const;

    BaseDatos& base_;
    ModeloProyecto modelo_;
};

} // namespace ostrane
