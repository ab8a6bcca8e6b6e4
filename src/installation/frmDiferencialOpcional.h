#pragma once

#include "installation/DialogoSeccion.h"

class QCheckBox;
class QComboBox;

namespace ostrane {

/// The optional differential at the head of the installation.
class frmDiferencialOpcional : public DialogoSeccion {
public:
    frmDiferencialOpcional(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);

private:
    void Aceptar() override;

    QComboBox *cboIntensidad_, *cboSensibilidad_;
    QCheckBox* chkPrevioSubcuadro_;
};

} // namespace ostrane
