#pragma once

#include "model/Edicion.h"
#include "services/Entorno.h"
#include "widgets/BotonEstado.h"
#include "widgets/Ventana.h"

namespace ostrane {

/// Lists the sub-panels that hang from the main switch, and opens and deletes them. What is done to them
/// stays in the model after "Cancelar" too.
class frmSubCuadrosIga : public Ventana {
public:
    frmSubCuadrosIga(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);

private:
    QWidget* CrearEsquema();
    void Mostrar(int subcuadro, bool existe);
    void MostrarModeloDesde(int primero);
    void Abrir(int subcuadro);
    void Eliminar(int subcuadro);
    void Terminar(DialogCode resultado, bool completo);

    Entorno& entorno_;
    Edicion& edicion_;
    std::array<BotonEstado*, MaxSubcuadrosIga> cmdSubCuadroOpcional_;
    std::array<QPushButton*, MaxSubcuadrosIga> cmdEliminarSub_;
};

} // namespace ostrane
