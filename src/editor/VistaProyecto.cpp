/*
 * Draws the project as a column of steps beside a wiring diagram whose symbols are buttons. The
 * constructor makes the controls once and, on the way, adds to `pintores_` closures that bring the
 * current state of `edicion` into them. Pintar runs these closures; the constructor does not, so
 * the notes are blank until the first call, and later changes show at the next one. The view edits
 * nothing itself: clicks go to `ordenes_`, to open a section or to delete. `edicion` must outlive
 * the view, as the closures refer to it.
 */
#include "editor/VistaProyecto.h"

#include "editor/Resumenes.h"
#include "widgets/Aspecto.h"
#include "widgets/BotonEstado.h"
#include "widgets/Unifilar.h"

#include <QToolButton>

namespace ostrane {
namespace {

constexpr int AnchoNota = 40, AnchoLineas = 58; ///< characters
constexpr int AltoAparato = 34;
constexpr int Separacion = 8;

template <typename Control>
Control* ConColor(Control* control, const QColor& color) {
    // Changes a copy of the control's palette and leaves its Disabled group alone, so that a
    // coloured text still turns grey when Junto disables it.
    QPalette paleta = control->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive})
        paleta.setColor(grupo, QPalette::WindowText, color);
    control->setPalette(paleta);
    return control;
}

QLabel* Titulo(const QString& texto) {
    return ConColor(Etiqueta(texto, QFont::Bold, 11), ColorMarca);
}

template <typename Disposicion>
Disposicion* ConEspacio(Disposicion* disposicion, int espacio) {
    disposicion->setSpacing(espacio);
    return disposicion;
}

} // namespace

// The table of sections is complete before the body runs, as Boton searches it for each control.
// It must not grow or be replaced afterwards: the click handlers keep references to its rows.
VistaProyecto::VistaProyecto(Edicion& edicion, Ordenes ordenes)
    : modelo_(edicion.Modelo), hub_(edicion.Hub), secciones_(SeccionesDe(edicion)),
      ordenes_(std::move(ordenes)) {
    QLayout* pasos = Pasos();
    setLayout(ConEspacio(
        EnFila({pasos, ConEspacio(EnColumna({Titulo("Cuadro general"), ConPeso(Cuadro())}), 6)}), 18));
    layout()->setContentsMargins({});
}

// The closures run in the order in which they were added. LeyendaDiferencial depends on it, as one
// of its closures reads the text that an earlier one has set.
void VistaProyecto::Pintar() {
    for (const auto& pintar : pintores_)
        pintar();
}

QLayout* VistaProyecto::Pasos() {
    // The steps number themselves as they are made. The list in braces below is evaluated from
    // left to right, so its order gives the numbers 1 to 4.
    int numero = 0;
    const auto paso = [&](const BotonSeccion& boton, Resumen resumen, const QString& vacia) {
        BotonEstado* control = Boton(boton);
        control->setFixedHeight(38);
        QWidget* orden =
            Junto(boton, ConColor(Etiqueta(QString::number(++numero), QFont::Bold, 16), ColorMarca));
        QLabel* nota = NotaDe(boton, resumen, vacia);
        nota->setAlignment(Qt::AlignTop);
        // Room for two lines, the most that these summaries give, so that the column does not
        // shift when a note goes from one line to two.
        nota->setFixedHeight(2 * nota->fontMetrics().lineSpacing() + 2);
        QGridLayout* tabla = EnTabla({{orden, control}, {Hueco, nota}});
        tabla->setHorizontalSpacing(10);
        tabla->setVerticalSpacing(3);
        return tabla;
    };
    const auto anexo = [&](const BotonSeccion& boton) {
        BotonEstado* control = Boton(boton);
        control->setFixedHeight(AltoAparato);
        return control;
    };
    return ConEspacio(
        EnColumna(
            {Titulo("Datos del proyecto"),
             paso(hub_.cmdDadesGenerals, ResumenGeneral, "Empresa instaladora, técnico y suministro"), Hueco,
             paso(hub_.cmdDadesTitular, ResumenTitular, "Titular, representante y emplazamiento"), Hueco,
             paso(hub_.cmdInstalacion, ResumenInstalacion, "Uso, tensión, potencias y diferenciales"), Hueco,
             paso(hub_.cmdEmpresaMantenimiento, ResumenMantenimiento, "Puede quedar en blanco"),
             ConPeso(Hueco, 2), Titulo("Anexos opcionales"), anexo(hub_.cmdDocumentos),
             anexo(hub_.cmdObservaciones), anexo(hub_.cmdComentarios)}),
        6);
}

