#pragma once

#include "installation/DialogoSeccion.h"

class QCheckBox;
class QComboBox;

namespace ostrane {

/// The surge protection: none, against permanent overvoltages, against transient ones, or both.
class frmSpd : public DialogoSeccion {
public:
    frmSpd(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);

private:
    void Cargar();
    void AlternarSpd();
    void AlternarTransitorio();
    void Aceptar() override;

    QCheckBox *chkSPD_, *chkPermanente_, *chkTransitorio_;
    QComboBox* cboSpd_;
};

} // namespace ostrane
