/*
 * Ties each control of an editor to a piece of the model through a pair of closures, one that
 * shows the value and one that collects it. The factory methods create the control, set its limits
 * and add its pair to enlaces_; Mostrar and Recoger then run over all of them. The closures hold
 * references to the data, so the data must stay in place for as long as the links are used. Most
 * text and number fields share Enlazar, while long texts and check boxes have rules of their own.
 */
#include "editor/CamposEnlazados.h"

#include "platform/os/Regional.h"

#include <QPlainTextEdit>

#include <limits>

namespace ostrane {
namespace {

QString Escrito(const QString& texto) {
    return texto;
}

// Zero is shown as an empty box. A qint16 also comes here, by conversion to double.
QString Escrito(double numero) {
    return numero == 0 ? QString() : TextoNumero(numero);
}

QString Recortado(QWidget* control) {
    return TextoDe(control).trimmed();
}

} // namespace

template <typename Control, typename Dato, typename Lector>
Control* CamposEnlazados::Enlazar(Control* control, Dato& dato, Lector leer) {
    enlaces_.push_back({[control, &dato] { PonerTexto(control, Escrito(dato)); },
                        [control, &dato, leer] {
                            // A control that is disabled, by itself or through a parent below the
                            // window, loses its value; a disabled window does not count. Otherwise
                            // the value is read only if the text differs from what was shown, so a
                            // stored text with outer spaces is not trimmed just by opening the
                            // editor.
                            if (!control->isEnabledTo(control->window()))
                                dato = {};
                            else if (TextoDe(control) != Escrito(dato))
                                dato = leer(control);
                        }});
    return control;
}

QLineEdit* CamposEnlazados::Texto(const QString& campo, QString& dato, int caracteres, FiltroTeclas filtro) {
    return Enlazar(CrearCampo("txt" + campo, caracteres, std::move(filtro)), dato, Recortado);
}

QLineEdit* CamposEnlazados::Copiado(const QString& campo, QString& dato, int caracteres) {
    QLineEdit* caja = Texto(campo, dato, caracteres);
    // Read-only and not disabled: Recoger would empty the value of a disabled control. The focus
    // policy lets Tab skip the box while a click can still select its text.
    caja->setReadOnly(true);
    caja->setFocusPolicy(Qt::ClickFocus);
    QPalette paleta = caja->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Window));
    caja->setPalette(paleta);
    return caja;
}

QComboBox* CamposEnlazados::Lista(const QString& campo, QString& dato, int caracteres) {
    return Enlazar(CrearListaEditable("cbo" + campo, caracteres), dato, Recortado);
}

QWidget* CamposEnlazados::TextoLargo(const QString& campo, Memo& dato) {
    auto* caja = ConNombre(new QPlainTextEdit, "txt" + campo);
    caja->setTabChangesFocus(true);
    caja->setMinimumWidth(80 * caja->fontMetrics().averageCharWidth());
    // A null memo shows as an empty box and stays null if untouched; one that is typed and then
    // cleared becomes an empty text. Unlike the fields of Enlazar, it is not emptied when
    // disabled.
    enlaces_.push_back({[caja, &dato] { caja->setPlainText(dato.value_or(QString())); },
                        [caja, &dato] {
                            // The box has its own idea of line ends, so the texts are compared as it holds
                            // them.
                            if (caja->toPlainText() != QTextDocument(dato.value_or(QString())).toPlainText())
                                dato = caja->toPlainText().trimmed();
                        }});
    return caja;
}

QLineEdit* CamposEnlazados::Entero(const QString& campo, qint16& dato, int caracteres) {
    QLineEdit* caja = CrearCampo("txt" + campo, caracteres, SoloNumeros);
    // Keeps the figure within 0 to 32767, the range that fits the qint16 it is stored in.
    Limitar(caja, 0, std::numeric_limits<qint16>::max());
    return Enlazar(caja, dato, EnteroDe);
}

QLineEdit* CamposEnlazados::Numero(const QString& campo, double& dato, int caracteres, double maximo) {
    QLineEdit* caja = CrearCampo("txt" + campo, caracteres, SoloDecimales);
    Limitar(caja, 0, maximo);
    return Enlazar(caja, dato, NumeroDe);
}

QCheckBox* CamposEnlazados::Casilla(const QString& campo, qint16& dato, const QString& texto,
                                    QWidget* detalle) {
    auto* casilla = ConNombre(new QCheckBox(texto), "chk" + campo);
    // Only 1 shows as ticked. Collecting writes 1 or 0 each time, so another value becomes 0 even
    // if the box was not touched.
    enlaces_.push_back({[casilla, &dato] { casilla->setChecked(dato == 1); },
                        [casilla, &dato] { dato = casilla->isChecked(); }});
    if (detalle) {
        // toggled is emitted only on a change, so showing an unticked value would not disable the
        // detail; it has to start that way. Once disabled, its linked fields are emptied by
        // Recoger.
        detalle->setEnabled(false);
        QObject::connect(casilla, &QCheckBox::toggled, detalle, &QWidget::setEnabled);
    }
    return casilla;
}

void CamposEnlazados::Mostrar() {
    for (const Enlace& enlace : enlaces_)
        enlace.Mostrar();
}

// Emptying affects the data and not the controls: if a detail is enabled again before the next
// Mostrar, its text is still there and is collected again.
void CamposEnlazados::Recoger() {
    for (const Enlace& enlace : enlaces_)
        enlace.Recoger();
}

} // namespace ostrane
