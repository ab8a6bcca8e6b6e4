#pragma once

#include "registers/Catalogos.h"
#include "widgets/Ventana.h"

namespace ostrane {

class Rejilla;

/// Lists a catalogue, and adds, modifies and deletes its rows. Every change is stored at once.
class EditorCatalogo : public Ventana {
public:
    EditorCatalogo(const Catalogo& catalogo, BaseDatos& base, Mensajes& mensajes, QWidget* padre = nullptr);

private:
    void Listar();
    void MostrarElegida();
    Registro LeerCampos() const;
    void Anadir();
    void Modificar();
    void Eliminar();

    const Catalogo& catalogo_;
    BaseDatos& base_;
    Rejilla* rejilla_;
    std::vector<QWidget*> campos_;
    QPushButton* cmdAnadir_ = Boton("cmdAnadir", "Añadir", [this] { Anadir(); });
    QPushButton* cmdModificar_ = Boton("cmdModificar", "Modificar", [this] { Modificar(); });
    QPushButton* cmdEliminar_ = Boton("cmdEliminar", "Eliminar", [this] { Eliminar(); });
};

} // namespace ostrane
