/*
 * Edits the feeder of a sub-panel and opens the editors of its differentials. What is typed goes
 * through AlCambiar to motor_, whose callback Pintar shows the resulting texts in the controls.
 * Aceptar checks those texts and then stores them in subcuadro_. Deleting a differential or
 * ticking "Directo a Receptor" changes subcuadro_ at once, so alAbrir_ keeps it as it was at the
 * opening and Terminar uses that copy when the window is cancelled. `variante_` settles what
 * differs between one kind of feeder and another.
 */
#include "circuits/EditorAlimentador.h"

#include "circuits/Controles.h"
#include "circuits/EditorDiferencial.h"
#include "circuits/ReglasLinea.h"
#include "circuits/Subcuadros.h"
#include "model/ReceptorDirecto.h"
#include "model/Reglas.h"
#include "widgets/Combos.h"
#include "widgets/Unifilar.h"

#include <ranges>

namespace ostrane {

// alAbrir_ must be copied before anything below can change subcuadro_. The callbacks given to
// motor_ use the window and aviso_, which are not ready at that point, so they may run only once
// the body loads the texts. For aviso_ the whole feeder is a single row, number 0.
EditorAlimentador::EditorAlimentador(const VarianteAlimentador& variante, Entorno& entorno, Edicion& edicion,
                                     QWidget* padre)
    : Ventana(variante.Ventana, TituloAlimentador, entorno.Mensajes, padre), variante_(variante),
      entorno_(entorno), edicion_(edicion), subcuadro_(variante.Subcuadro(edicion)), alAbrir_(subcuadro_),
      motor_(entorno.Mensajes, entorno.Conexiones.ConexionBD, edicion.Estado, edicion.Modelo.Cabecera,
             {[this] { Pintar(); }, [this] { aviso_.Pedir(0); }}),
      aviso_(
          *this,
          [this](const QWidget* control) -> std::optional<int> {
              const auto suyo = [control](const auto& enlace) {
                  return enlace.second == control || enlace.second->isAncestorOf(control);
              };
              // Boxes of the feeder count as row 0, and so do their children. Anything else, such
              // as the buttons of the differentials, belongs to no row, so moving the focus there
              // gives a notice held back.
              return std::ranges::any_of(Enlaces(), suyo) ? std::optional(0) : std::nullopt;
          },
          [this](int) {
              if (motor_.CaidaExcesiva())
                  AvisarCaida(mensajes_, this);
          }) {
    Disponer(
        EnColumna({CrearEsquema(),
                   EnTablaDeCable(cable_, {}, {variante.RotuloAislamiento, "conducto\nenterrado\nprof.m."}),
                   EnFila({LeyendaModificable(), Hueco,
                           AceptarYCancelar([this] { Aceptar(); }, [this] { Terminar(Rejected); })})}));
    // The order matters: Disponer has created the outputs and the tick box that Cargar sets, and
    // PrepararCasillas fills the lists in which Reflejar looks up each text that Cargar brings.
    Proteger([this] { PrepararCasillas(); });
    Proteger([this] { Cargar(); });
    Enfocar(cboDisjuntor_);
}

// Enters the rating by the same path as typed text. It does not count as a choice from the list,
// which calls ElegirDisyuntor as well.
void EditorAlimentador::ProponerDisyuntor(const QString& calibre) {
    motor_.Escribir(&TextosAlimentador::Disyuntor, calibre);
}

QWidget* EditorAlimentador::CrearEsquema() {
    // Columns and rows of the grid, in order from 0. Inserting a name shifts the ones after it,
    // and the rows given to EnTabla below are filled by position, so they must be kept in step.
    enum Columna { Entrada, Disyuntor, Interruptor, SinInterruptor, Barra, Diferencial, Eliminar };
    enum Fila { Titulo, Rotulos, Hilo, Calibres, Propuestas };

    QWidget* entrada = CrearSimbolo(Simbolo::Nudo);
    QWidget* disyuntor = CrearSimbolo(Simbolo::Magnetotermico);
    simboloInterruptor_ = CrearSimbolo(Simbolo::Interruptor);
    QWidget* cuadro = CrearSimbolo(Simbolo::Nudo);
    QLabel* lbDisyuntor = Etiqueta("DISYUNTOR", QFont::Bold, 0, Qt::AlignCenter);
    lbDisyuntor->setToolTip("Pots posar un subcuadre opcionalment");
    const auto enAmperios = [](QComboBox* lista) { return EnFila({Hueco, lista, "A", Hueco}); };

    QGridLayout* tabla = EnTabla({
        {ConPeso(
            EnFila({Titular(variante_.Nombre(edicion_.Cursores)), Hueco, LogoDeEditor(entorno_.Aplicacion)}),
            Eliminar + 1)},
        {Hueco, lbDisyuntor, Etiqueta("INTERRUPTOR SUB", QFont::Bold, 0, Qt::AlignCenter)},
        {entrada, disyuntor, simboloInterruptor_, cuadro},
        {Hueco, enAmperios(cboDisjuntor_), enAmperios(cboIntSub_), chkSinInterruptor_},
    });
    QLayout* propuestas = EnFila({Rotulado("Tensión (V)", cboTension_), Rotulado("Kw en Línea", txtKw_),
                                  Rotulado("Sección en mm²", cboSeccion_), Hueco});
    propuestas->setSpacing(16);
    // Takes rows 4 and 5 and columns 1 to 3, to the left of the differentials, which run down
    // column 5. The voltage notice goes in row 6, just below.
    tabla->addLayout(propuestas, Propuestas, Disyuntor, 2, 3, Qt::AlignBottom);
    tabla->addWidget(lbSistemaAjeno_, Propuestas + 2, Disyuntor, 1, 3);
    if (variante_.AdmiteDirecto) {
        // The box exists only in variants that admit it, which is why Cargar tests the pointer.
        // MarcarDirecto is reached only through its signal, so it can count on the box.
        chkDirectoReceptor_ = ConNombre(new QCheckBox("Directo a Receptor"), "chkDirectoReceptor");
        Conectar(chkDirectoReceptor_, &QCheckBox::toggled,
                 [this] { MarcarDirecto(chkDirectoReceptor_->isChecked()); });
        tabla->addWidget(chkDirectoReceptor_, Rotulos, Diferencial, 1, 2);
    }
    QList<Unifilar::Serie> ramas;
    for (int dd = 0; dd < MaxDiferencialesSub; ++dd) {
        // The position in salidas_ is the index of the differential, on which MostrarEstado and
        // AbrirDiferencial rely. The first output sits on the row of the main wire and the others
        // go below it.
        const Salida& salida = salidas_.emplace_back(CrearSalida(dd));
        tabla->addWidget(salida.Diferencial, Hilo + dd, Diferencial);
        tabla->addWidget(salida.Eliminar, Hilo + dd, Eliminar);
        ramas << Unifilar::Serie{salida.Diferencial};
    }
    tabla->setSpacing(10);
    // No control stands in this column: the width leaves room for the lines that branch to the
    // differentials.
    tabla->setColumnMinimumWidth(Barra, 70);
    tabla->setColumnStretch(Disyuntor, 1);
    tabla->setColumnStretch(Interruptor, 1);

    auto* esquema = new Unifilar(tabla);
    esquema->Unir({entrada, disyuntor, simboloInterruptor_, cuadro});
    esquema->Ramificar(cuadro, ramas);
    return esquema;
}

EditorAlimentador::Salida EditorAlimentador::CrearSalida(int diferencial) {
    auto* boton = new BotonEstado(Elemento(variante_.BotonDiferencial, diferencial), "DIF");
    boton->setIcon(IconoDe(Simbolo::Diferencial));
    boton->setIconSize(TamanoSimbolo);
    boton->setMinimumWidth(120);
    // The index is captured by value, as the slot runs long after this function has returned.
    Conectar(boton, &QPushButton::clicked, [this, diferencial] { AbrirDiferencial(diferencial); });
    return {boton,
            BotonEliminar(*this, Elemento(variante_.BotonEliminar, diferencial), "Eliminar el diferencial",
                          [this, diferencial] { EliminarDiferencial(diferencial); })};
}

// The one list of text boxes used to connect them, to paint them and to tell whether the focus is
// still in the feeder. A box added here gets all three. The "sin interruptor" tick is a mark and
// not a text, so it is handled apart.
std::vector<std::pair<MotorAlimentador::Casilla, QWidget*>> EditorAlimentador::Enlaces() const {
    using T = TextosAlimentador;
    std::vector<std::pair<MotorAlimentador::Casilla, QWidget*>> enlaces = {{&T::Disyuntor, cboDisjuntor_},
                                                                           {&T::Interruptor, cboIntSub_},
                                                                           {&T::Tension, cboTension_},
                                                                           {&T::Kw, txtKw_},
                                                                           {&T::Seccion, cboSeccion_}};
    std::ranges::copy(cable_.Enlaces(), std::back_inserter(enlaces));
    return enlaces;
}

void EditorAlimentador::PrepararCasillas() {
    for (const auto& [casilla, control] : Enlaces())
        AlCambiar(*this, control,
                  [this, casilla = casilla](const QString& texto) { motor_.Escribir(casilla, texto); });
    // activated comes only from the user's choice, never from Reflejar or from loading. The text
    // of the chosen entry has by then already reached the motor through editTextChanged, so these
    // rules work on the new value.
    Conectar(cboDisjuntor_, &QComboBox::activated, [this] { motor_.ElegirDisyuntor(); });
    Conectar(cboTension_, &QComboBox::activated, [this] { motor_.ElegirTension(); });
    // Hands over the stored switch rating as it stands when the box is ticked or cleared.
    Conectar(chkSinInterruptor_, &QCheckBox::toggled, [this] {
        motor_.MarcarSinInterruptor(chkSinInterruptor_->isChecked(), subcuadro_.InterruptorSub);
    });

    cboDisjuntor_->setAccessibleName("Disyuntor");
    cboIntSub_->setAccessibleName("Interruptor de Subcuadro");
    txtKw_->setAlignment(Qt::AlignCenter);
    Limitar(txtKw_, 0, PotenciaMaximaDeCampo);
    MarcarModificable(txtKw_);
    MarcarModificable(cboSeccion_);
    if (variante_.HeredaDisyuntor) {
        MarcarModificable(cboDisjuntor_);
        MarcarModificable(cboTension_);
    }

    cable_.PrepararParaCircuito();
    CargarComboSecciones(cboSeccion_);
    const QStringList calibres =
        CalibresDeCatalogo(entorno_.Conexiones.ConexionBD, edicion_.Modelo.Cabecera.TensionSuministro);
    // A supply of 230 V offers no "400"; one that was stored or typed shows with its notice.
    for (const int tension : {Tension230, Tension400})
        if (!TensionAjena(tension, edicion_.Modelo.Cabecera))
            AnadirOpciones(cboTension_, {QString::number(tension)});
    AnadirOpciones(cboDisjuntor_, calibres);
    AnadirOpciones(cboIntSub_, calibres);
}

void EditorAlimentador::Cargar() {
    // In a new project, a feeder that has not been visited has nothing stored to show, so it
    // starts from proposed texts.
    const bool nuevo = edicion_.Estado.ProyectoNuevo && !variante_.Visitado(edicion_);
    // The states must be shown before the tick box is set, because MarcarDirecto may then change
    // the outputs again.
    for (int dd = 0; dd < MaxDiferencialesSub; ++dd)
        MostrarEstado(dd, EstadoDe(subcuadro_.DiferencialesSub[dd], variante_));
    // Returns before the tick box is touched: it is still clear, which agrees with the value set
    // here.
    if (nuevo && variante_.EmpiezaDeCero) {
        subcuadro_.DirectoReceptor = false;
        return motor_.Cargar(TextosDeAlimentadorNuevo(edicion_.Modelo.Cabecera.TensionSuministro));
    }
    if (chkDirectoReceptor_) {
        // setChecked runs MarcarDirecto before it returns, and the flag makes that call ask the
        // question meant for loading. A feeder that is not direct leaves the box as it was, so no
        // signal comes.
        cargando_ = true;
        chkDirectoReceptor_->setChecked(subcuadro_.DirectoReceptor);
        cargando_ = false;
    }
    // A new feeder that does not start from zero gets 0 here instead of the supply's voltage.
    motor_.Cargar(nuevo ? TextosDeAlimentadorNuevo(0) : TextosDe(subcuadro_));
}

// Shows everything from the motor's texts and reads nothing back. Reflejar keeps signals blocked,
// so painting does not call Escribir again, and a box whose text is already right is left alone.
void EditorAlimentador::Pintar() {
    const TextosAlimentador& textos = motor_.Textos();
    for (const auto& [casilla, control] : Enlaces())
        Reflejar(control, textos.*casilla);
    Reflejar(chkSinInterruptor_, textos.SinInterruptor);
    cboIntSub_->setEnabled(!textos.SinInterruptor);
    simboloInterruptor_->setHidden(textos.SinInterruptor);
    cable_.MostrarCaida(textos.Caida, motor_.CaidaExcesiva());
    MostrarTensionAjena(*lbSistemaAjeno_, "subcuadro", motor_.Textos().Tension.trimmed().toInt(),
                        edicion_.Modelo.Cabecera);
}

// Must read the voltage just as Pintar does: Aceptar shows the text of the label on the strength
// of this test, and the label has the right text only if Pintar found the same.
bool EditorAlimentador::TensionAjenaEscrita() const {
    return TensionAjena(motor_.Textos().Tension.trimmed().toInt(), edicion_.Modelo.Cabecera);
}

void EditorAlimentador::MostrarEstado(int diferencial, EstadoSeccion estado) {
    salidas_[diferencial].Diferencial->PonerEstado(estado);
    salidas_[diferencial].Eliminar->setHidden(estado != EstadoSeccion::Correcto);
}

// Applies the tick to subcuadro_ and to the outputs. A question is asked only if something would
// be lost. With "No", `directo` becomes false and the rest runs as for a cleared box, so that data
// and outputs end up in agreement.
void EditorAlimentador::MarcarDirecto(bool directo) {
    if (directo && DirectoQuitaria(subcuadro_, variante_)) {
        // Stored so by an earlier version, it would print what the editor of its receiver does not show.
        const QString pregunta =
            cargando_
                ? "Este subcuadro va directo a receptor, pero guarda además otras líneas o diferenciales, "
                  "que no se verían y sí se imprimirían. ¿Quiere quitarlos? Si responde No, el subcuadro "
                  "deja de ir directo a receptor."
                : "Directo a receptor solo conserva la primera línea del primer diferencial: se quitarán "
                  "las demás líneas y los demás diferenciales. ¿Quiere continuar?";
        // The copy must be taken before PonerDirectoReceptor removes the rest. It is kept after a
        // "Yes" too, so that clearing the box later, or cancelling, can bring everything back.
        apartados_ = subcuadro_.DiferencialesSub;
        preguntadoAlCargar_ = cargando_;
        if (!mensajes_.Preguntar(Icono::Pregunta, "Atención", pregunta, Respuesta::No)) {
            // Without the blocker, clearing the box would call this function again from within
            // itself.
            const QSignalBlocker bloqueo(chkDirectoReceptor_);
            chkDirectoReceptor_->setChecked(false);
            directo = false;
        }
    }
    PonerDirectoReceptor(subcuadro_, directo);
    // Must come before the loop below, which works out the states from the differentials put back
    // here.
    if (!directo)
        Reponer();
    salidas_[0].Diferencial->setText(directo ? "REC" : "DIF");
    salidas_[0].Diferencial->setIcon(IconoDe(directo ? Simbolo::Magnetotermico : Simbolo::Diferencial));
    // The first output stays in use, as the way to the receiver, so only the others are hidden.
    for (int dd = 1; dd < MaxDiferencialesSub; ++dd) {
        MostrarEstado(dd,
                      directo ? EstadoSeccion::Vacio : EstadoDe(subcuadro_.DiferencialesSub[dd], variante_));
        salidas_[dd].Diferencial->setHidden(directo);
    }
}

void EditorAlimentador::Reponer() {
    if (!apartados_)
        return;
    ReponerLoQueNoEsDelReceptor(subcuadro_, *apartados_);
    // The copy serves once. If it stayed, clearing the box a second time would write old data over
    // what has been edited since.
    apartados_.reset();
}

void EditorAlimentador::AbrirDiferencial(int diferencial) {
    BotonEstado* boton = salidas_[diferencial].Diferencial;
    // Read before the state changes to Modificando, which would make an empty differential look
    // visited.
    const bool visitado = boton->Estado() != EstadoSeccion::Vacio;
    // The editor gets no index of its own: the cursor and the visited mark in edicion_ must be set
    // before it is built.
    edicion_.Cursores.*variante_.Cursor = diferencial;
    edicion_.Visitadas.*variante_.Diferenciales.Visitado = visitado;
    boton->PonerEstado(EstadoSeccion::Modificando);
    const int resultado = EditorDiferencial(variante_.Diferenciales, entorno_, edicion_, this).exec();
    // Cancelling leaves a differential that had been visited as correct, while an empty one that
    // is cancelled does not become so.
    boton->PonerEstado(CorrectoSi(resultado == Accepted || visitado));
}

void EditorAlimentador::EliminarDiferencial(int diferencial) {
    EliminarSiSeConfirma(mensajes_, QString("¿Quiere eliminar el Diferencial núm. %1 ?").arg(diferencial + 1),
                         [&] {
                             // Takes effect in subcuadro_ at once, without waiting for Aceptar.
                             subcuadro_.DiferencialesSub[diferencial] = {};
                             MostrarEstado(diferencial, EstadoSeccion::Vacio);
                         });
}

// Every check either returns or throws before GuardarAlimentador, so a refused feeder writes none
// of its texts. The order of the checks decides which fault the user hears of first.
void EditorAlimentador::Aceptar() {
    // The window can be accepted while the focus is still in a box, and the notice would then
    // still be held back.
    aviso_.Dar();
    if (const auto falta = FaltaEn(motor_.Textos(), variante_, subcuadro_))
        return Rechazar(mensajes_, *falta);
    if (TensionAjenaEscrita())
        return Rechazar(mensajes_, lbSistemaAjeno_->text());
    for (QWidget* control :
         std::initializer_list<QWidget*>{cboDisjuntor_, cboIntSub_, cboTension_, cable_.txtLong})
        ExigirEntero(control);
    // A blank load is refused here, apart from one that is not a number, which the next line
    // catches.
    TextoObligatorio(txtKw_);
    NumeroDe(txtKw_);
    ExigirSeccion(cboSeccion_);
    cable_.ExigirNumeros();

    motor_.CalcularCaida(); // a breaker or a voltage that was typed has not run it
    GuardarAlimentador(motor_.Textos(), variante_, edicion_.Modelo.Cabecera.CaidaParcialIga, subcuadro_);
    // The state shown on each button is stored with its differential, so this must follow any
    // change to the outputs.
    for (int dd = 0; dd < MaxDiferencialesSub; ++dd)
        GuardarEstado(subcuadro_.DiferencialesSub[dd], variante_, salidas_[dd].Diferencial->Estado());
    Terminar(Accepted);
}

// Closes the window for both outcomes. On cancelling there are three cases: a sub-panel that did
// not exist goes back whole, one that was direct recovers what it had beside the receiver, and one
// made direct in this window stops being so. A sub-panel in none of them is left as it stands.
void EditorAlimentador::Terminar(DialogCode resultado) {
    // Nobody would see what its differentials hold, yet it would be counted and printed.
    if (resultado != Accepted && !alAbrir_.Existe())
        subcuadro_ = alAbrir_;
    else if (resultado != Accepted && alAbrir_.DirectoReceptor) {
        // What the question at the opening took away, or what was added beside the receiver, goes back.
        if (!subcuadro_.DirectoReceptor || preguntadoAlCargar_) {
            subcuadro_.DirectoReceptor = true;
            // Replaces anything a later tick set aside, so that Reponer works from the sub-panel
            // as it was at the opening.
            apartados_ = alAbrir_.DiferencialesSub;
            Reponer(); // the receiver's own line stays as its editor left it
        }
    } else if (resultado != Accepted && subcuadro_.DirectoReceptor) {
        // The differentials and lines that the tick took away come back.
        PonerDirectoReceptor(subcuadro_, false);
        // Does nothing if the tick had nothing to take away, since no copy was then set aside.
        Reponer();
    }
    // Done on accepting and on cancelling alike. In a new project, Cargar will then treat the next
    // opening as a new feeder.
    if (variante_.OlvidaLaVisita)
        variante_.Visitado(edicion_) = false;
    Cerrar(resultado);
}

} // namespace ostrane
