#include "supplyline_docs/EsquemaDaz.h"

#include "design_report/Hoja.h"
#include "platform/os/Regional.h"
#include "supplyline_docs/Contadores.h"

namespace ostrane {
namespace {

constexpr int PosicionesPorPagina = 18;
constexpr int MaximoDePaginas = 3;
constexpr int NumPosiciones = PosicionesPorPagina * MaximoDePaginas;

/// A table whose one row has a column for each position: its stem followed by the position's number.
struct TablaDeContadores {
    const char* Nombre;
    const char* Raiz;
    Valor Vacio;
    Valor (*Leer)(const Consumidor&);
};

const TablaDeContadores Tablas[] = {
    {"TempTipoContador", "Tipo", "", [](const Consumidor& c) { return c["Descripcio"]; }},
    {"TempSeccioContador", "Seccion", "", [](const Consumidor& c) { return c["Seccio"]; }},
    {"TempPotenciaContador", "Potencia", 0,
     [](const Consumidor& c) { return c.TienePotencia() ? c.Kw() : Valor(); }},
    {"TempIgaContador", "Iga", 0, [](const Consumidor& c) { return c["Iga"]; }},
    {"TempDifContador", "Dif", "", [](const Consumidor& c) { return c["Disjuntor"]; }},
    {"TempComenContador", "Comen", "", [](const Consumidor& c) { return c["Comentari"]; }},
};

using Posiciones = std::array<std::optional<Consumidor>, NumPosiciones>;

Posiciones Colocar(const std::vector<Contador>& contadores) {
    Posiciones posiciones;
    for (const Contador& contador : contadores) {
        if (!contador.Tabla)
            continue;
        const double posicion = ComoNumero(contador.Posicion);
        // Numbered from 1, as the diagram shows it.
        const QString nombre = "El contador nº " + TextoNumero(posicion + 1);
        if (!contador.Posicion.isValid() || posicion < 0 || posicion >= NumPosiciones)
            throw Error(Error::DatoNoValido, nombre + " no tiene sitio en el esquema");
        if (!contador.SubTipo.isValid())
            throw Error(Error::DatoNoValido, nombre + " no dice a qué suministro sirve");
        if (!contador.Suministrado)
            throw Error(Error::DatoNoValido, nombre + " sirve a un suministro que ya no existe");
        posiciones[static_cast<size_t>(posicion)] = contador.Suministrado;
    }
    return posiciones;
}

void Escribir(BaseDatos& daz, const TablaDeContadores& tabla, int idDaz, const Posiciones& posiciones) {
    Registro fila{{"idlga", idDaz}};
    for (int i = 0; i < NumPosiciones; ++i)
        fila.emplace_back(tabla.Raiz + QString::number(i),
                          posiciones[i] ? tabla.Leer(*posiciones[i]) : tabla.Vacio);
    if (daz.Actualizar(tabla.Nombre, fila, {{"Id", 1}}) == 0)
        throw Error(Error::BaseDeDatos, QString("Falta la fila de la tabla %1").arg(tabla.Nombre));
}

} // namespace

int CalculoPaginasEsquemaDAZ(BaseDatos& daz, int idDaz) {
    // Where positions are left free, the last meter stands further on than the number of meters says.
    const int ocupadas =
        daz.Escalar(
               "SELECT MIN(?, MAX(COUNT(*), IFNULL(MAX(IdContador), 0) + 1)) FROM Contador WHERE IdDaz = ?",
               {NumPosiciones, idDaz})
            .toInt();
    return PaginasPara(ocupadas, PosicionesPorPagina);
}

void PrepararEsquemaDAZ(BaseDatos& daz, int idDaz) {
    const Posiciones posiciones =
        LeerDe(NombreDeLinea(idDaz), [&] { return Colocar(LeerContadores(daz, idDaz)); });
    Transaccion transaccion(daz);
    for (const TablaDeContadores& tabla : Tablas)
        Escribir(daz, tabla, idDaz, posiciones);
    transaccion.Confirmar();
}

} // namespace ostrane
