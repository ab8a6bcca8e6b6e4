#pragma once

#include "circuits/AvisoAlSalir.h"
#include "circuits/CasillasCable.h"
#include "circuits/Controles.h"
#include "circuits/MotorAlimentador.h"
#include "services/Entorno.h"
#include "widgets/BotonEstado.h"
#include "widgets/Ventana.h"

#include <QCheckBox>

namespace ostrane {

/// Edits the line that feeds the sub-panel that the cursors name, and leads to its four differentials.
/// "Aceptar" writes the feeder into the model; what is done to the differentials stays after "Cancelar" too,
/// but for a sub-panel that did not exist when it opened: without its feeder it leaves nothing behind.
class EditorAlimentador : public Ventana {
public:
    EditorAlimentador(const VarianteAlimentador& variante, Entorno& entorno, Edicion& edicion,
                      QWidget* padre = nullptr);

    /// Only writes it: the section and the power wait for a choice.
    void ProponerDisyuntor(const QString& calibre);
    const TextosCable& Cable() const { return motor_.Textos(); }

private:
    struct Salida {
        BotonEstado* Diferencial;
        QPushButton* Eliminar;
    };

    QWidget* CrearEsquema();
    Salida CrearSalida(int diferencial);
    std::vector<std::pair<MotorAlimentador::Casilla, QWidget*>> Enlaces() const;
    void PrepararCasillas();

    void Cargar();
    void Pintar();
    bool TensionAjenaEscrita() const;
    void MostrarEstado(int diferencial, EstadoSeccion estado);
    void MarcarDirecto(bool directo);
    /// Gives back the lines and the differentials that "Directo a Receptor" took away.
    void Reponer();
    void AbrirDiferencial(int diferencial);
    void EliminarDiferencial(int diferencial);
    void Aceptar();
    void Terminar(DialogCode resultado);

    const VarianteAlimentador& variante_;
    Entorno& entorno_;
    Edicion& edicion_;
    DatosSubcuadro& subcuadro_;
    const DatosSubcuadro alAbrir_;
    MotorAlimentador motor_;

    QComboBox* cboDisjuntor_ = CrearListaEditable("cboDisjuntor", 6);
    QComboBox* cboIntSub_ = CrearListaEditable("cboIntSub", 6);
    QCheckBox* chkSinInterruptor_ = ConNombre(new QCheckBox("Sin Interruptor"), "chkSinInterruptor");
    QCheckBox* chkDirectoReceptor_ = nullptr;
    QComboBox* cboTension_ = CrearListaEditable("cboTension", 6);
    QLabel* lbSistemaAjeno_ = AvisoTensionAjena();
    QLineEdit* txtKw_ = CrearCampo("txtKw", 8, SoloDecimales);
    QComboBox* cboSeccion_ = CrearListaEditable("cboSeccion", 14);
    CasillasCable cable_;
    QWidget* simboloInterruptor_;
    std::vector<Salida> salidas_;
    /// The differentials as they were before "Directo a Receptor" took all but the first line.
    std::optional<std::array<DiferencialSub, MaxDiferencialesSub>> apartados_;
    /// The feeder is one row, its boxes.
    AvisoAlSalir aviso_;
    bool cargando_ = false;
    /// Whether the opening found it direct to a receiver with more than the receiver's line.
    bool preguntadoAlCargar_ = false;
};

} // namespace ostrane
