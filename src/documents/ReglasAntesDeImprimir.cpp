#include "documents/ReglasAntesDeImprimir.h"

#include "model/Almacen.h"
#include "model/Calculos.h"
#include "model/Reglas.h"
#include "platform/os/Error.h"

namespace ostrane {

void ExigirReglasDelProyecto(BaseDatos& base, qint16 idProyecto) {
    // Read as the documents read it, since they print one that the editor cannot read whole, and leave blank
    // what it lacks.
    if (!ExisteProyecto(base, idProyecto))
        return; // the run names it, as deleted meanwhile
    Edicion edicion;
    LeerProyectoComoSeImprime(base, idProyecto, edicion.Modelo, edicion.Estado);
    // None of the rules on the systems of its lines can be judged without a supply, and Datos de la
    // Instalación never lets one be finalized without it; a stored one may lack it all the same.
    const QStringList faltas = ClasificarSuministro(edicion.Modelo.Cabecera.TensionPrincipal).Elegido
                                   ? FaltasDelProyecto(edicion.Modelo, edicion.Estado)
                                   : QStringList{"Faltan datos en la Tensión de Datos de la Instalación."};
    if (faltas.isEmpty())
        return;
    throw Error(Error::DatoNoValido,
                QString("No se ha impreso, porque no cumple %1 que se comprueba%2 al finalizarlo:\n\n%3\n\n"
                        "Ábralo con «Modificar», corríjalo y pulse «Finalizar».")
                    .arg(faltas.size() == 1 ? "una regla" : "estas reglas")
                    .arg(faltas.size() == 1 ? "" : "n")
                    .arg(faltas.join("\n\n")));
}

} // namespace ostrane
