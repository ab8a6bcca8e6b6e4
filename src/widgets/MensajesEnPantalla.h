#pragma once

#include "services/Mensajes.h"

namespace ostrane {

/// Speaks to the user through Qt's own dialogs, over whichever window is in front.
class MensajesEnPantalla final : public Mensajes {
public:
    void Avisar(Icono icono, const QString& titulo, const QString& texto) override;
    bool Preguntar(Icono icono, const QString& titulo, const QString& texto,
                   Respuesta preseleccionada = Respuesta::Si) override;
    std::optional<QString> PedirClave(const QString& titulo, const QString& texto) override;
    QString AbrirArchivo(const QString& titulo, const QString& filtro, const QString& inicial) override;
    QString SeleccionarCarpeta(const QString& titulo) override;
};

} // namespace ostrane
