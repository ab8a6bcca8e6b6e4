/*
 * Shows a button for each possible sub-panel, branching from the main switch, and opens or deletes
 * them in the shared model. A button's state also serves as memory: Mostrar sets it, and Abrir
 * reads it to tell the feeder editor whether the sub-panel was there already. The editor finds its
 * sub-panel by the cursor SubcuadroIgaActual, which is set before it is built. Both ways out pass
 * through Terminar, which records the state for the hub before closing.
 */
#include "circuits/frmSubCuadrosIga.h"

#include "circuits/Controles.h"
#include "circuits/EditorAlimentador.h"
#include "circuits/Subcuadros.h"
#include "widgets/Unifilar.h"

namespace ostrane {

frmSubCuadrosIga::frmSubCuadrosIga(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : Ventana("frmSubCuadrosIga", "Subcuadros IGA", entorno.Mensajes, padre), entorno_(entorno),
      edicion_(edicion) {
    const bool visitado = edicion.Visitadas.VisitadoSubcuadrosIga;
    // Accepting passes false, so an accepted but empty list does not count as complete; cancelling
    // passes what was true on opening. CrearEsquema must run before MostrarModeloDesde, which uses
    // the buttons it creates.
    Disponer(
        EnColumna({CrearEsquema(), AceptarYCancelar([this] { Terminar(Accepted, false); },
                                                    [this, visitado] { Terminar(Rejected, visitado); })}));
    MostrarModeloDesde(0);
}

QWidget* frmSubCuadrosIga::CrearEsquema() {
    enum Columna { Rotulo, Iga, Barra, Subcuadro, Eliminacion };
    QWidget* iga = CrearSimbolo(Simbolo::Magnetotermico);
    QGridLayout* tabla = EnTabla({{Etiqueta("IGA", QFont::Bold), iga}});
    tabla->setColumnMinimumWidth(Barra, 36);

    QList<Unifilar::Serie> ramas;
    for (int s = 0; s < MaxSubcuadrosIga; ++s) {
        auto* boton =
            new BotonEstado(Elemento("cmdSubCuadroOpcional", s), "SUBCUADRO " + QString::number(s + 1));
        boton->setIcon(IconoDe(Simbolo::Cuadro));
        boton->setIconSize(TamanoSimbolo);
        boton->setMinimumWidth(200);
        // The index is captured by value, since the loop variable is gone when the button is
        // pressed.
        Conectar(boton, &QPushButton::clicked, [this, s] { Abrir(s); });
        cmdSubCuadroOpcional_[s] = boton;
        cmdEliminarSub_[s] = BotonEliminar(*this, Elemento("cmdEliminarSub", s), "Eliminar el subcuadro",
                                           [this, s] { Eliminar(s); });
        tabla->addWidget(boton, s, Subcuadro);
        tabla->addWidget(cmdEliminarSub_[s], s, Eliminacion);
        ramas << Unifilar::Serie{boton};
    }
    auto* esquema = new Unifilar(tabla);
    esquema->Ramificar(iga, ramas);
    return esquema;
}

void frmSubCuadrosIga::Mostrar(int subcuadro, bool existe) {
    cmdSubCuadroOpcional_[subcuadro]->PonerEstado(CorrectoSi(existe));
    cmdEliminarSub_[subcuadro]->setHidden(!existe);
}

void frmSubCuadrosIga::MostrarModeloDesde(int primero) {
    for (int s = primero; s < MaxSubcuadrosIga; ++s)
        Mostrar(s, edicion_.Modelo.SubcuadrosIga[s].Existe());
}

void frmSubCuadrosIga::Abrir(int subcuadro) {
    // Read before the button turns to Modificando; afterwards even an empty sub-panel would look
    // visited.
    const bool visitado = cmdSubCuadroOpcional_[subcuadro]->Estado() != EstadoSeccion::Vacio;
    edicion_.Visitadas.SubcuadrosIgaVisitados[subcuadro] = visitado;
    edicion_.Cursores.SubcuadroIgaActual = subcuadro;
    cmdSubCuadroOpcional_[subcuadro]->PonerEstado(EstadoSeccion::Modificando);
    const int resultado = EditorAlimentador(AlimentadorDesdeIga, entorno_, edicion_, this).exec();
    // After a cancel, a sub-panel that was already there stays shown, and a new one returns to
    // empty.
    Mostrar(subcuadro, resultado == Accepted || visitado);
}

void frmSubCuadrosIga::Eliminar(int subcuadro) {
    edicion_.Cursores.SubcuadroIgaActual = subcuadro;
    EliminarSiSeConfirma(mensajes_, QString("¿Quiere eliminar el Subcuadro %1?").arg(subcuadro + 1), [&] {
        EliminarSubcuadroIga(edicion_.Modelo, subcuadro);
        // Positions before the deleted one keep their state; from it onwards they are read again
        // from the model.
        MostrarModeloDesde(subcuadro);
    });
}

void frmSubCuadrosIga::Terminar(DialogCode resultado, bool completo) {
    // Cancelling undoes nothing, and a sub-panel that will be printed must not look absent.
    const bool hayAlguno = std::ranges::any_of(edicion_.Modelo.SubcuadrosIga, &DatosSubcuadro::Existe);
    edicion_.Hub.cmdSubCuadroOpcional.Estado = CorrectoSi(completo || hayAlguno);
    Cerrar(resultado);
}

} // namespace ostrane
