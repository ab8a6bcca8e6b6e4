/*
 * Runs the hub where a project is filled in section by section and finally saved. VistaProyecto
 * passes clicks to Abrir and Eliminar, which change the shared edicion_; Pintar then redraws the
 * window from it, and IrAlSiguientePaso moves the focus to what comes next. Finalizar checks the
 * project and saves it through Grabar, which turns to AtenderCambioAjeno when the stored project
 * has changed meanwhile. A project that could not be read whole can be looked at, but grabable_
 * keeps its finish button disabled.
 */
#include "editor/frmPrincipal.h"

#include "editor/Copia.h"
#include "editor/DialogosAnexos.h"
#include "editor/Resumenes.h"
#include "editor/VistaProyecto.h"
#include "model/Almacen.h"
#include "model/Reglas.h"
#include "platform/os/Regional.h"
#include "widgets/Aspecto.h"
#include "widgets/BotonEstado.h"
#include "widgets/Logo.h"
#include "widgets/Porcentaje.h"

namespace ostrane {
namespace {

// ProyectoInterior is tested first, so it decides the title even when ProyectoDaz is also set.
// With neither, the title says "Esquema".
QString TituloDe(const DatosCabecera& cabecera) {
    return QString("Datos de la Quelix - ") + (cabecera.ProyectoInterior   ? "Instalación Interior"
                                               : cabecera.ProyectoDaz != 0 ? "Servicios Comunes"
                                                                           : "Esquema");
}

QLayout* Muestra(EstadoSeccion estado, const QString& significado) {
    auto* color = new QLabel;
    color->setFixedSize(14, 14);
    color->setStyleSheet("border: 1px solid #6b7580; border-radius: 2px; background: " +
                         ColorDe(estado).name());
    return EnFila({color, significado + "   "});
}

} // namespace

frmPrincipal::frmPrincipal(Entorno& entorno, Edicion& edicion, Apertura apertura)
    : Ventana("frmPrincipal", TituloDe(edicion.Modelo.Cabecera), entorno.Mensajes), entorno_(entorno),
      edicion_(edicion), grabable_(apertura == Apertura::Completa) {
    vista_ = new VistaProyecto(
        edicion, {.Abrir = [this](const Seccion& seccion) { Proteger([&] { Abrir(seccion); }); },
                  .Eliminar = [this](const QString& objeto,
                                     const auto& vaciar) { Proteger([&] { Eliminar(objeto, vaciar); }); }});
    QLayout* cuerpo = EnColumna({vista_, Pie()});
    cuerpo->setContentsMargins(14, 0, 14, 10);
    QLayout* contenido = EnColumna({Cabecera(), cuerpo});
    // The outer layout has no margins so that the white header band reaches the window's edges;
    // the body below keeps its own.
    contenido->setContentsMargins({});
    contenido->setSpacing(10);
    Disponer(contenido);
    // Pintar writes to labels that Cabecera and Pie create, so it must follow both. The focus
    // comes last, because Qt gives none to a disabled widget and Pintar settles what is enabled.
    Pintar();
    IrAlSiguientePaso();
}

QWidget* frmPrincipal::Cabecera() {
    lbProyectoMod_ = ConNombre(Etiqueta("", QFont::Bold, 16), "lbProyectoMod");
    lbProyectoMod_->setStyleSheet("color: " + ColorMarca.name());
    txtFechaProyecto_ = CrearCampo("txtFechaProyecto", 10);
    txtFechaProyecto_->setAccessibleName("Fecha");
    txtFechaProyecto_->setPlaceholderText("dd/mm/aaaa");
    txtFechaProyecto_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The field alone holds what the user types; Finalizar writes it back to the model once it has
    // been checked.
    txtFechaProyecto_->setText(edicion_.Modelo.Cabecera.FechaProyecto);

    EstadoAplicacion& a = entorno_.Aplicacion;
    QLayout* fila = EnFila(
        {lbProyectoMod_, "      Fecha", txtFechaProyecto_, Hueco, new Logo("imgLogo1", a, a.Logo1, a.Link1),
         new Logo("imgLogo2", a, a.Logo2, a.Link2), new Logo("imgLogo3", a, a.Logo3, a.Link3)});
    fila->setContentsMargins(14, 6, 14, 6);
    auto* banda = ConNombre(new QFrame, "fraCabecera");
    // The selector names the band itself, since a bare rule would pass the border on to the labels
    // and fields inside it.
    banda->setStyleSheet("#fraCabecera { background: white; border-bottom: 1px solid #cbd1d8 }");
    banda->setLayout(fila);
    return banda;
}

QLayout* frmPrincipal::Pie() {
    lbSiguientePaso_ = ConNombre(Etiqueta(""), "lbSiguientePaso");
    lbSiguientePaso_->setStyleSheet(
        QString("padding: 0 8px; border-left: 4px solid %1; background: %2")
            .arg(grabable_ ? "#2f6fad" : "#c62828", grabable_ ? "#e1ecf7" : "#fde3e3"));
    QPushButton* cmdSalir = Boton("cmdSalir", "Salir", [this] { Salir(); });
    for (QPushButton* boton : {cmdFinalizarProyecto_, cmdSalir})
        boton->setMinimumSize(100, 32);
    cmdFinalizarProyecto_->setDefault(true);
    return EnFila({ConPeso(lbSiguientePaso_), Muestra(EstadoSeccion::Vacio, "Vacio"),
                   Muestra(EstadoSeccion::Modificando, "Modificando"),
                   Muestra(EstadoSeccion::Correcto, "Correcto"), cmdFinalizarProyecto_, cmdSalir});
}

// Redraws from edicion_ without changing it, so it can be called after any change. The date field
// is left alone, as it may hold text not yet in the model.
void frmPrincipal::Pintar() {
    const EstadoEdicion& estado = edicion_.Estado;
    lbProyectoMod_->setText((estado.ProyectoNuevo ? "Proyecto Nº " : "MODIFICACIÓN DEL PROYECTO nº ") +
                            QString::number(estado.IdProyectoActual));
    vista_->Pintar();
    cmdFinalizarProyecto_->setEnabled(grabable_ && edicion_.Hub.cmdFinalizarProyecto.Habilitado);
    lbSiguientePaso_->setText(
        grabable_ ? "Siguiente paso: " + SiguientePaso(edicion_.Hub).Indicacion
                  : "El proyecto no se ha podido leer entero: puede consultarlo, pero no guardarlo.");
}

void frmPrincipal::IrAlSiguientePaso() {
    // The next step may be a button that is not a section, for which ControlDe returns null; the
    // focus then goes to the finish button.
    QWidget* control = vista_->ControlDe(SiguientePaso(edicion_.Hub).Boton);
    Enfocar(control ? control : cmdFinalizarProyecto_);
}

void frmPrincipal::Abrir(const Seccion& seccion) {
    // A reference, not a copy: Editar may set the button's state itself, and the code below checks
    // whether it did.
    EstadoSeccion& estado = seccion.Boton.Estado;
    const EstadoSeccion anterior = estado;
    // A section being edited already has its dialog open, so a second order for it is ignored.
    if (anterior == EstadoSeccion::Modificando)
        return;
    // Tells a return to a finished section from a first visit. It is set, like the cursor below,
    // before Editar runs, so that the dialog can rely on both.
    seccion.Visitada = anterior == EstadoSeccion::Correcto;
    edicion_.Cursores.IndiceBoton = seccion.Diferencial;
    estado = EstadoSeccion::Modificando;
    // Painted before the dialog opens, so that the section shows as being modified behind it.
    vista_->Pintar();

    // Starts as false so that an Editar that ends in an error counts as not accepted, and the
    // section goes back to its earlier state.
    bool aceptada = false;
    Proteger([&] { aceptada = seccion.Editar(entorno_, edicion_, this); });
    // An empty section becomes Correcto when accepted and Vacio again when cancelled. A state that
    // the dialog set itself is left as it is.
    if (estado == EstadoSeccion::Modificando) // the dialog had nothing special to say of its button
        estado = aceptada ? EstadoSeccion::Correcto : anterior;
    // This also runs when a section that was already Correcto is reopened and cancelled, which
    // does no harm: sections are only enabled here, not disabled.
    if (estado == EstadoSeccion::Correcto)
        for (BotonSeccion* siguiente : seccion.Siguientes)
            siguiente->Habilitado = true;
    // Must come before Pintar, so that the view is drawn with the delete buttons already up to
    // date.
    OfrecerEliminar(edicion_);
    Pintar();
    // When the state is the same as before, as after a cancelled dialog, the focus is not moved
    // on.
    if (estado != anterior)
        IrAlSiguientePaso();
}

void frmPrincipal::Eliminar(const QString& objeto, const std::function<void(Edicion&)>& vaciar) {
    if (!mensajes_.Preguntar(Icono::Pregunta, "Atención",
                             "¿Quiere eliminar " + objeto + " con todos sus datos?", Respuesta::No))
        return;
    vaciar(edicion_);
    Pintar();
}

// Checks first and changes the model last: a bad date, something missing or a cancelled
// frmComunidadAutonoma leaves the cabecera's date and sums as they were.
void frmPrincipal::Finalizar() {
    const QString texto = txtFechaProyecto_->text();
    const auto fecha = LeerFecha(texto);
    // A blank date is allowed and is stored as an empty text; only text that cannot be read as a
    // date is refused.
    if (!fecha && !EnBlanco(texto))
        throw CampoNoValido(txtFechaProyecto_, "no contiene una fecha válida (dd/mm/aaaa).");
    if (const QStringList faltas =
            FaltasDelProyecto(edicion_.Modelo, edicion_.Estado, ": hasta entonces el proyecto no se guarda.");
        !faltas.isEmpty())
        return mensajes_.Avisar(Icono::Critico, "Atención", faltas.front());
    if (frmComunidadAutonoma(entorno_, edicion_, this).exec() != Accepted)
        return;

    DatosCabecera& cabecera = edicion_.Modelo.Cabecera;
    cabecera.FechaProyecto = fecha ? TextoFecha(*fecha) : QString();
    // The pending sum has to be made before Grabar, so that its result is saved with the cabecera.
    if (edicion_.Estado.SumarPotenciasPendiente)
        SumarPotenciaPias(cabecera);
    // A failed save may still have changed the project's number or loaded another version of it,
    // so the window is drawn again.
    if (Grabar())
        Cerrar();
    else
        Pintar();
}

// Only the first attempt is covered: a ProyectoCambiado thrown while AtenderCambioAjeno saves
// again goes on to the caller.
bool frmPrincipal::Grabar() {
    try {
        return GrabarSinMas();
    } catch (const ProyectoCambiado& cambio) {
        return AtenderCambioAjeno(cambio);
    }
}

// Makes one attempt at saving, as a copy or as the project itself, and lets ProyectoCambiado
// through to its caller. A new project whose number is taken moves to the next free one; an
// existing project keeps its number, since that is the one to be replaced.
bool frmPrincipal::GrabarSinMas() {
    BaseDatos& base = entorno_.Conexiones.ConexionBD;
    EstadoEdicion& estado = edicion_.Estado;
    // The sibling program may have started another copy of this one, which may have taken the number.
    if (estado.ProyectoNuevo && ExisteProyecto(base, estado.IdProyectoActual)) {
        estado.IdProyectoActual = SiguienteNumeroLibre(base);
        mensajes_.Avisar(Icono::Informacion, "Atención",
                         QString("El número de este proyecto ya está ocupado. Se guardará con el nº %1.")
                             .arg(estado.IdProyectoActual));
    }
    // Must outlive the save, because anunciar holds a reference to it and moves it on with each
    // step announced.
    Porcentaje progreso;
    progreso.AbrirPorcentaje(PasosDeGrabacion,
                             "Guardando Proyecto nº " + QString::number(estado.IdProyectoActual));
    const auto anunciar = [&](const QString& paso) { progreso.AvanzarPorcentaje(paso); };
    // Once set, comoCopia_ stays set, so a new try after a failed save as a copy takes this path
    // again.
    if (comoCopia_)
        return GrabarCopia(mensajes_, base, estado.IdProyectoActual, edicion_.Modelo, estado, anunciar);
    return GrabarProyecto(mensajes_, base, estado.IdProyectoActual, edicion_.Modelo, estado, anunciar);
}

/// Someone else saved the project meanwhile: neither copy is written over, and what is on screen stays.
bool frmPrincipal::AtenderCambioAjeno(const ProyectoCambiado& cambio) {
    EstadoEdicion& estado = edicion_.Estado;
    BaseDatos& base = entorno_.Conexiones.ConexionBD;
    // Kept as text now because IdProyectoActual may be replaced below, while the messages still
    // have to name the old project.
    const QString numero = QString::number(estado.IdProyectoActual);
    if (mensajes_.Preguntar(Icono::Exclamacion, "Atención",
                            cambio.Descripcion() +
                                ". Si lo guarda ahora, se perderá lo que se hizo allí.\n\n"
                                "¿Quiere guardar lo que tiene en pantalla como un proyecto nuevo?")) {
        // Has to be found out before IdProyectoActual changes, as it asks about the old number.
        const bool eliminado = !ExisteProyecto(base, estado.IdProyectoActual);
        comoCopia_ = true;
        // GrabarSinMas reads this flag, comoCopia_ and the number, so the three are set before the
        // call. As a new project, it has its number checked once more there.
        estado.ProyectoNuevo = true;
        estado.IdProyectoActual = SiguienteNumeroLibre(base);
        const bool grabado = GrabarSinMas();
        if (grabado)
            mensajes_.Avisar(
                Icono::Informacion, "Atención",
                QString("Se ha guardado como el proyecto nº %1. El nº %2 %3.")
                    .arg(estado.IdProyectoActual)
                    .arg(numero, eliminado ? "se eliminó en otra copia del programa" : "queda como está"));
        return grabado;
    }
    // Loading a project that is gone would put an empty one in place of what is on screen.
    if (!ExisteProyecto(base, estado.IdProyectoActual))
        return false;
    if (mensajes_.Preguntar(Icono::Pregunta, "Atención",
                            "¿Quiere cargar el proyecto nº " + numero +
                                " tal como está guardado? Se perderán los cambios hechos aquí.",
                            Respuesta::No)) {
        // The stored project replaces what was in edicion_, and it too may turn out not to be
        // readable whole, so grabable_ is worked out again.
        grabable_ =
            PrepararProyectoGuardado(entorno_, edicion_, estado.IdProyectoActual) == Apertura::Completa;
        // Pintar does not touch the date, so the loaded one has to be put in the field here.
        txtFechaProyecto_->setText(edicion_.Modelo.Cabecera.FechaProyecto);
        IrAlSiguientePaso();
    }
    // False even after loading the stored project: nothing has been saved, so Finalizar keeps the
    // window open and redraws it.
    return false;
}

// The question comes up whether or not anything was changed, and leaving closes the window as
// Rejected, unlike a finished save.
void frmPrincipal::Salir() {
    if (mensajes_.Preguntar(Icono::Pregunta, "Atención",
                            "¿Quiere salir sin guardar? Se perderán los cambios hechos en el proyecto.",
                            Respuesta::No))
        Cerrar(Rejected);
}

} // namespace ostrane
