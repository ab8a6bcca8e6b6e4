#pragma once

#include "model/Edicion.h"

// What the hub says beside its buttons: a line or two on what each section holds, blank while it holds
// nothing.
namespace ostrane {

QString ResumenGeneral(const ModeloProyecto& modelo);
QString ResumenTitular(const ModeloProyecto& modelo);
QString ResumenInstalacion(const ModeloProyecto& modelo);
QString ResumenMantenimiento(const ModeloProyecto& modelo);
QString ResumenIcpm(const ModeloProyecto& modelo);
QString ResumenIga(const ModeloProyecto& modelo);
QString ResumenDiferencialCabecera(const ModeloProyecto& modelo);
QString ResumenSpd(const ModeloProyecto& modelo);
QString ResumenSubcuadros(const ModeloProyecto& modelo);

// The two lines beside a main differential.
QString ResumenDiferencial(const DiferencialCuadro& diferencial, int numero);
QString ResumenCircuitos(const DiferencialCuadro& diferencial);

/// The first thing that the project still needs, and the button that does it.
struct PasoPendiente {
    const BotonSeccion* Boton;
    QString Indicacion;
};
PasoPendiente SiguientePaso(const EstadoHub& hub);

} // namespace ostrane
