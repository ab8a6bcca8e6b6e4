/*
 * Turns the ticked documents of a single project into a PDF and starts the viewer on it. The check
 * boxes are built from GruposDeDocumentos and follow the project list: each change of choice runs
 * AjustarCasillas, which enables or clears those that depend on a supply line. Aceptar reads the
 * boxes, has the base class's Producir make the set in the Temp folder, and then launches the
 * viewer. Failures of the viewer are reported apart from those of the run, since the PDF already
 * exists by then.
 */
#include "documents/frmVisualizar.h"

#include "documents/ArchivosDelJuego.h"
#include "platform/os/Procesos.h"
#include "widgets/Disposicion.h"

#include <QCheckBox>

namespace ostrane {

frmVisualizar::frmVisualizar(Entorno& entorno, Edicion& edicion, TrabajoImpresion& trabajo)
    : VentanaDocumentos("frmVisualizar", "Visualización", entorno, edicion, trabajo,
                        ListaProyectos::Eleccion::VariosSinPista) {
    QPushButton* cmdAceptar =
        BotonGrande("cmdAceptar", "Aceptar", "document-print-preview", [this] { Aceptar(); });
    cmdAceptar->setDefault(true);
    Disponer(EnColumna(
        {lista_,
         ConNombre(Etiqueta("Seleccione los documentos que quiere visualizar :", QFont::Bold), "lbTitulo"),
         Grupo({}, EnDosColumnas([this](const auto& grupo) { return CrearCasilla(grupo); })),
         EnFila({cmdAceptar, Hueco,
                 BotonGrande("cmdCancelar", "Cancelar", "process-stop", [this] { Cerrar(Rejected); })})}));
    Conectar(lista_, &ListaProyectos::EleccionCambiada, [this] { AjustarCasillas(); });
}

QLayout* frmVisualizar::CrearCasilla(const GrupoDeDocumentos& grupo) {
    QCheckBox* casilla = casillas_.emplace_back(ConNombre(new QCheckBox(grupo.Rotulo), grupo.Casilla));
    // Boxes of the supply line's documents start disabled, until a project that has such a line is
    // chosen.
    casilla->setEnabled(!grupo.DeEnlace);
    return EnFila({casilla, NotaDe(grupo), Hueco});
}

/// The design report and the supply line's documents are offered only for a project with a supply line.
void frmVisualizar::AjustarCasillas() {
    // With nothing chosen the boxes keep their state. With several projects the last one decides
    // what is enabled, but Aceptar refuses such a choice.
    for (const ProyectoListado& proyecto : lista_->Elegidos())
        for (std::size_t i = 0; i < casillas_.size(); ++i) {
            const GrupoDeDocumentos& grupo = GruposDeDocumentos[i];
            if (!grupo.DeEnlace && grupo.Copias != &DocumentosElegidos::CopiasQuelix)
                continue;
            casillas_[i]->setEnabled(proyecto.IdDaz != 0);
            // A tick on a supply line's document is dropped at each change, so it never passes
            // from one project to the next. The design report keeps its tick while the project has
            // a supply line. Clearing matters because Aceptar reads the ticks without asking
            // whether a box is enabled.
            if (grupo.DeEnlace || proyecto.IdDaz == 0)
                casillas_[i]->setChecked(false);
        }
}

void frmVisualizar::Aceptar() {
    const std::vector<ProyectoListado> proyectos = ExigirProyectos(*lista_, mensajes_);
    if (proyectos.empty())
        return;
    DocumentosElegidos elegidos;
    for (std::size_t i = 0; i < casillas_.size(); ++i)
        elegidos.*GruposDeDocumentos[i].Copias = casillas_[i]->isChecked();
    if (!HayCopias(elegidos))
        return mensajes_.Avisar(Icono::Critico, "Error",
                                "No ha seleccionado ninguna opción de visualización...");
    // Only one path is remembered and opened, so the run is limited to one project.
    if (proyectos.size() > 1)
        return mensajes_.Avisar(Icono::Critico, "Error", "Demasiados proyectos seleccionados...");

    EstadoAplicacion& aplicacion = entorno_.Aplicacion;
    const QString carpeta = aplicacion.Ruta("Temp");
    if (Producir(&EstadoEdicion::VisualizandoProyecto, elegidos, carpeta)) {
        const int id = proyectos.front().IdProyecto;
        // Stored before the viewer is tried, so the path of the finished set is kept even if the
        // viewer cannot start.
        aplicacion.RutaUltimoDocumento = RutaDelJuego(carpeta, id);
        // The set is made; only the viewer may fail now, and that is said before anything is promised.
        const auto fallo = [&](const Error& causa) {
            // Builds the same kind of line as a failed project in a run, with the viewer in the
            // place of the document.
            AvisarFallos({DescribirFallo(id, FalloDelJuego("Visor de documentos", causa))});
        };
        const QString visor = aplicacion.Ruta("rpt\\pdf.exe");
        // Checked before the notice, which promises that accepting it opens the PDF. A program
        // that exists may still fail to start, hence the catch below.
        if (!ExisteArchivo(visor)) {
            fallo(Error(Error::ArchivoNoEncontrado, "No se ha encontrado el programa " + visor));
        } else {
            mensajes_.Avisar(Icono::Informacion, "Generado Correctamente",
                             "PDF creado correctamente, pulsa aceptar para abrirlo");
            try {
                IniciarPrograma(visor, {aplicacion.RutaUltimoDocumento}, aplicacion.CarpetaPrograma);
            } catch (const Error& causa) {
                fallo(causa);
            }
        }
    }
    // Reached after a failed run or a failed viewer too; only the refusals above leave the window
    // open.
    Cerrar();
}

} // namespace ostrane
