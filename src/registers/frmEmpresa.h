#pragma once

#include "registers/Casillas.h"
#include "registers/Empresa.h"
#include "services/Entorno.h"
#include "widgets/Ventana.h"

namespace ostrane {

/// Edits the installer company and its technicians. It ends Accepted once they are stored.
class frmEmpresa : public Ventana {
public:
    explicit frmEmpresa(Entorno& entorno, QWidget* padre = nullptr);

private:
    struct FilaTecnico {
        Casillas<Tecnico> Textos;
        QLineEdit* txtNombre = nullptr;
        QLineEdit* txtDni = nullptr;
        QComboBox* cboCategoria = nullptr;
    };

    QWidget* CrearEmpresa();
    QWidget* CrearTecnicos();
    void Mostrar();
    void ElegirCertificado();
    /// False when the user goes back to mend an identity number.
    bool Comprobar();
    void Aceptar();

    BaseDatos& base_;
    Casillas<Empresa> empresa_;
    QLineEdit* txtNombre_ = empresa_.Crear("txtNombre", &Empresa::Nombre, 44);
    QLineEdit* txtNif_ = empresa_.Crear("txtNif", &Empresa::Nif, 14);
    QLineEdit* txtCertificado_ = empresa_.Crear("txtCertificado", &Empresa::Certificado, 44);
    std::map<int, FilaTecnico> tecnicos_; ///< by IdTecnico
};

} // namespace ostrane
