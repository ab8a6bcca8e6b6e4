#pragma once

#include "model/Edicion.h"
#include "support/Mando.h"
#include "support/Prueba.h"

namespace ostrane {

/// A new project, and a way to open its dialogs as the hub does.
class PruebaDeSeccion : public Prueba {
protected:
    template <typename Dialogo>
    void Abrir(const std::function<void(const Mando&)>& visita) {
        Dialogo dialogo(entorno, edicion);
        visita(dialogo);
        EXPECT_FALSE(dialogo.isVisible()) << "it was left open";
    }

    /// The texts of those controls, joined by "|".
    static QString Textos(const Mando& mando, const QStringList& controles) {
        QStringList textos;
        for (const QString& control : controles)
            textos << mando.Texto(control);
        return textos.join('|');
    }

    Edicion edicion{.Estado = {.ProyectoNuevo = true}};
    DatosCabecera& cabecera = edicion.Modelo.Cabecera;
    EstadoHub& hub = edicion.Hub;
};

} // namespace ostrane
