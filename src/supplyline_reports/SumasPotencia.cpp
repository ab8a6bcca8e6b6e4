#include "supplyline_reports/SumasPotencia.h"

namespace ostrane {
namespace {

double Sumar(const QString& columna, ConexionesDatos& conexiones, int idProyecto, int idDaz, int idDaz2) {
    Valores lineas;
    for (const int linea : {idDaz, idDaz2})
        if (linea != 0)
            lineas << linea;
    Intentar([&] {
        for (const Fila& asignacion : conexiones.ConexionBD.Consultar(
                 "SELECT IdDaz FROM AsignacionesDAZ WHERE IdProyecto = ?", {idProyecto}))
            lineas << asignacion[0];
    });

    double suma = 0;
    for (const Valor& linea : lineas)
        Intentar([&] {
            const Filas filas =
                conexiones.ConexionDaz.Consultar("SELECT * FROM DadesDAZ2 WHERE IdDaz = ?", {linea});
            if (filas.size() == 1)
                suma += filas[0].Numero(columna);
        });
    return suma;
}

} // namespace

double SumaPotenciaDAZ(ConexionesDatos& conexiones, int idProyecto, int idDaz, int idDaz2) {
    return Sumar("MaxAdmissible", conexiones, idProyecto, idDaz, idDaz2);
}

double SumaPotenciaOriginalDAZ(ConexionesDatos& conexiones, int idProyecto, int idDaz, int idDaz2) {
    return Sumar("PotenciaOriginal", conexiones, idProyecto, idDaz, idDaz2);
}

} // namespace ostrane
