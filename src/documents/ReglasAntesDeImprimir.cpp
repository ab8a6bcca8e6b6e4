#include "documents/ReglasAntesDeImprimir.h"

#include "model/Almacen.h"
#include "model/Reglas.h"
#include "platform/os/Error.h"
#include "services/MensajesSinUsuario.h"

namespace ostrane {

void ExigirReglasDelProyecto(BaseDatos& base, qint16 idProyecto) {
    MensajesSinUsuario sinUsuario;
    Edicion edicion;
    // One that the editor cannot read, for a column that it requires, the documents still print as they
    // read it, and what they lack they leave blank.
    if (!Intentar(
            [&] { (void)CargarProyecto(sinUsuario, base, idProyecto, edicion.Modelo, edicion.Estado); }))
        return;
    const QStringList faltas = FaltasDelProyecto(edicion.Modelo, edicion.Estado);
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
