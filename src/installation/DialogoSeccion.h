#pragma once

#include "model/Edicion.h"
#include "services/Entorno.h"
#include "widgets/Simbolos.h"
#include "widgets/Ventana.h"

namespace ostrane {

/// The frame of a dialog that stands behind one button of the hub. "Cancelar" writes nothing and leaves the
/// section complete only if it was opened so.
class DialogoSeccion : public Ventana {
protected:
    DialogoSeccion(const QString& nombre, const QString& titulo, Entorno& entorno, Edicion& edicion,
                   BotonSeccion& boton, bool visitada, QWidget* padre);

    /// Whether the dialog opens with the model's values rather than its defaults.
    bool MuestraGuardado() const { return visitada_ || !edicion_.Estado.ProyectoNuevo; }
    QLayout* Botones();
    /// Lays out the dialog of a single device: its symbol, and beside it the boxes.
    void DisponerAparato(Simbolo simbolo, QLayout* casillas);

    /// Checks the boxes, writes the model and calls Terminar; or leaves the dialog open.
    virtual void Aceptar() = 0;
    /// Colours the section's button and closes.
    void Terminar(bool completa = true, DialogCode resultado = Accepted);
    /// What else changes outside the dialog when it closes, by either button.
    virtual void AlTerminar(bool /*completa*/) {}

    Edicion& edicion_;
    DatosCabecera& cabecera_ = edicion_.Modelo.Cabecera;

private:
    BotonSeccion& boton_;
    bool visitada_;
};

} // namespace ostrane