Unifilar* VistaProyecto::Cuadro() {
    QBoxLayout* lados = ConEspacio(EnFila({}), 30);
    lados->setContentsMargins(16, 12, 12, 12);
    // Made around the row while it is still empty, because both halves need the diagram to declare
    // their wires as they are built.
    auto* cuadro = new Unifilar(lados);
    // This half goes first: it makes the button of the head differential, which Diferenciales
    // looks up as the start of its branches.
    lados->addLayout(Entrada(*cuadro));
    lados->addLayout(Diferenciales(*cuadro));
    return cuadro;
}

/// From the meter down to the main switch, and the three branches that leave it.
QLayout* VistaProyecto::Entrada(Unifilar& cuadro) {
    const BotonSeccion &icpm = hub_.cmdIcpm, &iga = hub_.cmdIgaInstalacion, &spd = hub_.cmdSpd,
                       &cabecera = hub_.cmdDiferencialOpcional, &subcuadros = hub_.cmdSubCuadroOpcional;
    QWidget* contador = CrearSimbolo(Simbolo::Contador, Qt::Vertical);
    QWidget* cmdIcpm =
        Aparato(icpm, Simbolo::Magnetotermico, "Interruptor de control de potencia", Qt::Vertical);
    QWidget* cmdIga = Aparato(iga, Simbolo::Magnetotermico, "Derivación individual", Qt::Vertical);
    QWidget* cmdCabecera = Aparato(cabecera, Simbolo::Diferencial, "Diferencial de cabecera, opcional");
    QWidget* cmdSpd = Aparato(spd, Simbolo::Sobretensiones, "Protección contra sobretensiones, opcional");
    QWidget* cmdSubcuadros = Aparato(subcuadros, Simbolo::Cuadro, "Pots posar un subcuadre opcionalment");
    // Belongs to the protection against surges, so it is enabled and disabled with that button.
    QWidget* tierra = Junto(spd, CrearSimbolo(Simbolo::Tierra));
    // Each call gives one run of wire. The first goes down from the meter to the head
    // differential; the other two start again at the IGA.
    cuadro.Unir({contador, cmdIcpm, cmdIga, cmdCabecera});
    cuadro.Unir({cmdIga, cmdSpd, tierra});
    cuadro.Unir({cmdIga, cmdSubcuadros});

    const auto rama = [&](QWidget* aparato, Pieza final, QLayout* leyenda, Pieza eliminar) {
        // The three branches take the width that the sub-panel button asks for, so that their
        // symbols come out equal.
        aparato->setFixedWidth(cmdSubcuadros->sizeHint().width());
        return ConEspacio(EnColumna({EnFila({aparato, final, Hueco}), EnFila({leyenda, eliminar})}), 0);
    };
    QGridLayout* tabla = EnTabla(
        {{contador, Etiqueta("Contador", QFont::Bold)},
         {cmdIcpm, Leyenda(icpm, "Control de potencia", ResumenIcpm, "Calibre del interruptor")},
         {cmdIga,
          Leyenda(iga, "Interruptor general y derivación", ResumenIga, "Cable, longitud y caída de tensión")},
         {Hueco, rama(cmdCabecera, Hueco,
                      Leyenda(cabecera, "Diferencial de cabecera", ResumenDiferencialCabecera, "Opcional"),
                      BotonEliminar("cmdEliminarDifCap", hub_.cmdEliminarDifCap, "el diferencial de cabecera",
                                    EliminarDiferencialCabecera))},
         {Hueco,
          rama(cmdSpd, tierra, Leyenda(spd, "Protección contra sobretensiones", ResumenSpd, "Opcional"),
               BotonEliminar("cmdEliminarSpd", hub_.cmdEliminarSpd, "la protección contra sobretensiones",
                             EliminarSpd))},
         {Hueco,
          rama(cmdSubcuadros, Hueco,
               Leyenda(subcuadros, "Subcuadros desde el IGA", ResumenSubcuadros, "Opcional"), Hueco)}});
    // Each of its rows is as tall as two differentials, so that the wire between both sides runs straight.
    for (int fila = 0; fila < tabla->rowCount(); ++fila)
        tabla->setRowMinimumHeight(fila, 2 * AltoAparato + Separacion);
    // With buttons of 34 and a gap of 8, a row is at least 2 * 34 + 8 = 76 high. Both tables must
    // use this same gap for the rows to match.
    return ConEspacio(tabla, Separacion);
}

