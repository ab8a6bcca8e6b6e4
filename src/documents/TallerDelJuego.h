#pragma once

#include "platform/os/Cerrojo.h"
#include "services/Entorno.h"

#include <vector>

// Two copies of the program on one folder make sets at the same time: the work tables of the databases are
// taken in turns, and the work folder of each run is told from those that dead runs left.
namespace ostrane {

/// What a run of the set holds while it fills and reads the work tables of both databases. Another copy's
/// run waits for it, and `esperando` is called meanwhile, a tenth of a second apart. Throws, naming the
/// file or its folder, when a lock cannot be taken.
std::vector<Cerrojo> EsperarTurnoDeDocumentos(const Entorno& entorno, const std::function<void()>& esperando);

/// The folder of the program's temporary files in which a set is made, "Temp/juego-a1B2c3", removed with
/// what it holds when the object ends. It is made with the turn held, and it holds a lock of its own for as
/// long as it lives. Throws, naming the Temp folder, when it cannot be made.
class TallerDelJuego {
public:
    explicit TallerDelJuego(const Entorno& entorno);
    TallerDelJuego(const TallerDelJuego&) = delete;
    TallerDelJuego& operator=(const TallerDelJuego&) = delete;
    ~TallerDelJuego();
    const QString& Ruta() const { return ruta_; }

private:
    std::optional<Cerrojo> enUso_;
    QString ruta_;
};

/// Removes the work folders that runs no longer alive left in Temp. Only with the turn held: a live run
/// made its folder and locked it inside its own turn.
void BorrarTalleresMuertos(const Entorno& entorno);

/// The same at the start, unless another copy is making documents right now; its next run will then do it.
/// Never throws: a leftover is no reason to stop.
void BorrarTalleresMuertosAlArrancar(const Entorno& entorno) noexcept;

} // namespace ostrane
