#pragma once

#include "installation/DialogoSeccion.h"

class QComboBox;

namespace ostrane {

/// The rating of the power-control switch.
class frmIcpm : public DialogoSeccion {
public:
    frmIcpm(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);

private:
    void Aceptar() override;
    void AlTerminar(bool completa) override;

    QComboBox* cboIcpm_;
};

} // namespace ostrane
