#include "supplyline_docs/Contadores.h"

#include <algorithm>
#include <map>

namespace ostrane {
namespace {

const TablaConsumidores* BuscarTabla(int tipoContador) {
    const auto tabla = std::ranges::find(TablasConsumidores, tipoContador, &TablaConsumidores::TipoContador);
    return tabla == TablasConsumidores.end() ? nullptr : *tabla;
}

/// How a meter names a row of its table: 3 and 3.0 are one row.
QString ClaveDe(const Valor& subTipo) {
    const bool esTexto = subTipo.typeId() == QMetaType::QString || subTipo.typeId() == QMetaType::QByteArray;
    return esTexto ? subTipo.toString() : QString::number(subTipo.toDouble(), 'g', 17);
}

using Clave = std::pair<const TablaConsumidores*, QString>;

/// The consumers of the line, by the key that names them.
std::map<Clave, Consumidor> Indexar(BaseDatos& daz, int idDaz) {
    std::map<Clave, Consumidor> indice;
    // The first of two alike, as a search in order would find.
    for (Consumidor& consumidor : LeerConsumidores(daz, idDaz))
        indice.try_emplace({&consumidor.Tabla(), ClaveDe(consumidor.SubTipoContador())},
                           std::move(consumidor));
    return indice;
}

} // namespace

std::vector<Contador> LeerContadores(BaseDatos& daz, int idDaz) {
    const std::map<Clave, Consumidor> consumidores = Indexar(daz, idDaz);
    const QString sql = "SELECT * FROM Contador WHERE IdDaz = ? ORDER BY IdContador";
    std::vector<Contador> contadores;
    for (const Fila& fila : daz.Consultar(sql, {idDaz})) {
        const TablaConsumidores* tabla = BuscarTabla(fila.Entero("TipoContador"));
        const Valor subTipo = fila["SubTipoContador"];
        std::optional<Consumidor> suministrado;
        if (tabla && subTipo.isValid())
            if (const auto hallado = consumidores.find({tabla, ClaveDe(subTipo)});
                hallado != consumidores.end())
                suministrado = hallado->second;
        contadores.push_back({fila["IdContador"], tabla, std::move(suministrado), subTipo});
    }
    return contadores;
}

} // namespace ostrane
