#pragma once

#include <QString>

#include <vector>

namespace ostrane {

/// Replaces files of a folder by renaming, all or none, even when the process is killed half-way: the plan of
/// every step is written before the first, so that the next start can finish or undo what was cut short. No
/// file is written into, so a running program can be replaced, and a file that is replaced is never missing.
namespace sustitucion {

/// Paths relative to the folder.
struct Paso {
    QString Destino;
    QString Nuevo;    ///< moved to `Destino`; what replaces a program can be run
    QString Apartado; ///< where the file that was at `Destino` is kept; must not exist
};

/// Writes the plan to `plan`, carries out the steps in order and deletes the plan. The whole is done when the
/// last step is. Throws, having undone every step, when one fails; the plan then stays only when that undoing
/// was cut short.
void Ejecutar(const QString& carpeta, const QString& plan, const std::vector<Paso>& pasos);

/// What a plan that was cut short calls for: nothing when the last step was done, and otherwise every step
/// undone. Then the plan is deleted. Nothing at all without a plan. True when steps were undone. Throws,
/// keeping the plan for another try, when a file cannot be put back, and with `Error::DatoNoValido` when the
/// plan cannot be read.
bool Reanudar(const QString& carpeta, const QString& plan);

} // namespace sustitucion
} // namespace ostrane
