#include "shell/MDIfrmMain.h"
#include "shell/Programa.h"
#include "widgets/Aspecto.h"
#include "widgets/MensajesEnPantalla.h"

#include <QApplication>

using namespace ostrane;

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QString carpeta = QApplication::applicationDirPath();
    PrepararAspecto(aplicacion, carpeta);

    MensajesEnPantalla mensajes;
    Programa programa(mensajes, carpeta);
    // exit(), because quit() asks the windows first and they refuse. Queued, so that it is not lost when
    // it comes before the event loop runs.
    QObject::connect(
        &programa.Principal(), &MDIfrmMain::Descargada, &aplicacion, [] { QApplication::exit(); },
        Qt::QueuedConnection);
    return programa.Arrancar(QApplication::arguments().mid(1).join(' ')) ? QApplication::exec() : 0;
}
