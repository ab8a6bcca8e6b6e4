#pragma once

#include "circuits/EditorDiferencial.h"

namespace ostrane {

class EditorAlimentador;

/// The editor of the main differential IndiceBoton. It answers to the hub, and one of its lines may feed a
/// sub-panel, which is reached through that line's receiver.
class frmDiferencial : public EditorDiferencial {
public:
    frmDiferencial(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);

private:
    void TrasGuardar() override;
    void AntesDeEliminar(int fila) override;

    void ElegirReceptor(int fila);
    void ReabrirSubcuadro();
    void EditarSubcuadro(EditorAlimentador& alimentador);

    const int indice_;
    DiferencialCuadro& diferencial_;
    QPushButton* cmdSubcuadro1_ = Boton("cmdSubcuadro1", "Subcuadro", [this] { ReabrirSubcuadro(); });
};

} // namespace ostrane
