/*
 * Edits one main differential directly in the model and keeps its sub-panel in step with the line
 * whose receiver reads "SUBCUADRO". Choosing that receiver marks the line and runs the feeder
 * editor; deleting the line, or saving with no line marked, removes the sub-panel. What the feeder
 * accepts flows back into the line through motor_. Copies taken on opening are put back unless the
 * dialog ends accepted. The cursor IndiceBoton must be set before construction, as it fixes the
 * differential for the editor's whole life.
 */
#include "circuits/frmDiferencial.h"

#include "circuits/EditorAlimentador.h"
#include "circuits/ReglasLinea.h"
#include "circuits/Subcuadros.h"
#include "model/Reglas.h"
#include "platform/os/Regional.h"
#include "widgets/Simbolos.h"

namespace ostrane {

// The two references point into the model, and the copies are taken through them, so the copies
// must stay declared after the references in the class.
frmDiferencial::frmDiferencial(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : EditorDiferencial(DiferencialDelCuadro, entorno, edicion, padre), indice_(edicion.Cursores.IndiceBoton),
      diferencial_(edicion.Modelo.Diferenciales.at(indice_)),
      subcuadro_(edicion.Modelo.SubcuadrosPia.at(indice_)), diferencialAlAbrir_(diferencial_),
      subcuadroAlAbrir_(subcuadro_),
      sumaPendienteAlAbrir_(edicion.Estado.SumarPotenciasSubPendiente.at(indice_)) {
    // The signal activated fires only when the user picks an item, so the receivers that the code
    // writes do not enter ElegirReceptor again.
    for (int fila = 0; fila < MaxCircuitos; ++fila)
        Conectar(filas_[fila].cboReceptor, &QComboBox::activated, [this, fila] { ElegirReceptor(fila); });

    const bool visitado = edicion.Visitadas.VisitadoDiferencial;
    // In a new project, a differential not yet visited shows no sub-panel even if the model marks
    // one. In any other project the model's mark is enough.
    const bool conSubcuadro = diferencial_.TieneSubcuadro && (visitado || !edicion.Estado.ProyectoNuevo);
    cmdSubcuadro1_->setIcon(IconoDe(Simbolo::Cuadro));
    cmdSubcuadro1_->setIconSize(TamanoSimbolo * 3 / 4);
    SustituirReceptor(conSubcuadro ? std::optional<int>(diferencial_.PiaSubcuadro) : std::nullopt,
                      cmdSubcuadro1_);

    // The signal finished covers every end of the dialog, Escape included. A cancelled visit still
    // leaves the hub's button correct if the differential had been visited before this opening.
    connect(this, &QDialog::finished, this, [this, visitado](int resultado) {
        if (resultado != Accepted)
            Deshacer();
        edicion_.Hub.cmdDif[indice_].Estado = CorrectoSi(resultado == Accepted || visitado);
    });
}

// A sub-panel exists exactly when a line reads "SUBCUADRO", so neither may stay without the other.
std::optional<QString> frmDiferencial::FaltaAdemas(const TextosDiferencial& textos) const {
    const bool existe = diferencial_.TieneSubcuadro && subcuadro_.Existe();
    for (int fila = 0; fila < MaxCircuitos; ++fila) {
        if (textos.Filas[fila].Receptor.trimmed().toUpper() != ReceptorSubcuadro ||
            (existe && fila == diferencial_.PiaSubcuadro))
            continue;
        if (existe)
            return QString("Solamente puede haber un subcuadro en cada circuito diferencial: la línea %1 "
                           "no puede ser otro «%2»")
                .arg(fila + 1)
                .arg(ReceptorSubcuadro);
        return QString("La línea %1 no alimenta ningún subcuadro: elija «%2» en la lista de receptores y "
                       "acepte los datos del subcuadro")
            .arg(fila + 1)
            .arg(ReceptorSubcuadro);
    }
    return std::nullopt;
}

void frmDiferencial::Deshacer() {
    diferencial_ = diferencialAlAbrir_;
    subcuadro_ = subcuadroAlAbrir_;
    // Left raised, the flag would make the next accepted feeder write a sum over the line's power.
    edicion_.Estado.SumarPotenciasSubPendiente[indice_] = sumaPendienteAlAbrir_;
}

void frmDiferencial::TrasGuardar() {
    MarcarSubcuadro(diferencial_, motor_.Textos());
    // No line feeds it, so the user neither sees it nor can reach it: it goes, as its line went.
    if (!diferencial_.TieneSubcuadro && TieneDatos(subcuadro_))
        EliminarSubcuadroPia(edicion_.Modelo, indice_);
    MostrarInterruptores(edicion_);
    EstadoEdicion& estado = edicion_.Estado;
    // The order of the conditions matters: the exchange is reached only when the notice is due, so
    // the flag is not spent without showing it.
    if (diferencial_.InterruptorDif == 0 && estado.PiasSuperan40 &&
        !std::exchange(estado.AvisoProteccionMostrado, true))
        mensajes_.Avisar(Icono::Informacion, "Info", "Considere oportuno proteger el Circuito Diferencial");
}

void frmDiferencial::AntesDeEliminar(int fila) {
    // The check reads the line's texts, so it must run while they are still there. Deleting any
    // other line leaves the sub-panel alone, and "Cancelar" still brings it back from the copies.
    if (!AlimentaElSubcuadro(diferencial_, motor_.Textos(), fila))
        return;
    EliminarSubcuadroPia(edicion_.Modelo, indice_);
    SustituirReceptor(std::nullopt, cmdSubcuadro1_);
}

void frmDiferencial::ElegirReceptor(int fila) {
    const TextosFila& textos = motor_.Textos().Filas[fila];
    if (textos.Receptor.toUpper() != ReceptorSubcuadro)
        return;
    if (diferencial_.TieneSubcuadro) {
        Rechazar(mensajes_, "Solamente puede haber un subcuadro en cada circuito diferencial");
        return motor_.Escribir(fila, &TextosFila::Receptor, {});
    }
    // The catalogue may spell it in small letters, and only the capitals mark the line.
    motor_.Escribir(fila, &TextosFila::Receptor, ReceptorSubcuadro);
    // Copied before the marks are set, so that a refused feeder gives back the former values. The
    // marks cannot wait for acceptance, because EditarSubcuadro reads PiaSubcuadro to know which
    // line takes the cable.
    const DiferencialCuadro antes = diferencial_;
    diferencial_.TieneSubcuadro = true;
    diferencial_.PiaSubcuadro = static_cast<qint16>(fila);
    SustituirReceptor(fila, cmdSubcuadro1_);

    EditorAlimentador alimentador(AlimentadorDesdePia, entorno_, edicion_, this);
    alimentador.ProponerDisyuntor(textos.Pia);
    if (EditarSubcuadro(alimentador))
        return;
    // Without its feeder there is no sub-panel (the feeder leaves none), and the line does not read as if
    // there were one.
    diferencial_ = antes;
    SustituirReceptor(std::nullopt, cmdSubcuadro1_);
    motor_.Escribir(fila, &TextosFila::Receptor, {});
}

void frmDiferencial::ReabrirSubcuadro() {
    edicion_.Visitadas.VisitadoSubcuadroPia = true;
    EditorAlimentador alimentador(AlimentadorDesdePia, entorno_, edicion_, this);
    // The result is not needed: the line and its sub-panel existed before, so a refusal has no
    // mark to take back.
    EditarSubcuadro(alimentador);
}

// The feeder is the line's own cable, so the line takes its data.
bool frmDiferencial::EditarSubcuadro(EditorAlimentador& alimentador) {
    if (alimentador.exec() != Accepted)
        return false;
    const int fila = diferencial_.PiaSubcuadro;
    motor_.CopiarCable(fila, alimentador.Cable());
    // The line's power is replaced by the sum only when the flag asks for it; otherwise the power
    // it has stands.
    if (edicion_.Estado.SumarPotenciasSubPendiente[indice_])
        motor_.Escribir(fila, &TextosFila::Kw, TextoNumero(SumarPotenciasSubcuadro(subcuadro_)));
    return true;
}

} // namespace ostrane
