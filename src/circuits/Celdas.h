#pragma once

#include <QLabel>

// The labels that ruled tables are made of.
namespace ostrane {

/// The head of a column; a line break in `texto` breaks it.
QLabel* Encabezado(const QString& texto);

QLabel* Celda(const QString& texto, Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace ostrane
