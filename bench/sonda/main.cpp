// Preloaded into a Qt program, prints a line once its main window has been painted.

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

class Sonda : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && objeto->inherits("QMainWindow"))
            QTimer::singleShot(0, this, [] {
                std::puts("painted");
                std::fflush(stdout);
            });
        return false;
    }
};

void Instalar() {
    qunsetenv("LD_PRELOAD"); // the tools that the program starts are not to load Qt
    qApp->installEventFilter(new Sonda(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Instalar)
