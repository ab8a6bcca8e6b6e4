// bench          lists the measurements
// bench NAME     runs one, and fails when it misses a target

#include "Banco.h"
#include "widgets/Aspecto.h"

#include <QApplication>

#include <iostream>

using namespace ostrane;

int main(int argc, char** argv) try {
    if (argc < 2) {
        for (const auto& [nombre, medir] : Mediciones())
            std::cout << nombre.toStdString() << '\n';
        return 0;
    }
    // An unknown name makes at() throw here, before a folder is laid out, and ends in the handler
    // below with code 2.
    const auto medir = Mediciones().at(argv[1]);

    // Set before QApplication is built, which reads them: offscreen needs no display.
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication aplicacion(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    Banco banco;
    PrepararAspecto(aplicacion, banco.entorno.Aplicacion.CarpetaPrograma);
    medir(banco);
    // A missed target gives 1, a failure 2.
    return banco.Cumplido() ? 0 : 1;
} catch (const std::exception& fallo) {
    std::cerr << argv[argc - 1] << ": " << fallo.what() << '\n';
    return 2;
}
