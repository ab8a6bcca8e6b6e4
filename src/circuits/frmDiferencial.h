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
    std::optional<QString> FaltaAdemas(const TextosDiferencial& textos) const override;
    void TrasGuardar() override;
    void AntesDeEliminar(int fila) override;
    void Deshacer();

    void ElegirReceptor(int fila);
    void ReabrirSubcuadro();
    /// Whether the feeder was accepted.
    bool EditarSubcuadro(EditorAlimentador& alimentador);

    const int indice_;
    DiferencialCuadro& diferencial_;
    DatosSubcuadro& subcuadro_;
    // What "Cancelar" gives back: the sub-panel changes while the editor is open.
    const DiferencialCuadro diferencialAlAbrir_;
    const DatosSubcuadro subcuadroAlAbrir_;
    const bool sumaPendienteAlAbrir_;
    QPushButton* cmdSubcuadro1_ = Boton("cmdSubcuadro1", "Subcuadro", [this] { ReabrirSubcuadro(); });
};

} // namespace ostrane
