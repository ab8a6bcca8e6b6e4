#include "supplyline_docs/Contadores.h"

#include <algorithm>

namespace ostrane {
namespace {

const TablaConsumidores* BuscarTabla(int tipoContador) {
    const auto tabla = std::ranges::find(TablasConsumidores, tipoContador, &TablaConsumidores::TipoContador);
    return tabla == TablasConsumidores.end() ? nullptr : *tabla;
}

std::optional<Consumidor> BuscarConsumidor(const std::vector<Consumidor>& consumidores,
                                           const TablaConsumidores& tabla, const Valor& subTipo) {
    for (const Consumidor& consumidor : consumidores)
        if (&consumidor.Tabla() == &tabla && consumidor.SubTipoContador() == subTipo)
            return consumidor;
    return std::nullopt;
}

} // namespace

std::vector<Contador> LeerContadores(BaseDatos& daz, int idDaz) {
    const std::vector<Consumidor> consumidores = LeerConsumidores(daz, idDaz);
    std::vector<Contador> contadores;
    for (const Fila& fila :
         daz.Consultar("SELECT * FROM Contador WHERE IdDaz = ? ORDER BY IdContador", {idDaz})) {
        const TablaConsumidores* tabla = BuscarTabla(fila.Entero("TipoContador"));
        const Valor subTipo = fila["SubTipoContador"];
        contadores.push_back(
            {fila["IdContador"], tabla,
             tabla && subTipo.isValid() ? BuscarConsumidor(consumidores, *tabla, subTipo) : std::nullopt,
             subTipo});
    }
    return contadores;
}

} // namespace ostrane
