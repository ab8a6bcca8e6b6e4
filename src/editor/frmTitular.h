#pragma once

#include "editor/DialogoCabecera.h"

namespace ostrane {

/// The owner, chosen from the client register, the representative, and the site of the installation.
class frmTitular : public DialogoCabecera {
public:
    frmTitular(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);

private:
    struct Domicilio;

    QLayout* DatosTitular();
    QLayout* DatosRepresentante();
    QLayout* DatosEmplazamiento();
    QLayout* LineaDe(const Domicilio& domicilio);
    QLayout* BotonCopiar(const Domicilio& domicilio);

    void ListarClientes();
    void MostrarCliente();
    void EditarClientes();
    void Completar() override;

    static const Domicilio DeCliente, DeRepresentante, DeEmplazamiento;

    BaseDatos& base_;
    CamposEnlazados ficha_; ///< what comes from the register
    QComboBox* cboCliente_ = ListaDeNombres("cboCliente", 60);
    QPushButton* cmdClientes_ = Boton("cmdClientes", "Clientes…", [this] { EditarClientes(); });
};

} // namespace ostrane
