// The controls of frmInstalacion and where they stand. What they do is in frmInstalacion.cpp.
#include "installation/frmInstalacion.h"

#include "installation/MarcasRecarga.h"
#include "model/Calculos.h"
#include "model/Reglas.h"
#include "widgets/Campos.h"
#include "widgets/Disposicion.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

namespace ostrane {
namespace {

// The order is that of the Autor array: boxes are bound to it and filled from it by position, so
// moving a row here would put a text under the wrong caption.
constexpr struct {
    const char *Nombre, *Rotulo;
} CasillasAutor[std::tuple_size_v<Autor>] = {
    {"txtIngeniero", "Autor:"},  {"txtDirInge", "Dirección:"}, {"txtPobInge", "Población:"},
    {"txtTelInge", "Teléfono:"}, {"txtColInge", "Colegio:"},   {"txtNumVisado", "Núm.Visado:"},
};

// The chosen text is also compared as it stands when the supply is classified: "133/230" means
// three conductors there, so another spelling would change the switches found.
const QStringList Tensiones = {"230", "133/230", "400", "230/400", "", "", "", "", "3x133/230", "3x230/400"};

// The whole line, description included, is what goes into formulario_.Ip.
const QStringList GradosIp = {
    "IPX1  (Locales húmedos)",
    "IP2X  (Protección conductos indirectos+directos paneles interiores)",
    "IPX3  (Luminarias colgadas exteriores)",
    "IP3X  (Muebles)",
    "IP4X  (Canal protectora)",
    "IPXXD (Canal protectora)",
    "IPX5  (Locales polvorientos riesgo de incendio)",
    "IPX6  (Golpes de mar)",
    "IPX8  (Piscinas)",
    "IP30  (Cuadros mando interior)",
    "IP40  (Centralizados)",
    "IP43  (CGP)",
    "IP44  (Luminarias exteriores)",
    "IP45  (Ferias stands exterior)",
    "IP54  (Montaje exterior)",
    "IP55  (Alumbrado exterior)",
};

// DelUnoAl(3) gives "1", "2", "3"; a limit below 1 gives an empty list.
QStringList DelUnoAl(int ultimo) {
    QStringList numeros;
    for (int numero = 1; numero <= ultimo; ++numero)
        numeros << QString::number(numero);
    return numeros;
}

/// Captioned controls side by side, with more room between them than there is beside each caption.
QLayout* EnFilaHolgada(const Piezas& piezas) {
    QBoxLayout* fila = EnFila(piezas);
    // Runs backwards so that an insertion does not shift the places still to be visited. With
    // three pieces, spaces go in at 2 and then at 1, giving piece, space, piece, space, piece;
    // none goes before the first.
    for (int i = fila->count() - 1; i > 0; --i)
        fila->insertSpacing(i, 12);
    return fila;
}

// The value becomes the button's id in the group, which is how Cargar finds the option and Leer
// reads the choice. It must not be -1, for which Qt assigns an id of its own.
QRadioButton* Opcion(QButtonGroup* grupo, int valor, const QString& nombre, const QString& texto) {
    auto* opcion = ConNombre(new QRadioButton(texto), nombre);
    grupo->addButton(opcion, valor);
    return opcion;
}

} // namespace

QLineEdit* frmInstalacion::CampoNumerico(const QString& nombre, int caracteres, QString& texto, double maximo,
                                         FiltroTeclas filtro) {
    QLineEdit* campo = Enlazar(CrearCampo(nombre, caracteres, std::move(filtro)), texto);
    campo->setAlignment(Qt::AlignRight);
    Limitar(campo, 0, maximo);
    // ComprobarNumeros converts every box in this list before the form is accepted, so a box made
    // here needs no check of its own.
    numericos_.push_back(campo);
    return campo;
}

QLayout* frmInstalacion::BloqueUso() {
    cboDestinos_ = Enlazar(CrearListaEditable("cboDestinos", 34), formulario_.Uso);
    // Whole m², as it is stored and printed.
    QLineEdit* txtSuperficie =
        CampoNumerico("txtSuperficie", 5, formulario_.Superficie, SuperficieMaxima, SoloNumeros);
    // The box is made for 5 characters but then limited to 4 digits.
    LimitarCaracteres(txtSuperficie, 4);
    QLineEdit* txtPresupuesto =
        CampoNumerico("txtPresupuesto", 10, formulario_.Presupuesto, PresupuestoMaximo);

    // Writes the same constant that frmIgaInstalacion compares with the stored use to decide
    // whether to show its charging marks.
    QPushButton* btnRVE = Boton("btnRVE", {}, [this] { PonerTexto(cboDestinos_, UsoRecargaVehiculo); });
    btnRVE->setIcon(DibujarCocheElectrico());
    btnRVE->setIconSize({32, 32});
    btnRVE->setToolTip("Punto de recarga vehículo eléctrico");
    btnRVE->setAccessibleName(btnRVE->toolTip());
    // Hidden rather than left out, so the layout below is the same in both cases.
    if (!cabecera_.ProyectoInterior)
        btnRVE->hide();

    // The inner row keeps the button close to its list, as the extra spacing goes only between the
    // three outer pieces.
    return EnFilaHolgada({ConPeso(EnFila({ConPeso(Rotulado("Uso instalación", cboDestinos_)), btnRVE})),
                          Rotulado("Superfície m²", txtSuperficie),
                          Rotulado("Presupuesto (€)", txtPresupuesto)});
}

QWidget* frmInstalacion::BloqueAutor() {
    diseno_ = new QButtonGroup(this);
    std::vector<std::pair<QString, Pieza>> lineas;
    for (const auto& [nombre, rotulo] : CasillasAutor) {
        // autor_.size() is the index of the box being made, 0 for the first, so the box must be
        // added to autor_ only after this line.
        QLineEdit* campo = Enlazar(CrearCampo(nombre, 16), formulario_.Autor[autor_.size()]);
        // The box is 16 characters wide but accepts 50; longer texts scroll.
        campo->setMaxLength(50);
        autor_.push_back(campo);
        lineas.emplace_back(rotulo, campo);
    }
    // Six lines split into the first three for the left column and the last three for the right.
    const auto mitad = lineas.begin() + std::ssize(lineas) / 2;
    return Grupo(
        {}, EnFilaHolgada({EnColumna({Opcion(diseno_, ConMemoria, "optMemoria", "Con Quelix"),
                                      Opcion(diseno_, ConProyecto, "optProyecto", "Con Proyecto"), Hueco}),
                           ConPeso(EnFormulario({lineas.begin(), mitad})),
                           ConPeso(EnFormulario({mitad, lineas.end()}))}));
}

QWidget* frmInstalacion::BloqueTramite() {
    // Cargar checks the option whose id is formulario_.TipoTramite, so each value that this field
    // can take needs a button here.
    tramite_ = new QButtonGroup(this);
    return Grupo("INSTALACIÓN", EnFila({Opcion(tramite_, Nueva, "optNueva", "Nueva"),
                                        Opcion(tramite_, Ampliacion, "optAmpliacion", "Ampliación"),
                                        Opcion(tramite_, Reforma, "optReforma", "Reforma"),
                                        Opcion(tramite_, CambioDeNombre, "optCambio", "Cambio de nombre")}));
}

QWidget* frmInstalacion::BloqueDiferenciales() {
    const QStringList columnas = {"Circuito", "Diferenciales\nC.General", "Diferenciales\nSubs/Cabec.",
                                  "Intensidad (A)", "Sensibilidad (mA)"};
    // The first row holds the headings. It also makes filas.size() equal 1 when the first data row
    // is reached, so control names are numbered from 1, as in "cboCircuito1".
    std::vector<Piezas> filas(1);
    for (const QString& columna : columnas)
        filas.back().push_back(Etiqueta(columna, QFont::Normal, 0, Qt::AlignLeft | Qt::AlignBottom));

    // Taken by reference, because Enlazar keeps the address of each text. Resumen must therefore
    // keep its elements in place while the form lives.
    for (FilaResumen& fila : formulario_.Resumen) {
        // Must be read before the new row is added below, or the numbering would start at 2.
        const QString numero = QString::number(filas.size());
        Piezas& celdas = filas.emplace_back();
        const auto anadir = [&](const QString& nombre, QString& texto, const QStringList& opciones,
                                FiltroTeclas filtro = {}) {
            QComboBox* lista =
                Enlazar(CrearListaEditable(nombre + numero, 10, opciones, std::move(filtro)), texto);
            // The number of cells already in the row is the index of this column, so the calls to
            // anadir must follow the order of columnas. The line break in a heading becomes a
            // space: "Diferenciales C.General, fila 1".
            lista->setAccessibleName(columnas[std::ssize(celdas)].simplified() + ", fila " + numero);
            celdas.push_back(lista);
            return lista;
        };
        QStringList circuitos = {"Luz", "Fuerza", "1", "2", "3"};
        // Compared by address, not by content: every row but the last offers "RVE".
        if (&fila != &formulario_.Resumen.back())
            circuitos << "RVE";
        // The row's boxes are also kept as a group, so that ComprobarNumeros can skip a row whose
        // circuit is empty.
        Cuentas& cuentas = cuentas_.emplace_back();
        cuentas.Circuito = anadir("cboCircuito", fila.Circuito, circuitos);
        cuentas.Numero = anadir("cboNumero", fila.Numero, DelUnoAl(MaxDiferenciales));
        cuentas.DifSubCap = anadir("cboDifSubCap", fila.DifSubCap, DelUnoAl(MaxSubcuadrosIga));
        // Whole amperes; and a sensitivity of its list, since "30/300" is no number.
        cuentas.Intensidad = anadir("cboIntensidad", fila.Intensidad,
                                    {"25", "40", "63", "80", "100", "125", "160", "250"}, SoloNumeros);
        cuentas.Sensibilidad =
            anadir("cboSensibilidad", fila.Sensibilidad, {"30", "300", "500", "30/300", "30/500"});
        AdmitirSoloSuLista(cuentas.Sensibilidad);
    }
    return Grupo("INTERRUPTORES DIFERENCIALES", EnTabla(filas));
}

QWidget* frmInstalacion::BloqueSuministro() {
    cboTension_ = Enlazar(CrearListaEditable("cboTension", 10, Tensiones), formulario_.Tension);
    cboIga_ = Enlazar(CrearListaEditable("cboIga", 5), formulario_.Iga);
    // Cargar's callers may also type here: any change of this text recalculates both powers,
    // whether it comes from the catalogue or from the user.
    txtSeccionDI_ = Enlazar(CrearCampo("txtSeccionDI", 13), formulario_.Seccion);
    // Not made with CampoNumerico, so its range is set here and ComprobarNumeros checks it by
    // name, as a compulsory figure.
    txtResistencia_ = Enlazar(CrearCampo("txtResistencia", 13), formulario_.Resistencia);
    Limitar(txtResistencia_, 0, ResistenciaMaxima);
    // Not bound through enlaces_, which carries only texts; Cargar and Leer handle its state
    // themselves.
    chkBasica_ = ConNombre(new QCheckBox("Bàsica"), "chkBasica");

    QPushButton* cmdAddIGA = Boton("cmdAddIGA", "+", [this] { EditarIgas(); });
    cmdAddIGA->setToolTip("Añadir IGA");
    // A width equal to the preferred height makes the button square.
    cmdAddIGA->setFixedWidth(cmdAddIGA->sizeHint().height());

    return Grupo(
        {}, EnFilaHolgada(
                {ConPeso(EnFormulario({{"Tensión (V)", cboTension_},
                                       {"IGA (A)", EnFila({ConPeso(cboIga_), cmdAddIGA, chkBasica_})}})),
                 EnFormulario({{"Sección de la Derivación Individual", txtSeccionDI_},
                               {"Resistencia de Tierra de protección prevista (Ω)", txtResistencia_}})}));
}

QWidget* frmInstalacion::BloquePotencias() {
    txtPotAnterior_ = CampoNumerico("txtPotAnterior", 8, formulario_.PotAnterior, PotenciaMaximaDeCampo);
    // CalcularPotencias fills this box and the next, but neither is read-only: what they hold on
    // accepting is what Leer takes.
    txtMaximaAdmisible_ =
        CampoNumerico("txtMaximaAdmisible", 8, formulario_.PotMaxima, PotenciaMaximaDeCampo);
    txtAInstalar_ = CampoNumerico("txtAInstalar", 8, formulario_.PotInstalar, PotenciaMaximaDeCampo);
    return Grupo("POTENCIA (kW)", EnFila({EnFormulario({{"Original", txtPotAnterior_}}), Hueco,
                                          EnFormulario({{"Máx. Admisible", txtMaximaAdmisible_}}), Hueco,
                                          EnFormulario({{"A Instalar", txtAInstalar_}})}));
}

QLayout* frmInstalacion::BloqueProteccion() {
    // No member keeps this list or the next one; they are filled and read solely through enlaces_.
    QComboBox* cboEsquema =
        Enlazar(CrearListaEditable("cboEsquema", 4, {"TT", "TN", "IT"}), formulario_.Esquema);
    QComboBox* cboIp = Enlazar(CrearListaEditable("cboIp", 48, GradosIp), formulario_.Ip);
    return EnFilaHolgada(
        {Rotulado("Esquema de Distribución Tipo", cboEsquema), ConPeso(Rotulado("IP -", cboIp))});
}

} // namespace ostrane
