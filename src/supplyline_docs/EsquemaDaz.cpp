#include "supplyline_docs/EsquemaDaz.h"

#include "design_report/Hoja.h"
#include "platform/os/Regional.h"
#include "supplyline_docs/Contadores.h"
#include "supplyline_reports/FormulariosDaz.h"

#include <cmath>

namespace ostrane {
namespace {

constexpr int PosicionesPorPagina = 18;
/// The work tables have room for three pages; the three forms of the diagram take turns, each with its third.
constexpr int TercioDeLasTablas = 3;
constexpr int NumPosiciones = PosicionesPorPagina * TercioDeLasTablas;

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

/// The meters of page `hoja` in the columns of its third. Each of `contadores` is looked at, so that one that
/// cannot be drawn fails the page that is given it.
Posiciones Colocar(const std::vector<Contador>& contadores, int hoja) {
    Posiciones posiciones;
    const int primera = (hoja - 1) * PosicionesPorPagina;
    const int tercio = (hoja - 1) % TercioDeLasTablas * PosicionesPorPagina;
    for (const Contador& contador : contadores) {
        if (!contador.Tabla)
            continue;
        const double posicion = ComoNumero(contador.Posicion);
        // Numbered from 1, as the diagram shows it.
        const QString nombre = "El contador nº " + TextoNumero(posicion + 1);
        if (!contador.Posicion.isValid() || posicion < 0 || posicion != std::floor(posicion) ||
            posicion > std::numeric_limits<qint16>::max())
            throw Error(Error::DatoNoValido, nombre + " no tiene sitio en el esquema");
        if (!contador.SubTipo.isValid())
            throw Error(Error::DatoNoValido, nombre + " no dice a qué suministro sirve");
        if (!contador.Suministrado)
            throw Error(Error::DatoNoValido, nombre + " sirve a un suministro que ya no existe");
        if (const int enLaHoja = static_cast<int>(posicion) - primera;
            enLaHoja >= 0 && enLaHoja < PosicionesPorPagina)
            posiciones[static_cast<size_t>(tercio + enLaHoja)] = contador.Suministrado;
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
    // Where positions are left free, the last meter stands further on than the number of meters says. Only
    // the meters drawn take pages.
    const double ocupadas = ComoNumero(daz.Escalar(
        QString("SELECT MAX(COUNT(*), IFNULL(MAX(IdContador), 0) + 1) FROM Contador WHERE IdDaz = ? AND %1")
            .arg(ContadorDibujado()),
        {idDaz}));
    return PaginasPara(AEntero16(std::max(ocupadas, 1.0)), PosicionesPorPagina);
}

const FormularioInforme& FormularioDeEsquemaDAZ(int hoja) {
    static const std::array<const FormularioInforme*, TercioDeLasTablas> Formularios = {
        &frmRptImprimirEsquemaDaz, &frmRptImprimirEsquemaDaz2, &frmRptImprimirEsquemaDaz3};
    return *Formularios.at((hoja - 1) % TercioDeLasTablas);
}

void PrepararEsquemaDAZ(BaseDatos& daz, int idDaz, int hoja) {
    // The first page looks at every meter of the line; a later one reads its own alone, so that a diagram
    // costs as its meters do, however many pages it takes.
    const int primera = (hoja - 1) * PosicionesPorPagina;
    const auto tramo =
        hoja == 1 ? std::nullopt : std::optional(Tramo{primera, primera + PosicionesPorPagina});
    const Posiciones posiciones =
        LeerDe(NombreDeLinea(idDaz), [&] { return Colocar(LeerContadores(daz, idDaz, tramo), hoja); });
    Transaccion transaccion(daz);
    for (const TablaDeContadores& tabla : Tablas)
        Escribir(daz, tabla, idDaz, posiciones);
    transaccion.Confirmar();
}

} // namespace ostrane
