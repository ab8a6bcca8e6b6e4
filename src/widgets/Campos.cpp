/*
 * Builds text boxes and lists, controls what may be typed into them, and reads their values back
 * with checks. A validator attached to the line edit holds the character filter, the length and
 * the admitted entries; it is found again through the control, so callers keep no reference to it.
 * Validators stop the user's edits but not setText, which is why the reading functions ask the
 * rule again. A value that cannot be used leaves as a CampoNoValido that carries its control.
 */
#include "widgets/Campos.h"

#include "platform/os/Regional.h"
#include "widgets/Aspecto.h"
#include "widgets/Disposicion.h"

#include <QKeyEvent>
#include <QValidator>

#include <cmath>

namespace ostrane {
namespace {

constexpr int Retroceso = 8;
constexpr int SinLimite = 32767; // a line edit's own

/// The one rule of a box, for typing, pasting and dropping alike: every character must pass the filter, and
/// the text must fit the box. A change that breaks it is refused whole, so that a paste too long is not cut
/// to what fits.
class ReglaDeCaja : public QValidator {
public:
    // The box is the parent and so deletes the rule; setValidator alone would not take ownership.
    ReglaDeCaja(QLineEdit* campo, FiltroTeclas filtro) : QValidator(campo), filtro_(std::move(filtro)) {
        campo->setValidator(this);
    }

    // The line edit undoes an edit that gives Invalid and lets an Intermediate one stand. With the
    // entries "SI" and "NO", "S" is Intermediate, "SI" and the blank text are Acceptable, and "X"
    // or "si" is Invalid, as case counts.
    State validate(QString& texto, int& /*posicion*/) const override {
        if (caracteres_ > 0 && texto.size() > caracteres_)
            return Invalid;
        if (!std::ranges::all_of(texto, [this](QChar c) { return Admite(c); }))
            return Invalid;
        if (opciones_.isEmpty() || texto.isEmpty() || opciones_.contains(texto))
            return Acceptable;
        // The beginning of one, as it is typed, but nothing that leads to none.
        const bool empieza =
            std::ranges::any_of(opciones_, [&](const QString& o) { return o.startsWith(texto); });
        return empieza ? Intermediate : Invalid;
    }

    bool Admite(QChar c) const { return !filtro_ || filtro_(c.unicode()); }

    int caracteres_ = 0;   ///< 0 for no limit
    QStringList opciones_; ///< when given, the only texts that it admits, but the blank one

private:
    FiltroTeclas filtro_;
};

QLineEdit* CampoDe(QWidget* control) {
    if (auto* lista = qobject_cast<QComboBox*>(control))
        return lista->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

// Gives null for a control without a line edit and for a box without a rule. The cast drops the
// const that validator() adds, so that the callers can change the limit and the entries.
ReglaDeCaja* ReglaDe(QWidget* control) {
    const QLineEdit* campo = CampoDe(control);
    return campo ? dynamic_cast<ReglaDeCaja*>(const_cast<QValidator*>(campo->validator())) : nullptr;
}

// Selects the whole text just before the key reaches the box, so that the key replaces it. In a
// box of one character that holds "A", typing "B" makes the rule see "B" and not "AB".
class Sustituto : public QObject {
public:
    explicit Sustituto(QLineEdit* campo) : QObject(campo), campo_(campo) { campo->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* evento) override {
        // A selection made by the user is left as it is: the key replaces just that part.
        if (evento->type() != QEvent::KeyPress || campo_->hasSelectedText())
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Backspace, Enter and the like carry no printable character, and shortcuts with Ctrl or
        // Alt write nothing; none of them may select the text.
        const bool escribe = !tecla->text().isEmpty() && tecla->text()[0].isPrint() &&
                             !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (escribe || tecla->matches(QKeySequence::Paste))
            campo_->selectAll();
        return false; // the box's rule then takes it, or refuses it
    }

private:
    QLineEdit* campo_;
};

// Watches the list and not its line edit, because an editable list is the focus proxy of its line
// edit and receives the keys first.
class Vaciador : public QObject {
public:
    Vaciador(QComboBox* lista, std::function<void()> alVaciar)
        : QObject(lista), lista_(lista), alVaciar_(std::move(alVaciar)) {
        lista->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::InputMethod) // an accented letter in the making
            return true;
        if (evento->type() != QEvent::KeyPress || EsDeManejo(*static_cast<QKeyEvent*>(evento)))
            return false;
        // The choice and the text both go, and the key is consumed, so it never writes anything.
        // The callback comes last and finds the list already empty; it is called even when the
        // list was empty before.
        lista_->setCurrentIndex(-1);
        lista_->clearEditText();
        if (alVaciar_)
            alVaciar_();
        return true;
    }

private:
    /// The keys that work the window or drop the list.
    static bool EsDeManejo(const QKeyEvent& tecla) {
        static const QList<int> teclas = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return,  Qt::Key_Enter,
                                          Qt::Key_Escape, Qt::Key_Shift,   Qt::Key_Control, Qt::Key_Alt,
                                          Qt::Key_AltGr,  Qt::Key_Meta,    Qt::Key_F4};
        return teclas.contains(tecla.key()) ||
               tecla.keyCombination() == QKeyCombination(Qt::AltModifier, Qt::Key_Down);
    }

