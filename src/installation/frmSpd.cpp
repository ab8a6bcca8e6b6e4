/*
 * Edits the surge protection as two independent classes under one master box, and stores it in the
 * header as a type and a description. The boxes drive each other by their toggled signals: the
 * master resets both classes, and the transient one resets the list of types. Cargar has to follow
 * that same order, from master to list, and Aceptar folds the boxes back into the two stored
 * fields.
 */
#include "installation/frmSpd.h"

#include "platform/os/Regional.h"
#include "widgets/Campos.h"
#include "widgets/Disposicion.h"

#include <QCheckBox>

namespace ostrane {
namespace {

/// The values of TipoSPD. No protection at all is SoloPermanente with a blank description.
enum ClaseSpd : qint16 { SoloPermanente, SoloTransitorio, Ambos };

} // namespace

frmSpd::frmSpd(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : DialogoSeccion("frmSpd", "SPD", entorno, edicion, edicion.Hub.cmdSpd, edicion.Visitadas.VisitadoSpd,
                     padre),
      chkSPD_(ConNombre(new QCheckBox("Definir SPD"), "chkSPD")),
      chkPermanente_(ConNombre(new QCheckBox("Permanente"), "chkSPDPermanent")),
      chkTransitorio_(ConNombre(new QCheckBox("Transitorio"), "chkSPDTransitori")),
      cboSpd_(CrearListaEditable("cboSpd", 14, {"Tipo 1", "Tipo 2", "Tipo 1+2"})) {
    cboSpd_->setAccessibleName("Tipo del SPD Transitorio");
    VaciarConCadaTecla(cboSpd_);
    DisponerAparato(Simbolo::Sobretensiones,
                    EnColumna({chkSPD_, Grupo({}, EnTabla({{chkPermanente_}, {chkTransitorio_, cboSpd_}}))}));
    Conectar(chkSPD_, &QCheckBox::toggled, [this] { AlternarSpd(); });
    Conectar(chkTransitorio_, &QCheckBox::toggled, [this] { AlternarTransitorio(); });
    // Called by hand because boxes that start unchecked have emitted no toggled signal yet.
    AlternarSpd();
    AlternarTransitorio();
    if (MuestraGuardado())
        Cargar();
}

void frmSpd::Cargar() {
    // The type cannot tell this case, since no protection is stored as SoloPermanente too.
    if (cabecera_.DescripcionSpd.isEmpty())
        return;
    // Has to come first: its signal runs AlternarSpd, which unchecks both classes and enables
    // them.
    chkSPD_->setChecked(true);
    chkPermanente_->setChecked(cabecera_.TipoSPD == SoloPermanente || cabecera_.TipoSPD == Ambos);
    chkTransitorio_->setChecked(cabecera_.TipoSPD == SoloTransitorio || cabecera_.TipoSPD == Ambos);
    // The text goes in after the box is checked, because AlternarTransitorio empties the list on
    // each toggle.
    if (chkTransitorio_->isChecked())
        PonerTexto(cboSpd_, cabecera_.DescripcionSpd);
}

void frmSpd::AlternarSpd() {
    for (QCheckBox* clase : {chkPermanente_, chkTransitorio_}) {
        clase->setChecked(false);
        clase->setEnabled(chkSPD_->isChecked());
    }
}

void frmSpd::AlternarTransitorio() {
    cboSpd_->setCurrentIndex(-1);
    cboSpd_->clearEditText();
    cboSpd_->setEnabled(chkTransitorio_->isChecked());
}

void frmSpd::Aceptar() {
    const bool permanente = chkPermanente_->isChecked();
    const bool transitorio = chkTransitorio_->isChecked();
    const QString descripcion = permanente && !transitorio ? "Permanente" : TextoDe(cboSpd_);
    // With the master checked and neither class chosen, the list is empty, so this message stops
    // that case as well.
    if (chkSPD_->isChecked() && EnBlanco(descripcion))
        return mensajes_.Avisar(Icono::Critico, "Error", "Falta definir el Tipo del SPD Transitorio");

    cabecera_.DescripcionSpd = descripcion;
    cabecera_.TipoSPD = !transitorio ? SoloPermanente : permanente ? Ambos : SoloTransitorio;
    Terminar();
}

} // namespace ostrane
