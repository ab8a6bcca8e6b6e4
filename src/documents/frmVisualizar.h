#pragma once

#include "documents/VentanaDocumentos.h"

class QCheckBox;

namespace ostrane {

/// Makes the ticked documents of one project into a PDF in the folder Temp, and opens it in the viewer.
class frmVisualizar : public VentanaDocumentos {
public:
    frmVisualizar(Entorno& entorno, Edicion& edicion, TrabajoImpresion& trabajo);

private:
    QLayout* CrearCasilla(const GrupoDeDocumentos& grupo);
    void AjustarCasillas();
    void Aceptar();

    std::vector<QCheckBox*> casillas_; ///< in the order of GruposDeDocumentos
};

} // namespace ostrane