// Makes one row for each differential: its switch, the warning mark, the differential, its legend
// and the delete button. The index counts from 0 for the hub and the model, and from 1 in what the
// user reads.
QLayout* VistaProyecto::Diferenciales(Unifilar& cuadro) {
    std::vector<Piezas> filas;
    QList<Unifilar::Serie> ramas;
    for (int d = 0; d < MaxDiferenciales; ++d) {
        const QString nombre = "diferencial " + QString::number(d + 1);
        QWidget* interruptor =
            Aparato(hub_.cmdInterruptor[d], Simbolo::Interruptor, "Interruptor del " + nombre);
        QWidget* diferencial = Aparato(hub_.cmdDif[d], Simbolo::Diferencial, "Datos y líneas del " + nombre);
        ramas << Unifilar::Serie{interruptor, diferencial};
        // The closure takes `d` by value, as the click comes when the loop is long over.
        filas.push_back({interruptor, MarcaInterruptor(d), diferencial, LeyendaDiferencial(d),
                         BotonEliminar(Elemento("cmdEliminarDif", d), hub_.cmdEliminarDif[d], "el " + nombre,
                                       [d](Edicion& edicion) { EliminarDiferencial(edicion, d); })});
    }
    // The wires leave from the button registered in `botones_` for the head differential, even
    // while that optional section is empty.
    cuadro.Ramificar(ControlDe(&hub_.cmdDiferencialOpcional), ramas);
    return ConEspacio(EnTabla(filas), Separacion);
}

// The mark follows two states of the switch: Visible shows or hides it, and Habilitado enables or
// disables it.
QWidget* VistaProyecto::MarcaInterruptor(int d) {
    const BotonSeccion& interruptor = hub_.cmdInterruptor[d];
    QLabel* marca = ConColor(Etiqueta("*", QFont::Bold, 12, Qt::AlignTop), Qt::red);
    marca->setToolTip("A partir de 40 A conviene proteger el diferencial con un interruptor");
    MostrarSi(interruptor.Visible, marca);
    return Junto(interruptor, ConNombre(marca, Elemento("lblInterruptor", d)));
}

QLayout* VistaProyecto::LeyendaDiferencial(int d) {
    const DiferencialCuadro& datos = modelo_.Diferenciales[d];
    const BotonSeccion& boton = hub_.cmdDif[d];
    QLabel* titulo = Nota(
        AnchoLineas, [&datos, d] { return ResumenDiferencial(datos, d + 1); }, QFont::Bold);
    // Without this condition a place that is neither enabled nor in use would say "Sin líneas".
    // One that is disabled but holds data still shows its circuits.
    QLabel* lineas = Nota(AnchoLineas, [&datos, &boton] {
        return boton.Habilitado || datos.EnUso() ? ResumenCircuitos(datos) : "";
    });
    // Must be added after the call to Nota, whose own closure sets the text tested here. Unlike
    // MostrarSi, this keeps no room for the hidden label, so the title has the row to itself.
    pintores_.push_back([lineas] { lineas->setHidden(lineas->text().isEmpty()); });
    return ConEspacio(EnColumna({Junto(boton, titulo), Junto(boton, lineas)}), 0);
}

BotonEstado* VistaProyecto::Boton(const BotonSeccion& boton) {
    // Rows are matched by address, so `boton` must be the hub's own object, not a copy. It must
    // also have a row in the table, as the result is used directly.
    const Seccion& seccion =
        *std::ranges::find(secciones_, &boton, [](const Seccion& s) { return &s.Boton; });
    auto* control = new BotonEstado(seccion.Nombre, seccion.Rotulo);
    connect(control, &QPushButton::clicked, this, [this, &seccion] { ordenes_.Abrir(seccion); });
    pintores_.push_back([control, &boton] { control->Mostrar(boton); });
    // Lets ControlDe go from a button's state to the control that shows it.
    botones_[&boton] = control;
    return control;
}

