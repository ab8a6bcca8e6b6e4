// The derivation table. rpt/rptQuelix4.rpt reads the positions written here.
#include "design_report/ColumnaQueCrece.h"
#include "design_report/Hoja.h"
#include "design_report/LineaEnlace.h"
#include "design_report/Quelix.h"

namespace ostrane {
namespace {

/// The diameter of the flush-mounted tube, or else of the one on the surface.
QString Tubo(const Consumidor& consumidor) {
    for (const char* raiz : {"Encastat", "SenseEncastat"})
        if (const QString diametro = Recortado(consumidor[raiz]); !diametro.isEmpty() && diametro != "0")
            return diametro;
    return {};
}

// Its nineteen positions match those of FilaDeLinea and of the blank set in Preparar, so a change
// to one needs the same in the others. Unlike the line's, the section is kept whole, as
// "3x150+95". A consumer without a power throws here.
Valores FilaDeDerivacion(const Consumidor& consumidor) {
    const double potencia = DosDecimales(consumidor.Kw());
    return {0,
            EnUnaLinea(Recortado(consumidor["Descripcio"])),
            potencia,
            consumidor["TensioLinia"],
            consumidor["Iga"],
            Recortado(consumidor.Exigido("Seccio")),
            MetalConductor(consumidor["TipusCable"]),
            DosDecimales(consumidor.Numero("TensioNominal") / 1000),
            "T.P.",
            "",
            Tubo(consumidor),
            1,
            DosDecimales(consumidor.Numero("Longitud")),
            DosDecimales(consumidor.Numero("CParcial")),
            DosDecimales(consumidor.Numero("MAdmissible")),
            potencia,
            CeroSiFalta(consumidor["Fusible"]),
            consumidor["Iga"],
            Recortado(consumidor["Disjuntor"])};
}

Valores FilaDeLinea(const Fila& linea) {
    const double potencia = DosDecimales(NumeroExigido(linea, "PotenciaTotal"));
    return {0,
            "",
            potencia,
            linea["TensioDAZ"],
            linea["CGPInCartiux"],
            SeccionDeFases(Exigido(linea, "SeccioTotal")),
            MetalConductor(linea["TipusCableTotal"]),
            DosDecimales(NumeroExigido(linea, "TensioNominalAillamentTotal") / 1000),
            "T.P.",
            "",
            linea["DiametreTubTotal"],
            1,
            linea["LongitutTotal"],
            linea["CaigudaParcialTotal"],
            DosDecimales(linea.Numero("MaxAdmissible")),
            potencia,
            linea["CGPInCartiux"],
            "",
            ""};
}

/// A group of consumers, with its places on a sheet.
struct GrupoQuelix4 {
    const TablaConsumidores* Tabla;
    int PrimerCampo;
    int PorHoja;
    QString Condicion;

