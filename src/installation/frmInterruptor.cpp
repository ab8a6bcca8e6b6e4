/*
 * Edits the switch rating of the differential at IndiceBoton through a reference into the project
 * model. The constructor shows the stored figure when MuestraGuardado allows it, and Aceptar
 * overwrites it directly, reporting the section as complete only when the rating is not 0.
 */
#include "installation/frmInterruptor.h"

#include "widgets/Campos.h"
#include "widgets/Combos.h"
#include "widgets/Disposicion.h"

namespace ostrane {

frmInterruptor::frmInterruptor(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : DialogoSeccion("frmInterruptor", "Datos del Interruptor", entorno, edicion,
                     edicion.Hub.cmdInterruptor.at(edicion.Cursores.IndiceBoton),
                     edicion.Visitadas.VisitadoInterruptor, padre),
      interruptor_(edicion.Modelo.Diferenciales.at(edicion.Cursores.IndiceBoton).InterruptorDif),
      cboInterruptor_(CrearListaEditable("cboInterruptor", 12)) {
    VaciarConCadaTecla(cboInterruptor_);
    DisponerAparato(Simbolo::Interruptor, EnFormulario({{"Interruptor (A)", cboInterruptor_}}));
    Proteger([&] { CargarComboLineasInteriores(cboInterruptor_, entorno.Conexiones.ConexionBD); });
    if (MuestraGuardado())
        PonerTexto(cboInterruptor_, QString::number(interruptor_));
}

void frmInterruptor::Aceptar() {
    interruptor_ = EnteroDe(cboInterruptor_);
    Terminar(interruptor_ != 0);
}

// The outcome is ignored: a flag left up by one switch would speak for the others too.
void frmInterruptor::AlTerminar(bool) {
    edicion_.Visitadas.VisitadoInterruptor = false; // the twelve switches share it
}

} // namespace ostrane
