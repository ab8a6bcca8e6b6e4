#pragma once

#include "services/Entorno.h"
#include "widgets/Ventana.h"

namespace ostrane {

class ListaProyectos;

/// The list of stored projects: to delete some while the application's ModoEliminar is set, else to modify
/// one. However it closes, it clears ModoEliminar.
class frmModEli : public Ventana {
public:
    /// Opens the hub on a stored project.
    using AbrirProyecto = std::function<void(qint16 idProyecto)>;

    frmModEli(Entorno& entorno, AbrirProyecto abrirProyecto, QWidget* padre = nullptr);

private:
    void ModificarCertificado();
    void ModificarDez();
    void Eliminar();

    Entorno& entorno_;
    AbrirProyecto abrirProyecto_;
    ListaProyectos* lista_;
};

} // namespace ostrane