    QComboBox* lista_;
    std::function<void()> alVaciar_;
};

// A line edit that asks for the width of its characters plus two more: 10 characters take the
// width of 12 zeros. The minimum is the same, so a layout does not squeeze it below that. The
// number sets the width and does not limit the text.
class Campo : public QLineEdit {
public:
    explicit Campo(int caracteres) : caracteres_(caracteres) {}

    QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance('0') * (caracteres_ + 2), QLineEdit::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int caracteres_;
};

bool EsDigito(int codigo) {
    return codigo >= '0' && codigo <= '9';
}

QString NombreVisible(const QWidget* control) {
    return control->accessibleName().isEmpty() ? control->objectName() : control->accessibleName();
}

} // namespace

bool SoloNumeros(int codigo) {
    return EsDigito(codigo) || codigo == Retroceso;
}

// The comma is the decimal sign; a point or a minus sign does not pass.
bool SoloDecimales(int codigo) {
    return SoloNumeros(codigo) || codigo == ',';
}

bool NoEsDigito(int codigo) {
    return !EsDigito(codigo);
}

// An empty filter, or a control without a line edit, is left without a rule. Call it once per box:
// a second call sets a new rule, which knows neither the length nor the entries of the first.
void FiltrarTeclas(QWidget* control, FiltroTeclas filtro) {
    QLineEdit* campo = CampoDe(control);
    if (!filtro || !campo)
        return;
    auto* regla = new ReglaDeCaja(campo, std::move(filtro));
    // The length passes from the box to the rule, because a line edit would cut a long paste to
    // fit before the rule could refuse it.
    if (campo->maxLength() < SinLimite) {
        regla->caracteres_ = campo->maxLength();
        campo->setMaxLength(SinLimite);
    }
}

void LimitarCaracteres(QWidget* control, int caracteres) {
    if (ReglaDeCaja* regla = ReglaDe(control))
        regla->caracteres_ = caracteres;
    else if (QLineEdit* campo = CampoDe(control))
        campo->setMaxLength(caracteres);
}

void SustituirAlEscribir(QLineEdit* campo) {
    new Sustituto(campo);
}

// The list must be editable and already filled: the entries are copied here, and later additions
// are admitted only after another call. An existing rule keeps its filter and length.
void AdmitirSoloSuLista(QComboBox* lista) {
    QStringList opciones;
    for (int i = 0; i < lista->count(); ++i)
        opciones << lista->itemText(i);
    ReglaDeCaja* regla = ReglaDe(lista);
    if (!regla)
        regla = new ReglaDeCaja(lista->lineEdit(), {});
    regla->opciones_ = opciones;
}

int CaracteresDe(QWidget* control) {
    if (const ReglaDeCaja* regla = ReglaDe(control))
        return regla->caracteres_ > 0 ? regla->caracteres_ : SinLimite;
    const QLineEdit* campo = CampoDe(control);
    return campo ? campo->maxLength() : SinLimite;
}

// A text that is only the beginning of an entry does not count as admitted, although the user may
// type it.
bool MuestraLoQueAdmite(QWidget* control) {
    const ReglaDeCaja* regla = ReglaDe(control);
    if (!regla)
        return true;
    QString texto = TextoDe(control);
    int posicion = 0;
    return regla->validate(texto, posicion) == QValidator::Acceptable;
}

QLineEdit* CrearCampo(const QString& nombre, int caracteres, FiltroTeclas filtro) {
    auto* campo = ConNombre(new Campo(caracteres), nombre);
    FiltrarTeclas(campo, std::move(filtro));
    return campo;
}

QComboBox* CrearLista(const QString& nombre, const QStringList& opciones) {
    auto* lista = ConNombre(new QComboBox, nombre);
    lista->setMaxVisibleItems(20);
    lista->addItems(opciones);
    // Adding entries to an empty list chooses the first, so the choice is removed afterwards.
    lista->setCurrentIndex(-1);
    return lista;
}

QComboBox* CrearListaEditable(const QString& nombre, int caracteres, const QStringList& opciones,
                              FiltroTeclas filtro) {
    QComboBox* lista = CrearLista(nombre, opciones);
    lista->setEditable(true);
    // Enter would otherwise add the typed text to the entries, and the default completer would
    // finish it by itself.
    lista->setInsertPolicy(QComboBox::NoInsert);
    lista->setCompleter(nullptr);
    // Left to itself, a list takes Enter or Tab on a text that is one of its entries for a choice.
    QObject::disconnect(lista->lineEdit(), &QLineEdit::editingFinished, lista, nullptr);
    QObject::connect(lista, &QComboBox::textActivated, [campo = lista->lineEdit()] {
        const int largo = static_cast<int>(campo->text().size());
        campo->setSelection(largo, -largo); // backwards, so that a long entry shows its beginning
    });
    // The width follows the given number of characters and not the longest entry; the empty icon
    // size keeps room from being set aside for an icon.
    lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lista->setIconSize({0, 0});
    lista->setMinimumContentsLength(caracteres);
    FiltrarTeclas(lista, std::move(filtro));
    return lista;
}

