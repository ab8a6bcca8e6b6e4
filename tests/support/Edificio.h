#pragma once

#include "platform/sql/BaseDatos.h"

namespace ostrane {

/// Writes a supply line and its meters as the sibling program would, with a sound value in every column.
class Edificio {
public:
    /// The codes of Contador.TipoContador.
    enum Tipo { Servicios = 1, Garaje, Comercio, Industria, Vivienda };

    /// `cambios` are columns of DadesDAZ.
    Edificio(BaseDatos& daz, int idDaz, const Registro& cambios = {});

    /// Adds consumers, each with a meter at the next position, and described as NombreDe() says. `cambios`
    /// name their columns by the stem: "Seccio" for SeccioV or SeccioLC.
    Edificio& Anadir(Tipo tipo, const Registro& cambios = {}, int cuantos = 1);
    /// Adds consumers of every kind in turn, no two of them alike.
    Edificio& AnadirVariados(int cuantos);

    /// "FINCA12-07" for position 7 of line 12.
    static QString NombreDe(int idDaz, int posicion);

private:
    BaseDatos& daz_;
    int idDaz_;
    int contadores_ = 0;
};

} // namespace ostrane
