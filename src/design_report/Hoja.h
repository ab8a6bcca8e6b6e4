#pragma once

#include "platform/sql/BaseDatos.h"

#include <functional>
#include <map>

namespace ostrane {

/// The pages that `filas` rows take at `porPagina` to a page; 0 for no rows.
constexpr int PaginasPara(int filas, int porPagina) {
    return (filas + porPagina - 1) / porPagina;
}

/// A list that runs on from sheet to sheet. The page count and the sheet builder of a part both work from
/// its groups, so they cannot disagree.
struct GrupoDeHoja {
    QStringList Consultas; ///< read one after another, each in a stated order
    Valores Parametros;    ///< of each of them
    int PrimerCampo;       ///< the rows of a sheet go into this field and those after it
    int PorHoja;
    /// The positions of a row's field. The ordinal counts from 1 across all sheets.
    std::function<Valores(const Fila&, int ordinal)> Posiciones;
    /// For rows that grow: the slots of each row, of the sheet's `PorHoja`. A row is never split between two
    /// sheets, and its slots are added as its last position, for the template to lay it out by them.
    std::function<std::vector<int>(const std::vector<Fila>&)> Huecos;
};
using GruposDeHoja = std::vector<GrupoDeHoja>;

/// The sheets that the fullest group needs, and at least 1.
int ContarHojas(BaseDatos& origen, const GruposDeHoja& grupos);

/// One sheet of the design report, on its way to being the one row of TempQuelix1. Its fields, Dato1 and
/// onwards, are lists of positions joined by ";".
class Hoja {
public:
    /// Sheets are numbered from 1.
    explicit Hoja(int numero) : numero_(numero) {}

    /// What is a single row by nature, such as a total, stands on the first sheet only.
    bool EsPrimera() const { return numero_ == 1; }

    /// Gives the fields `desde` to `hasta` the list that stands for an unused slot.
    void Vaciar(int desde, int hasta, const QString& lista);
    /// A Null leaves its position empty. The list has no quoting, so a ";" in a value is written as ",".
    void Poner(int campo, const Valores& posiciones);
    /// Places the rows of each group that fall on this sheet. The others are not read.
    void Repartir(BaseDatos& origen, const GruposDeHoja& grupos);

    /// Replaces whatever the table holds, or throws and leaves it as it was.
    void Grabar(BaseDatos& daz, int idDaz) const;

    /// Each field by its number, as Grabar() would write it.
    const std::map<int, QString>& Campos() const { return campos_; }

private:
    int numero_;
    std::map<int, QString> campos_;
};

} // namespace ostrane
