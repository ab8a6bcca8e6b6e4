#include "editor/VistaProyecto.h"

#include "editor/Resumenes.h"
#include "widgets/Aspecto.h"
#include "widgets/BotonEstado.h"
#include "widgets/Unifilar.h"

#include <QToolButton>

namespace ostrane {
namespace {

constexpr int AnchoNota = 44; ///< characters
constexpr int AltoAparato = 32;

template <typename Control>
Control* ConColor(Control* control, const QColor& color) {
    QPalette paleta = control->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive})
        paleta.setColor(grupo, QPalette::WindowText, color);
    control->setPalette(paleta);
    return control;
}

QLabel* Titulo(const QString& texto) {
    return ConColor(Etiqueta(texto, QFont::Bold, 11), ColorMarca);
}

void GuardarSitio(QWidget* control) {
    QSizePolicy politica = control->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    control->setSizePolicy(politica);
}

template <typename Disposicion>
Disposicion* ConEspacio(Disposicion* disposicion, int espacio) {
    disposicion->setSpacing(espacio);
    return disposicion;
}

} // namespace

VistaProyecto::VistaProyecto(Edicion& edicion, Ordenes ordenes)
    : modelo_(edicion.Modelo), hub_(edicion.Hub), secciones_(SeccionesDe(edicion)),
      ordenes_(std::move(ordenes)) {
    QLayout* pasos = Pasos();
    setLayout(ConEspacio(
        EnFila({pasos, ConEspacio(EnColumna({Titulo("Cuadro general"), ConPeso(Cuadro())}), 6)}), 18));
    layout()->setContentsMargins({});
}

void VistaProyecto::Pintar() {
    for (const auto& pintar : pintores_)
        pintar();
}

