#pragma once

#include "editor/CamposEnlazados.h"
#include "model/Edicion.h"
#include "services/Entorno.h"
#include "widgets/Ventana.h"

namespace ostrane {

/// A list of the names of a register, as wide as `caracteres` whatever their length: a long one shows its
/// beginning, and all of it when the list drops.
QComboBox* ListaDeNombres(const QString& nombre, int caracteres);

/// The frame of the general-data dialogs. They edit a copy of the project's header, which replaces it at
/// "Aceptar" once every check has passed: a refused or cancelled dialog changes nothing.
class DialogoCabecera : public Ventana {
protected:
    DialogoCabecera(const QString& nombre, const QString& titulo, Entorno& entorno, Edicion& edicion,
                    QWidget* padre);

    /// Lays `contenido` out above the two buttons and shows the values.
    void Montar(Piezas contenido);

    /// The dialog's own checks and last touches to `datos_`, after the fields have been read. Throws to
    /// refuse.
    virtual void Completar() {}

    Entorno& entorno_;
    DatosCabecera datos_;
    CamposEnlazados campos_;

private:
    void Aceptar();

    DatosCabecera& cabecera_;
};

} // namespace ostrane