void VaciarConCadaTecla(QComboBox* lista, std::function<void()> alVaciar) {
    lista->setContextMenuPolicy(Qt::NoContextMenu); // it would offer to paste
    new Vaciador(lista, std::move(alVaciar));
}

void MarcarModificable(QWidget* control) {
    QPalette paleta = control->palette();
    // The disabled colours stay, so a disabled box does not look open to changes.
    for (const auto grupo : {QPalette::Active, QPalette::Inactive})
        paleta.setColor(grupo, QPalette::Base, ColorModificable);
    control->setPalette(paleta);
}

QString TextoDe(const QWidget* control) {
    if (const auto* lista = qobject_cast<const QComboBox*>(control))
        return lista->currentText();
    return control->property("text").toString();
}

// In an editable list only the text changes, not the chosen index. In one that is not editable, an
// unknown text gives index -1 and so shows nothing.
void PonerTexto(QWidget* control, const QString& texto) {
    auto* lista = qobject_cast<QComboBox*>(control);
    if (lista && !lista->isEditable()) {
        lista->setCurrentIndex(lista->findText(texto));
    } else if (auto* campo = lista ? lista->lineEdit() : qobject_cast<QLineEdit*>(control)) {
        campo->setText(texto);
        campo->setCursorPosition(0); // a long text shows its beginning
    }
}

void Enfocar(QWidget* control) {
    // With this reason a line edit selects its whole text, as when it is reached with Tab.
    control->setFocus(Qt::TabFocusReason);
}

CampoNoValido::CampoNoValido(QWidget* campo, const QString& motivo)
    : Error(DatoNoValido, "El campo «" + NombreVisible(campo) + "» " + motivo), campo_(campo) {}

// The limits travel with the control as dynamic properties, and both ends are admitted. Without
// this call NumeroDe checks no range.
void Limitar(QWidget* control, double minimo, double maximo) {
    control->setProperty("limiteMinimo", minimo);
    control->setProperty("limiteMaximo", maximo);
}

double NumeroDe(QWidget* control) {
    const QString texto = TextoDe(control);
    // A blank box returns before the limits are looked at: with limits of 1 and 10 it still gives
    // 0.
    if (EnBlanco(texto) && MuestraLoQueAdmite(control))
        return 0;
    const auto numero = LeerNumero(texto);
    // "10," reads as 10, but then the box does not show what is stored.
    if (!numero || !std::isfinite(*numero) || texto.trimmed().endsWith(','))
        throw CampoNoValido(control, "no contiene un número válido.");
    const QVariant minimo = control->property("limiteMinimo"), maximo = control->property("limiteMaximo");
    if (minimo.isValid() && (*numero < minimo.toDouble() || *numero > maximo.toDouble()))
        throw CampoNoValido(control,
                            QString("debe estar entre %1 y %2.")
                                .arg(TextoNumero(minimo.toDouble()), TextoNumero(maximo.toDouble())));
    // Checked last, so that a bad number or one out of range gets its more exact message first. A
    // "2,5" that the program wrote into a box for digits is reported as not whole. The rule is not
    // null here, since a box without one admits everything.
    if (!MuestraLoQueAdmite(control)) {
        const ReglaDeCaja* regla = ReglaDe(control);
        if (texto.contains(',') && !regla->Admite(','))
            throw CampoNoValido(control, "no contiene un número entero.");
        throw CampoNoValido(control, "no admite «" + texto + "».");
    }
    return *numero;
}

qint16 EnteroDe(QWidget* control) {
    const double numero = NumeroDe(control);
    qint16 entero = 0;
    if (!Intentar([&] { entero = AEntero16(numero); }))
        throw CampoNoValido(control, "contiene un número demasiado grande: el máximo es 32767.");
    // 2,5 cannot equal any whole number, so it is refused here even in a box whose filter lets the
    // comma through.
    if (entero != numero) // it would be stored rounded
        throw CampoNoValido(control, "no contiene un número entero.");
    return entero;
}

// With a list of "SI" and "NO", a box left at "S" throws and the message points to the list. The
// text returned keeps its outer blanks.
QString TextoAdmitido(QWidget* control) {
    const QString texto = TextoDe(control);
    if (!MuestraLoQueAdmite(control))
        throw CampoNoValido(control, "no admite «" + texto + "»" +
                                         (ReglaDe(control)->opciones_.isEmpty()
                                              ? QString(".")
                                              : QString(": elija uno de los de su lista.")));
    return texto;
}

// Looks only for blanks and does not ask the box's rule.
QString TextoObligatorio(QWidget* control) {
    const QString texto = TextoDe(control).trimmed();
    if (texto.isEmpty())
        throw CampoNoValido(control, "no puede quedar en blanco.");
    return texto;
}

} // namespace ostrane
