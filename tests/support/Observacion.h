#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

namespace ostrane {

/// A program of a program folder, run to its end in a process of its own under the observer of
/// tests/observador, which presses the orders given and answers every message box with its default button.
/// Each program that it starts in turn ends as soon as it has shown its first window or box.
class Observacion {
public:
    /// With `copias`, that many processes of the program start at once, and all are waited for.
    Observacion(const QString& programa, const QStringList& ordenes,
                QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment(), int copias = 1);

    /// The windows and boxes that a program of that name showed, as "title" or, for a box, "title|text";
    /// waits for the first when there is none yet.
    QStringList De(const QString& programa) const;
    /// Its boxes alone.
    QStringList Cajas(const QString& programa) const { return De(programa).filter("|"); }

    int Salida = -1;     ///< the highest
    bool Muerto = false; ///< by a signal, one at least
    QString Escrito;     ///< what it printed
};

} // namespace ostrane