QLayout* VistaProyecto::Pasos() {
    int numero = 0;
    const auto paso = [&](const BotonSeccion& boton, Resumen resumen, const QString& vacia) {
        BotonEstado* control = Boton(boton);
        control->setFixedHeight(38);
        QWidget* orden =
            Junto(boton, ConColor(Etiqueta(QString::number(++numero), QFont::Bold, 16), ColorMarca));
        QGridLayout* tabla = EnTabla({{orden, control}, {Hueco, NotaDe(boton, resumen, vacia)}});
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
    QBoxLayout* lados = ConEspacio(EnFila({}), 44);
    lados->setContentsMargins(16, 12, 12, 12);
    auto* cuadro = new Unifilar(lados);
    lados->addLayout(Entrada(*cuadro));
    lados->addLayout(Diferenciales(*cuadro));
    return cuadro;
}

/// From the meter down to the main switch, and the three branches that leave it.
QLayout* VistaProyecto::Entrada(Unifilar& cuadro) {
    const BotonSeccion &icpm = hub_.cmdIcpm, &iga = hub_.cmdIgaInstalacion, &spd = hub_.cmdSpd,
                       &cabecera = hub_.cmdDiferencialOpcional, &subcuadros = hub_.cmdSubCuadroOpcional;
    QWidget* contador = CrearSimbolo(Simbolo::Contador, Qt::Vertical);
    contador->setFixedHeight(52);
    QWidget* cmdIcpm =
        Aparato(icpm, Simbolo::Magnetotermico, "Interruptor de control de potencia", Qt::Vertical);
    QWidget* cmdIga = Aparato(iga, Simbolo::Magnetotermico, "Derivación individual", Qt::Vertical);
    QWidget* cmdCabecera = Aparato(cabecera, Simbolo::Diferencial, "Diferencial de cabecera, opcional");
    QWidget* cmdSpd = Aparato(spd, Simbolo::Sobretensiones, "Protección contra sobretensiones, opcional");
    QWidget* cmdSubcuadros = Aparato(subcuadros, Simbolo::Cuadro, "Pots posar un subcuadre opcionalment");
    QWidget* tierra = Junto(spd, CrearSimbolo(Simbolo::Tierra));
    cuadro.Unir({contador, cmdIcpm, cmdIga});
    cuadro.Unir({cmdIga, cmdCabecera});
    cuadro.Unir({cmdIga, cmdSpd, tierra});
    cuadro.Unir({cmdIga, cmdSubcuadros});

    const auto rama = [](QWidget* aparato, QWidget* final, QLayout* leyenda, Pieza eliminar) {
        aparato->setFixedWidth(aparato->fontMetrics().horizontalAdvance("SUBCUADROS") + 70);
        QLayout* linea = final ? EnFila({aparato, final, Hueco}) : EnFila({aparato, Hueco});
        return ConEspacio(EnColumna({ConEspacio(linea, 6), ConEspacio(EnFila({leyenda, eliminar}), 0)}), 4);
    };
    const std::vector<Piezas> filas = {
        {contador, Etiqueta("Contador", QFont::Bold)},
        {cmdIcpm, Leyenda(icpm, "Control de potencia", ResumenIcpm, "Calibre del interruptor")},
        {cmdIga,
         Leyenda(iga, "Interruptor general y derivación", ResumenIga, "Cable, longitud y caída de tensión")},
        {Hueco, rama(cmdCabecera, nullptr,
                     Leyenda(cabecera, "Diferencial de cabecera", ResumenDiferencialCabecera, "Opcional"),
                     BotonEliminar("cmdEliminarDifCap", hub_.cmdEliminarDifCap, "el Diferencial de cabecera",
                                   EliminarDiferencialCabecera))},
        {Hueco, rama(cmdSpd, tierra, Leyenda(spd, "Protección contra sobretensiones", ResumenSpd, "Opcional"),
                     BotonEliminar("cmdEliminarSpd", hub_.cmdEliminarSpd,
                                   "la protección contra sobretensiones", EliminarSpd))},
        {Hueco, rama(cmdSubcuadros, nullptr,
                     Leyenda(subcuadros, "Subcuadros desde el IGA", ResumenSubcuadros, "Opcional"), Hueco)}};
    QGridLayout* tabla = EnTabla(filas);
    tabla->setHorizontalSpacing(12);
    tabla->setVerticalSpacing(24);
    return EnColumna({tabla, Hueco});
}

QLayout* VistaProyecto::Diferenciales(Unifilar& cuadro) {
    std::vector<Piezas> filas;
    QList<Unifilar::Serie> ramas;
    for (int d = 0; d < MaxDiferenciales; ++d) {
        const BotonSeccion &interruptor = hub_.cmdInterruptor[d], &diferencial = hub_.cmdDif[d];
        const DiferencialCuadro& datos = modelo_.Diferenciales[d];
        const QString numero = QString::number(d + 1);

        QWidget* cmdInterruptor =
            Aparato(interruptor, Simbolo::Interruptor, "Interruptor del diferencial " + numero);
        QWidget* cmdDif =
            Aparato(diferencial, Simbolo::Diferencial, "Diferencial " + numero + " y sus líneas");
        ramas << Unifilar::Serie{cmdInterruptor, cmdDif};

        QLabel* marca = ConColor(Etiqueta("*", QFont::Bold, 12, Qt::AlignTop | Qt::AlignHCenter), Qt::red);
        Junto(interruptor, ConNombre(marca, Elemento("lblInterruptor", d)));
        marca->setToolTip("A partir de 40 A conviene proteger el diferencial con un interruptor");
        GuardarSitio(marca);
        pintores_.push_back([marca, &interruptor] { marca->setVisible(interruptor.Visible); });

        QLabel* titulo = Nota(AnchoNota + 8, [&datos, numero] {
            return (numero + "   " + ResumenDiferencial(datos) +
                    (datos.InterruptorDif ? QString(" · interruptor de %1 A").arg(datos.InterruptorDif) : ""))
                .trimmed();
        });
        titulo->setFont(Etiqueta("", QFont::Bold, 9)->font());
        QLabel* lineas = Nota(AnchoNota + 8, [&datos, &diferencial] {
            return datos.EnUso() ? ResumenCircuitos(datos) : diferencial.Habilitado ? "Sin líneas" : "";
        });
        filas.push_back(
            {cmdInterruptor, marca, cmdDif,
             ConEspacio(EnColumna({Junto(diferencial, titulo), Junto(diferencial, lineas)}), 0),
             BotonEliminar(Elemento("cmdEliminarDif", d), hub_.cmdEliminarDif[d], "el Diferencial " + numero,
                           [d](Edicion& edicion) { EliminarDiferencial(edicion, d); })});
    }
    cuadro.Ramificar(ControlDe(&hub_.cmdDiferencialOpcional), ramas);
    QGridLayout* tabla = EnTabla(filas);
    tabla->setHorizontalSpacing(8);
    tabla->setVerticalSpacing(8);
    return tabla;
}

BotonEstado* VistaProyecto::Boton(const BotonSeccion& boton) {
    const Seccion& seccion =
        *std::ranges::find(secciones_, &boton, [](const Seccion& s) { return &s.Boton; });
    auto* control = new BotonEstado(seccion.Nombre, seccion.Rotulo);
    connect(control, &QPushButton::clicked, this, [this, &seccion] { ordenes_.Abrir(seccion); });
    pintores_.push_back([control, &boton] { control->Mostrar(boton); });
    botones_[&boton] = control;
    return control;
}

BotonEstado* VistaProyecto::Aparato(const BotonSeccion& boton, Simbolo simbolo, const QString& ayuda,
                                    Qt::Orientation sentido) {
    BotonEstado* control = Boton(boton);
    const bool tendido = sentido == Qt::Horizontal;
    control->setIcon(IconoDe(simbolo, sentido));
    control->setIconSize(tendido ? TamanoSimbolo : TamanoSimbolo.transposed());
    control->setFixedHeight(tendido ? AltoAparato : AltoAparato + 14);
    control->setToolTip(ayuda);
    control->setAccessibleName(ayuda);
    return control;
}

QWidget* VistaProyecto::BotonEliminar(const QString& nombre, const bool& visible, const QString& objeto,
                                      std::function<void(Edicion&)> vaciar) {
    auto* control = ConNombre(new QToolButton, nombre);
    control->setIcon(IconoPropio("edit-delete"));
    control->setIconSize({20, 20});
    control->setAutoRaise(true);
    control->setToolTip("Eliminar " + objeto);
    control->setAccessibleName(control->toolTip());
    GuardarSitio(control);
    connect(control, &QToolButton::clicked, this, [=, this] { ordenes_.Eliminar(objeto, vaciar); });
    pintores_.push_back([control, &visible] { control->setVisible(visible); });
    return control;
}

QWidget* VistaProyecto::Junto(const BotonSeccion& boton, QWidget* control) {
    pintores_.push_back([control, &boton] { control->setEnabled(boton.Habilitado); });
    return control;
}

QLabel* VistaProyecto::Nota(int caracteres, std::function<QString()> texto) {
    QLabel* nota = ConColor(Etiqueta("", QFont::Normal, 9), QColor(0x44, 0x4C, 0x55));
    nota->setFixedWidth(caracteres * nota->fontMetrics().horizontalAdvance('x'));
    pintores_.push_back([nota, texto] {
        nota->setText(nota->fontMetrics().elidedText(texto(), Qt::ElideRight, nota->width() - 2));
    });
    return nota;
}

QLabel* VistaProyecto::NotaDe(const BotonSeccion& boton, Resumen resumen, const QString& vacia) {
    QLabel* nota =
        Nota(AnchoNota - 4, [=, this] { return resumen(modelo_).isEmpty() ? vacia : resumen(modelo_); });
    Junto(boton, nota);
    return nota;
}

QLayout* VistaProyecto::Leyenda(const BotonSeccion& boton, const QString& titulo, Resumen resumen,
                                const QString& vacia) {
    return ConEspacio(
        EnColumna({Hueco, Junto(boton, Etiqueta(titulo, QFont::Bold)), NotaDe(boton, resumen, vacia), Hueco}),
        1);
}

} // namespace ostrane
