/*
 * Builds five small dialogs over the header copy that DialogoCabecera keeps. Their constructors
 * bind controls to fields of `datos_` while they put the layout together, then hand it to Montar,
 * which shows the values; reading them back is left to the base class. The region dialog differs:
 * its combo is not bound, so the constructor selects the entry and Completar reads it.
 */
#include "editor/DialogosAnexos.h"

#include "model/Calculos.h"
#include "widgets/Combos.h"

namespace ostrane {

frmEmpresaMantenimiento::frmEmpresaMantenimiento(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : DialogoCabecera("frmEmpresaMantenimiento", "Empresa Mantenimiento", entorno, edicion, padre) {
    // The stored value is 1 or 2. With any other, such as 0, neither option is ticked, and
    // accepting without choosing keeps that value.
    const Piezas categorias = campos_.Opciones("CategoriaMantenimiento", datos_.CategoriaMantenimiento,
                                               {{1, "Básica"}, {2, "Especialista"}});
    Montar({Grupo("MANTENIMENTO (Conservador inicial)",
                  EnFormulario(
                      {{"Nombre", campos_.Texto("EmpresaMantenimiento", datos_.EmpresaMantenimiento, 44)},
                       {"Nº Inscripción Registro",
                        campos_.Texto("ReicMantenimiento", datos_.ReicMantenimiento, 16)},
                       {"Categoría", EnFila({EnFila(categorias), Hueco})}})),
            "Si la instalación no tiene empresa de mantenimiento, acepte con los datos en blanco."});
}

frmDocumentosPresentados::frmDocumentosPresentados(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : DialogoCabecera("frmDocumentosPresentados", "Documentos Presentados", entorno, edicion, padre) {
    // Made ahead of the layout because it is used twice: as the detail that the "Otros" box
    // governs and as its neighbour in the row.
    QWidget* otros = campos_.Texto("TextoOtros", datos_.TextoOtros, 44);
    Montar({Grupo(
        "Documentos que acompañan a la memoria",
        EnColumna(
            {campos_.Casilla("EsquemaMemoria", datos_.EsquemaMemoria, "Esquema Unifilar"),
             campos_.Casilla("PlanosPlanta", datos_.PlanosPlanta, "Planos de planta"),
             campos_.Casilla("CroquisTraçat", datos_.CroquisTraçat, "Croquis del trazado de la instalación"),
             EnFila({campos_.Casilla("OtrosDocumentos", datos_.OtrosDocumentos, "Otros", otros), otros})}))});
}

frmObservacionesCertificado::frmObservacionesCertificado(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : DialogoCabecera("frmObservacionesCertificado", "Observaciones del Certificado", entorno, edicion,
                      padre) {
    // Also made first, since the tick box for the decree needs it as its detail while the form
    // sets it on the row below.
    QWidget* luminarias = campos_.Numero("Luminarias", datos_.Luminarias, 8, PotenciaMaximaDeCampo);
    Montar({Rotulado("Observaciones que se imprimen en el certificado",
                     campos_.TextoLargo("ObservacionesCertificado", datos_.ObservacionesCertificado)),
            Grupo("El certificado incluye el cumplimiento de",
                  EnColumna(
                      {campos_.Casilla("AplicaRD", datos_.AplicaRD,
                                       "R.D. 1890/2008: eficiencia energética en alumbrado exterior (REAE)",
                                       luminarias),
                       EnFila({Hueco, EnFormulario({{"Potencia instalada en luminarias (kW)", luminarias}})}),
                       campos_.Casilla("AplicaITC", datos_.AplicaITC,
                                       "ITC-BT-51: automatización, gestión de la energía y seguridad")}))});
}

frmComentariosMemoria::frmComentariosMemoria(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : DialogoCabecera("frmComentariosMemoria", "Comentarios de la Memoria", entorno, edicion, padre) {
    // The box labelled "Uso de Instalación" edits CaracteristicasEdificio, not UsoDestino, which
    // is the use that the hub's summary shows.
    Montar({Rotulado("Uso de Instalación",
                     campos_.Texto("CaracteristicasEdificio", datos_.CaracteristicasEdificio, 44)),
            Rotulado("Comentarios que se imprimen en la memoria",
                     campos_.TextoLargo("ComentariosMemoria", datos_.ComentariosMemoria))});
}

frmComunidadAutonoma::frmComunidadAutonoma(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : DialogoCabecera("frmComunidadAutonoma", "Comunidad Autónoma", entorno, edicion, padre) {
    Montar({EnFormulario({{"Comunidad autónoma de la instalación", cboComunidadAutonoma_}}),
            "De ella dependen los impresos. Al aceptar se guarda el proyecto."});
    // Montar has not filled this combo, as it is outside `campos_`. The name is trimmed so that
    // blanks around the stored text play no part in the search.
    SeleccionarCombo(cboComunidadAutonoma_, datos_.ComunidadAutonoma.trimmed());
    // A negative index means that no entry is selected. "OTRAS" then takes its place, and
    // accepting stores it instead of what the header held.
    if (cboComunidadAutonoma_->currentIndex() < 0)
        SeleccionarCombo(cboComunidadAutonoma_, "OTRAS");
}

} // namespace ostrane
