// A plugin of Qt's that the tests put into a real program, which runs in a process of its own, to see what it
// shows and to give it orders, as a user would. Loaded with QT_PLUGIN_PATH=<bin>/plugins and
// QT_QPA_GENERIC_PLUGINS=observador:
//   OSTRANE_AVISOS     a file that gets a line for each window and message box that shows:
//                      "program|title" or "program|title|text", with "\n" for a line break. A box is then
//                      answered with its default button.
//   OSTRANE_ORDENES    object names of actions, buttons or lists, separated by ",", pressed in turn (a list:
//                      its first row chosen) as soon as a window that the user could reach shows each. Only
//                      the program named by OSTRANE_ORDENADO takes them; any other ends once it has shown its
//                      first window.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

class Observador : public QObject {
public:
    Observador() {
        programa_ = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        ordenado_ = programa_ == qEnvironmentVariable("OSTRANE_ORDENADO");
        if (ordenado_)
            ordenes_ = qEnvironmentVariable("OSTRANE_ORDENES").split(',', Qt::SkipEmptyParts);
        QCoreApplication::instance()->installEventFilter(this);
        connect(&reloj_, &QTimer::timeout, this, &Observador::Ordenar);
        reloj_.start(100);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Show || !objeto->isWidgetType())
            return false;
        auto* ventana = static_cast<QWidget*>(objeto);
        if (!ventana->isWindow())
            return false;
        if (auto* caja = qobject_cast<QMessageBox*>(ventana)) {
            Anotar({caja->windowTitle(), caja->text()});
            QTimer::singleShot(0, caja, [this, caja] {
                if (const QString fotos = qEnvironmentVariable("OSTRANE_FOTOS"); !fotos.isEmpty())
                    caja->grab().save(QString("%1/%2-%3-%4.png")
                                          .arg(fotos, programa_)
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(++fotos_));
                if (QAbstractButton* boton = caja->defaultButton())
                    boton->click();
                else
                    caja->reject();
            });
        } else {
            Anotar({ventana->windowTitle()});
            if (!ordenado_)
                QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    void Anotar(QStringList campos) {
        QFile avisos(qEnvironmentVariable("OSTRANE_AVISOS"));
        campos.prepend(programa_);
        if (avisos.open(QIODevice::Append))
            avisos.write(campos.join('|').replace('\n', "\\n").toUtf8() + '\n');
    }

    /// Presses the next order when a window that takes input shows it.
    void Ordenar() {
        if (ordenes_.isEmpty())
            return;
        QWidget* modal = QApplication::activeModalWidget();

        for (QWidget* ventana : QApplication::topLevelWidgets()) {
            if (!ventana->isVisible() || !ventana->isEnabled() || (modal && ventana != modal))
                continue;
            if (auto* accion = ventana->findChild<QAction*>(ordenes_.first());
                accion && accion->isEnabled()) {
                ordenes_.removeFirst();
                Despues([accion] { accion->trigger(); });
            } else if (auto* boton = ventana->findChild<QAbstractButton*>(ordenes_.first());
                       boton && boton->isEnabled()) {
                ordenes_.removeFirst();
                Despues([boton] { boton->click(); });
            } else if (auto* lista = ventana->findChild<QAbstractItemView*>(ordenes_.first());
                       lista && lista->model()->rowCount() > 0) {
                ordenes_.removeFirst();
                lista->setCurrentIndex(lista->model()->index(0, 0));
            } else {
                continue;
            }
            return;
        }
    }

    /// Outside the timer's own call, which would not come again while an order waits in a dialog of its own.
    template <typename Orden>
    void Despues(Orden orden) {
        QTimer::singleShot(0, this, orden);
    }

    QString programa_;
    bool ordenado_ = false;
    QStringList ordenes_;
    QTimer reloj_;
    int fotos_ = 0;
};

class Plugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "observador.json")

public:
    QObject* create(const QString&, const QString&) override { return new Observador; }
};

} // namespace

#include "Observador.moc"
