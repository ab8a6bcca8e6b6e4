/*
 * Lists the stored projects and deletes or modifies the chosen ones, depending on ModoEliminar
 * when the window is built. The three actions start from ExigirProyectos and stop if it returns
 * nothing. Modifying hands one project to abrirProyecto_ or to the external DEZ program and closes
 * the window; deleting removes the whole choice in one transaction and leaves the window open with
 * the list reloaded.
 */
#include "editor/frmModEli.h"

#include "model/Almacen.h"
#include "platform/os/Procesos.h"
#include "widgets/Disposicion.h"
#include "widgets/ListaProyectos.h"

namespace ostrane {
namespace {

// Names ten projects at most, so that a long choice does not stretch the message. Twelve projects
// give the count 12 in the question, ten lines and a final "...".
QString PreguntaDeEliminacion(const std::vector<ProyectoListado>& proyectos) {
    constexpr int MaximoNombrados = 10;
    QStringList lineas = {proyectos.size() == 1
                              ? "¿Desea eliminar este proyecto?"
                              : QString("¿Desea eliminar estos %1 proyectos?").arg(proyectos.size()),
                          ""};
    for (int i = 0; i < std::min<int>(std::ssize(proyectos), MaximoNombrados); ++i)
        lineas << QString("nº %1 · %2").arg(proyectos[i].IdProyecto).arg(proyectos[i].Titular);
    if (proyectos.size() > MaximoNombrados)
        lineas << "...";
    return lineas.join('\n') + "\n\nEsta operación no se puede deshacer.";
}

} // namespace

frmModEli::frmModEli(Entorno& entorno, AbrirProyecto abrirProyecto, QWidget* padre)
    : Ventana("frmModEli",
              entorno.Aplicacion.ModoEliminar ? "Eliminación de Proyectos" : "Modificación de Proyectos",
              entorno.Mensajes, padre),
      entorno_(entorno), abrirProyecto_(std::move(abrirProyecto)) {
    using enum ListaProyectos::Eleccion;
    // The mode is read once: the title, the list and the buttons must agree for as long as the
    // window lives.
    const bool eliminando = entorno.Aplicacion.ModoEliminar;
    lista_ = new ListaProyectos(*this, entorno.Conexiones, eliminando ? Varios : Uno);

    QPushButton* principal =
        eliminando ? Boton("cmdAceptar", "&Aceptar", [this] { Eliminar(); })
                   : Boton("cmdModQuelix", "Modificar &Certificado", [this] { ModificarCertificado(); });
    principal->setDefault(true);
    Piezas botones = {eliminando ? "Seleccione los proyectos que desea eliminar."
                                 : "Seleccione el proyecto que desea modificar.",
                      Hueco, principal};
    if (!eliminando) {
        botones.push_back(Boton("cmdModDaz", "Modificar &DEZ", [this] { ModificarDez(); }));
        // Connected only when modifying, so a double click in the deletion list does not start a
        // deletion.
        Conectar(lista_, &ListaProyectos::DobleClic, [this] { ModificarCertificado(); });
    }
    botones.push_back(Boton("cmdSalir", "&Salir", [this] { Cerrar(Rejected); }));
    Disponer(EnColumna({ConPeso(lista_), EnFila(botones)}), Tamano::Variable);
    Conectar(this, &QDialog::finished, [this] { entorno_.Aplicacion.ModoEliminar = false; });
}

void frmModEli::ModificarCertificado() {
    const auto elegidos = ExigirProyectos(*lista_, mensajes_);
    if (elegidos.empty())
        return;
    // Opening comes before closing, so an exception thrown while opening leaves the list on
    // screen.
    abrirProyecto_(elegidos.front().IdProyecto);
    Cerrar();
}

void frmModEli::ModificarDez() {
    const auto elegidos = ExigirProyectos(*lista_, mensajes_);
    if (elegidos.empty())
        return;
    const ProyectoListado& proyecto = elegidos.front();
    // Zero stands for no DEZ line. The other program needs both numbers, so it is not started
    // without one.
    if (proyecto.IdDaz == 0)
        return mensajes_.Avisar(Icono::Exclamacion, "Atención",
                                "El proyecto seleccionado no tiene asignada una línea DEZ principal.");
    IniciarPrograma(entorno_.Conexiones.RutaExeDaz,
                    {QString("Modif,%1,%2").arg(proyecto.IdProyecto).arg(proyecto.IdDaz)},
                    entorno_.Aplicacion.CarpetaPrograma);
    Cerrar();
}

void frmModEli::Eliminar() {
    const auto elegidos = ExigirProyectos(*lista_, mensajes_);
    // The order matters: the question is asked only once something has been chosen.
    if (elegidos.empty() ||
        !mensajes_.Preguntar(Icono::Pregunta, windowTitle(), PreguntaDeEliminacion(elegidos)))
        return;
    // Created after the question has been answered, so the wait cursor covers only the deletion
    // itself.
    const PunteroDeEspera espera;
    BaseDatos& base = entorno_.Conexiones.ConexionBD;
    // One transaction covers the whole choice: if one deletion throws, Confirmar is not reached
    // and the earlier ones are not kept either.
    Transaccion transaccion(base);
    for (const ProyectoListado& proyecto : elegidos)
        EliminarProyecto(base, proyecto.IdProyecto);
    transaccion.Confirmar();
    // Reloaded after confirming, so the list shows what is really stored and more projects can be
    // chosen.
    lista_->CargarListaProyectos();
}

} // namespace ostrane
