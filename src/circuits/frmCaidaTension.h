#pragma once

#include "widgets/Ventana.h"

namespace ostrane {

/// Reminds the installer of the regulatory limits when a voltage drop has passed its own.
class frmCaidaTension : public Ventana {
public:
    explicit frmCaidaTension(Mensajes& mensajes, QWidget* padre = nullptr, const QString& titulo = "Info");
};

} // namespace ostrane
