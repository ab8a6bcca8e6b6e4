#pragma once

#include "model/ModeloProyecto.h"

namespace ostrane {

struct EstadoEdicion {
    qint16 IdProyectoActual = 0;
    bool ProyectoNuevo = false;
    QByteArray HuellaGuardada; ///< of the stored project as it was read, to see whether it was saved since
    bool CopiandoProyecto = false;
    // While either is set, the queries that can answer from the model answer from the stored project.
    bool VisualizandoProyecto = false;
    bool ImprimiendoProyecto = false;

    qint16 NumeroDiferenciales = 0;       ///< on the main panel
    qint16 DiferencialesPrevistos = 0;    ///< foreseen on the main panel
    qint16 DiferencialesSubPrevistos = 0; ///< foreseen in sub-panels and at the head

    bool SumarPotenciasPendiente = false; ///< a line's power was typed over the computed one
    /// The same inside the sub-panel of each main differential.
    std::array<bool, MaxDiferenciales> SumarPotenciasSubPendiente{};
    bool PiasSuperan40 = false; ///< the breakers of some main differential add up to 40 A or more
    double MargenCaidaParcial = 0;

    bool AvisoCaidaMostrado = false;
    bool AvisoProteccionMostrado = false;
    bool RecalculoEnCurso = false;
};

/// Which part of the model the open editor works on.
struct CursoresEdicion {
    int IndiceBoton = 0; ///< the main differential
    int SubcuadroIgaActual = 0;
    int DifSubIgaActual = 0;
    int DifSubPiaActual = 0;
};

/// Set by the opener of a section that is already complete: its dialog then shows the model's values, and
/// its "Cancelar" gives the section its complete colour back.
struct SeccionesVisitadas {
    bool VisitadoDatosGenerales = false, VisitadoTitular = false, VisitadoInstalacion = false;
    bool VisitadoEmpresaMantenimiento = false, VisitadoDocumentos = false;
    bool VisitadoObservaciones = false, VisitadoComentarios = false;
    bool VisitadoIcpm = false, VisitadoIga = false, VisitadoSpd = false, VisitadoDiferencialOpcional = false;
    bool VisitadoDiferencial = false, VisitadoInterruptor = false;
    bool VisitadoSubcuadrosIga = false, VisitadoDiferencialSub = false;
    bool VisitadoSubcuadroPia = false, VisitadoDiferencialSubPia = false;
    std::array<bool, MaxSubcuadrosIga> SubcuadrosIgaVisitados{};
};

/// The buttons of the project hub, as they are when it loads. Rules and dialogs change them here and the
/// hub paints them, so that nothing below the hub knows its window.
struct EstadoHub {
    BotonSeccion cmdDadesGenerals{.Habilitado = true};
    BotonSeccion cmdDadesTitular, cmdInstalacion, cmdEmpresaMantenimiento;
    BotonSeccion cmdDocumentos, cmdObservaciones, cmdComentarios;
    BotonSeccion cmdIcpm, cmdIgaInstalacion, cmdSpd, cmdDiferencialOpcional, cmdSubCuadroOpcional;
    BotonSeccion cmdFinalizarProyecto;
    std::array<BotonSeccion, MaxDiferenciales> cmdDif;
    /// The mark lblInterruptor beside each is shown and enabled with it. MostrarInterruptores lays them out.
    std::array<BotonSeccion, MaxDiferenciales> cmdInterruptor;

    // Whether each delete button shows.
    std::array<bool, MaxDiferenciales> cmdEliminarDif{};
    bool cmdEliminarDifCap = false;
    bool cmdEliminarSpd = false;
};

/// The project being edited, with all that its windows share. The shell owns the one instance.
struct Edicion {
    ModeloProyecto Modelo;
    EstadoEdicion Estado;
    CursoresEdicion Cursores;
    SeccionesVisitadas Visitadas;
    EstadoHub Hub;
};

/// Empties the model and the counts that go with it. ProyectoDaz and ProyectoInterior stay, since whoever
/// opens a new project sets them beforehand.
void InicializarVariables(ModeloProyecto& modelo, EstadoEdicion& estado);

/// Clears every flag but SubcuadrosIgaVisitados.
void InicializarSecciones(SeccionesVisitadas& visitadas);

} // namespace ostrane
