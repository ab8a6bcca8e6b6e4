// The floor of a start: the least that a program with a window can be.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QMainWindow ventana;
    ventana.showMaximized();
    return QApplication::exec();
}
