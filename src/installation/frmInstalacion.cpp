/*
 * Runs the form for the installation's general data. The controls are bound to the texts of
 * formulario_ through enlaces_, which Cargar uses to fill them and Leer to read them back.
 * Choosing a voltage renews the list of main switches, choosing a switch proposes a section, and
 * the section gives the powers. Accepting reads the form, looks for something missing, checks the
 * numbers and only then hands the data over.
 */
#include "installation/frmInstalacion.h"

#include "installation/Suministro.h"
#include "platform/os/Regional.h"
#include "registers/EditorCatalogo.h"
#include "widgets/Campos.h"
#include "widgets/Combos.h"
#include "widgets/Disposicion.h"

#include <QButtonGroup>
#include <QCheckBox>

namespace ostrane {

frmInstalacion::frmInstalacion(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : DialogoSeccion("frmInstalacion", "Datos de la Instalación", entorno, edicion,
                     edicion.Hub.cmdInstalacion, edicion.Visitadas.VisitadoInstalacion, padre),
      base_(entorno.Conexiones.ConexionBD) {
    // The blocks create the controls and fill enlaces_, so they must run before Cargar, which uses
    // both.
    Disponer(EnColumna({BloqueUso(), BloqueAutor(), BloqueTramite(), BloqueDiferenciales(),
                        BloqueSuministro(), BloquePotencias(), BloqueProteccion(), Botones()}));
    Cargar();

    VaciarConCadaTecla(cboTension_);
    VaciarConCadaTecla(cboIga_, [this] { AnularBasica(); });
    // idToggled fires for the option that goes off as well as for the one that comes on, so these
    // handlers can run twice per click and must bear repetition.
    Conectar(diseno_, &QButtonGroup::idToggled, [this] { ElegirDiseno(); });
    Conectar(tramite_, &QButtonGroup::idToggled, [this] { ElegirTramite(); });
    Conectar(cboTension_, &QComboBox::activated, [this] { CambiarTension(); });
    Conectar(cboIga_, &QComboBox::activated, [this] { ElegirIga(); });
    // Connected only after Cargar: otherwise loading the section would replace saved powers with
    // calculated ones.
    Conectar(txtSeccionDI_, &QLineEdit::textChanged, [this] { CalcularPotencias(); });
}

void frmInstalacion::Cargar() {
    // Assigned in place, because enlaces_ holds pointers to its members.
    formulario_ = MuestraGuardado() ? FormularioGuardado(cabecera_) : FormularioInicial(cabecera_);

    Proteger([this] { CargarComboDestinos(cboDestinos_, base_); });
    Proteger([this] { AnadirOpciones(cboIga_, CalibresIga(base_, formulario_.Tension)); });
    // There is no button when no design has been chosen, and both options then stay off.
    if (QAbstractButton* opcion = diseno_->button(formulario_.TipoDiseno))
        opcion->setChecked(true);
    // The signals are not connected yet, so both handlers are called by hand. They must precede
    // the loop below, since they reset the author and the original power, which the loop then
    // restores from formulario_.
    ElegirDiseno();
    tramite_->button(formulario_.TipoTramite)->setChecked(true);
    ElegirTramite();
    for (const auto& [control, texto] : enlaces_)
        PonerTexto(control, *texto);
    chkBasica_->setChecked(formulario_.Basica);
    chkBasica_->setEnabled(MuestraGuardado() && AdmiteBasica(cabecera_.PotenciaInstalar));
}

void frmInstalacion::Leer() {
    for (const auto& [control, texto] : enlaces_)
        *texto = TextoDe(control);
    formulario_.TipoDiseno = static_cast<qint16>(diseno_->checkedButton() ? diseno_->checkedId() : SinDiseno);
    formulario_.TipoTramite = static_cast<qint16>(tramite_->checkedId());
    formulario_.Basica = chkBasica_->isChecked();
}

void frmInstalacion::ElegirDiseno() {
    const bool conProyecto = diseno_->checkedId() == ConProyecto;
    const Autor autor = conProyecto ? AutorDe(cabecera_) : Autor();
    for (std::size_t i = 0; i < autor.size(); ++i) {
        autor_[i]->setEnabled(conProyecto);
        PonerTexto(autor_[i], autor[i]);
    }
}

void frmInstalacion::ElegirTramite() {
    // Every change of procedure returns the figure to 0, even when the box stays enabled.
    txtPotAnterior_->setText("0");
    txtPotAnterior_->setEnabled(PidePotenciaOriginal(tramite_->checkedId()));
}

void frmInstalacion::CambiarTension() {
    for (QLineEdit* campo : {txtSeccionDI_, txtMaximaAdmisible_, txtAInstalar_})
        campo->clear();
    AnularBasica();
    cboIga_->clear();
    cboIga_->clearEditText();
    AnadirOpciones(cboIga_, CalibresIga(base_, TextoDe(cboTension_)));
}

void frmInstalacion::ElegirIga() {
    const QString tension = TextoDe(cboTension_);
    if (EnBlanco(tension))
        return;
    AnularBasica();
    if (const auto seccion = SeccionParaIga(base_, tension, NumeroDe(cboIga_))) {
        PonerTexto(txtSeccionDI_, *seccion);
        CalcularPotencias(); // two ratings may share a section, whose text has then not changed
    }
    // Reads the power just calculated, so it must come last.
    chkBasica_->setEnabled(AdmiteBasica(NumeroDe(txtAInstalar_)));
}

void frmInstalacion::CalcularPotencias() {
    const QString potencia = PotenciaAdmisible(TextoDe(cboTension_), TextoDe(cboIga_), txtSeccionDI_->text());
    txtMaximaAdmisible_->setText(potencia);
    // The power to install starts equal to the maximum; a figure typed by hand is lost at the next
    // calculation.
    txtAInstalar_->setText(potencia);
}

void frmInstalacion::AnularBasica() {
    chkBasica_->setChecked(false);
    chkBasica_->setEnabled(false);
}

void frmInstalacion::EditarIgas() {
    EditorCatalogo(frmIgas, base_, mensajes_, this).exec();
    // Reloads the switches from the edited catalogue, which also clears the section, the powers
    // and the chosen switch.
    CambiarTension();
}

/// Throws for the first box that would not convert, now or when the project is saved.
void frmInstalacion::ComprobarNumeros() const {
    for (const Cuentas& fila : cuentas_) {
        if (TextoDe(fila.Circuito).isEmpty())
            continue; // a row without a circuit is not stored
        for (QComboBox* cuenta : {fila.Numero, fila.DifSubCap})
            if (EnteroDe(cuenta) < 0)
                throw CampoNoValido(cuenta, "no puede ser negativo.");
        EnteroDe(fila.Intensidad);
        TextoAdmitido(fila.Sensibilidad);
    }
    TextoObligatorio(txtResistencia_);
    for (QLineEdit* campo : numericos_)
        NumeroDe(campo);
    // Checked apart because this box is not made by CampoNumerico and so is not in numericos_.
    NumeroDe(txtResistencia_);
}

void frmInstalacion::Aceptar() {
    Leer();
    auto reparo = BuscarFalta(formulario_);
    if (!reparo) {
        ComprobarNumeros();
        reparo = AceptarInstalacion(formulario_, edicion_, mensajes_);
    }
    if (!reparo)
        return Terminar();
    // An objection without a text shows no message and only moves the focus.
    if (!reparo->Texto.isEmpty())
        mensajes_.Avisar(reparo->Icono, reparo->Titulo, reparo->Texto);
    // The control is found by its object name, so the names given in the blocks must match those
    // used in the objections.
    Enfocar(findChild<QWidget*>(reparo->Control));
}

void frmInstalacion::AlTerminar(bool completa) {
    edicion_.Hub.cmdEmpresaMantenimiento.Habilitado = completa;
}

} // namespace ostrane
