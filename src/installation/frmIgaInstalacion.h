#pragma once

#include "circuits/AvisoAlSalir.h"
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
    bool CaidaExcesiva(double caida) const;
    void Aceptar() override;
    void AlTerminar(bool completa) override;

    CasillasCable cable_;
    /// The notice of a drop past the limit waits until the user leaves the line, as in the other editors.
    AvisoAlSalir aviso_;
};

} // namespace ostrane
