#include "support/SubcuadroPia.h"

#include "model/ModeloProyecto.h"
#include "widgets/Disposicion.h"

namespace ostrane {

void CrearSubcuadroPia(const Mando& diferencial, int fila, const SubcuadroPiaNuevo& datos) {
    EsperarDialogo("frmSubcuadroPia", [&datos](Mando alimentador) {
        if (datos.AlAbrir)
            datos.AlAbrir(alimentador);
        alimentador.Elegir("cboIntSub", datos.Interruptor);
        alimentador.Elegir("cboTension", "230");
        alimentador.Escribir("txtLong", datos.Longitud);
        alimentador.Pulsar("cmdDifSubPia_0", "frmDiferencialSubPia", [&datos](Mando sub) {
            sub.Pulsar("opt230");
            sub.Elegir("cboIntensidad", "40");
            sub.Elegir("cboSensibilidad", "30");
            sub.Elegir("cboPia_0", datos.Pia);
            sub.Escribir("cboReceptor_0", datos.Receptor);
            if (!datos.LongitudLinea.isEmpty())
                sub.Escribir("txtLong_0", datos.LongitudLinea);
            sub.Pulsar("cmdAceptar");
        });
        alimentador.Pulsar("cmdAceptar");
    });
    diferencial.Elegir(Elemento("cboReceptor", fila), ReceptorSubcuadro);
}

} // namespace ostrane
