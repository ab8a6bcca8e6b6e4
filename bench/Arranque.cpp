#include "Banco.h"
#include "support/Carpetas.h"

#include <QProcess>

#include <list>

namespace ostrane {
namespace {

/// Starts a program and returns when its main window has been painted.
void Arrancar(QProcess& proceso, const QString& programa) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("LD_PRELOAD", "./libsonda.so"); // this variable cannot hold a path with a blank
    proceso.setProcessEnvironment(ambiente);
    proceso.setWorkingDirectory(EnCompilado("bench"));
    proceso.start(programa, {});
    if (!proceso.waitForReadyRead())
        throw Error(Error::DatoNoValido, programa + " showed no main window");
}

} // namespace

MEDICION(Arranque) {
    const QString programa = banco.entorno.Aplicacion.Ruta("Quelix.exe");
    std::list<QProcess> procesos; // waited for at the end, so that their ending is not timed
    const auto arrancar = [&](const QString& cual) {
        Arrancar(procesos.emplace_back(), cual);
        procesos.back().kill();
    };
    banco.Comparar(
        "Start to main window, offline", [&] { arrancar(programa); },
        [&] { arrancar(EnCompilado("bin/ventana_vacia")); }, {.Veces = 3});

    Arrancar(procesos.emplace_back(), programa);
    banco.Memoria("  peak memory", 80, procesos.back().processId());
}

} // namespace ostrane
