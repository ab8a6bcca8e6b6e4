/*
 * Builds the window that edits a differential and its lines, and keeps it in step with a
 * MotorFilas that holds the texts and applies the rules. What is typed or ticked in a row goes to
 * the motor, which answers through Pintar, and the rows are redrawn from its texts. Rating,
 * sensitivity and class stay in their boxes until Aceptar reads them. Accepting checks first and
 * writes into the model afterwards, while deleting a line may write into it at once.
 */
#include "circuits/EditorDiferencial.h"

#include "circuits/Celdas.h"
#include "circuits/Controles.h"
#include "circuits/ReglasLinea.h"
#include "model/Reglas.h"
#include "widgets/Unifilar.h"

namespace ostrane {
namespace {

/// The columns of the sketch. The cable's own begin at the last.
enum Columna { Barra, Magnetotermico, Numero, Opciones, Pia, Seccion, Receptor, Kw, Cable };

// Its rows: the differential, the column heads and the lines.
constexpr int FilaDeEncabezados = 1;
// Row 0 holds the differential and the heads begin in row 1, so with heads two rows high the first
// line would sit in grid row 3.
constexpr int PrimeraLinea = FilaDeEncabezados + FilasDeEncabezado;

} // namespace

// The motor is built before variante_ and aviso_, as the order of the members has it, so it is
// given the parameter and not the member. Its callbacks may still use aviso_, because the motor
// first calls them from Cargar.
EditorDiferencial::EditorDiferencial(const VarianteDiferencial& variante, Entorno& entorno, Edicion& edicion,
                                     QWidget* padre)
    : Ventana(variante.Ventana, variante.Titulo, entorno.Mensajes, padre), entorno_(entorno),
      edicion_(edicion), motor_(variante, entorno.Mensajes, entorno.Conexiones.ConexionBD, edicion.Estado,
                                {[this] { Pintar(); }, [this](int fila) { aviso_.Pedir(fila); }}),
      variante_(variante), aviso_(
                               *this, [this](const QWidget* control) { return FilaDe(control); },
                               [this](int fila) {
                                   // Looked at again when the notice is due: a later change may
                                   // have brought the drop back under the limit since Pedir was
                                   // called.
                                   if (motor_.CaidaExcesiva(fila))
                                       AvisarCaidaEn(fila);
                               }) {
    QWidget* esquema = CrearEsquema();
    Disponer(EnColumna({esquema, CrearPie()}));
    // Measured with every column in sight, so that the window keeps its width under any voltage system.
    esquema->setMinimumWidth(esquema->sizeHint().width());
    // The sketch has to be complete and measured by now. Cargar paints, which hides columns and
    // rows, and reaches lb230_, a pointer that has no value until Encabezar sets it.
    Proteger([this] { Cargar(); });
    Proteger([this] {
        for (const CasillasFila& fila : filas_)
            fila.CargarCatalogos(entorno_.Conexiones.ConexionBD);
    });
}

QWidget* EditorDiferencial::CrearEsquema() {
    QWidget* entrada = CrearSimbolo(Simbolo::Nudo, Qt::Vertical);
    QWidget* diferencial = CrearSimbolo(Simbolo::Diferencial, Qt::Vertical);
    entrada->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    diferencial->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The signal hides the symbol, so it follows a tick set by Cargar as well as one by the user.
    connect(chkSenseDif_, &QCheckBox::toggled, diferencial, &QWidget::setHidden);

    tabla_->setHorizontalSpacing(2);
    tabla_->setVerticalSpacing(2);
    tabla_->addLayout(EnColumna({entrada, ConPeso(diferencial, 100), Hueco}), 0, Barra);
    tabla_->addLayout(CrearCabecera(), 0, Magnetotermico, 1, -1);
    Encabezar();
    for (int fila = 0; fila < MaxCircuitos; ++fila)
        AnadirFila(fila);

    auto* esquema = new Unifilar(tabla_);
    for (const CasillasFila& fila : filas_)
        esquema->Unir({entrada, diferencial, fila.simbolo});
    return esquema;
}

QLayout* EditorDiferencial::CrearCabecera() {
    const std::pair<SistemaTension, QString> sistemas[] = {
        {Tension230IV, "230 IV"}, {Tension230III, "230 III"}, {Tension230, "230"}, {Tension400, "400"}};
    Piezas opciones;
    for (const auto& [sistema, texto] : sistemas) {
        auto* opcion = ConNombre(new QRadioButton(texto), "opt" + QString(texto).remove(' '));
        // One choice toggles two buttons, the one released and the one pressed; only the latter
        // may name the system to the motor.
        Conectar(opcion, &QRadioButton::toggled, [this, opcion, sistema = sistema] {
            if (opcion->isChecked())
                motor_.ElegirSistema(sistema);
        });
        sistemas_.emplace_back(sistema, opcion);
        opciones.push_back(opcion);
    }

    opciones.insert(opciones.end(), {chkSenseDif_, "Clase", cboClasseDif_});
    QLayout* tension = EnFila(opciones);
    tension->setSpacing(14);

    cboClasseDif_->setAccessibleName("Clase");
    const auto enGrupo = [](const QString& rotulo, QWidget* lista) {
        lista->setAccessibleName(rotulo);
        return Grupo(rotulo, EnFila({lista}));
    };
    QLayout* datos =
        EnFila({Grupo("TENSIÓN CIRCUITO DIFERENCIAL", tension), enGrupo("Intensidad (A)", cboIntensidad_),
                enGrupo("Sensibilidad (mA)", cboSensibilidad_), Hueco});
    datos->setSpacing(16);
    QLayout* cabecera = EnColumna(
        {EnFila({Titular(variante_.Nombre(edicion_.Cursores)), Hueco, LogoDeEditor(entorno_.Aplicacion)}),
         datos, lbSistemaAjeno_});
    cabecera->setContentsMargins(8, 0, 0, 14);
    cabecera->setSpacing(8);
    return cabecera;
}

void EditorDiferencial::Encabezar() {
    const auto encabezar = [this](const QString& texto, Columna columna, int ancho = 1) {
        tabla_->addWidget(Encabezado(texto), FilaDeEncabezados, columna, FilasDeEncabezado, ancho);
    };
    encabezar("Línea", Magnetotermico, 2);
    lb230_ = ConNombre(Encabezado("230"), "lb230");
    encabezadoOpciones_->setLayout(EnColumna({ConPeso(Encabezado("Monofásica\n(V)")), lb230_}));
    encabezadoOpciones_->layout()->setContentsMargins({});
    encabezadoOpciones_->layout()->setSpacing(0);
    tabla_->addWidget(encabezadoOpciones_, FilaDeEncabezados, Opciones, FilasDeEncabezado, 1);
    encabezar("PIA\n(A)", Pia);
    encabezar("Sección en mm²", Seccion);
    encabezar("RECEPTORES", Receptor);
    encabezar("Kw en\nLínea", Kw);
    EncabezarCable(*tabla_, FilaDeEncabezados, Cable);
    tabla_->setColumnStretch(Receptor, 1);
    tabla_->setColumnStretch(Cable, 1);
}

// Places a row's boxes in the grid and sends their changes to the motor. The handlers keep the
// index and the control, not `casillas`: that refers into filas_, whose elements may move when the
// next row is added.
void EditorDiferencial::AnadirFila(int fila) {
    const CasillasFila& casillas = filas_.emplace_back(fila);
    const int linea = PrimeraLinea + fila;
    tabla_->addWidget(casillas.simbolo, linea, Magnetotermico);
    tabla_->addWidget(casillas.lbLinea, linea, Numero);
    tabla_->addWidget(casillas.chk230, linea, Opciones, Qt::AlignCenter);
    tabla_->addWidget(casillas.marcoOpciones, linea, Opciones, Qt::AlignCenter);
    // The controls take consecutive columns from here, so Enlaces() has to list them in the order
    // of Columna; lbCparcial lands in the column after the last of them.
    int columna = Pia;
    for (const auto& [casilla, control] : casillas.Enlaces()) {
        tabla_->addWidget(control, linea, columna++);
        AlCambiar(*this, control, [this, fila, casilla = casilla](const QString& texto) {
            motor_.Escribir(fila, casilla, texto);
        });
    }
    tabla_->addWidget(casillas.lbCparcial, linea, columna);

    for (const auto& [opcion, control] : casillas.Opciones())
        Conectar(control, &QAbstractButton::toggled, [this, fila, opcion = opcion, control = control] {
            motor_.MarcarOpcion(fila, opcion, control->isChecked());
        });
    // This signal comes from a choice of the user's, not from text set by code, so painting a row
    // does not propose its section and power again.
    Conectar(casillas.cboPia, &QComboBox::activated, [this, fila] { motor_.ElegirPia(fila); });
}

QLayout* EditorDiferencial::CrearPie() {
    Piezas eliminar = {"Eliminar líneas:"};
    for (int fila = 0; fila < MaxCircuitos; ++fila) {
        QPushButton* boton = Boton(Elemento("cmdEliminarLineas", fila), QString::number(fila + 1),
                                   [this, fila] { EliminarLinea(fila); });
        boton->setFixedWidth(boton->sizeHint().height() + 6);
        eliminar.push_back(boton);
    }
    return EnFila({LeyendaModificable(), Hueco, EnFila(eliminar), Hueco,
                   AceptarYCancelar([this] { Aceptar(); }, [this] { Terminar(Rejected); })});
}

// An empty `fila` equals no row, so every substitute is cleared and the button waits hidden in the
// first line's cell. With 2 it goes to the third line, after that line's receiver in the tab
// order.
void EditorDiferencial::SustituirReceptor(std::optional<int> fila, QWidget* boton) {
    for (int cada = 0; cada < MaxCircuitos; ++cada)
        filas_[cada].sustituto = cada == fila ? boton : nullptr;
    tabla_->removeWidget(boton);
    tabla_->addWidget(boton, PrimeraLinea + fila.value_or(0), Receptor);
    setTabOrder(filas_.at(fila.value_or(0)).cboReceptor, boton);
    boton->setHidden(!fila);
    Pintar();
}

// Gives the motor its texts first and then the header's boxes theirs. A new project starts from
// the texts of a new differential while the variant's Visitado flag is down; otherwise they come
// from the model.
void EditorDiferencial::Cargar() {
    if (variante_.AvisaDeRecarga && edicion_.Modelo.Cabecera.UsoDestino == UsoRecargaVehiculo)
        mensajes_.Avisar(Icono::Informacion, "Informació",
                         "Instalación punto de recarga vehículo eléctrico detectada, tienes que poner al "
                         "receptor 'RVE Tipo 1-2'");

    const bool nuevo = edicion_.Estado.ProyectoNuevo && !(edicion_.Visitadas.*variante_.Visitado);
    motor_.Cargar(nuevo ? TextosDeDiferencialNuevo() : TextosDe(variante_.Diferencial(edicion_)));
    // This has to follow motor_.Cargar, which sets texts and visible rows anew, and precede the
    // filling of the boxes, so that SinDiferencial reaches chkSenseDif_.
    if (variante_.SubcuadroDirecto && variante_.SubcuadroDirecto(edicion_).DirectoReceptor) {
        chkSenseDif_->hide();
        motor_.DejarUnReceptor(variante_.SubcuadroDirecto(edicion_).InterruptorSub);
    }

    const TextosDiferencial& textos = motor_.Textos();
    for (const auto& [sistema, opcion] : sistemas_)
        Reflejar(opcion, sistema == textos.Sistema);
    Reflejar(cboIntensidad_, textos.Intensidad);
    Reflejar(cboSensibilidad_, textos.Sensibilidad);
    Reflejar(cboClasseDif_, textos.Clase);
    chkSenseDif_->setChecked(textos.SinDiferencial);
}

bool EditorDiferencial::SistemaAjeno() const {
    return TensionAjena(motor_.Textos().Sistema, edicion_.Modelo.Cabecera);
}

// The motor calls this after a change, also halfway through a chain of rules, so it should read
// the motor and not write to it.
void EditorDiferencial::Pintar() {
    const TextosDiferencial& textos = motor_.Textos();
    // A system that the supply cannot give is offered only to show that a stored differential still has it.
    for (const auto& [sistema, opcion] : sistemas_)
        opcion->setVisible(!TensionAjena(sistema, edicion_.Modelo.Cabecera) || sistema == textos.Sistema);
    MostrarTensionAjena(*lbSistemaAjeno_, "diferencial", textos.Sistema, edicion_.Modelo.Cabecera);
    encabezadoOpciones_->setHidden(textos.Sistema == 0 || textos.Sistema == Tension230);
    lb230_->setHidden(textos.Sistema != Tension400);
    // Rows from FilasVisibles() on are out of sight, but their texts stay in the motor.
    for (int fila = 0; fila < MaxCircuitos; ++fila)
        filas_[fila].Pintar(textos.Filas[fila], textos.Sistema, fila < motor_.FilasVisibles(),
                            motor_.CaidaExcesiva(fila));
}

std::optional<int> EditorDiferencial::FilaDe(const QWidget* control) const {
    for (int fila = 0; fila < std::ssize(filas_); ++fila)
        if (filas_[fila].Contiene(control))
            return fila;
    return std::nullopt;
}

// Rows count from 0 and the user's lines from 1, so row 2 is announced as "línea 3".
void EditorDiferencial::AvisarCaidaEn(int fila) {
    AvisarCaida(mensajes_, this,
                variante_.AvisoConLinea ? "Info - línea " + QString::number(fila + 1) : "Info");
}

void EditorDiferencial::EliminarLinea(int fila) {
    const QString pregunta = QString("¿Está seguro que quiere eliminar la línea núm. %1?").arg(fila + 1);
    if (!mensajes_.Preguntar(Icono::Critico, "Info", pregunta, Respuesta::No))
        return;
    AntesDeEliminar(fila);
    motor_.VaciarFila(fila);
    if (variante_.EliminaAlMomento) {
        // Written at once, so "Cancelar" does not bring the line back. std::get throws if the
        // differential is not a sub-panel's, so EliminaAlMomento belongs only in variants for
        // sub-panels.
        CircuitoSub& linea = std::get<DiferencialSub*>(variante_.Diferencial(edicion_))->CircuitosSub[fila];
        // EstadoDifSub is read before the assignment replaces the line, and is all that survives
        // of it.
        linea = {.EstadoDifSub = linea.EstadoDifSub};
    }
}

// A refusal returns before GuardarDiferencial, with the model untouched and the window still open.
void EditorDiferencial::Aceptar() {
    // A drop notice that is still waiting has to come out before the window closes.
    aviso_.Dar();
    // The differential's own boxes have no rules, so only now are they read.
    TextosDiferencial textos = motor_.Textos();
    textos.Intensidad = TextoDe(cboIntensidad_);
    textos.Sensibilidad = TextoDe(cboSensibilidad_);
    textos.Clase = TextoDe(cboClasseDif_);
    textos.SinDiferencial = chkSenseDif_->isChecked();

    if (const auto falta = FaltaEn(textos))
        return Rechazar(mensajes_, *falta);
    if (const auto falta = FaltaAdemas(textos))
        return Rechazar(mensajes_, *falta);
    // Pintar has kept the label up to date with the system, so the refusal repeats the words
    // already on show.
    if (SistemaAjeno())
        return Rechazar(mensajes_, lbSistemaAjeno_->text());
    ExigirEntero(cboIntensidad_);
    ExigirEntero(cboSensibilidad_);
    const bool deSubcuadro = std::holds_alternative<DiferencialSub*>(variante_.Diferencial(edicion_));
    for (const CasillasFila& fila : filas_) {
        fila.ExigirNumeros();
        if (deSubcuadro) // its lines keep the depth in whole metres
            ExigirEntero(fila.txtConductoEnterrado);
    }

    GuardarDiferencial(textos, variante_, variante_.Diferencial(edicion_));
    TrasGuardar();
    if (variante_.SumaPendiente) {
        bool& pendiente = variante_.SumaPendiente(edicion_);
        // A sum already pending stays so, and HayPotenciaTecleada is then not called.
        pendiente = pendiente || HayPotenciaTecleada(mensajes_, textos);
    }
    Terminar(Accepted);
}

// Both buttons of the foot end here, so cancelling lowers the flag too.
void EditorDiferencial::Terminar(DialogCode resultado) {
    edicion_.Visitadas.*variante_.Visitado = false; // one flag serves every differential of its kind
    Cerrar(resultado);
}

} // namespace ostrane
