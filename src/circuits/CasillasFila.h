#pragma once

#include "circuits/CasillasCable.h"
#include "circuits/MotorFilas.h"

#include <QCheckBox>
#include <QRadioButton>

namespace ostrane {

/// The controls of one line of a differential, from its breaker's symbol to its drop.
struct CasillasFila : CasillasCable {
    explicit CasillasFila(int fila);

    void CargarCatalogos(BaseDatos& base) const;
    /// Throws CampoNoValido for the first box that does not convert.
    void ExigirNumeros() const;

    /// The row's options are those that its differential's voltage system offers.
    void Pintar(const TextosFila& textos, int sistema, bool visible, bool caidaExcesiva) const;

    std::vector<std::pair<MotorFilas::Casilla, QWidget*>> Enlaces() const;
    std::vector<std::pair<MotorFilas::Opcion, QAbstractButton*>> Opciones() const;
    /// Whether the control is one of the row's, or a part of one.
    bool Contiene(const QWidget* control) const;

    QWidget* simbolo;
    QLabel* lbLinea;
    QCheckBox* chk230;
    QRadioButton *opt133, *opt230Mono;
    QWidget* marcoOpciones; ///< holds opt133 and opt230Mono
    QComboBox *cboPia, *cboSeccion, *cboReceptor;
    QLineEdit* txtKw;
    /// Stands in place of cboReceptor, when there is one.
    QWidget* sustituto = nullptr;
};

} // namespace ostrane
