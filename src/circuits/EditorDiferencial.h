#pragma once

#include "circuits/AvisoAlSalir.h"
#include "circuits/CasillasFila.h"
#include "circuits/Controles.h"
#include "services/Entorno.h"
#include "widgets/Ventana.h"

namespace ostrane {

/// Edits a differential and its seven lines: the one that the cursors name, of the main panel or of a
/// sub-panel. "Aceptar" writes it into the model; nothing here writes to the database.
class EditorDiferencial : public Ventana {
public:
    EditorDiferencial(const VarianteDiferencial& variante, Entorno& entorno, Edicion& edicion,
                      QWidget* padre = nullptr);

protected:
    /// What else keeps the differential from being accepted, as it is told to the user.
    virtual std::optional<QString> FaltaAdemas(const TextosDiferencial& /*textos*/) const { return {}; }
    /// The differential has just been written into the model.
    virtual void TrasGuardar() {}
    /// The user has confirmed the deletion of a line, which is still as it was.
    virtual void AntesDeEliminar(int /*fila*/) {}

    /// Shows `boton` in place of the receiver of that row; with no row, hides it.
    void SustituirReceptor(std::optional<int> fila, QWidget* boton);

    Entorno& entorno_;
    Edicion& edicion_;
    MotorFilas motor_;
    std::vector<CasillasFila> filas_;

private:
    QWidget* CrearEsquema();
    QLayout* CrearCabecera();
    void Encabezar();
    void AnadirFila(int fila);
    QLayout* CrearPie();

    void Cargar();
    /// A differential stored under "400" whose supply has since become 230 V.
    bool SistemaAjeno() const;
    void Pintar();
    std::optional<int> FilaDe(const QWidget* control) const;
    void AvisarCaidaEn(int fila);
    void EliminarLinea(int fila);
    void Aceptar();
    void Terminar(DialogCode resultado);

    const VarianteDiferencial& variante_;
    QGridLayout* tabla_ = new QGridLayout;
    QWidget* encabezadoOpciones_ = new QWidget;
    QLabel* lb230_;
    std::vector<std::pair<SistemaTension, QRadioButton*>> sistemas_;
    QLabel* lbSistemaAjeno_ = AvisoTensionAjena();
    QCheckBox* chkSenseDif_ = ConNombre(new QCheckBox("Sin Diferencial"), "chkSenseDif");
    QComboBox* cboClasseDif_ =
        CrearListaEditable(variante_.ListaClase, 8, {"", "Clase A", "Clase F", "Clase B"});
    QComboBox* cboIntensidad_ =
        CrearListaEditable("cboIntensidad", 6, {"25", "40", "63", "80", "100", "125"});
    QComboBox* cboSensibilidad_ = CrearListaEditable("cboSensibilidad", 6, {"30", "300", "500"});
    AvisoAlSalir aviso_;
};

} // namespace ostrane