BotonEstado* VistaProyecto::Aparato(const BotonSeccion& boton, Simbolo simbolo, const QString& ayuda,
                                    Qt::Orientation sentido) {
    BotonEstado* control = Boton(boton);
    PonerSimbolo(control, simbolo, sentido);
    // A vertical symbol needs more height: 34 + 14 = 48, against 34 for a horizontal one.
    control->setFixedHeight(sentido == Qt::Horizontal ? AltoAparato : AltoAparato + 14);
    control->setToolTip(ayuda);
    // The caption cannot serve as the name, as it may be empty: the switches have none.
    control->setAccessibleName(ayuda);
    return control;
}

QWidget* VistaProyecto::BotonEliminar(const QString& nombre, const bool& visible, const QString& objeto,
                                      std::function<void(Edicion&)> vaciar) {
    auto* control = ConNombre(new QToolButton, nombre);
    control->setIcon(IconoPropio("eliminar"));
    control->setIconSize({18, 18});
    control->setAutoRaise(true);
    control->setToolTip("Eliminar " + objeto);
    control->setAccessibleName(control->toolTip());
    // The name and the function are copied, since the click comes after this method has returned.
    // Nothing is emptied here: `ordenes_` receives both and decides.
    connect(control, &QToolButton::clicked, this, [=, this] { ordenes_.Eliminar(objeto, vaciar); });
    MostrarSi(visible, control);
    return control;
}

// `visible` is kept by reference and read at each painting, so it must be a field of the hub and
// not a temporary value.
void VistaProyecto::MostrarSi(const bool& visible, QWidget* control) {
    QSizePolicy politica = control->sizePolicy();
    // A hidden control keeps its place, so the columns do not move when it appears or goes.
    politica.setRetainSizeWhenHidden(true);
    control->setSizePolicy(politica);
    pintores_.push_back([control, &visible] { control->setVisible(visible); });
}

// Hands the control back so that it can be wrapped in the middle of a layout expression. The state
// is read at each painting, not now.
QWidget* VistaProyecto::Junto(const BotonSeccion& boton, QWidget* control) {
    pintores_.push_back([control, &boton] { control->setEnabled(boton.Habilitado); });
    return control;
}

QLabel* VistaProyecto::Nota(int caracteres, std::function<QString()> texto, QFont::Weight grosor) {
    QLabel* nota = Etiqueta("", grosor, 9);
    if (grosor == QFont::Normal)
        ConColor(nota, QColor(0x44, 0x4C, 0x55));
    // Half the pixel size stands for the width of a character: with 40 characters and a size of
    // 12, 40 * 6 = 240. The width is fixed because the closure below cuts the text to it.
    nota->setFixedWidth(caracteres * qRound(nota->fontInfo().pixelSize() / 2.0));
    // The text is worked out again at each painting. It is split first and each line shortened by
    // itself, so that a long first line does not take the second with it.
    pintores_.push_back([nota, texto] {
        QStringList lineas = texto().split('\n');
        for (QString& linea : lineas)
            linea = nota->fontMetrics().elidedText(linea, Qt::ElideRight, nota->width() - 2);
        nota->setText(lineas.join('\n'));
    });
    return nota;
}

QLabel* VistaProyecto::NotaDe(const BotonSeccion& boton, Resumen resumen, const QString& vacia) {
    // `vacia` takes the place of a blank summary, so the note tells what the section is for until
    // it holds something.
    QLabel* nota =
        Nota(AnchoNota, [=, this] { return resumen(modelo_).isEmpty() ? vacia : resumen(modelo_); });
    Junto(boton, nota);
    return nota;
}

QLayout* VistaProyecto::Leyenda(const BotonSeccion& boton, const QString& titulo, Resumen resumen,
                                const QString& vacia) {
    // The title and the note are both tied to `boton`, so the whole legend is greyed together with
    // its symbol.
    return ConEspacio(
        EnColumna({Hueco, Junto(boton, Etiqueta(titulo, QFont::Bold)), NotaDe(boton, resumen, vacia), Hueco}),
        1);
}

} // namespace ostrane
