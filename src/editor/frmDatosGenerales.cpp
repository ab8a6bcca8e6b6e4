/*
 * Edits a project's installer company, signing technician and supply data, taking the first two
 * from the register. LeerRegistro copies the company into datos_ and fills the list of
 * technicians; MostrarTecnico then copies the chosen one and refreshes the fields of ficha_. Both
 * run on opening and again after frmEmpresa closes, so that changes in the register show at once.
 * Completar refuses the data while no technician is chosen.
 */
#include "editor/frmDatosGenerales.h"

#include "editor/Fichas.h"
#include "registers/frmEmpresa.h"

namespace ostrane {

frmDatosGenerales::frmDatosGenerales(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : DialogoCabecera("frmDatosGenerales", "Datos Generales", entorno, edicion, padre) {
    // Zero is none of the three options offered below, so the 1% one is put in its place before
    // Montar takes the fields.
    if (datos_.CaidaMaximaDI == 0)
        datos_.CaidaMaximaDI = 1;
    Montar({Grupo("Empresa instaladora", DatosEmpresa()), Grupo("Técnico que firma", DatosTecnico()),
            Grupo("Suministro", DatosSuministro())});
    Conectar(cboTecnico_, &QComboBox::currentIndexChanged, [this] { MostrarTecnico(); });
    Proteger([this] { LeerRegistro(); });
    // Without technicians there is nothing to choose and Completar would refuse the data, so the
    // focus goes to the button that opens the register.
    if (tecnicos_.empty())
        Enfocar(cmdEmpresa_);
    else
        Enfocar(cboTecnico_);
}

QLayout* frmDatosGenerales::DatosEmpresa() {
    QLineEdit* nombre = ficha_.Copiado("NombreEmpresa", datos_.NombreEmpresa, 40);
    nombre->setPlaceholderText("Aún no hay empresa: pulse «Empresa y técnicos…»");
    return EnTabla({
        {ConPeso(Rotulado("Nombre", nombre), 2),
         Rotulado("Nº Registro Industrial", ficha_.Copiado("ReicEmpresa", datos_.ReicEmpresa, 18))},
        {ConPeso(Rotulado("Dirección", ficha_.Copiado("DireccionEmpresa", datos_.DireccionEmpresa, 40)), 2),
         Rotulado("Código postal", ficha_.Copiado("CodigoPostalEmpresa", datos_.CodigoPostalEmpresa, 6))},
        {Rotulado("Población", ficha_.Copiado("PoblacionEmpresa", datos_.PoblacionEmpresa, 30)),
         Rotulado("Provincia", ficha_.Copiado("ProvinciaEmpresa", datos_.ProvinciaEmpresa, 18)),
         Rotulado("Teléfono", ficha_.Copiado("TelefonoEmpresa", datos_.TelefonoEmpresa, 12))},
        {Rotulado("Correo electrónico", ficha_.Copiado("EmailEmpresa", datos_.EmailEmpresa, 30)),
         Rotulado("Fax", ficha_.Copiado("FaxEmpresa", datos_.FaxEmpresa, 12)),
         EnColumna({Hueco, cmdEmpresa_})},
    });
}

// The category field is tied to categoria_ and not to datos_, because datos_ keeps the code while
// the screen shows its name.
QLayout* frmDatosGenerales::DatosTecnico() {
    return EnFila({ConPeso(Rotulado("Técnico", cboTecnico_)),
                   Rotulado("DNI", ficha_.Copiado("DniTecnico", datos_.DniTecnico, 11)),
                   Rotulado("Carné", ficha_.Copiado("CarnetTecnico", datos_.CarnetTecnico, 14)),
                   Rotulado("Categoría", ficha_.Copiado("CategoriaTecnico", categoria_, 12))});
}

QLayout* frmDatosGenerales::DatosSuministro() {
    return EnFormulario(
        {{"Compañía distribuidora", campos_.Texto("CompaniaDistribuidora", datos_.CompaniaDistribuidora, 30)},
         {"Caída máxima de la derivación individual",
          EnColumna(campos_.Opciones("CaidaMaximaDI", datos_.CaidaMaximaDI,
                                     {{0.5, "Contadores en Varios Puntos 0,5%"},
                                      {1, "Contadores Centralizados 1%"},
                                      {1.5, "Único usuario donde no existe DEZ 1,5%"}}))}});
}

/// The project's technician stays chosen; a project without one gets the first.
void frmDatosGenerales::LeerRegistro() {
    BaseDatos& base = entorno_.Conexiones.ConexionBD;
    // Without a company in the register, datos_ keeps the company data it already had.
    if (const auto empresa = LeerEmpresa(base)) {
        CopiarEmpresa(*empresa, datos_);
        tecnicos_ = LeerTecnicos(base);
    }

    // Filling the list changes its current index. Unblocked, that signal would run MostrarTecnico
    // and copy the first technician over the project's own before the lookup below.
    const QSignalBlocker silencio(cboTecnico_);
    cboTecnico_->clear();
    for (const auto& [numero, tecnico] : tecnicos_)
        cboTecnico_->addItem(tecnico.NombreCompleto(), numero);
    // findData gives -1 for a technician who has left the register. The list then has no
    // selection, and one must be chosen before the data are accepted.
    if (datos_.IdTecnicoFirmante != 0)
        cboTecnico_->setCurrentIndex(cboTecnico_->findData(datos_.IdTecnicoFirmante));
    // The signal is still blocked here, so the call has to be made by hand.
    MostrarTecnico();
}

void frmDatosGenerales::MostrarTecnico() {
    if (const auto elegido = tecnicos_.find(cboTecnico_->currentData().toInt()); elegido != tecnicos_.end())
        CopiarTecnico(elegido->first, elegido->second, datos_);
    const QString& codigo = datos_.CategoriaTecnico;
    // "B" shows as "Básica" and "E" as "Especialista"; any other code, an empty one included,
    // shows as it is. This must come before Mostrar, which puts categoria_ on screen.
    categoria_ = codigo == "B" ? "Básica" : codigo == "E" ? "Especialista" : codigo;
    ficha_.Mostrar();
}

void frmDatosGenerales::EditarEmpresa() {
    // The result of the dialog is not looked at: the register is read again however it was closed.
    frmEmpresa(entorno_, this).exec();
    LeerRegistro();
}

void frmDatosGenerales::Completar() {
    // An empty list gets its own message, since asking for a choice would not help when there is
    // nothing to choose.
    if (tecnicos_.empty())
        throw CampoNoValido(cboTecnico_,
                            "necesita una empresa con algún técnico: pulse «Empresa y técnicos…».");
    TextoObligatorio(cboTecnico_);
}

} // namespace ostrane
