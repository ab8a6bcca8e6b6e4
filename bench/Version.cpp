// The copy of the project database that a set is made from, against reading the file.

#include "Banco.h"

#include "platform/os/Archivos.h"
#include "support/Proyectos.h"

#include <QFileInfo>

namespace ostrane {
namespace {

/// An office that has kept years of work: each as large as a project can be.
constexpr int Proyectos = 300;

} // namespace

MEDICION(Version) {
    const QString ruta = banco.entorno.Conexiones.RutaBD;
    const auto copiar = [&] { banco.base.Instantanea(); };
    const auto leer = [&] { LeerArchivo(ruta); };
    banco.Comparar("copy of the example database", copiar, leer, {.Ms = 5});

    const ModeloProyecto mayor = ProyectoMayor();
    {
        Transaccion transaccion(banco.base);
        for (int i = 1; i <= Proyectos; ++i)
            GuardarProyecto(banco.base, static_cast<qint16>(1000 + i), mayor);
        transaccion.Confirmar();
    }
    banco.Comparar(QString("copy of %1 large projects, %2 MB")
                       .arg(Proyectos)
                       .arg(static_cast<double>(QFileInfo(ruta).size()) / 1e6, 0, 'f', 1),
                   copiar, leer, {.Veces = 3, .Ms = 100});
}

} // namespace ostrane
