/*
 * Edits the rating, sensitivity and position of the optional differential. The constructor builds
 * the boxes and fills them from cabecera_ if there is saved data to show; accepting copies them
 * back and then calls Terminar.
 */
#include "installation/frmDiferencialOpcional.h"

#include "widgets/Campos.h"
#include "widgets/Disposicion.h"

#include <QCheckBox>

namespace ostrane {

frmDiferencialOpcional::frmDiferencialOpcional(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : DialogoSeccion("frmDiferencialOpcional", "Datos del Diferencial Opcional", entorno, edicion,
                     edicion.Hub.cmdDiferencialOpcional, edicion.Visitadas.VisitadoDiferencialOpcional,
                     padre),
      cboIntensidad_(CrearListaEditable("cboIntensidadDifOpc", 12, {"25", "40", "63", "80", "100", "125"})),
      cboSensibilidad_(CrearListaEditable("cboSensibilidadDifOpc", 12, {"30", "300", "500"})),
      chkPrevioSubcuadro_(ConNombre(new QCheckBox("Situado ANTES del SubCuadro"), "chkPrevioSubcuadro")) {
    VaciarConCadaTecla(cboIntensidad_);
    VaciarConCadaTecla(cboSensibilidad_);
    DisponerAparato(Simbolo::Diferencial, EnColumna({EnFormulario({{"Intensidad (A):", cboIntensidad_},
                                                                   {"Sensibilidad (mA):", cboSensibilidad_}}),
                                                     chkPrevioSubcuadro_}));
    // Without saved data the boxes stay as they were created, and nothing from cabecera_ is shown.
    if (MuestraGuardado()) {
        PonerTexto(cboIntensidad_, cabecera_.IntensidadDifOpcional);
        PonerTexto(cboSensibilidad_, cabecera_.SensibilidadDifOpcional);
        // The position is kept as a number, in which any value but 0 means ticked.
        chkPrevioSubcuadro_->setChecked(cabecera_.PrevioSubDifOpcional != 0);
    }
}

void frmDiferencialOpcional::Aceptar() {
    // Both figures are kept as text, with no conversion here. All three fields are written before
    // Terminar, so that it runs with cabecera_ up to date.
    cabecera_.IntensidadDifOpcional = TextoDe(cboIntensidad_);
    cabecera_.SensibilidadDifOpcional = TextoDe(cboSensibilidad_);
    cabecera_.PrevioSubDifOpcional = chkPrevioSubcuadro_->isChecked();
    Terminar();
}

} // namespace ostrane
