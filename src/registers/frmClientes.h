#pragma once

#include "registers/Casillas.h"
#include "registers/Clientes.h"
#include "services/Entorno.h"
#include "widgets/Ventana.h"

namespace ostrane {

class Rejilla;

/// Searches the client register, and adds, modifies and deletes clients. Every change is stored at once.
class frmClientes : public Ventana {
public:
    explicit frmClientes(Entorno& entorno, QWidget* padre = nullptr);

    /// The number of the client last added or chosen; 0 when there was none, or it was deleted.
    int UltimoCliente() const { return ultimo_; }

private:
    QWidget* CrearFicha();
    void Buscar();
    void MostrarElegido();
    void MostrarCliente(int idCliente);
    /// Lists again, and chooses a client that the search may have been leaving out.
    void Destacar(int idCliente);
    /// Nothing when the user goes back to mend the identity number.
    std::optional<Cliente> LeerCasillas();

    void Nuevo();
    void Anadir();
    void Modificar();
    void Eliminar();

    BaseDatos& base_;
    int mostrado_ = 0; ///< the client in the boxes; 0 while they hold a new one
    int ultimo_ = 0;

    Rejilla* MSHFlexGrid1_;
    QLineEdit* txtBusqueda_;
    Casillas<Cliente> casillas_;
    QLineEdit* txtTitular_ = casillas_.Crear("txtTitular", &Cliente::Titular, 40);
    QLineEdit* txtDni_ = casillas_.Crear("txtDni", &Cliente::Dni, 14);
    QComboBox* cboVia_ = casillas_.Enlazar(CrearListaEditable("cboVia", 12), &Cliente::Via);
    QPushButton* cmdAnadir_ = Boton("cmdAnadir", "&Añadir", [this] { Anadir(); });
    QPushButton* cmdModificar_ = Boton("cmdModificar", "&Modificar", [this] { Modificar(); });
    QPushButton* cmdEliminar_ = Boton("cmdEliminar", "&Eliminar", [this] { Eliminar(); });
};

} // namespace ostrane
