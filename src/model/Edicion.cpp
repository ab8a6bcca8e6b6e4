/*
 * Resets two parts of the shared editing state in place: the model with its counts, and the marks
 * of visited sections.
 */
#include "model/Edicion.h"

namespace ostrane {

void InicializarVariables(ModeloProyecto& modelo, EstadoEdicion& estado) {
    // Both are read first because the assignment below replaces the whole model, header included.
    const bool interior = modelo.Cabecera.ProyectoInterior;
    const double linea = modelo.Cabecera.ProyectoDaz;
    modelo = {};
    modelo.Cabecera.ProyectoInterior = interior;
    modelo.Cabecera.ProyectoDaz = linea;

    estado.MargenCaidaParcial = 0;
    estado.PiasSuperan40 = false;
    estado.DiferencialesPrevistos = 0;
    estado.DiferencialesSubPrevistos = 0;
}

void InicializarSecciones(SeccionesVisitadas& visitadas) {
    visitadas = {.SubcuadrosIgaVisitados = visitadas.SubcuadrosIgaVisitados};
}

} // namespace ostrane
