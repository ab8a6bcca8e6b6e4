/*
 * Puts the project save and the writing of its secondary lines in one transaction, so an early
 * return leaves before the confirmation.
 */
#include "editor/Copia.h"

#include "supplyline/Asignaciones.h"

namespace ostrane {

bool GrabarCopia(Mensajes& mensajes, BaseDatos& base, qint16 numero, const ModeloProyecto& modelo,
                 const EstadoEdicion& estado, const AnunciarPaso& anunciar) {
    Transaccion transaccion(base);
    if (!GrabarProyecto(mensajes, base, numero, modelo, estado, anunciar))
        return false;
    PonerSecundarias(base, numero, modelo.LineasSecundarias);
    transaccion.Confirmar();
    return true;
}

} // namespace ostrane
