/*
 * Lays out and runs the dialog that edits the owner, the representative and the site in the
 * project's header. What is copied from the client register is shown through ficha_, and what the
 * user fills in goes through campos_; both work on the same datos_. Choosing a client copies the
 * register's entry into datos_ and then shows ficha_ again. The three addresses share one table of
 * parts, so a single routine lays them out and another copies the owner's address into either of
 * the others.
 */
#include "editor/frmTitular.h"

#include "editor/Fichas.h"
#include "registers/frmClientes.h"
#include "widgets/Combos.h"

namespace ostrane {
namespace {

using D = DatosCabecera;

// Campo is the stem of a box's name, which the address's Sufijo completes: "Via" and "Cliente"
// give "ViaCliente".
struct ParteDomicilio {
    const char* Campo;
    const char* Rotulo;
    int Caracteres;
};

// Entry i labels and sizes the box of member i in each Domicilio::Campos, so a part added or moved
// here must be added or moved in the three tables below as well.
constexpr std::array<ParteDomicilio, 8> Partes = {{{"Via", "Vía", 10},
                                                   {"Direccion", "Dirección", 30},
                                                   {"Numero", "Nº", 4},
                                                   {"Piso", "Piso", 4},
                                                   {"Puerta", "Puerta", 4},
                                                   {"CP", "C.P.", 5},
                                                   {"Poblacion", "Población", 22},
                                                   {"Provincia", "Provincia", 14}}};
// Positions in Partes of the two parts that LineaDe treats apart; they must follow any change of
// order above.
constexpr size_t Via = 0, CodigoPostal = 5;

} // namespace

/// Where the header holds the Partes of one of its three addresses.
struct frmTitular::Domicilio {
    const char* Sufijo;
    // Sized from Partes, but a table with fewer entries would still compile and end in null member
    // pointers.
    std::array<QString D::*, Partes.size()> Campos;
};

const frmTitular::Domicilio frmTitular::DeCliente = {
    "Cliente",
    {&D::ViaCliente, &D::DireccionCliente, &D::NumeroCliente, &D::PisoCliente, &D::PuertaCliente,
     &D::CodigoPostalCliente, &D::PoblacionCliente, &D::ProvinciaCliente}};
const frmTitular::Domicilio frmTitular::DeRepresentante = {
    "Representante",
    {&D::ViaRepresentante, &D::DireccionRepresentante, &D::NumeroRepresentante, &D::PisoRepresentante,
     &D::PuertaRepresentante, &D::CPRepresentante, &D::PoblacionRepresentante, &D::ProvinciaRepresentante}};
const frmTitular::Domicilio frmTitular::DeEmplazamiento = {
    "Emplazamiento",
    {&D::ViaEmplazamiento, &D::DireccionEmplazamiento, &D::NumeroEmplazamiento, &D::PisoEmplazamiento,
     &D::PuertaEmplazamiento, &D::CPEmplazamiento, &D::PoblacionEmplazamiento, &D::ProvinciaEmplazamiento}};

frmTitular::frmTitular(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : DialogoCabecera("frmTitular", "Datos del Titular", entorno, edicion, padre),
      base_(entorno.Conexiones.ConexionBD) {
    Montar({Grupo("Titular", DatosTitular()),
            Grupo("Representante y dirección para notificaciones", DatosRepresentante()),
            Grupo("Emplazamiento de la instalación", DatosEmplazamiento())});
    // The boxes of ficha_ exist only once DatosTitular has run, so they are filled after the
    // groups are built.
    ficha_.Mostrar();
    Proteger([this] { ListarClientes(); });
    // Qt emits activated on the user's choice and not on setCurrentIndex, so ListarClientes can
    // select the owner without copying the register over the project's data.
    Conectar(cboCliente_, &QComboBox::activated, [this] { MostrarCliente(); });
    if (cboCliente_->count() == 0)
        Enfocar(cmdClientes_);
}

QLayout* frmTitular::DatosTitular() {
    cboCliente_->setStyleSheet("combobox-popup: 0"); // a long register drops as a list that scrolls
    return EnColumna(
        {EnFila({ConPeso(Rotulado("Titular", cboCliente_)), EnColumna({Hueco, cmdClientes_}), Hueco}),
         LineaDe(DeCliente),
         EnFila({Rotulado("DNI / NIF", ficha_.Copiado("DniCliente", datos_.DniCliente, 14)),
                 Rotulado("Teléfono", ficha_.Copiado("TelefonoCliente", datos_.TelefonoCliente, 14)),
                 Rotulado("Fax", ficha_.Copiado("FaxCliente", datos_.FaxCliente, 14)),
                 ConPeso(Rotulado("Correo electrónico",
                                  ficha_.Copiado("EmailCliente", datos_.EmailCliente, 30)))})});
}

QLayout* frmTitular::DatosRepresentante() {
    return EnColumna(
        {EnFila(
             {ConPeso(
                  Rotulado("Nombre", campos_.Texto("NombreRepresentante", datos_.NombreRepresentante, 30))),
              Rotulado("DNI / NIF", campos_.Texto("DniRepresentante", datos_.DniRepresentante, 14)),
              Rotulado("Teléfono", campos_.Texto("TelefonoRepresentante", datos_.TelefonoRepresentante, 14)),
              BotonCopiar(DeRepresentante)}),
         LineaDe(DeRepresentante)});
}

QLayout* frmTitular::DatosEmplazamiento() {
    return EnColumna(
        {LineaDe(DeEmplazamiento),
         EnFila({Rotulado("Aforo (personas)", campos_.Entero("Aforo", datos_.Aforo, 16)),
                 Rotulado("Temporalidad (días)", campos_.Entero("Temporalidad", datos_.Temporalidad, 16)),
                 Hueco, BotonCopiar(DeEmplazamiento)})});
}

QLayout* frmTitular::LineaDe(const Domicilio& domicilio) {
    Piezas linea;
    for (size_t i = 0; i < Partes.size(); ++i) {
        const auto& [parte, rotulo, caracteres] = Partes[i];
        const QString campo = QString(parte) + domicilio.Sufijo;
        QString& dato = datos_.*domicilio.Campos[i];
        QWidget* control = nullptr;
        // Compared by address, so the owner's line must be asked for with DeCliente itself and not
        // with a copy of it.
        if (&domicilio == &DeCliente) {
            // The owner's postcode box has its name in full, while the other two are built from
            // the stem, as in "CPRepresentante".
            control = ficha_.Copiado(i == CodigoPostal ? "CodigoPostalCliente" : campo, dato, caracteres);
        } else if (i == Via) {
            QComboBox* vias = campos_.Lista(campo, dato, caracteres);
            Proteger([&] { CargarComboVias(vias, base_); });
            control = vias;
        } else {
            control = campos_.Texto(campo, dato, caracteres, i == CodigoPostal ? SoloNumeros : nullptr);
        }
        // Leaves room for six digits more than the part's own length: 10 + 6 = 16 for Via.
        if (i == Via)
            control->setFixedWidth(fontMetrics().horizontalAdvance('0') * (caracteres + 6));
        linea.push_back(Rotulado(rotulo, control));
    }
    return EnFila(linea);
}

QLayout* frmTitular::BotonCopiar(const Domicilio& domicilio) {
    // The button uses domicilio long after this function has returned, so the reference must be to
    // one of the static tables.
    const auto copiar = [this, &domicilio] {
        // Takes in what has been typed so far, because Mostrar below rewrites the boxes from
        // datos_ and would otherwise undo it.
        campos_.Recoger();
        for (size_t i = 0; i < Partes.size(); ++i)
            datos_.*domicilio.Campos[i] = datos_.*DeCliente.Campos[i];
        campos_.Mostrar();
    };
    return EnColumna(
        {Hueco, Boton(QString("cmdCopiar") + domicilio.Sufijo, "Copiar la dirección del titular", copiar)});
}

/// The project's copy of its owner stands until another is chosen, even if the register has lost them or
/// has given their number to someone else.
void frmTitular::ListarClientes() {
    // The placeholder shows while no entry is selected, so an owner who is not in the list can
    // still be read by name.
    const QString& titular = datos_.NombreCliente;
    cboCliente_->setPlaceholderText(titular.isEmpty() ? "Elija un cliente, o añádalo con «Clientes…»"
                                                      : titular);
    CargarComboClientes(cboCliente_, base_);
    // Number and name must both agree for the entry to be selected. A number that is not listed
    // gives -1, whose text is empty; for an owner without a name that counts as equal, and
    // setCurrentIndex(-1) merely leaves nothing selected.
    if (const int cliente = cboCliente_->findData(datos_.IdCliente);
        cboCliente_->itemText(cliente) == titular)
        cboCliente_->setCurrentIndex(cliente);
}

void frmTitular::MostrarCliente() {
    const int elegido = cboCliente_->currentData().toInt();
    // When the entry cannot be found, datos_ keeps the owner it had and ficha_ shows the same
    // values again.
    if (const auto cliente = LeerCliente(base_, elegido))
        CopiarCliente(elegido, *cliente, datos_);
    ficha_.Mostrar();
}

/// The client last added or chosen there becomes the owner.
void frmTitular::EditarClientes() {
    frmClientes clientes(entorno_, this);
    clientes.exec();
    ListarClientes();
    if (const int elegido = cboCliente_->findData(clientes.UltimoCliente()); elegido >= 0) {
        // Selecting from code does not emit activated, hence the explicit call to MostrarCliente.
        cboCliente_->setCurrentIndex(elegido);
        MostrarCliente();
    }
}

void frmTitular::Completar() {
    // A name without a number is enough, as the owner may be gone from the register; only a
    // project with neither is refused.
    if (datos_.IdCliente == 0 && datos_.NombreCliente.isEmpty())
        throw CampoNoValido(cboCliente_, "no puede quedar en blanco.");
}

} // namespace ostrane
