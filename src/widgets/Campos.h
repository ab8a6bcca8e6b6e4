#pragma once

#include "platform/os/Error.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>

// Text boxes and lists, their key filters, and the reading of what they hold.
namespace ostrane {

/// Decides whether a typed character, or backspace (8), may reach a box.
using FiltroTeclas = std::function<bool(int codigo)>;
bool SoloNumeros(int codigo);
bool SoloDecimales(int codigo);
bool NoEsDigito(int codigo);

/// Holds the text of a box, or of an editable list, to `filtro`, character by character, and to the box's
/// length: a key, a paste or a drop that would break it is refused whole, as a refused key is dropped. Text
/// that the program writes is not refused; NumeroDe names it.
void FiltrarTeclas(QWidget* control, FiltroTeclas filtro);
/// The characters that a box takes, for a box so held as for any other.
void LimitarCaracteres(QWidget* control, int caracteres);
int CaracteresDe(QWidget* control);
/// A key typed, or a text pasted, takes the place of all that the box holds, wherever the cursor stands: for
/// a box of one character, whose rule would otherwise refuse a second.
void SustituirAlEscribir(QLineEdit* campo);
/// Holds an editable list to the entries that it has now, or blank: while a text is typed or pasted it must
/// be the beginning of one of them, and anything else is refused whole.
void AdmitirSoloSuLista(QComboBox* lista);
/// Whether the text of a box is one that its rule admits; that of a box without a rule always is.
bool MuestraLoQueAdmite(QWidget* control);

// `caracteres` is the least room that the control asks for; it grows with its layout.
QLineEdit* CrearCampo(const QString& nombre, int caracteres, FiltroTeclas filtro = {});
/// A list to choose from, with nothing chosen at first.
QComboBox* CrearLista(const QString& nombre, const QStringList& opciones = {});
/// A list that also takes a typed text, blank at first. Any change of its text gives editTextChanged; only a
/// choice from the list gives activated.
QComboBox* CrearListaEditable(const QString& nombre, int caracteres, const QStringList& opciones = {},
                              FiltroTeclas filtro = {});

/// Has every key empty the text of an editable list, and then call `alVaciar`, so that its value can only be
/// chosen. Tab, Enter, Escape and the modifiers are no keys, and the dropped list takes the keyboard as ever.
void VaciarConCadaTecla(QComboBox* lista, std::function<void()> alVaciar = {});

/// Paints a box as one that the program fills and the user may change.
void MarcarModificable(QWidget* control);

// These take a text box or a list.
QString TextoDe(const QWidget* control);
/// A list that is not editable shows the entry of that text, or none.
void PonerTexto(QWidget* control, const QString& texto);
/// Gives the focus and selects the text.
void Enfocar(QWidget* control);

/// What a box holds cannot be used. A window's guard shows the text and gives the box the focus.
class CampoNoValido : public Error {
public:
    /// The text reads "El campo «<caption>» <motivo>".
    CampoNoValido(QWidget* campo, const QString& motivo);
    QWidget* Campo() const { return campo_; }

private:
    QWidget* campo_;
};

/// The values that a number box takes, which NumeroDe and EnteroDe hold it to.
void Limitar(QWidget* control, double minimo, double maximo);

// These throw CampoNoValido, also for a text that the box's rule does not admit, a number that is not
// finite, ends in its comma or is outside the box's limits, and, for a whole number, one with a fraction: a
// box never stores other than what it shows. A blank box counts as 0.
double NumeroDe(QWidget* control);
qint16 EnteroDe(QWidget* control);
/// The text, when its rule admits it; throws otherwise, as for a text on the way to an entry of its list.
QString TextoAdmitido(QWidget* control);
/// The text without the blanks around it; throws when nothing is left.
QString TextoObligatorio(QWidget* control);

} // namespace ostrane
