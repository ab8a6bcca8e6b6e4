#pragma once

#include "circuits/CasillasCable.h"
#include "installation/DialogoSeccion.h"

namespace ostrane {

/// The cable of the individual derivation line, with its voltage drop checked as the length is typed.
class frmIgaInstalacion : public DialogoSeccion {
public:
    frmIgaInstalacion(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);

private:
    void Cargar();
    void CalcularCaida();
    void MostrarCaida(double caida);
    void Aceptar() override;
    void AlTerminar(bool completa) override;

    CasillasCable cable_;
};

} // namespace ostrane
