#include "design_report/LineaEnlace.h"

namespace ostrane {

std::optional<Fila> LeerLinea(BaseDatos& daz, int idDaz) {
    const Filas filas = daz.Consultar(ConsultaLinea, {idDaz});
    return filas.size() == 1 ? std::optional(filas[0]) : std::nullopt;
}

std::vector<Consumidor> LeerConsumidores(BaseDatos& daz, int idDaz) {
    std::vector<Consumidor> consumidores;
    for (const TablaConsumidores* tabla : TablasConsumidores) {
        const QString sql = QString("SELECT * FROM %1 WHERE IdDaz = ? ORDER BY SubTipoContador");
        for (const Fila& fila : daz.Consultar(sql.arg(tabla->Nombre), {idDaz}))
            consumidores.emplace_back(*tabla, fila);
    }
    return consumidores;
}

} // namespace ostrane
