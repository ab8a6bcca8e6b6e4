#pragma once

#include "platform/os/Unidades.h"
#include "services/Entorno.h"
#include "widgets/Ventana.h"

class QProgressBar;

namespace ostrane {

/// The first-run window: finds the sibling program's database and writes its paths to quelix.ini.
/// The program ends once it closes, whatever it found.
class frmConfigura : public Ventana {
public:
    explicit frmConfigura(Entorno& entorno, QStringList unidades = UnidadesFijas());

private:
    void Aceptar();
    bool BuscarBaseDatosDaz();
    QString BuscarArchivo(const QString& raiz);

    Entorno& entorno_;
    QStringList unidades_;
    QProgressBar* ProgressBar1_;
};

} // namespace ostrane
