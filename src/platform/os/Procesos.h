#pragma once

#include <QStringList>

#include <optional>

// Programs are started with an argument list, never through a shell, and run in `carpeta`.
namespace ostrane {

/// Starts a program that outlives this one and returns at once. Throws when it cannot be started.
void IniciarPrograma(const QString& programa, const QStringList& argumentos, const QString& carpeta);

/// Runs a program to its end and gives its exit code, or nothing when it could not start or was killed.
std::optional<int> EjecutarYEsperar(const QString& programa, const QStringList& argumentos,
                                    const QString& carpeta);

/// `nombre` in `carpeta` when it is there, else on the search path; blank when it is nowhere.
QString BuscarPrograma(const QString& nombre, const QString& carpeta);

/// Hands a web address or a file to the desktop. Neither waits nor reports.
void AbrirDocumento(const QString& documento);

} // namespace ostrane
