#pragma once

#include "model/ModeloProyecto.h"
#include "platform/sql/BaseDatos.h"

namespace ostrane {

/// The largest project that the model can hold, as a load gives it back: 644 circuits, every head device and
/// every field filled. Neighbouring fields differ, and the free texts hold accents, quotes and ";".
/// It has no supply line.
ModeloProyecto ProyectoMayor();

/// Stores a model under a number, whether or not it is in use. Throws when the save fails.
void GuardarProyecto(BaseDatos& base, qint16 idProyecto, const ModeloProyecto& modelo);

/// The rows of a project in each of its seven tables, in key order and without the number itself.
std::vector<Filas> FilasDelProyecto(BaseDatos& base, qint16 idProyecto);

inline const QStringList TablasDeProyecto = {
    "CabeceraProyecto", "CabeceraProyecto2", "DetalleProyecto", "CabeceraSubcuadroIga",
    "SubcuadroIga",     "CabeceraSubcuadro", "Subcuadro"};

} // namespace ostrane
