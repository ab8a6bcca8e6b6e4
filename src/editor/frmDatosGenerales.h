#pragma once

#include "editor/DialogoCabecera.h"
#include "registers/Empresa.h"

namespace ostrane {

/// The installer company as its register has it now, the technician who signs, and the supply.
class frmDatosGenerales : public DialogoCabecera {
public:
    frmDatosGenerales(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);

private:
    QLayout* DatosEmpresa();
    QLayout* DatosTecnico();
    QLayout* DatosSuministro();

    void LeerRegistro();
    void MostrarTecnico();
    void EditarEmpresa();
    void Completar() override;

    CamposEnlazados ficha_; ///< what comes from the register
    QString categoria_;     ///< the technician's, by its name
    Tecnicos tecnicos_;     ///< none while there is no company
    QComboBox* cboTecnico_ = ListaDeNombres("cboTecnico", 40);
    QPushButton* cmdEmpresa_ = Boton("cmdEmpresa", "Empresa y técnicos…", [this] { EditarEmpresa(); });
};

} // namespace ostrane
