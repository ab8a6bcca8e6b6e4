#include "supplyline_docs/EsquemaDaz.h"

#include "design_report/Hoja.h"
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
        const QString nombre = "El contador de la posición «" + ComoTexto(contador.Posicion) + "»";
        const double posicion = ComoNumero(contador.Posicion);
        if (!contador.Posicion.isValid() || posicion < 0 || posicion >= NumPosiciones)
            throw Error(Error::DatoNoValido, nombre + " no tiene sitio en el esquema");
        if (!contador.Suministrado)
            throw Error(Error::DatoNoValido, nombre + " no tiene datos en " + contador.Tabla->Nombre);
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

bool PrepararEsquemaDAZ(Mensajes& mensajes, BaseDatos& daz, int idDaz) {
    return mensajes.Proteger("Modulo auxiliar", [&] {
        const Posiciones posiciones =
            LeerDe(NombreDeLinea(idDaz), [&] { return Colocar(LeerContadores(daz, idDaz)); });
        Transaccion transaccion(daz);
        for (const TablaDeContadores& tabla : Tablas)
            Escribir(daz, tabla, idDaz, posiciones);
        transaccion.Confirmar();
    });
}

} // namespace ostrane
