#pragma once

#include "services/EstadoAplicacion.h"
#include "services/Mensajes.h"

#include <QStringList>

namespace ostrane {

/// Merges the files in order into `salida`, deleting each as it is merged; bare names are looked for in
/// `carpeta`. On any failure no file is left at `salida`, not even an earlier one, and the result is false.
bool UnirPDF(Mensajes& mensajes, const QStringList& entradas, const QString& carpeta, const QString& salida);

/// Opens the file in the program's own viewer and returns at once.
void AbrirPDF(const EstadoAplicacion& aplicacion, const QString& ruta);

} // namespace ostrane
