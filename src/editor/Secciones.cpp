/*
 * Ties the hub's buttons to their dialogs and keeps the hub in step when a section is emptied.
 * SeccionesDe makes the table from which the view takes its buttons: a row refers to the button's
 * state and the visited flag inside `edicion`, and carries the function that runs the dialog. The
 * functions that delete work on the same `edicion`, clearing the data and the state together,
 * since summaries read the first and buttons the second.
 */
#include "editor/Secciones.h"

#include "circuits/frmDiferencial.h"
#include "circuits/frmSubCuadrosIga.h"
#include "editor/DialogosAnexos.h"
#include "editor/frmDatosGenerales.h"
#include "editor/frmTitular.h"
#include "installation/frmDiferencialOpcional.h"
#include "installation/frmIcpm.h"
#include "installation/frmIgaInstalacion.h"
#include "installation/frmInstalacion.h"
#include "installation/frmInterruptor.h"
#include "installation/frmSpd.h"
#include "model/Reglas.h"

namespace ostrane {
namespace {

// Each instance is a plain function, which is what Seccion::Editar can point to. A dialog used
// here must therefore be constructible from these three arguments.
template <typename Dialogo>
bool Con(Entorno& entorno, Edicion& edicion, QWidget* padre) {
    // The dialog is a temporary: it is built anew from `edicion` each time and gone on return, so
    // nothing typed in a cancelled one is kept for the next.
    return Dialogo(entorno, edicion, padre).exec() == QDialog::Accepted;
}

} // namespace

// The rows hold references and pointers into `edicion`, which must outlive the table and stay
// where it is in memory. The lists in braces are the buttons that a section opens: the general
// data lead to the owner, and the owner to the installation.
std::vector<Seccion> SeccionesDe(Edicion& edicion) {
    EstadoHub& hub = edicion.Hub;
    SeccionesVisitadas& v = edicion.Visitadas;
    // clang-format off
    std::vector<Seccion> secciones = {
        {"cmdDadesGenerals", "Datos Generales", hub.cmdDadesGenerals, v.VisitadoDatosGenerales,
         Con<frmDatosGenerales>, {&hub.cmdDadesTitular}},
        {"cmdDadesTitular", "Datos del Titular", hub.cmdDadesTitular, v.VisitadoTitular,
         Con<frmTitular>, {&hub.cmdInstalacion}},
        {"cmdInstalacion", "Datos de la Instalación", hub.cmdInstalacion, v.VisitadoInstalacion,
         Con<frmInstalacion>},
        {"cmdEmpresaMantenimiento", "Empresa Mantenimiento", hub.cmdEmpresaMantenimiento,
         v.VisitadoEmpresaMantenimiento, Con<frmEmpresaMantenimiento>,
         {&hub.cmdDocumentos, &hub.cmdObservaciones, &hub.cmdComentarios, &hub.cmdIcpm}},
        {"cmdDocumentos", "Documentos Presentados", hub.cmdDocumentos, v.VisitadoDocumentos,
         Con<frmDocumentosPresentados>},
        {"cmdObservaciones", "Observaciones del Certificado", hub.cmdObservaciones, v.VisitadoObservaciones,
         Con<frmObservacionesCertificado>},
        {"cmdComentarios", "Comentarios de la Memoria", hub.cmdComentarios, v.VisitadoComentarios,
         Con<frmComentariosMemoria>},
        {"cmdIcpm", "ICPM", hub.cmdIcpm, v.VisitadoIcpm,
         Con<frmIcpm>},
        {"cmdIgaInstalacion", "IGA", hub.cmdIgaInstalacion, v.VisitadoIga,
         Con<frmIgaInstalacion>, {&hub.cmdFinalizarProyecto}},
        {"cmdDiferencialOpcional", "DIF ", hub.cmdDiferencialOpcional, v.VisitadoDiferencialOpcional,
         Con<frmDiferencialOpcional>},
        {"cmdSpd", "SPD", hub.cmdSpd, v.VisitadoSpd,
         Con<frmSpd>},
        {"cmdSubCuadroOpcional", "SUBCUADROS", hub.cmdSubCuadroOpcional, v.VisitadoSubcuadrosIga,
         Con<frmSubCuadrosIga>},
    };
    // clang-format on
    for (int d = 0; d < MaxDiferenciales; ++d) {
        // The switches share one visited flag and the differentials another, so a flag tells of a
        // visit to that kind of dialog, not to one position. The last field, `d`, says which
        // position the row is for, counting from 0.
        secciones.push_back({Elemento("cmdInterruptor", d),
                             "",
                             hub.cmdInterruptor[d],
                             v.VisitadoInterruptor,
                             Con<frmInterruptor>,
                             {},
                             d});
        secciones.push_back(
            {Elemento("cmdDif", d), "DIF", hub.cmdDif[d], v.VisitadoDiferencial, Con<frmDiferencial>, {}, d});
    }
    return secciones;
}

void OfrecerEliminar(Edicion& edicion) {
    EstadoHub& hub = edicion.Hub;
    // This only turns buttons on: one already offered stays when its differential is no longer
    // Correcto, until EliminarDiferencial withdraws it.
    for (int d = 0; d < MaxDiferenciales; ++d)
        hub.cmdEliminarDif[d] |= hub.cmdDif[d].Estado == EstadoSeccion::Correcto;
    // These two, by contrast, follow the state in both directions.
    hub.cmdEliminarDifCap = hub.cmdDiferencialOpcional.Estado == EstadoSeccion::Correcto;
    hub.cmdEliminarSpd = hub.cmdSpd.Estado == EstadoSeccion::Correcto;
}

// `diferencial` goes from 0 to MaxDiferenciales - 1. The entries are reset, not erased, because
// the model and the hub are matched by index.
void EliminarDiferencial(Edicion& edicion, int diferencial) {
    edicion.Modelo.Diferenciales[diferencial] = {};
    edicion.Modelo.SubcuadrosPia[diferencial] = {};
    edicion.Hub.cmdDif[diferencial].Estado = EstadoSeccion::Vacio;
    edicion.Hub.cmdInterruptor[diferencial].Estado = EstadoSeccion::Vacio;
    edicion.Hub.cmdEliminarDif[diferencial] = false;
    // Comes last, so that it finds the model and the states already emptied.
    MostrarInterruptores(edicion);
}

void EliminarDiferencialCabecera(Edicion& edicion) {
    DatosCabecera& cabecera = edicion.Modelo.Cabecera;
    cabecera.IntensidadDifOpcional.clear();
    cabecera.SensibilidadDifOpcional.clear();
    // Needed along with the two texts: while it is set, the summary would go on saying "antes de
    // los subcuadros".
    cabecera.PrevioSubDifOpcional = 0;
    edicion.Hub.cmdDiferencialOpcional.Estado = EstadoSeccion::Vacio;
    edicion.Hub.cmdEliminarDifCap = false;
}

void EliminarSpd(Edicion& edicion) {
    edicion.Modelo.Cabecera.DescripcionSpd.clear();
    // A type left at 2 would keep "Permanente" in the summary.
    edicion.Modelo.Cabecera.TipoSPD = 0;
    edicion.Hub.cmdSpd.Estado = EstadoSeccion::Vacio;
    edicion.Hub.cmdEliminarSpd = false;
}

} // namespace ostrane
