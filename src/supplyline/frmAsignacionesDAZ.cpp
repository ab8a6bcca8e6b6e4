/*
 * Lets the user choose a project and give it supply lines or take them away. The lines are read
 * once, when the window is built, and both the search and the labels work on that copy. Choosing a
 * project loads its assignments, from which the right-hand grid and the state of the buttons
 * follow. Each button writes to the project database, after which the project list is reloaded and
 * the same project chosen again.
 */
#include "supplyline/frmAsignacionesDAZ.h"

#include "widgets/Disposicion.h"
#include "widgets/ListaProyectos.h"
#include "widgets/Rejilla.h"

#include <QLineEdit>

namespace ostrane {
namespace {

// Both grids of lines begin with the first two; Clase is of lstAsignadas alone.
enum Columna { Numero, Rotulo, Clase };

// Both the text shown in the grid and the mark by which Quitar recognises the main line.
const QString ClasePrincipal = "Principal";

// The left join keeps lines that have no row in DadesDAZ2. Number 0 is left out because it stands
// for no line throughout this window. The first two columns must stay in the order of Columna.
Filas ListarLineas(BaseDatos& daz) {
    return daz.Consultar(R"(
        SELECT IdDaz AS Daz, TRIM(EtiquetaDaz) AS Etiqueta, ROUND(PotenciaTotal, 2) AS kW, SeccioTotal AS Sección
        FROM DadesDAZ LEFT JOIN DadesDAZ2 USING (IdDaz) WHERE IdDaz <> 0 ORDER BY IdDaz)");
}

/// 0 when none is chosen.
int LineaElegida(const Rejilla* rejilla) {
    const auto fila = rejilla->FilaElegida();
    return fila ? (*fila)[Numero].toInt() : 0;
}

} // namespace

frmAsignacionesDAZ::frmAsignacionesDAZ(Entorno& entorno, QWidget* padre)
    : Ventana("frmAsignacionesDAZ", "Asignaciones DEZ", entorno.Mensajes, padre),
      base_(entorno.Conexiones.ConexionBD),
      proyectos_(new ListaProyectos(*this, entorno.Conexiones, ListaProyectos::Eleccion::Uno)),
      lstLineas_(new Rejilla("lstLineas", {4, 24, 6, 13})),
      txtBusquedaDaz_(lstLineas_->CrearBusqueda("txtBusquedaDaz", "Buscar por etiqueta o número")),
      lstAsignadas_(new Rejilla("lstAsignadas", {4, 24, 10})),
      lbProyecto_(ConNombre(Etiqueta("", QFont::Bold), "lbProyecto")) {
    Disponer(
        EnColumna({ConPeso(proyectos_),
                   ConPeso(EnFila(
                       {ConPeso(Grupo("Líneas DEZ disponibles", EnColumna({txtBusquedaDaz_, lstLineas_})), 5),
                        EnColumna({Hueco, cmdPrincipal_, cmdSecundaria_, cmdQuitar_, Hueco}),
                        ConPeso(Grupo("Líneas DEZ asignadas", EnColumna({lbProyecto_, lstAsignadas_})), 4)})),
                   EnFila({Hueco, Boton("cmdSalir", "&Salir", [this] { Cerrar(); })})}),
        Tamano::Variable);
    resize(sizeHint().width(), 660);
    // No button is the default: Enter in a search box must assign nothing.
    for (QPushButton* boton : findChildren<QPushButton*>())
        boton->setAutoDefault(false);

    Conectar(proyectos_, &ListaProyectos::EleccionCambiada, [this] { MostrarProyecto(); });
    Conectar(txtBusquedaDaz_, &QLineEdit::textChanged, [this] { BuscarLineas(); });
    for (Rejilla* rejilla : {lstLineas_, lstAsignadas_})
        Conectar(rejilla, &Rejilla::EleccionCambiada, [this] { AjustarBotones(); });

    // The lines come through a different connection from the assignments, so EtiquetaDe matches
    // the two in memory.
    Proteger([&] { lineas_ = ListarLineas(entorno.Conexiones.ConexionDaz); });
    BuscarLineas();
    MostrarProyecto();
}

void frmAsignacionesDAZ::BuscarLineas() {
    const QString texto = txtBusquedaDaz_->text();
    Filas halladas(lineas_.Cabecera());
    for (const Fila& linea : lineas_)
        if (ComoTexto(linea[Numero]) == texto ||
            ComoTexto(linea[Rotulo]).contains(texto, Qt::CaseInsensitive))
            halladas.Anadir(linea.Todos());
    lstLineas_->Mostrar(std::move(halladas));
}

void frmAsignacionesDAZ::MostrarProyecto() {
    // Cleared before reading, so that with no project chosen nothing of the previous one remains.
    // proyecto_ is set only after its assignments have been read, which keeps the assigning
    // buttons off until then.
    proyecto_.reset();
    asignaciones_ = {};
    lbProyecto_->setText("Seleccione un proyecto de la lista");
    Proteger([this] {
        for (const ProyectoListado& elegido : proyectos_->Elegidos()) {
            asignaciones_ = LeerAsignaciones(base_, elegido.IdProyecto);
            proyecto_ = elegido.IdProyecto;
            lbProyecto_->setText(QString("Proyecto nº %1").arg(elegido.IdProyecto));
        }
    });
    MostrarAsignadas();
}

// The cells must follow the order of Columna, since Quitar reads them by position.
void frmAsignacionesDAZ::MostrarAsignadas() {
    Columnas columnas;
    for (const char* nombre : {"Daz", "Etiqueta", "Asignación"})
        columnas.Anadir({}, nombre);
    Filas asignadas(std::move(columnas));
    if (asignaciones_.Principal != 0)
        asignadas.Anadir({asignaciones_.Principal, EtiquetaDe(asignaciones_.Principal), ClasePrincipal});
    for (const int idDaz : asignaciones_.Secundarias)
        asignadas.Anadir({idDaz, EtiquetaDe(idDaz), "Secundaria"});
    lstAsignadas_->Mostrar(std::move(asignadas));
}

void frmAsignacionesDAZ::AjustarBotones() {
    const int linea = LineaElegida(lstLineas_);
    const bool asignable = proyecto_ && linea != 0;
    cmdPrincipal_->setEnabled(asignable && linea != asignaciones_.Principal);
    cmdSecundaria_->setEnabled(asignable && !asignaciones_.Incluye(linea));
    cmdQuitar_->setEnabled(lstAsignadas_->FilaElegida().has_value());
}

QString frmAsignacionesDAZ::EtiquetaDe(int idDaz) const {
    // A project can hold the number of a line that is not in the list; it is still shown, and can
    // be removed.
    const auto linea =
        std::ranges::find(lineas_, idDaz, [](const Fila& fila) { return fila[Numero].toInt(); });
    return linea != lineas_.end() ? ComoTexto((*linea)[Rotulo]) : "(no encontrada)";
}

void frmAsignacionesDAZ::Asignar(void (*asignar)(BaseDatos&, qint16, int)) {
    asignar(base_, proyecto_.value(), LineaElegida(lstLineas_));
    MostrarCambios();
}

void frmAsignacionesDAZ::Quitar() {
    const Fila asignada = lstAsignadas_->FilaElegida().value();
    // Removing the main line writes 0 in its place; no secondary line moves up.
    if (asignada[Clase] == ClasePrincipal)
        AsignarPrincipal(base_, proyecto_.value(), 0);
    else
        QuitarSecundaria(base_, proyecto_.value(), asignada[Numero].toInt());
    MostrarCambios();
}

void frmAsignacionesDAZ::MostrarCambios() {
    // Copied first, because a change of choice during the reload runs MostrarProyecto, which
    // resets proyecto_.
    const qint16 proyecto = proyecto_.value();
    proyectos_->CargarListaProyectos(); // its kind and its main line show there
    proyectos_->Elegir(proyecto);
    lstLineas_->setFocus(); // the button that had it is disabled now
}

} // namespace ostrane
