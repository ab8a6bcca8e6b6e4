// A sheet of the circuit table must cost the same however many circuits the project has.
#include "Banco.h"

#include "design_report/Quelix.h"
#include "model/Almacen.h"
#include "supplyline_reports/FormulariosDaz.h"
#include "support/Proyectos.h"

namespace ostrane {

MEDICION(Hojas) {
    const qint16 mayor = SiguienteNumeroLibre(banco.base);
    GuardarProyecto(banco.base, mayor, ProyectoMayor());
    // Asked for only after the first save, which has taken the number given to mayor.
    const qint16 menor = SiguienteNumeroLibre(banco.base);
    GuardarProyecto(banco.base, menor, ProyectoMayor());
    // Leaves menor a far shorter circuit table, the yardstick for the long one.
    for (const QString tabla : {"Subcuadro", "SubcuadroIga"})
        banco.base.Ejecutar("DELETE FROM " + tabla + " WHERE IdProyecto = ?", {menor});

    TrabajoImpresion trabajo;
    const QString carpeta = banco.entorno.Aplicacion.Ruta("Temp");
    // A sheet is prepared anew for each export, so its preparation is timed too.
    const auto exportar = [&](int proyecto, int hoja) {
        PrepararQuelix5(banco.base, banco.daz, proyecto, 0, hoja);
        frmRptImprimirQuelix5.ImprimirReport(banco.entorno, trabajo, {.Proyecto = proyecto, .Hoja = hoja}, 1,
                                             carpeta);
    };
    // The last sheet may be part empty, so the one before it is used: of 12 sheets, the 11th.
    const int ultimaLlena = CalculoPaginasQuelix5(banco.base, mayor) - 1;
    banco.Comparar(
        "Late sheet of the largest circuit table", [&] { exportar(mayor, ultimaLlena); },
        [&] { exportar(menor, 1); }, {.Veces = 1.25, .Ms = 30}, 45);
}

} // namespace ostrane
