/*
 * Builds the boxes that describe one cable and lays them out under ruled column heads. The
 * constructor creates, captions and limits them; PrepararParaCircuito then fills the lists. Texts
 * leave through Leer or, box by box, through the member pointers of Enlaces, while the drop comes
 * in through MostrarCaida. Todas gives the boxes in the column order that EncabezarCable heads, so
 * the two must change together.
 */
#include "circuits/CasillasCable.h"

#include "circuits/Celdas.h"
#include "model/Calculos.h"
#include "widgets/Combos.h"

namespace ostrane {

// The index counts from 0 in the object name and from 1 in the caption: for row 3, "txtLong"
// becomes "txtLong_3" and is called "Long m., línea 4". Without a row both stay plain.
void Nombrar(QWidget* control, const QString& rotulo, std::optional<int> fila) {
    if (fila)
        control->setObjectName(Elemento(control->objectName(), *fila));
    control->setAccessibleName(fila ? rotulo + ", línea " + QString::number(*fila + 1) : rotulo);
}

CasillasCable::CasillasCable(std::optional<int> fila) {
    // Hands the control back with its own type, so that each member can be assigned in the same
    // statement that names it.
    const auto nombrar = [fila](auto* control, const QString& rotulo) {
        Nombrar(control, rotulo, fila);
        return control;
    };
    cboTipo = nombrar(CrearListaEditable("cboTipo", fila ? 16 : 24), "Tipo");
    cboTensioNominal =
        nombrar(CrearListaEditable("cboTensioNominal", 4, {}, SoloNumeros), "Tensión nominal aislam.");
    cboAillament = nombrar(CrearListaEditable("cboAillament", 4, {}, SoloNumeros), "Aislam. Instal.");
    txtLong = nombrar(CrearCampo("txtLong", 3, SoloNumeros), "Long m.");
    cboTuboProtector = nombrar(CrearListaEditable("cboTuboProtector", 5, {}, NoEsDigito), "Tubo protector");
    txtEncastado = nombrar(CrearCampo("txtEncastado", 4, SoloDecimales), "Ø empotrado");
    txtSinEncastar = nombrar(CrearCampo("txtSinEncastar", 4, SoloDecimales), "Ø sin empotrar");
    txtConductoEnterrado =
        nombrar(CrearCampo("txtConductoEnterrado", 4, SoloDecimales), "Conducto enterrado");
    lbCparcial = ConNombre(Etiqueta(TextosCable().Caida, QFont::Bold, 0, Qt::AlignCenter), "lbCparcial");
    nombrar(lbCparcial, "Caída Parcial");

    // These ranges are what ExigirNumeros checks against. The length has no range here, only a
    // limit of three characters.
    Limitar(cboTensioNominal, 0, TensionAislamientoMaxima);
    Limitar(cboAillament, 0, AislamientoMaximo);
    for (QLineEdit* diametro : {txtEncastado, txtSinEncastar})
        Limitar(diametro, 0, DiametroTuboMaximo);
    Limitar(txtConductoEnterrado, 0, ProfundidadMaxima);
    LimitarCaracteres(txtLong, 3);
    for (QLineEdit* campo : {txtLong, txtEncastado, txtSinEncastar, txtConductoEnterrado})
        campo->setAlignment(Qt::AlignCenter);
    // Room for the widest figure expected, so that the column keeps its width as the drop changes
    // from "0,0" to something longer.
    lbCparcial->setMinimumWidth(lbCparcial->fontMetrics().horizontalAdvance("100,0000"));
}

void CasillasCable::PrepararParaCircuito() const {
    CargarComboCables(cboTipo);
    CargarComboTensionNominal(cboTensioNominal);
    CargarComboAislamiento(cboAillament);
    CargarComboTuboProtector(cboTuboProtector);
    MarcarModificable(cboTensioNominal);
    MarcarModificable(cboAillament);
}

// NumeroDe is called only for what it throws. The boxes are tried in this order, so the first
// faulty one is reported. The length is left to the callers, which check it as a whole number with
// ExigirEntero.
void CasillasCable::ExigirNumeros() const {
    for (QWidget* casilla : std::initializer_list<QWidget*>{cboTensioNominal, cboAillament, txtEncastado,
                                                            txtSinEncastar, txtConductoEnterrado})
        NumeroDe(casilla);
}

TextosCable CasillasCable::Leer() const {
    // Filled by position: the order must be that of the fields of TextosCable. All of them are
    // QString, so two swapped entries would still compile.
    return {TextoDe(cboTipo),        TextoDe(cboTensioNominal),     TextoDe(cboAillament),
            TextoDe(txtLong),        TextoDe(cboTuboProtector),     TextoDe(txtEncastado),
            TextoDe(txtSinEncastar), TextoDe(txtConductoEnterrado), TextoDe(lbCparcial)};
}

void CasillasCable::MostrarCaida(const QString& caida, bool excesiva) const {
    // A fresh palette each time, so that the red goes away once the drop is no longer excessive.
    QPalette paleta;
    if (excesiva)
        paleta.setColor(QPalette::WindowText, Qt::red);
    lbCparcial->setPalette(paleta);
    lbCparcial->setText(caida);
}

std::vector<QWidget*> CasillasCable::Todas() const {
    return {cboTipo,      cboTensioNominal, cboAillament,         txtLong,   cboTuboProtector,
            txtEncastado, txtSinEncastar,   txtConductoEnterrado, lbCparcial};
}

// lbCparcial is left out, as its text is calculated and not typed.
std::vector<std::pair<QString TextosCable::*, QWidget*>> CasillasCable::Enlaces() const {
    using T = TextosCable;
    return {{&T::Tipo, cboTipo},
            {&T::TensionNominal, cboTensioNominal},
            {&T::Aislamiento, cboAillament},
            {&T::Longitud, txtLong},
            {&T::Tubo, cboTuboProtector},
            {&T::Encastado, txtEncastado},
            {&T::SinEncastar, txtSinEncastar},
            {&T::Enterrado, txtConductoEnterrado}};
}

void EncabezarCable(QGridLayout& tabla, int fila, int columna, const RotulosCable& rotulos) {
    // Moves the function's own copy of `columna` on by one for each head. Starting at column 0,
    // the first five heads take 0 to 4, the pair under "bajo tubo" 5 and 6, and the last two 7 and
    // 8: nine columns for the nine boxes of Todas.
    const auto encabezar = [&](const QStringList& textos) {
        for (const QString& texto : textos)
            tabla.addWidget(Encabezado(texto), fila, columna++, FilasDeEncabezado, 1);
    };
    encabezar({"Tipo", "Tensión\nnominal\naislam. (V)", rotulos.Aislamiento + "\n(kΩ)", "Long\nm.",
               "Sin tubo\nprotector\n(sistema)"});
    // `columna` stays put here, so that the two narrower heads of the next row fall under this
    // one.
    tabla.addWidget(Encabezado("bajo tubo: Ø en mm"), fila, columna, 1, 2);
    for (const char* texto : {"empotrado", "sin\nempotrar"})
        tabla.addWidget(Encabezado(texto), fila + 1, columna++);
    encabezar({rotulos.Enterrado, "Caída\nParcial\n(%)"});
}

QGridLayout* EnTablaDeCable(const CasillasCable& casillas,
                            const std::vector<std::pair<QString, QWidget*>>& delante,
                            const RotulosCable& rotulos) {
    auto* tabla = new QGridLayout;
    tabla->setSpacing(2);
    int columna = 0;
    for (const auto& [rotulo, control] : delante) {
        tabla->addWidget(Encabezado(rotulo), 0, columna, FilasDeEncabezado, 1);
        tabla->addWidget(control, FilasDeEncabezado, columna++);
    }
    EncabezarCable(*tabla, 0, columna, rotulos);
    // Must come before the loop moves `columna` on: it is the column of the cable type that takes
    // the spare width.
    tabla->setColumnStretch(columna, 1);
    for (QWidget* casilla : casillas.Todas())
        tabla->addWidget(casilla, FilasDeEncabezado, columna++);
    return tabla;
}

} // namespace ostrane
