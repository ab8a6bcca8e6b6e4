#pragma once

#include "installation/DialogoSeccion.h"

class QComboBox;

namespace ostrane {

/// The rating of the switch at the head of the main differential IndiceBoton.
class frmInterruptor : public DialogoSeccion {
public:
    frmInterruptor(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);

private:
    void Aceptar() override;
    void AlTerminar(bool completa) override;

    qint16& interruptor_;
    QComboBox* cboInterruptor_;
};

} // namespace ostrane
