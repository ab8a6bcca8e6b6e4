/*
 * Edits the installer company and its technicians in one form, which is stored as a whole on
 * accepting. The constructor builds the boxes, and only then does Mostrar fill them from the
 * database. Aceptar goes the other way: Comprobar checks and tidies the boxes, their texts are
 * gathered into records, and GrabarEmpresa writes them together. A technician's number is the
 * position of his row, on screen and in the table.
 */
#include "registers/frmEmpresa.h"

#include "registers/CampoIdentidad.h"
#include "widgets/Disposicion.h"

namespace ostrane {

frmEmpresa::frmEmpresa(Entorno& entorno, QWidget* padre)
    : Ventana("frmEmpresa", "Empresa Instaladora", entorno.Mensajes, padre),
      base_(entorno.Conexiones.ConexionBD) {
    // The boxes must exist before Mostrar runs, because it finds the technicians' rows with at().
    Disponer(EnColumna({CrearEmpresa(), CrearTecnicos(),
                        AceptarYCancelar([this] { Aceptar(); }, [this] { Cerrar(Rejected); })}));
    // Boxes that could not be filled must not be stored over the company.
    findChild<QPushButton*>("cmdAceptar")->setEnabled(Proteger([this] { Mostrar(); }));
    txtNombre_->setFocus();
}

QWidget* frmEmpresa::CrearEmpresa() {
    // Creates a box tied to one text of Empresa, so that empresa_ fills and reads it with no
    // further code.
    const auto campo = [this](const QString& rotulo, const QString& nombre, QString Empresa::*dato, int ancho,
                              FiltroTeclas filtro = {}) {
        return Rotulado(rotulo, empresa_.Crear(nombre, dato, ancho, std::move(filtro)));
    };
    // Cancelling the file dialog keeps the current path, so this button is the quick way to remove
    // it.
    txtCertificado_->setClearButtonEnabled(true);
    QBoxLayout* certificado = EnFila({ConPeso(Rotulado("Certificado de la empresa (PDF)", txtCertificado_))});
    certificado->addWidget(Boton("cmdCertificado", "&Examinar...", [this] { ElegirCertificado(); }), 0,
                           Qt::AlignBottom);
    return Grupo("Datos de la Empresa",
                 EnTabla({
                     {ConPeso(Rotulado("Nombre", txtNombre_), 2), Rotulado("NIF / CIF", txtNif_),
                      campo("Nº de registro (REIC)", "txtReic", &Empresa::Reic, 18)},
                     {campo("Dirección", "txtDireccion", &Empresa::Direccion, 36),
                      campo("Población", "txtPoblacion", &Empresa::Poblacion, 24),
                      campo("Código Postal", "txtCodigoPostal", &Empresa::CodigoPostal, 10, SoloNumeros),
                      campo("Provincia", "txtProvincia", &Empresa::Provincia, 18)},
                     {ConPeso(campo("Correo electrónico", "txtEmail", &Empresa::Email, 36), 2),
                      campo("Teléfono", "txtTelefono", &Empresa::Telefono, 14),
                      campo("Fax", "txtFax", &Empresa::Fax, 14)},
                     {ConPeso(certificado, 4)},
                 }));
}

QWidget* frmEmpresa::CrearTecnicos() {
    // Six headings, the first one blank above the row number. The rows added below have six cells
    // in the same order.
    std::vector<Piezas> filas = {{Hueco, "Nombre", "Apellidos", "DNI / NIE", "Nº de carné", "Categoría"}};
    for (int id = 1; id <= MaxTecnicos; ++id) {
        // Creates the entry for this number, so that tecnicos_ ends up with the keys 1 to
        // MaxTecnicos.
        FilaTecnico& fila = tecnicos_[id];
        // These controls have no caption of their own, only the heading of their column, so each
        // gets a spoken name such as "DNI del técnico 2".
        const auto rotular = [id](auto* control, const QString& rotulo) {
            control->setAccessibleName(QString("%1 del técnico %2").arg(rotulo).arg(id));
            return control;
        };
        const auto campo = [&](const QString& rotulo, const QString& nombre, QString Tecnico::*dato,
                               int ancho) {
            return rotular(fila.Textos.Crear(Elemento(nombre, id), dato, ancho), rotulo);
        };
        fila.txtNombre = campo("Nombre", "txtNombreTecnico", &Tecnico::Nombre, 18);
        fila.txtDni = campo("DNI", "txtDniTecnico", &Tecnico::Dni, 12);
        // Kept out of Textos, which handles the visible text: the list shows "Básica" but the
        // record stores "B", the item's data.
        fila.cboCategoria = rotular(CrearLista(Elemento("cboCategoriaTecnico", id)), "Categoría");
        fila.cboCategoria->addItem("Básica", "B");
        fila.cboCategoria->addItem("Especialista", "E");
        filas.push_back({QString::number(id), fila.txtNombre,
                         campo("Apellidos", "txtApellidosTecnico", &Tecnico::Apellidos, 28), fila.txtDni,
                         campo("Carné", "txtCarnetTecnico", &Tecnico::Carnet, 14), fila.cboCategoria});
    }
    return Grupo("Técnicos", EnTabla(filas));
}

void frmEmpresa::Mostrar() {
    // Before any company is stored, this shows empty boxes.
    empresa_.Mostrar(LeerEmpresa(base_).value_or(Empresa()));
    // Only stored technicians come back, so the rows of the other numbers stay as they were built.
    for (const auto& [id, tecnico] : LeerTecnicos(base_)) {
        const FilaTecnico& fila = tecnicos_.at(id);
        fila.Textos.Mostrar(tecnico);
        // A category that is neither "B" nor "E" gives -1, which leaves the list without a choice,
        // and Aceptar would then read it as "".
        fila.cboCategoria->setCurrentIndex(fila.cboCategoria->findData(tecnico.Categoria));
    }
}

void frmEmpresa::ElegirCertificado() {
    const QString ruta = mensajes_.AbrirArchivo("Seleccionar Archivo ...", "Adobe PDF (*.pdf)", "");
    // An empty path means that no file was chosen.
    if (!ruta.isEmpty())
        txtCertificado_->setText(ruta);
}

bool frmEmpresa::Comprobar() {
    // Required names are checked before any identity number, so the user is not asked to confirm
    // numbers in a form that will be refused.
    TextoObligatorio(txtNombre_);
    // A row with just a licence number typed counts as a technician and needs a name, while a
    // blank row is let through.
    for (const auto& [id, fila] : tecnicos_)
        if (fila.Textos.Leer().Existe())
            TextoObligatorio(fila.txtNombre);

    if (!ConfirmarIdentidad(mensajes_, txtNif_, "de la empresa"))
        return false;
    // Blank rows raise no question here, as an empty number does not have nine characters. The
    // first number that the user wants to mend ends the loop, with the focus in its box.
    for (const auto& [id, fila] : tecnicos_)
        if (!ConfirmarIdentidad(mensajes_, fila.txtDni, "del técnico " + QString::number(id)))
            return false;
    return true;
}

void frmEmpresa::Aceptar() {
    // Comes before the texts are read, because it rewrites the identity numbers without
    // separators.
    if (!Comprobar())
        return;
    Tecnicos tecnicos;
    for (const auto& [id, fila] : tecnicos_) {
        Tecnico tecnico = fila.Textos.Leer();
        tecnico.Categoria = fila.cboCategoria->currentData().toString();
        // Emptying a row removes that technician: his number is missing from the map, and
        // GrabarEmpresa deletes it. If row 2 of 3 is emptied, the third technician is still number
        // 3.
        if (tecnico.Existe())
            tecnicos[id] = tecnico;
    }
    GrabarEmpresa(base_, empresa_.Leer(), tecnicos);
    // Reached only once the data is stored. If saving throws, the window stays open with what was
    // typed.
    Cerrar();
}

} // namespace ostrane
