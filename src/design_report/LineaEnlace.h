#pragma once

#include "design_report/Lectura.h"
#include "platform/sql/BaseDatos.h"

#include <array>

// A supply line and the consumers that it feeds, as the sibling program stores them.
namespace ostrane {

/// The whole row of the supply line whose number is the query's one parameter.
inline constexpr const char* ConsultaLinea =
    "SELECT * FROM DadesDAZ LEFT JOIN DadesDAZ2 ON DadesDAZ.IdDaz = DadesDAZ2.IdDaz WHERE DadesDAZ.IdDaz = ?";

/// How a message names a line.
QString NombreDeLinea(int idDaz);

/// Nothing unless the line has exactly one row.
std::optional<Fila> LeerLinea(BaseDatos& daz, int idDaz);

/// One of the five consumer tables. They share their columns, each with a suffix of its own.
struct TablaConsumidores {
    int TipoContador; ///< the code by which a meter names this table
    const char* Nombre;
    const char* Sufijo;
    const char* RaizFases;     ///< tells a single-phase meter from a three-phase one
    const char* RaizCorriente; ///< the current that the line is calculated for
    bool ConSuperficie;
    bool PotenciaEnKw; ///< otherwise in watts
};

inline constexpr TablaConsumidores ServiciosComunes{1, "ServeisComuns", "SC", "Tipus", "Iga", false, false};
inline constexpr TablaConsumidores Garajes{2, "Parking", "P", "MTipus", "Ampers", true, false};
inline constexpr TablaConsumidores Comercios{3, "LocalComercial", "LC", "MTipus", "Ampers", true, false};
inline constexpr TablaConsumidores Industrias{4, "LocalIndustrial", "LI", "MTipus", "Ampers", true, false};
inline constexpr TablaConsumidores Viviendas{5, "Vivenda", "V", "MTipus", "Ampers", false, true};
inline constexpr std::array TablasConsumidores{&ServiciosComunes, &Garajes, &Comercios, &Industrias,
                                               &Viviendas};

/// The condition that a yes/no column of the consumers holds yes, however it was stored: yes is any value
/// but 0, "" and "NO" (-1 from Access, 1, "SI"), and a Null is no.
QString Si(const QString& columna);

/// Where each dwelling goes, every page alike: each is in exactly one of the groups of each pair. A dwelling
/// declared basic is so whatever its power; any other is elevated from 9.2 kW, and basic with no power.
QString ViviendaBasica();
QString ViviendaElevada();
/// Of either grade.
QString ViviendaNocturna();
QString ViviendaDiurna();
/// Car parks.
QString VentilacionForzada();
QString VentilacionNatural();

/// A row of a consumer table. Its columns are named by their stems: "Seccio" for SeccioV or SeccioLC.
/// A value that cannot be read throws with the names of the line and of the consumer.
class Consumidor {
public:
    Consumidor(const TablaConsumidores& tabla, Fila fila) : tabla_(&tabla), fila_(std::move(fila)) {}

    const TablaConsumidores& Tabla() const { return *tabla_; }
    /// The number by which a meter names it within its table.
    const Valor& SubTipoContador() const { return fila_["SubTipoContador"]; }

    const Valor& operator[](const QString& raiz) const { return fila_[raiz + tabla_->Sufijo]; }
    Valor Exigido(const QString& raiz) const;
    double Numero(const QString& raiz) const;
    double NumeroOCero(const QString& raiz) const;

    bool TienePotencia() const { return (*this)[RaizPotencia()].isValid(); }
    /// Throws when it has no power.
    double Kw() const { return Numero(RaizPotencia()) / (tabla_->PotenciaEnKw ? 1 : 1000); }

private:
    QString Nombre() const;
    const char* RaizPotencia() const { return tabla_->PotenciaEnKw ? "Kw" : "Watts"; }

    const TablaConsumidores* tabla_;
    Fila fila_;
};

/// Every consumer of a line, table by table.
std::vector<Consumidor> LeerConsumidores(BaseDatos& daz, int idDaz);

/// The condition that the documents of a line draw a row of Contador: its kind names a consumer table.
QString ContadorDibujado();
/// The consumer of each meter drawn, once for each meter, table by table: every count of meters by class or
/// of derivations is of these.
std::vector<Consumidor> LeerConsumidoresDeContadores(BaseDatos& daz, int idDaz);

} // namespace ostrane
