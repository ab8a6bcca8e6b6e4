#pragma once

#include "services/Entorno.h"
#include "widgets/Ventana.h"

namespace ostrane {

class frmVersion : public Ventana {
public:
    frmVersion(Entorno& entorno, QWidget* padre);
};

/// How often the regulations have each kind of installation inspected.
class frmInformacion : public Ventana {
public:
    frmInformacion(Entorno& entorno, QWidget* padre);
};

} // namespace ostrane
