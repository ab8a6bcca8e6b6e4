#include "supplyline_reports/SumasPotencia.h"

#include <algorithm>

namespace ostrane {
namespace {

/// A line that the sums take in, and its row.
struct LineaSumada {
    Valor IdDaz;
    bool Asignada;
    Fila Datos;
};

/// Those that have exactly one row, each once, where it is first named: a line that is both the main line and
/// among the assigned ones is one line, and its power is counted once.
std::vector<LineaSumada> LineasSumadas(ConexionesDatos& conexiones, int idProyecto, int idDaz, int idDaz2) {
    std::vector<std::pair<Valor, bool>> lineas;
    const auto anadir = [&](const Valor& linea, bool asignada) {
        const auto igual = [&](const auto& otra) { return ComoNumero(otra.first) == ComoNumero(linea); };
        if (std::ranges::none_of(lineas, igual))
            lineas.emplace_back(linea, asignada);
    };
    for (const int linea : {idDaz, idDaz2})
        if (linea != 0)
            anadir(linea, false);
    Intentar([&] {
        for (const Fila& asignacion : conexiones.ConexionBD.Consultar(
                 "SELECT IdDaz FROM AsignacionesDAZ WHERE IdProyecto = ?", {idProyecto}))
            anadir(asignacion[0], true);
    });

    std::vector<LineaSumada> sumadas;
    for (const auto& [linea, asignada] : lineas)
        Intentar([&] {
            const Filas filas =
                conexiones.ConexionDaz.Consultar("SELECT * FROM DadesDAZ2 WHERE IdDaz = ?", {linea});
            if (filas.size() == 1)
                sumadas.push_back({linea, asignada, filas[0]});
        });
    return sumadas;
}

double Sumar(const QString& columna, ConexionesDatos& conexiones, int idProyecto, int idDaz, int idDaz2) {
    double suma = 0;
    for (const LineaSumada& linea : LineasSumadas(conexiones, idProyecto, idDaz, idDaz2))
        Intentar([&] { suma += linea.Datos.Numero(columna); });
    return suma;
}

} // namespace

double SumaPotenciaDAZ(ConexionesDatos& conexiones, int idProyecto, int idDaz, int idDaz2) {
    return Sumar("MaxAdmissible", conexiones, idProyecto, idDaz, idDaz2);
}

double SumaPotenciaOriginalDAZ(ConexionesDatos& conexiones, int idProyecto, int idDaz, int idDaz2) {
    return Sumar("PotenciaOriginal", conexiones, idProyecto, idDaz, idDaz2);
}

std::vector<int> LineasAsignadasDAZ(ConexionesDatos& conexiones, int idProyecto, int idDaz, int idDaz2) {
    std::vector<int> asignadas;
    for (const LineaSumada& linea : LineasSumadas(conexiones, idProyecto, idDaz, idDaz2))
        if (linea.Asignada)
            asignadas.push_back(linea.IdDaz.toInt());
    return asignadas;
}

} // namespace ostrane
