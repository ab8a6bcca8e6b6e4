#pragma once

#include "services/Mensajes.h"

namespace ostrane {

/// For work that nobody watches: whatever would have been said or asked is thrown as an Error.
class MensajesSinUsuario final : public Mensajes {
public:
    void Avisar(Icono, const QString& titulo, const QString& texto) override { Fallar(titulo, texto); }
    bool Preguntar(Icono, const QString& titulo, const QString& texto, Respuesta) override {
        Fallar(titulo, texto);
    }
    std::optional<QString> PedirClave(const QString& titulo, const QString& texto) override {
        Fallar(titulo, texto);
    }
    QString AbrirArchivo(const QString& titulo, const QString&, const QString&) override { Fallar(titulo); }
    QString SeleccionarCarpeta(const QString& titulo) override { Fallar(titulo); }

private:
    [[noreturn]] static void Fallar(const QString& titulo, const QString& texto = {}) {
        throw Error(Error::DatoNoValido, titulo + ": " + texto);
    }
};

} // namespace ostrane