    /// Its rows of both lines, in the order in which they are printed.
    QString Consulta(const QString& columnas) const {
        // RepartirHojas counts over this order and Preparar reads by offset in it, so both must
        // use the same condition and order.
        return QString("SELECT %1 FROM %2 WHERE IdDaz IN (?, ?) AND %3 ORDER BY IdDaz, SubTipoContador")
            .arg(columnas, Tabla->Nombre, Condicion);
    }
};

std::vector<GrupoQuelix4> Grupos() {
    // The place of a group in this list is its index in Comienzos, which has room for six. The
    // first fields leave 2 and 31 to the two lines.
    return {{&Viviendas, 3, 6, ViviendaBasica()}, {&Viviendas, 9, 6, ViviendaElevada()},
            {&ServiciosComunes, 15, 2, "TRUE"},   {&Garajes, 17, 2, "TRUE"},
            {&Comercios, 19, 6, "TRUE"},          {&Industrias, 25, 6, "TRUE"}};
}

/// Where each sheet begins in each group, and at the end where the rows end. A sheet holds up to its places
/// of each group, in order, while its slots last: a line's header or a group's title takes one, a row as many
/// as its name needs.
using Comienzos = std::array<int, 6>;
std::vector<Comienzos> RepartirHojas(BaseDatos& daz, int idDaz, int idDaz2) {
    const std::vector<GrupoQuelix4> grupos = Grupos();
    const int porPagina = NombresDeQuelix4.HuecosPorPagina;
    std::vector<std::vector<int>> huecos;
    Comienzos finales{};
    for (size_t g = 0; g < grupos.size(); ++g) {
        const QString columna = QString("Descripcio") + grupos[g].Tabla->Sufijo;
        QStringList nombres;
        for (const Fila& fila : daz.Consultar(grupos[g].Consulta(columna), {idDaz, idDaz2}))
            nombres << Recortado(fila[0]).replace(';', ','); // as the sheet holds it
        // The limit of 35 leaves the slot of the group's title, so the tallest row still fits an
        // empty sheet of 36. Without that the loop below would never get past it.
        huecos.push_back(NombresDeQuelix4.Huecos(nombres, porPagina - 1));
        finales[g] = static_cast<int>(nombres.size());
    }
    int cabeceras = LeerLinea(daz, idDaz) ? 1 : 0;
    if (idDaz2 != 0 && LeerLinea(daz, idDaz2))
        ++cabeceras;

    std::vector<Comienzos> comienzos;
    Comienzos siguiente{};
    // Runs at least once, so a line without consumers still has one sheet.
    do {
        comienzos.push_back(siguiente);
        int ocupados = comienzos.size() == 1 ? cabeceras : 0;
        for (size_t g = 0; g < grupos.size(); ++g)
            for (int puestas = 0; siguiente[g] < finales[g] && puestas < grupos[g].PorHoja; ++puestas) {
                // The title is charged again on each sheet where the group goes on. With one line
                // header and dwellings of 6 slots each, the first sheet reaches 1 + 7 = 8, then
                // 14, 20, 26 and 32; a sixth would make 38, so it waits for the next sheet.
                const int necesarios = huecos[g][siguiente[g]] + (puestas == 0 ? 1 : 0);
                // Ends only this group: a later group whose rows are shorter may still use the
                // slots left.
                if (ocupados + necesarios > porPagina)
                    break;
                ocupados += necesarios;
                ++siguiente[g];
            }
    } while (siguiente != finales);
    // Closes the last sheet, so that the rows of sheet n run from entry n - 1 to entry n, and
    // there is one sheet less than there are entries.
    comienzos.push_back(finales);
    return comienzos;
}

void PonerLinea(Hoja& hoja, int campo, BaseDatos& daz, int idDaz) {
    if (const auto linea = LeerLinea(daz, idDaz))
        hoja.Poner(campo, LeerDe(NombreDeLinea(idDaz), [&] { return FilaDeLinea(*linea); }));
}

} // namespace

// The layout is fixed here: if consumers are added, removed or renumbered afterwards, the offsets
// no longer match and a new object is needed. The database is held by reference and must outlive
// it.
HojasQuelix4::HojasQuelix4(BaseDatos& daz, int idDaz, int idDaz2)
    : daz_(daz), idDaz_(idDaz), idDaz2_(idDaz2), comienzos_(RepartirHojas(daz, idDaz, idDaz2)) {}

void HojasQuelix4::Preparar(int numeroHoja) const {
    Hoja hoja(numeroHoja);
    hoja.Vaciar(1, 31, "0;;0;;0;;;;;;;0;0;0;0;0;0;;");

    if (hoja.EsPrimera()) {
        PonerLinea(hoja, 2, daz_, idDaz_);
        if (idDaz2_ != 0)
            PonerLinea(hoja, 31, daz_, idDaz2_);
    }
    // A number beyond the last sheet is still saved, with no consumers on it.
    if (numeroHoja >= 1 && numeroHoja < std::ssize(comienzos_)) {
        const std::vector<GrupoQuelix4> grupos = Grupos();
        for (size_t g = 0; g < grupos.size(); ++g) {
            // With entries 0, 6 and 12 for a group, sheet 2 skips 6 rows and takes 12 - 6 = 6.
            const int desde = comienzos_[numeroHoja - 1][g];
            const int cuantas = comienzos_[numeroHoja][g] - desde;
            const Filas filas = daz_.Consultar(grupos[g].Consulta("*") + " LIMIT ? OFFSET ?",
                                               {idDaz_, idDaz2_, cuantas, desde});
            for (int i = 0; i < std::ssize(filas); ++i)
                hoja.Poner(grupos[g].PrimerCampo + i, FilaDeDerivacion({*grupos[g].Tabla, filas[i]}));
        }
    }
    // Saved under the first line's number, though the sheet may hold rows of both lines.
    hoja.Grabar(daz_, idDaz_);
}

int CalculoPaginasQuelix4(BaseDatos& daz, int idDaz, int idDaz2) {
    return HojasQuelix4(daz, idDaz, idDaz2).Paginas();
}

void PrepararQuelix4(BaseDatos& daz, int idDaz, int idDaz2, int numeroHoja) {
    HojasQuelix4(daz, idDaz, idDaz2).Preparar(numeroHoja);
}

} // namespace ostrane
