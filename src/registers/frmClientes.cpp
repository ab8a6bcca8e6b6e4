/*
 * Keeps a searchable grid of clients and a form for one of them in step. Typing in the search box
 * lists again, and a choice in the grid loads that client from the database into the boxes.
 * mostrado_ holds the number that Modificar and Eliminar act on, while ultimo_ outlives the
 * emptying of the boxes for whoever reads UltimoCliente. After adding or modifying, Destacar lists
 * again and chooses the client.
 */
#include "registers/frmClientes.h"

#include "registers/CampoIdentidad.h"
#include "widgets/Combos.h"
#include "widgets/Disposicion.h"
#include "widgets/Rejilla.h"

namespace ostrane {

// The nine grid widths match the nine columns of BusquedaClientes, in order.
frmClientes::frmClientes(Entorno& entorno, QWidget* padre)
    : Ventana("frmClientes", "Clientes", entorno.Mensajes, padre), base_(entorno.Conexiones.ConexionBD),
      MSHFlexGrid1_(new Rejilla("MSHFlexGrid1", {5, 11, 38, 24, 7, 4, 6, 16, 11})),
      txtBusqueda_(MSHFlexGrid1_->CrearBusqueda("txtBusqueda", "Titular o DNI")) {
    Disponer(EnColumna({Rotulado("Buscar un Cliente", txtBusqueda_), ConPeso(MSHFlexGrid1_), CrearFicha(),
                        EnFila({cmdAnadir_, cmdModificar_, cmdEliminar_,
                                Boton("cmdNuevo", "&Nuevo", [this] { Nuevo(); }), Hueco,
                                Boton("cmdSalir", "&Salir", [this] { Cerrar(); })})}),
             Tamano::Variable);
    resize(sizeHint()); // left to itself, a window takes two thirds of the screen at most
    Conectar(txtBusqueda_, &QLineEdit::textChanged, [this] { Buscar(); });
    Conectar(MSHFlexGrid1_, &Rejilla::EleccionCambiada, [this] { MostrarElegido(); });
    Conectar(MSHFlexGrid1_, &Rejilla::doubleClicked, [this] { Enfocar(txtTitular_); });

    // The street types are loaded before MostrarCliente(0), which selects "Calle" among them.
    Proteger([this] { CargarComboVias(cboVia_, base_); });
    MostrarCliente(0);
    Buscar();
    const bool hayClientes = MSHFlexGrid1_->Contenido().size() > 1;
    Enfocar(hayClientes ? txtBusqueda_ : txtTitular_);
}

QWidget* frmClientes::CrearFicha() {
    // The width serves twice, as the box's length in characters and as its share of the row:
    // "Dirección" with 40 gets eight times the weight of "Piso" with 5.
    const auto campo = [this](const QString& rotulo, const QString& nombre, QString Cliente::*dato, int ancho,
                              FiltroTeclas filtro = {}) {
        return ConPeso(Rotulado(rotulo, casillas_.Crear(nombre, dato, ancho, std::move(filtro))), ancho);
    };
    return Grupo(
        "Datos del Cliente",
        EnColumna({
            EnFila({ConPeso(Rotulado("Titular", txtTitular_), 4), ConPeso(Rotulado("DNI / NIF", txtDni_))}),
            EnFila({Rotulado("Vía", cboVia_), campo("Dirección", "txtDireccion", &Cliente::Direccion, 40),
                    campo("Número", "txtNumero", &Cliente::Numero, 5),
                    campo("Piso", "txtPiso", &Cliente::Piso, 5),
                    campo("Puerta", "txtPuerta", &Cliente::Puerta, 5)}),
            EnFila({campo("Población", "txtPoblacion", &Cliente::Poblacion, 30),
                    campo("Código Postal", "txtCodigoPostal", &Cliente::CodigoPostal, 10, SoloNumeros),
                    campo("Provincia", "txtProvincia", &Cliente::Provincia, 24)}),
            EnFila({campo("Teléfono", "txtTelefono", &Cliente::Telefono, 14),
                    campo("Fax", "txtFax", &Cliente::Fax, 14),
                    campo("Correo electrónico", "txtEmail", &Cliente::Email, 36)}),
        }));
}

void frmClientes::Buscar() {
    const QString texto = txtBusqueda_->text();
    // The query has two parameters, one for the name and one for the identity number, and both
    // take the same text.
    CargarDatos(mensajes_, base_, BusquedaClientes, {texto, texto}, *MSHFlexGrid1_);
}

void frmClientes::MostrarElegido() {
    // No choice counts as 0, the same as a new client in the boxes, so a search that leaves
    // nothing chosen does not empty them. Listing again with the same client chosen does not
    // reload it over unsaved typing either.
    const auto fila = MSHFlexGrid1_->FilaElegida();
    // A new client that is half typed outlasts a search.
    if (const int elegido = fila ? fila->Entero("Id") : 0; elegido != mostrado_)
        MostrarCliente(elegido);
}

void frmClientes::MostrarCliente(int idCliente) {
    // Read from the table because the grid lacks several fields, such as Fax. A client no longer
    // stored is shown as a new one.
    const auto cliente = idCliente != 0 ? LeerCliente(base_, idCliente) : std::nullopt;
    casillas_.Mostrar(cliente.value_or(Cliente()));
    // After client 12 is added and the boxes are emptied, mostrado_ is 0 and ultimo_ is still 12.
    mostrado_ = cliente ? idCliente : 0;
    if (cliente)
        ultimo_ = idCliente;
    else
        SeleccionarCombo(cboVia_, "Calle");
    cmdModificar_->setEnabled(cliente.has_value());
    cmdEliminar_->setEnabled(cliente.has_value());
    (cliente ? cmdModificar_ : cmdAnadir_)->setDefault(true);
}

void frmClientes::Destacar(int idCliente) {
    Buscar();
    MSHFlexGrid1_->Elegir(idCliente);
    // The search text left the client out. Clearing it sets off textChanged and so another Buscar,
    // after which the second Elegir can find the row.
    if (!MSHFlexGrid1_->FilaElegida()) {
        txtBusqueda_->clear();
        MSHFlexGrid1_->Elegir(idCliente);
    }
}

std::optional<Cliente> frmClientes::LeerCasillas() {
    // The required name comes first, so no question is asked about the number of a form that will
    // be refused anyway.
    TextoObligatorio(txtTitular_);
    if (!ConfirmarIdentidad(mensajes_, txtDni_, "del cliente"))
        return std::nullopt;
    // Read after ConfirmarIdentidad, which rewrites the box: "12.345.678-Z" is stored as
    // "12345678Z".
    return casillas_.Leer();
}

void frmClientes::Nuevo() {
    MSHFlexGrid1_->clearSelection();
    // Called outright because MostrarElegido does nothing when the boxes already hold a new
    // client, and half-typed text would stay.
    MostrarCliente(0);
    Enfocar(txtTitular_);
}

void frmClientes::Anadir() {
    if (const auto cliente = LeerCasillas()) {
        // Choosing the new row passes through MostrarCliente, which records its number in ultimo_
        // before Nuevo empties the boxes.
        Destacar(AnadirCliente(base_, *cliente));
        // The new row is left in sight and the boxes empty, ready for the next one.
        Nuevo();
    }
}

void frmClientes::Modificar() {
    if (const auto cliente = LeerCasillas()) {
        ModificarCliente(base_, mostrado_, *cliente);
        // The number is passed by value, so Destacar still has it if listing again resets
        // mostrado_.
        Destacar(mostrado_);
    }
}

void frmClientes::Eliminar() {
    // The name comes from the listed row, since the box may hold unsaved changes. The button is
    // enabled only with a client shown.
    const QString titular = MSHFlexGrid1_->FilaElegida().value().Texto("Titular");
    if (!mensajes_.Preguntar(Icono::Pregunta, windowTitle(), "¿Desea eliminar el cliente «" + titular + "»?"))
        return;
    EliminarCliente(base_, mostrado_);
    // Reset before Buscar, so that a client chosen by the new listing would still be recorded.
    ultimo_ = 0;
    Buscar();
    Enfocar(txtBusqueda_);
}

} // namespace ostrane
