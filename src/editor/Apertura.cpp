/*
 * Prepares the model, the editing state and the hub's buttons for a new or a stored project. Both
 * entry points first reset what the previous project left. A new project then gets its number,
 * initial values and, on request, its supply line's data. A stored one is loaded, its sub-panels
 * without a line are settled with the user, and only then are the buttons set from the model and
 * from queries on the database. The returned Apertura tells the caller whether the model is
 * complete enough to be saved.
 */
#include "editor/Apertura.h"

#include "editor/Importacion.h"
#include "editor/Secciones.h"
#include "model/Almacen.h"
#include "model/Consultas.h"
#include "model/Reglas.h"
#include "model/SubcuadrosSinLinea.h"
#include "platform/os/Regional.h"

namespace ostrane {
namespace {

/// Forgets what the project before left in the hub and its editors.
void Reiniciar(Edicion& edicion, qint16 idProyecto, bool nuevo) {
    // The members not named here return to their defaults. The model is left alone: a new project
    // still needs the ProyectoDaz and ProyectoInterior already in its header, and a stored one is
    // loaded afterwards.
    edicion.Estado = {.IdProyectoActual = idProyecto, .ProyectoNuevo = nuevo};
    edicion.Hub = {};
    InicializarSecciones(edicion.Visitadas);
}

// Enables the section in either case; completa affects only the state shown on its button.
BotonSeccion Abierta(bool completa) {
    return {.Habilitado = true, .Estado = CorrectoSi(completa)};
}

void AbrirSecciones(const Consultas& guardado, Edicion& edicion) {
    const DatosCabecera& cabecera = edicion.Modelo.Cabecera;
    EstadoHub& hub = edicion.Hub;
    // These four count as complete for any stored project, without a query.
    hub.cmdDadesGenerals = hub.cmdDadesTitular = hub.cmdInstalacion = hub.cmdEmpresaMantenimiento =
        Abierta(true);
    // One kind of document is enough to mark the section as complete.
    hub.cmdDocumentos = Abierta(cabecera.EsquemaMemoria || cabecera.CroquisTraçat || cabecera.PlanosPlanta ||
                                cabecera.OtrosDocumentos);
    hub.cmdObservaciones = Abierta(guardado.HayObservs());
    hub.cmdComentarios = Abierta(guardado.HayComents());
    hub.cmdIcpm = Abierta(guardado.HayICPM());
    hub.cmdIgaInstalacion = Abierta(guardado.HayIGA());
    // This one is taken from the model and not from a query, so the project must be loaded before.
    hub.cmdSubCuadroOpcional =
        Abierta(std::ranges::any_of(edicion.Modelo.SubcuadrosIga, &DatosSubcuadro::Existe));
    hub.cmdDiferencialOpcional = Abierta(guardado.HayDifCab());
    hub.cmdSpd = Abierta(guardado.HaySpd());
    // Only enabled: its state stays as the reset of the hub left it.
    hub.cmdFinalizarProyecto.Habilitado = true;
}

void AbrirDiferenciales(const Consultas& guardado, Edicion& edicion) {
    const DatosCabecera& cabecera = edicion.Modelo.Cabecera;
    EstadoEdicion& estado = edicion.Estado;
    // The count comes from the loaded header and sets how many buttons are opened below. With 4
    // foreseen and 2 in use, 4 stay foreseen; with 6 in use, the forecast rises to 6.
    estado.NumeroDiferenciales = AEntero16(ContarDiferenciales(cabecera));
    // The load counts those in use. Those that were foreseen and are still empty may be filled as well.
    estado.DiferencialesPrevistos = std::max(estado.DiferencialesPrevistos, estado.NumeroDiferenciales);
    // The same rule for the sub-panel, over the sum of its three counts: 2 + 1 + 0 gives 3, which
    // replaces a forecast of 2 but not one of 5.
    estado.DiferencialesSubPrevistos =
        std::max(estado.DiferencialesSubPrevistos,
                 AEntero16(cabecera.DifSubCap1 + cabecera.DifSubCap2 + cabecera.DifSubCap3));

    MostrarInterruptores(edicion);
    // Capped at MaxDiferenciales because d indexes the hub's arrays, and the stored counts could
    // add up to more. Those foreseen but not in use get no button here.
    for (int d = 0; d < std::min<int>(estado.NumeroDiferenciales, MaxDiferenciales); ++d) {
        edicion.Hub.cmdDif[d] = Abierta(guardado.HayDiferencial(d));
        edicion.Hub.cmdEliminarDif[d] = true;
    }
}

/// Names each sub-panel that no line feeds, and each line to a sub-panel that is not there, before the hub
/// shows them: nothing of them is dropped without a word, nor hidden under the "Subcuadro" button.
void ResolverSubcuadrosSinLinea(Mensajes& mensajes, ModeloProyecto& modelo) {
    for (const SubcuadroSinLinea& caso : BuscarSubcuadrosSinLinea(modelo)) {
        // Counted from 0, as the row in Fila is; the messages add 1 to both.
        const int d = caso.Diferencial;
        // Only a warning: the model is not changed, and the user completes the sub-panel later.
        // Fila must be set in this case, as it is read without a check.
        if (caso.LineaSinDatos) {
            mensajes.Avisar(
                Icono::Exclamacion, "Subcuadro sin datos",
                QString("La línea %1 del diferencial %2 lleva al receptor «%3», pero no hay datos de "
                        "ese subcuadro: para darlos, elija «%3» en la lista de receptores de esa "
                        "línea. Mientras no los tenga, el proyecto no se puede finalizar.")
                    .arg(*caso.Fila + 1)
                    .arg(d + 1)
                    .arg(ReceptorSubcuadro));
            continue;
        }
        const DatosSubcuadro& subcuadro = modelo.SubcuadrosPia[d];
        // Counts the lines present in all the differentials of the sub-panel, so that the question
        // tells how much would be lost with it.
        int lineas = 0;
        for (const DiferencialSub& diferencial : subcuadro.DiferencialesSub)
            lineas +=
                static_cast<int>(std::ranges::count_if(diferencial.CircuitosSub, &CircuitoSub::Presente));
        // A sub-panel may have lines and yet no main breaker of its own, so the text must cover
        // both. For d = 1 the question could begin "El subcuadro del diferencial 2 (disyuntor de
        // 25 A, 3 líneas)".
        const QString disyuntor = subcuadro.Existe() ? QString("disyuntor de %1 A").arg(subcuadro.Disjuntor)
                                                     : QString("sin disyuntor");
        const QString cual =
            QString("El subcuadro del diferencial %1 (%2, %3 %4) no tiene ninguna línea «%5» que "
                    "lo alimente.")
                .arg(d + 1)
                .arg(disyuntor)
                .arg(lineas)
                .arg(lineas == 1 ? "línea" : "líneas")
                .arg(ReceptorSubcuadro);
        // Mind the meaning of the answers: here and in the last branch Yes deletes the sub-panel,
        // and No is passed as the default so that nothing is lost by haste. In the middle branch
        // Yes keeps it and No deletes it. The chopped(1) removes the full stop of the common text
        // so that the sentence can go on.
        if (caso.SinUso) {
            // No line of it can be seen: the user may drop it, or keep it until the installation counts it.
            if (mensajes.Preguntar(Icono::Pregunta, "Subcuadro sin línea",
                                   cual.chopped(1) +
                                       QString(", y %1. ¿Quiere eliminarlo con todas sus líneas? Si responde "
                                               "No, se conserva, y el proyecto no se puede finalizar hasta "
                                               "que una línea lo alimente: para ello, aumente a %2 el número "
                                               "de diferenciales en Datos de la Instalación y elija «%3» en "
                                               "una línea del diferencial %2.")
                                           .arg(*caso.SinUso)
                                           .arg(d + 1)
                                           .arg(ReceptorSubcuadro),
                                   Respuesta::No))
                modelo.SubcuadrosPia[d] = {};
        } else if (caso.Fila) {
            if (mensajes.Preguntar(Icono::Pregunta, "Subcuadro sin línea",
                                   cual +
                                       QString(" ¿Quiere conservarlo? Si responde Sí, la línea %1, que está "
                                               "libre, pasa a alimentarlo; si responde No, se elimina el "
                                               "subcuadro con todas sus líneas.")
                                           .arg(*caso.Fila + 1)))
                AlimentarDesde(modelo, d, *caso.Fila);
            else
                modelo.SubcuadrosPia[d] = {};
        } else if (mensajes.Preguntar(
                       Icono::Pregunta, "Subcuadro sin línea",
                       cual + " No queda ninguna línea libre que pueda alimentarlo. ¿Quiere "
                              "eliminarlo con todas sus líneas? Si responde No, se conserva, y el "
                              "proyecto no se puede finalizar hasta que una línea lo alimente.",
                       Respuesta::No))
            modelo.SubcuadrosPia[d] = {};
    }
    // Runs after all the answers, so that it works on the sub-panels and lines that remain, and
    // also when there was nothing to ask.
    MarcarSubcuadros(modelo);
}

} // namespace

std::optional<OrdenExterna> LeerLineaComando(const QString& linea) {
    // Fields beyond the fourth are ignored. The words are compared exactly, without trimming or
    // regard for other spellings: anything but "Nuevo" or "Sencillo" gives false.
    const QStringList campos = linea.split(',');
    std::optional<OrdenExterna> orden;
    if (campos.size() >= 4)
        Intentar([&] {
            // The order is assigned only once all the conversions have succeeded, so a bad number
            // leaves it empty. "Modif,27,0,Completo" becomes {false, 27, 0, false}.
            orden = {campos[0] == "Nuevo", AEntero16(campos[1]), ANumero(campos[2]), campos[3] == "Sencillo"};
        });
    return orden;
}

Apertura PrepararProyectoNuevo(Entorno& entorno, Edicion& edicion) {
    ConexionesDatos& conexiones = entorno.Conexiones;
    DatosCabecera& cabecera = edicion.Modelo.Cabecera;
    // The number is obtained before Reiniciar begins, so if that throws, the previous state and
    // hub are still intact. It is left outside Proteger on purpose of the contract: the caller
    // receives the exception.
    Reiniciar(edicion, SiguienteNumeroLibre(conexiones.ConexionBD), true);
    InicializarVariables(edicion.Modelo, edicion.Estado);
    MostrarInterruptores(edicion);
    cabecera.FechaProyecto = TextoFecha(QDate::currentDate());
    // Both are needed: a supply line in the header and a start by the sibling program. A failed
    // load is reported but does not make the project incomplete, because there is no stored
    // version that saving could damage.
    if (cabecera.ProyectoDaz != 0 && entorno.Aplicacion.AbiertoPorComando)
        entorno.Mensajes.Proteger("Funciones - CargarDatosDAZ", [&] {
            CargarDatosDAZ(conexiones.ConexionBD, conexiones.ConexionDaz, cabecera);
        });
    return Apertura::Completa;
}

Apertura PrepararProyectoGuardado(Entorno& entorno, Edicion& edicion, qint16 idProyecto) {
    BaseDatos& base = entorno.Conexiones.ConexionBD;
    Reiniciar(edicion, idProyecto, false);
    // A partial load does not stop the opening: what was read is still shown, and the result only
    // enters the value returned at the end.
    const bool leido = CargarProyecto(entorno.Mensajes, base, idProyecto, edicion.Modelo, edicion.Estado);
    // Must come before the buttons are set, since the answers may remove sub-panels or give them a
    // line.
    ResolverSubcuadrosSinLinea(entorno.Mensajes, edicion.Modelo);

    const Consultas guardado(entorno.Mensajes, base, idProyecto);
    AbrirSecciones(guardado, edicion);
    // If counting fails, some differentials may lack their buttons, so the project is returned as
    // Incompleta even when it was read whole.
    const bool contado = entorno.Mensajes.Proteger("Funciones - AbrirProyectoModificacion",
                                                   [&] { AbrirDiferenciales(guardado, edicion); });
    OfrecerEliminar(edicion);
    return leido && contado ? Apertura::Completa : Apertura::Incompleta;
}

} // namespace ostrane
