#pragma once

#include "editor/DialogoCabecera.h"

// The general-data dialogs that are no more than a few fields.
namespace ostrane {

struct frmEmpresaMantenimiento : DialogoCabecera {
    frmEmpresaMantenimiento(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);
};

struct frmDocumentosPresentados : DialogoCabecera {
    frmDocumentosPresentados(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);
};

struct frmObservacionesCertificado : DialogoCabecera {
    frmObservacionesCertificado(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);
};

struct frmComentariosMemoria : DialogoCabecera {
    frmComentariosMemoria(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);
};

/// Asked at "Finalizar": its "Aceptar" is the confirmation of the save.
class frmComunidadAutonoma : public DialogoCabecera {
public:
    frmComunidadAutonoma(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);

private:
    void Completar() override { datos_.ComunidadAutonoma = TextoObligatorio(cboComunidadAutonoma_); }

    QComboBox* cboComunidadAutonoma_ = CrearLista("cboComunidadAutonoma", {"MADRID", "OTRAS"});
};

} // namespace ostrane
