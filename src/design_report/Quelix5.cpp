// The circuit table. rpt/rptQuelix5.rpt reads the positions written here.
#include "design_report/Hoja.h"
#include "design_report/Lectura.h"
#include "design_report/Quelix.h"
#include "model/Calculos.h"
#include "model/ReceptorDirecto.h"
#include "platform/os/Regional.h"

namespace ostrane {
namespace {

// Compared strictly in ElegirFormatoQuelix5: a dwelling of 9.1 kW counts as basic, while one of
// exactly 9.2 does not unless its Basica is 1.
constexpr double ElectrificacionElevadaKw = 9.2;
constexpr int TipoOtrosUsos = 4; // a sheet of boxes for each few circuits, not a table

/// The main panel, then the sub-panels fed from the IGA, then those fed from a differential.
/// All give the column names of the main panel, in the order of their keys, which takes no sorting.
QStringList ConsultasDeCircuitos() {
    // Each alias is a column that FilaDeCircuito, Capacidad or Grupos reads, so a column newly
    // read there needs its alias here too; the main panel's query brings it through `SELECT *`.
    // `%1` is the source of the rows and `%2` their order.
    const QString deSubcuadros =
        "SELECT ReceptorSub AS ReceptorPia, KwLineaSub AS PotenciaPia, TensionDiferencialSub AS TensionDif,"
        " MonoA400Sub AS MonoA400, D133a230TriSub AS D133a230Tri, D230a230TriSub AS D230a230Tri,"
        " PiaSub AS ValorPia, SeccionSub AS SeccionPia, TipoCableSub AS TipoConductoPia,"
        " TensionNominalSub AS TensionNominalAillPia, LongitudSub AS LongitudPia,"
        " CaidaParcialSub AS CparcialPia FROM %1 WHERE IdProyecto = ? AND TRIM(PiaSub) <> '' ORDER BY %2";
    return {"SELECT * FROM DetalleProyecto WHERE IdProyecto = ? AND TRIM(ValorPia) <> ''"
            " ORDER BY IdDiferencial, IdPia",
            deSubcuadros.arg(LineasImpresasSubcuadroIga(), "SubCuadro, IdDiferencial, IdPia"),
            deSubcuadros.arg("Subcuadro", "IdDiferencial, IdDiferencialSub, IdPia")};
}

/// The power that the breaker lets through; nothing when the differential has no voltage system.
std::optional<double> Capacidad(const Fila& circuito) {
    // The braces are positional: the voltage first, then the three flags, of which anything but
    // zero counts as set.
    const auto alimentacion =
        AlimentacionDe({circuito.Entero("TensionDif"), circuito.Numero("MonoA400") != 0,
                        circuito.Numero("D133a230Tri") != 0, circuito.Numero("D230a230Tri") != 0});
    if (!alimentacion)
        return std::nullopt;
    return CalculoKwEnLinea(AEntero16(circuito.Numero("ValorPia")), *alimentacion);
}

/// The poles of the cable before the rating: "2x2,5+2,5TT" behind 16 A gives "2x16".
QString DesignacionDelPia(const QString& seccion, const QString& calibre) {
    // Without an "x", indexOf gives -1 and left(0) is empty, so the rating stands alone: "16".
    return seccion.left(seccion.indexOf('x', 0, Qt::CaseInsensitive) + 1) + calibre;
}

// The values go by position: these fourteen match, one for one, the fourteen fields of the blank
// row in PrepararQuelix5. Adding or moving one means changing that pattern and the template as
// well.
Valores FilaDeCircuito(int tipo, const Fila& circuito) {
    const double potencia = NumeroOCero(circuito, "PotenciaPia");
    const QString seccion = Recortado(Exigido(circuito, "SeccionPia"));
    // The insulation voltage is divided by 1000, so 750 goes in as 0.75. `potencia` is written
    // twice, and a third time in place of the breaker's capacity when Capacidad has none.
    return {tipo,
            Recortado(circuito["ReceptorPia"]),
            DosDecimales(potencia),
            Exigido(circuito, "TensionDif"),
            Recortado(circuito["ValorPia"]),
            seccion,
            MetalConductor(circuito["TipoConductoPia"]),
            DosDecimales(NumeroOCero(circuito, "TensionNominalAillPia") / 1000),
            "E.T.F",
            DosDecimales(NumeroExigido(circuito, "LongitudPia")),
            DosDecimales(NumeroExigido(circuito, "CparcialPia")),
            DosDecimales(Capacidad(circuito).value_or(potencia)),
            DosDecimales(potencia),
            DesignacionDelPia(seccion, circuito.Texto("ValorPia"))};
}

// Both the count and the filling of the sheets start from here, so they see the same circuits in
// the same order. A project without a header gives no groups.
GruposDeHoja Grupos(BaseDatos& base, int idProyecto) {
    const auto formato = ElegirFormatoQuelix5(base, idProyecto);
    if (!formato)
        return {};
    // The one parameter serves each of the three queries, which have a single `?` apiece. The row
    // reader copies the type because `formato` is gone by the time it is called.
    GrupoDeHoja circuitos{ConsultasDeCircuitos(),
                          {idProyecto},
                          1,
                          formato->FilasPorHoja,
                          [tipo = formato->Tipo](const Fila& circuito, int) {
                              return LeerDe("Circuito «" + Recortado(circuito["ReceptorPia"]) + "»",
                                            [&] { return FilaDeCircuito(tipo, circuito); });
                          }};
    // Only the tables measure their names, since a long one may wrap and need more room than one
    // row. The names are measured with ";" already changed, because that character separates the
    // fields of a row.
    if (formato->Tipo != TipoOtrosUsos)
        circuitos.Huecos = [nombres =
                                NombresDeQuelix5(formato->FilasPorHoja)](const std::vector<Fila>& filas) {
            QStringList receptores;
            for (const Fila& circuito : filas)
                receptores << Recortado(circuito["ReceptorPia"]).replace(';', ','); // as the sheet holds it
            return nombres.Huecos(receptores);
        };
    return {circuitos};
}

} // namespace

ColumnaQueCrece NombresDeQuelix5(int filasPorHoja) {
    return {.AnchoMm = 40, .Puntos = 7, .RenglonesPorHueco = 2, .HuecosPorPagina = filasPorHoja};
}

// The parameters follow the order of the `?` in the text: the power limit in the SELECT comes
// before the project in the WHERE. The LEFT JOIN keeps a project that has no row in
// CabeceraProyecto2.
std::optional<FormatoQuelix5> ElegirFormatoQuelix5(BaseDatos& base, int idProyecto) {
    const auto cabecera =
        base.Primera("SELECT UsoDestino, Basica = 1 OR PotenciaInstalar < ? AS EsBasica FROM CabeceraProyecto"
                     " LEFT JOIN CabeceraProyecto2 USING (IdProyecto) WHERE IdProyecto = ?",
                     {ElectrificacionElevadaKw, idProyecto});
    if (!cabecera)
        return std::nullopt;
    const QString uso = Recortado((*cabecera)["UsoDestino"]).toUpper();
    // Each pair is the type of sheet and its rows per sheet. Any use other than the two named, an
    // empty one included, falls to type 4 with 5.
    if (uso == "VIVIENDAS")
        return cabecera->Entero("EsBasica") ? FormatoQuelix5{1, 15} : FormatoQuelix5{2, 24};
    return uso == "SERVICIOS COMUNES" ? FormatoQuelix5{3, 10} : FormatoQuelix5{4, 5};
}

int CalculoPaginasQuelix5(BaseDatos& base, int idProyecto) {
    return ContarHojas(base, Grupos(base, idProyecto));
}

void PrepararQuelix5(BaseDatos& base, BaseDatos& daz, int idProyecto, int idDaz, int numeroHoja) {
    Hoja hoja(numeroHoja);
    // Blanked before the circuits are dealt out, so that positions without a circuit hold this
    // row; the range covers the longest table, of 24 rows.
    hoja.Vaciar(1, 25, "0;;0;0;0;;;0;;0;0;0;0;");
    hoja.Repartir(base, Grupos(base, idProyecto));
    hoja.Grabar(daz, idDaz);
}

} // namespace ostrane
