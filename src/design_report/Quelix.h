#pragma once

#include "design_report/ColumnaQueCrece.h"
#include "platform/sql/BaseDatos.h"

#include <array>
#include <vector>

// Parts 2 to 5 of the design report. Each has a count of its sheets, at least 1, and a builder that leaves
// one sheet in TempQuelix1 for its template to read. All of them throw when their data cannot be used.
namespace ostrane {

/// Part 2: the load forecast of one supply line.
int CalculoPaginasQuelix2(BaseDatos& daz, int idDaz);
void PrepararQuelix2(BaseDatos& base, BaseDatos& daz, int idProyecto, int idDaz, int numeroHoja);
/// The fields of every sheet of part 2, from the first, each by its name ("Dato1") as the sheet holds it:
/// what its last sheet totals.
QVariantList HojasQuelix2(BaseDatos& base, BaseDatos& daz, int idProyecto, int idDaz);

/// Fills TempDerivaciones with one row for each meter that the line draws, or throws and leaves it as it was.
void PrepararDerivaciones(BaseDatos& daz, int idDaz);

/// Part 3: one supply line, its meters and its derivations. The count fills TempDerivaciones itself; the
/// builder expects it filled for its line.
int CalculoPaginasQuelix3(BaseDatos& daz, int idDaz);
void PrepararQuelix3(BaseDatos& daz, int idDaz, int numeroHoja);

/// Part 4: the derivation table of both supply lines. `idDaz2` is 0 when there is no second line. Its rows
/// grow to hold the consumers' names, and its sheets take fewer of them when they do.
inline constexpr ColumnaQueCrece NombresDeQuelix4{
    .AnchoMm = 55, .Puntos = 6.5, .RenglonesPorHueco = 1, .HuecosPorPagina = 36};
int CalculoPaginasQuelix4(BaseDatos& daz, int idDaz, int idDaz2);
void PrepararQuelix4(BaseDatos& daz, int idDaz, int idDaz2, int numeroHoja);

/// The same, laid out once for a set: each sheet then reads and writes only its own rows, so that the sheets
/// of a large building cost what their rows cost.
class HojasQuelix4 {
public:
    HojasQuelix4(BaseDatos& daz, int idDaz, int idDaz2);
    int Paginas() const { return static_cast<int>(comienzos_.size()) - 1; }
    void Preparar(int numeroHoja) const;

private:
    BaseDatos& daz_;
    int idDaz_, idDaz2_;
    /// Where each sheet begins in each group of consumers, and at the end where their rows end.
    std::vector<std::array<int, 6>> comienzos_;
};

/// How the circuit table is laid out for a kind of use.
struct FormatoQuelix5 {
    int Tipo; ///< 1 dwelling of basic grade, 2 of elevated grade, 3 common services, 4 any other use
    int FilasPorHoja;

    bool operator==(const FormatoQuelix5&) const = default;
};

/// The names of the circuit tables, whose rows grow to hold them, of a sheet of `filasPorHoja` slots.
ColumnaQueCrece NombresDeQuelix5(int filasPorHoja);

/// Nothing for a project without a header row, whose table is one empty sheet.
std::optional<FormatoQuelix5> ElegirFormatoQuelix5(BaseDatos& base, int idProyecto);

/// Part 5: the circuits of the main panel and of every sub-panel. `idDaz` only marks the row.
int CalculoPaginasQuelix5(BaseDatos& base, int idProyecto);
void PrepararQuelix5(BaseDatos& base, BaseDatos& daz, int idProyecto, int idDaz, int numeroHoja);

} // namespace ostrane
