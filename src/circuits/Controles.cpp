/*
 * Gives the circuit and sub-panel editors their shared way of moving texts between controls and
 * rules. AlCambiar carries what the user enters to a rule, and Reflejar carries a value back with
 * signals blocked, so that painting does not set off the rule again. The Exigir functions check a
 * box by throwing CampoNoValido. The rest are notices, questions and decorated controls used alike
 * by those editors.
 */
#include "circuits/Controles.h"

#include "circuits/ReglasLinea.h"
#include "circuits/frmCaidaTension.h"
#include "model/Reglas.h"
#include "widgets/Aspecto.h"
#include "widgets/Campos.h"
#include "widgets/Disposicion.h"
#include "widgets/Logo.h"

namespace ostrane {

// `control` must be an editable QComboBox or a QLineEdit. For a list, editTextChanged covers both
// typing and choosing. The text is read from the control when the signal comes, by the same
// TextoDe that Reflejar compares with.
void AlCambiar(Ventana& ventana, QWidget* control, std::function<void(const QString&)> accion) {
    const auto conSuTexto = [control, accion = std::move(accion)] { accion(TextoDe(control)); };
    if (auto* lista = qobject_cast<QComboBox*>(control))
        ventana.Conectar(lista, &QComboBox::editTextChanged, conSuTexto);
    else
        ventana.Conectar(qobject_cast<QLineEdit*>(control), &QLineEdit::textChanged, conSuTexto);
}

void Reflejar(QWidget* control, const QString& texto) {
    if (TextoDe(control) == texto) // the user may be typing in it
        return;
    const QSignalBlocker silencio(control);
    // A text that is not among the entries gives index -1, which selects none and empties the box.
    // PonerTexto must therefore come after, to write the text in any case.
    if (auto* lista = qobject_cast<QComboBox*>(control))
        lista->setCurrentIndex(lista->findText(texto)); // so that the list drops at that entry
    PonerTexto(control, texto);
}

void Reflejar(QAbstractButton* opcion, bool marcada) {
    const QSignalBlocker silencio(opcion);
    opcion->setChecked(marcada);
}

void ExigirEntero(QWidget* control) {
    // The value as an integer must equal the value as a number: "12,5" fails, since no integer
    // equals it. "-3" passes this test and is stopped by the next one.
    const qint16 entero = EnteroDe(control);
    if (entero != NumeroDe(control))
        throw CampoNoValido(control, "no contiene un número entero.");
    if (entero < 0)
        throw CampoNoValido(control, "no puede ser negativo.");
}

void ExigirSeccion(QWidget* control) {
    if (!EsSeccionLegible(TextoDe(control)))
        throw CampoNoValido(control, "no contiene una sección válida.");
}

void AvisarCaida(Mensajes& mensajes, QWidget* editor, const QString& titulo) {
    // An editor that is still loading in its constructor is not visible yet, so its parent takes
    // the notice. exec() returns once the notice is closed.
    frmCaidaTension(mensajes, editor->isVisible() ? editor : editor->parentWidget(), titulo).exec();
}

void EliminarSiSeConfirma(Mensajes& mensajes, const QString& pregunta,
                          const std::function<void()>& eliminar) {
    if (!mensajes.Preguntar(Icono::Critico, "Info", pregunta))
        return;
    // The deletion is finished before the reminder shows. `eliminar` runs within this call, so it
    // may refer to the caller's local variables.
    eliminar();
    mensajes.Avisar(Icono::Critico, "Info",
                    "Recuerde modificar el número de DIFERENCIALES en Datos de la Instalación");
}

QPushButton* BotonEliminar(Ventana& ventana, const QString& nombre, const QString& ayuda,
                           std::function<void()> accion) {
    QPushButton* boton = ventana.Boton(nombre, {}, std::move(accion));
    boton->setIcon(IconoPropio("eliminar"));
    boton->setIconSize({20, 20});
    boton->setToolTip(ayuda);
    boton->setAccessibleName(ayuda);
    QSizePolicy politica(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Lets the layout keep the space of the hidden button, so that the table does not shift when
    // it appears.
    politica.setRetainSizeWhenHidden(true);
    boton->setSizePolicy(politica);
    boton->hide();
    return boton;
}

QString TextoTensionAjena(const QString& parte, int tension, const DatosCabecera& cabecera) {
    // The three texts go in with a single arg() call, so a "%" mark inside one of them is not
    // taken for a place to fill.
    return QString("La tensión «%1» no corresponde al suministro %2: elija la tensión del %3")
        .arg(NombreDeSistema(tension).remove(" V"), SuministroDe(cabecera).Nombre(), parte);
}

void MostrarTensionAjena(QLabel& aviso, const QString& parte, int tension, const DatosCabecera& cabecera) {
    const bool ajena = TensionAjena(tension, cabecera);
    // The text is written only while the voltage does not fit. When it does, the label is hidden
    // and keeps its last text, so read it only after the same test.
    if (ajena)
        aviso.setText(TextoTensionAjena(parte, tension, cabecera));
    aviso.setVisible(ajena);
}

QLabel* AvisoTensionAjena() {
    QLabel* aviso = ConNombre(Etiqueta({}), "lbSistemaAjeno");
    QPalette rojo = aviso->palette();
    rojo.setColor(QPalette::WindowText, Qt::red);
    aviso->setPalette(rojo);
    aviso->hide();
    return aviso;
}

QLabel* Titular(const QString& texto) {
    QLabel* titular = ConNombre(Etiqueta(texto, QFont::Bold, 13), "lbTitular");
    titular->setStyleSheet("color: " + ColorMarca.name());
    return titular;
}

QLayout* LeyendaModificable() {
    auto* muestra = new QLabel;
    muestra->setFixedSize(28, 16);
    muestra->setStyleSheet("background: " + ColorModificable.name() + "; border: 1px solid #6b7580");
    return EnFila({muestra, Etiqueta("Campo Modificable", QFont::Bold)});
}

QWidget* LogoDeEditor(EstadoAplicacion& aplicacion) {
    return new Logo("Image1", aplicacion, aplicacion.Logo1, aplicacion.Link1);
}

} // namespace ostrane
