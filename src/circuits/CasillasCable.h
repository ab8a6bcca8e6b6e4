#pragma once

#include "circuits/Cable.h"
#include "widgets/Campos.h"
#include "widgets/Disposicion.h"

namespace ostrane {

/// Gives a control of a table the caption that messages call it by and, with a row, its element's name.
void Nombrar(QWidget* control, const QString& rotulo, std::optional<int> fila);

/// The boxes that describe a line's cable, from its type to its voltage drop. Circuits, feeders and the
/// derivation line all have them; each fills the lists and gives the boxes their rules.
struct CasillasCable {
    /// With a row, they are that element of their arrays: "txtLong_3".
    explicit CasillasCable(std::optional<int> fila = {});

    /// Fills the lists for a circuit or a feeder, and marks the boxes that come with a proposal.
    void PrepararParaCircuito() const;

    /// Throws CampoNoValido for the first box, but the length, whose number does not convert or is out of
    /// its range.
    void ExigirNumeros() const;
    TextosCable Leer() const;
    /// Shows the drop, in red when it is `excesiva`.
    void MostrarCaida(const QString& caida, bool excesiva) const;
    /// From left to right.
    std::vector<QWidget*> Todas() const;
    /// The boxes that the user fills, each with the text that it shows.
    std::vector<std::pair<QString TextosCable::*, QWidget*>> Enlaces() const;

    QComboBox *cboTipo, *cboTensioNominal, *cboAillament;
    QLineEdit* txtLong;
    QComboBox* cboTuboProtector;
    QLineEdit *txtEncastado, *txtSinEncastar, *txtConductoEnterrado;
    QLabel* lbCparcial;
};

/// The two column heads that are not worded alike in every window.
struct RotulosCable {
    QString Aislamiento = "Aislam.\nInstal.";
    QString Enterrado = "conduct.\nenterrado\nprof.m.";
};

/// How many rows of a table its column heads take.
inline constexpr int FilasDeEncabezado = 2;

/// Heads the columns of the boxes, from that cell on.
void EncabezarCable(QGridLayout& tabla, int fila, int columna, const RotulosCable& rotulos = {});

/// One cable under its column heads, after the columns `delante`, each a head and its control.
QGridLayout* EnTablaDeCable(const CasillasCable& casillas,
                            const std::vector<std::pair<QString, QWidget*>>& delante = {},
                            const RotulosCable& rotulos = {});

} // namespace ostrane
