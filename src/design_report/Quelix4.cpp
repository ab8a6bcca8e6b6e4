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

GruposDeHoja Grupos(int idDaz, int idDaz2) {
    const auto grupo = [&](const TablaConsumidores& tabla, int primerCampo, int porHoja,
                           const QString& condicion = "TRUE") -> GrupoDeHoja {
        const QString sql = "SELECT * FROM %1 WHERE IdDaz IN (?, ?) AND %2 ORDER BY IdDaz, SubTipoContador";
        return {{sql.arg(tabla.Nombre, condicion)},
                {idDaz, idDaz2},
                primerCampo,
                porHoja,
                [&tabla](const Fila& fila, int) {
                    return FilaDeDerivacion({tabla, fila});
                }};
    };
    return {grupo(Viviendas, 3, 6, ViviendaBasica()),
            grupo(Viviendas, 9, 6, ViviendaElevada()),
            grupo(ServiciosComunes, 15, 2),
            grupo(Garajes, 17, 2),
            grupo(Comercios, 19, 6),
            grupo(Industrias, 25, 6)};
}

void PonerLinea(Hoja& hoja, int campo, BaseDatos& daz, int idDaz) {
    if (const auto linea = LeerLinea(daz, idDaz))
        hoja.Poner(campo, LeerDe(NombreDeLinea(idDaz), [&] { return FilaDeLinea(*linea); }));
}

} // namespace

int CalculoPaginasQuelix4(BaseDatos& daz, int idDaz, int idDaz2) {
    return ContarHojas(daz, Grupos(idDaz, idDaz2));
}

void PrepararQuelix4(BaseDatos& daz, int idDaz, int idDaz2, int numeroHoja) {
    Hoja hoja(numeroHoja);
    hoja.Vaciar(1, 31, "0;;0;;0;;;;;;;0;0;0;0;0;0;;");

    if (hoja.EsPrimera()) {
        PonerLinea(hoja, 2, daz, idDaz);
        if (idDaz2 != 0)
            PonerLinea(hoja, 31, daz, idDaz2);
    }
    hoja.Repartir(daz, Grupos(idDaz, idDaz2));
    hoja.Grabar(daz, idDaz);
}

} // namespace ostrane
