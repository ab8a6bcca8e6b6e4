#pragma once

#include "platform/os/Cerrojo.h"
#include "services/Mensajes.h"

#include <memory>

namespace ostrane {

class VentanaDeEspera;

/// Shows a wait for another copy of the program in a small window of its own, `frmEspera`, from half a second
/// on: what it waits for, for how long, and a Cancelar that gives the wait up. While it is shown, the other
/// windows of the program take no input.
class EsperaEnPantalla final : public Paciencia {
public:
    explicit EsperaEnPantalla(Mensajes& mensajes);
    ~EsperaEnPantalla() override;

    bool Seguir(const QString& que, std::chrono::milliseconds esperado) override;
    void Acabar() override;

private:
    Mensajes& mensajes_;
    std::unique_ptr<VentanaDeEspera> ventana_;
};

/// "12 s", "3 min 05 s".
QString Duracion(std::chrono::milliseconds tiempo);

} // namespace ostrane
