#pragma once

#include "support/Servidores.h"

#include <QProcessEnvironment>

#include <chrono>
#include <functional>
#include <optional>

namespace ostrane {

/// Starts the test that is running again in `proceso`, with `ambiente` added to its environment: the test
/// tells by those variables which part it plays. `delante`: a program that runs it, as "strace" and its
/// options.
void ArrancarEstaPrueba(QProcess& proceso, const QProcessEnvironment& ambiente, QStringList delante = {});

/// For code that would wait for ever: runs `parte` in a copy of the test that is running, started again in a
/// process of its own, and gives what `parte` gave there, or "Error: " and what it threw; nothing when the
/// copy has not ended within `plazo`, and it is killed then. The copy runs the test from its start up to this
/// call, and so makes the same files first; there the call ends the process. Once in a test, then.
std::optional<QString> EnOtraCopia(const std::function<QString()>& parte,
                                   std::chrono::seconds plazo = std::chrono::seconds(30));

/// The test that is running, started again in a process of its own with `ambiente` added to its
/// environment: the test tells by those variables which part it plays.
class OtraCopia {
public:
    explicit OtraCopia(const QProcessEnvironment& ambiente);

    /// Waits until it has printed a line that is `linea`; fails the test when it ends first.
    bool Esperar(const QByteArray& linea);
    void Decir(const QByteArray& linea);
    /// Closes its input and waits for it to end; true when it ended well.
    bool Soltar();
    /// Sends it the signal, and waits for it to die of it.
    void Senal(int senal);
    /// Waits for it to die of a signal of its own doing.
    void EsperarMuerte();
    qint64 Pid() const { return proceso_.processId(); }
    /// All that it printed.
    const QByteArray& Dicho() const { return dicho_; }

private:
    ProcesoDePrueba proceso_;
    QByteArray dicho_;
    qsizetype visto_ = 0; ///< where the next line looked for may begin
};

/// The line that the other copy reads next from its input, without the line break; "" at its end.
QByteArray LeerLinea();

/// The environment of a copy in which every lock on a path that contains `parte` is refused with ENOLCK, as
/// on a network folder whose lock service is down.
QProcessEnvironment SinCerrojosEn(const QString& parte);
/// A line to the copy that started this one.
void DecirLinea(const QByteArray& linea);

} // namespace ostrane
