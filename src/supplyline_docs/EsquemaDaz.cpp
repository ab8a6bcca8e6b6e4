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

/// What each table shows at each position; nothing for a position left free.
using Posiciones = std::array<const Valores*, NumPosiciones>;

void Escribir(BaseDatos& daz, int t, int idDaz, const Posiciones& posiciones) {
    const TablaDeContadores& tabla = Tablas[t];
    Registro fila{{"idlga", idDaz}};
    for (int i = 0; i < NumPosiciones; ++i)
        fila.emplace_back(tabla.Raiz + QString::number(i),
                          posiciones.at(i) ? posiciones.at(i)->at(t) : tabla.Vacio);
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

EsquemaDAZ::EsquemaDAZ(BaseDatos& daz, int idDaz) : daz_(daz), idDaz_(idDaz) {
    LeerDe(NombreDeLinea(idDaz), [&] {
        for (const Contador& contador : LeerContadores(daz, idDaz)) {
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
            Valores valores;
            for (const TablaDeContadores& tabla : Tablas)
                valores << tabla.Leer(*contador.Suministrado);
            contadores_.emplace_back(static_cast<int>(posicion), std::move(valores));
        }
    });
}

void EsquemaDAZ::Preparar(int hoja) const {
    Posiciones posiciones{};
    const int primera = (hoja - 1) * PosicionesPorPagina;
    const int tercio = (hoja - 1) % TercioDeLasTablas * PosicionesPorPagina;
    for (const auto& [posicion, valores] : contadores_) // the last of two at one position stands
        if (const int enLaHoja = posicion - primera; enLaHoja >= 0 && enLaHoja < PosicionesPorPagina)
            posiciones.at(tercio + enLaHoja) = &valores;
    Transaccion transaccion(daz_);
    for (int t = 0; t < std::ssize(Tablas); ++t)
        Escribir(daz_, t, idDaz_, posiciones);
    transaccion.Confirmar();
}

void PrepararEsquemaDAZ(BaseDatos& daz, int idDaz, int hoja) {
    EsquemaDAZ(daz, idDaz).Preparar(hoja);
}

} // namespace ostrane
