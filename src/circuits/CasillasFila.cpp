/*
 * Builds and paints the controls of one row of a differential, adding the breaker, section,
 * receiver, load and single-phase options to the inherited cable boxes. The constructor leaves the
 * row ready except for the two lists that need the database, which CargarCatalogos fills. Pintar
 * writes the row's texts and options into the controls and decides which are seen. Enlaces and
 * Opciones pair each control with the field it shows, and the painting and Contiene go through
 * those pairs.
 */
#include "circuits/CasillasFila.h"

#include "circuits/Controles.h"
#include "model/Calculos.h"
#include "platform/os/Regional.h"
#include "widgets/Combos.h"
#include "widgets/Simbolos.h"

namespace ostrane {

// `fila` counts from 0: row 0 shows the number 1 and its options' frame is called "Frame2". The
// cable boxes have already been built by the base when these members are created.
CasillasFila::CasillasFila(int fila)
    : CasillasCable(fila), simbolo(CrearSimbolo(Simbolo::Magnetotermico)),
      lbLinea(Etiqueta(QString::number(fila + 1), QFont::Bold, 0, Qt::AlignCenter)),
      chk230(ConNombre(new QCheckBox, "chk230")), opt133(ConNombre(new QRadioButton("133"), "opt133")),
      opt230Mono(ConNombre(new QRadioButton("230"), "opt230Mono")),
      marcoOpciones(ConNombre(new QWidget, "Frame" + QString::number(fila + 2))),
      cboPia(CrearListaEditable("cboPia", 3, {}, SoloNumeros)),
      cboSeccion(CrearListaEditable("cboSeccion", 9)), cboReceptor(CrearListaEditable("cboReceptor", 19)),
      txtKw(CrearCampo("txtKw", 5, SoloDecimales)) {
    // Nombrar also turns these plain object names into elements of the row, so it must run once
    // for each control. The cable boxes have had theirs in the base constructor.
    const std::pair<QWidget*, const char*> rotulos[] = {{chk230, "Monofásica a 230 V"},
                                                        {opt133, "Monofásica a 133 V"},
                                                        {opt230Mono, "Monofásica a 230 V"},
                                                        {cboPia, "PIA"},
                                                        {cboSeccion, "Sección en mm²"},
                                                        {cboReceptor, "Receptor"},
                                                        {txtKw, "Kw en Línea"}};
    for (const auto& [control, rotulo] : rotulos)
        Nombrar(control, rotulo, fila);

    simbolo->setMinimumHeight(cboPia->sizeHint().height() + 8); // the air between two rows
    lbLinea->setContentsMargins(2, 0, 6, 0);
    marcoOpciones->setLayout(EnFila({opt133, opt230Mono}));
    marcoOpciones->layout()->setContentsMargins({});
    marcoOpciones->layout()->setSpacing(0);
    for (QRadioButton* opcion : {opt133, opt230Mono})
        opcion->setAutoExclusive(false); // the rules see to that, and can also clear both

    PrepararParaCircuito();
    CargarComboSecciones(cboSeccion);
    MarcarModificable(cboSeccion);
    MarcarModificable(txtKw);
    Limitar(txtKw, 0, PotenciaMaximaDeCampo);
    txtKw->setAlignment(Qt::AlignCenter);
}

void CasillasFila::CargarCatalogos(BaseDatos& base) const {
    CargarComboLineasInteriores(cboPia, base);
    CargarComboReceptores(cboReceptor, base);
}

// Hides the function of the base, which is called by its full name for the cable boxes. The length
// comes last because the base does not check it. The first box that fails ends the check.
void CasillasFila::ExigirNumeros() const {
    ExigirEntero(cboPia);
    ExigirSeccion(cboSeccion);
    NumeroDe(txtKw);
    CasillasCable::ExigirNumeros();
    ExigirEntero(txtLong);
}

void CasillasFila::Pintar(const TextosFila& textos, int sistema, bool visible, bool caidaExcesiva) const {
    for (const auto& [casilla, control] : Enlaces()) {
        Reflejar(control, textos.*casilla);
        // The receiver's list keeps its text up to date even while `sustituto` takes its place;
        // only its visibility changes. `sustituto` itself is not shown or hidden here.
        control->setHidden(!visible || (control == cboReceptor && sustituto));
    }
    for (const auto& [opcion, control] : Opciones())
        Reflejar(control, textos.*opcion);
    MostrarCaida(textos.Caida, caidaExcesiva);

    for (QWidget* control : std::initializer_list<QWidget*>{simbolo, lbLinea, lbCparcial})
        control->setHidden(!visible);
    // A row without a breaker has its symbol and number greyed, but its boxes stay enabled.
    for (QWidget* control : std::initializer_list<QWidget*>{simbolo, lbLinea})
        control->setEnabled(!EnBlanco(textos.Pia));
    // The system decides the options offered: at Tension400 only chk230, at Tension230III only
    // opt230Mono, at Tension230IV both opt133 and opt230Mono. opt133 needs no test of `visible`,
    // as it goes with its frame.
    chk230->setHidden(!visible || sistema != Tension400);
    marcoOpciones->setHidden(!visible || (sistema != Tension230III && sistema != Tension230IV));
    opt133->setHidden(sistema != Tension230IV);
}

std::vector<std::pair<MotorFilas::Casilla, QWidget*>> CasillasFila::Enlaces() const {
    using T = TextosFila;
    // The four boxes of the row come first and the eight of the cable follow. The options are not
    // here, since they hold a mark and not a text.
    std::vector<std::pair<MotorFilas::Casilla, QWidget*>> enlaces = {
        {&T::Pia, cboPia}, {&T::Seccion, cboSeccion}, {&T::Receptor, cboReceptor}, {&T::Kw, txtKw}};
    std::ranges::copy(CasillasCable::Enlaces(), std::back_inserter(enlaces));
    return enlaces;
}

bool CasillasFila::Contiene(const QWidget* control) const {
    const auto suyo = [control](const QWidget* casilla) {
        // The focus may be in a child of the control, such as the popup of a list, so descendants
        // count too. `sustituto` may be null, hence the first test.
        return casilla && (casilla == control || casilla->isAncestorOf(control));
    };
    return suyo(marcoOpciones) || suyo(chk230) || suyo(sustituto) ||
           std::ranges::any_of(Enlaces(), [&](const auto& enlace) { return suyo(enlace.second); });
}

std::vector<std::pair<MotorFilas::Opcion, QAbstractButton*>> CasillasFila::Opciones() const {
    using T = TextosFila;
    return {{&T::MonoA400, chk230}, {&T::D133a230Tri, opt133}, {&T::D230a230Tri, opt230Mono}};
}

} // namespace ostrane
