#pragma once

#include "services/Entorno.h"
#include "widgets/Ventana.h"

class QLineEdit;

namespace ostrane {

class ListaProyectos;

/// Makes copies of a stored project, each under the next free number: all of them, or none.
class frmCopiarProyecto : public Ventana {
public:
    explicit frmCopiarProyecto(Entorno& entorno, QWidget* padre = nullptr);

private:
    void Aceptar();
    /// The numbers of the copies; none after a failure that the store has reported.
    QList<qint16> Copiar(qint16 origen, int copias);

    BaseDatos& base_;
    ListaProyectos* lista_;
    QLineEdit* txtCopias_;
};

} // namespace ostrane
