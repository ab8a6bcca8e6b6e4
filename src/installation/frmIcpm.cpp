/*
 * Asks for one rating, kept in cabecera_ as text. How the section ends decides whether the button
 * for the derivation line is enabled.
 */
#include "installation/frmIcpm.h"

#include "widgets/Campos.h"
#include "widgets/Disposicion.h"

namespace ostrane {

frmIcpm::frmIcpm(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : DialogoSeccion("frmIcpm", "Datos del ICPM", entorno, edicion, edicion.Hub.cmdIcpm,
                     edicion.Visitadas.VisitadoIcpm, padre),
      cboIcpm_(CrearListaEditable(
          "cboIcpm", 12,
          {"5", "7,5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "63", "80", "100", "125", "160"},
          SoloDecimales)) {
    DisponerAparato(Simbolo::Magnetotermico, EnFormulario({{"ICPM (A)", cboIcpm_}}));
    if (MuestraGuardado())
        PonerTexto(cboIcpm_, cabecera_.Icpm);
    // With the text selected, the first key typed replaces the rating shown.
    cboIcpm_->lineEdit()->selectAll();
}

void frmIcpm::Aceptar() {
    NumeroDe(cboIcpm_); // it is kept as typed, but will be saved as a number
    cabecera_.Icpm = TextoDe(cboIcpm_).trimmed();
    Terminar();
}

void frmIcpm::AlTerminar(bool completa) {
    // Follows the outcome both ways: an incomplete end disables the button again.
    edicion_.Hub.cmdIgaInstalacion.Habilitado = completa;
}

} // namespace ostrane
