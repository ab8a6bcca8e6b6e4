#pragma once

#include "model/Edicion.h"
#include "online/ParametrosServidor.h"
#include "reports/TrabajoImpresion.h"
#include "services/Entorno.h"
#include "shell/EsperaEnPantalla.h"
#include "shell/MDIfrmMain.h"

namespace ostrane {

/// The running program: it owns all shared state and the main window, and knows the order of the start-up.
class Programa {
public:
    Programa(Mensajes& mensajes, const QString& carpeta);

    /// Starts up and shows the main window. False when the program is to end instead.
    bool Arrancar(const QString& lineaComando = {});

    MDIfrmMain& Principal() { return principal_; }

private:
    bool ApartarAjustesDanados();
    bool PrepararServiciosEnLinea(bool instalacionSana);
    bool AbrirBaseDeProyectos();
    bool CargarPrincipal(const QString& lineaComando);
    void BorrarCopiaDelHermano();

    EsperaEnPantalla espera_;
    Entorno entorno_;
    Edicion edicion_;
    TrabajoImpresion trabajo_;
    ServiciosEnLinea servicios_;
    MDIfrmMain principal_;
};

} // namespace ostrane
