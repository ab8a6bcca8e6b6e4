/*
 * Fills a grid with the stored projects whose owner matches the typed text, and hands the chosen
 * ones back as plain records. A change of the text runs the query again through
 * CargarListaProyectos, which adds a label read from a second database before the rows go to the
 * grid. Those labels are kept in etiquetas_ for later refills.
 */
#include "widgets/ListaProyectos.h"

#include "platform/os/Regional.h"
#include "widgets/Disposicion.h"
#include "widgets/Rejilla.h"
#include "widgets/Ventana.h"

#include <QLineEdit>

namespace ostrane {
namespace {

// The columns that are read back or filled apart from the query.
enum Columna { Id, Tipo, Daz1, DazP, Titular };

// An id with several rows is left out, so its cell gets no label. An id whose only row has a blank
// label is labelled with its own number: a single row (7, " ") gives 7.
QHash<int, Valor> LeerEtiquetas(BaseDatos& daz) {
    QHash<int, Valor> etiquetas;
    for (const Fila& fila :
         daz.Consultar("SELECT IdDaz, EtiquetaDaz FROM DadesDAZ2 GROUP BY IdDaz HAVING COUNT(*) = 1")) {
        const QString etiqueta = ComoTexto(fila[1]).trimmed();
        etiquetas.insert(fila[0].toInt(), etiqueta.isEmpty() ? fila[0] : etiqueta);
    }
    return etiquetas;
}

QLayout* CrearLeyenda(ListaProyectos::Eleccion eleccion) {
    QBoxLayout* leyenda =
        EnFila({Etiqueta("(Tipo:  E = Esquema  S = Sencillo  R = Reforma)", QFont::Normal, 8.5), Hueco});
    if (eleccion == ListaProyectos::Eleccion::Varios) {
        QLabel* pista =
            Etiqueta("* Pulse la tecla Ctrl ó Shift para seleccionar más de un proyecto", QFont::Bold, 8.5);
        pista->setStyleSheet("color: #c00000");
        leyenda->addWidget(pista);
    }
    return leyenda;
}

} // namespace

// The column order must match Columna and the widths given to ListView1. The CASE tests
// ProyectoDaz first, so a 0 there gives E whatever ProyectoInterior holds. The filter repeats the
// IFNULL, so typing "sin tit" also finds the projects without an owner's name.
const char* const BusquedaProyectos = R"(
    SELECT IdProyecto AS ID,
           CASE WHEN ProyectoDaz = 0 THEN 'E' WHEN ProyectoInterior = 1 THEN 'S'
                WHEN ProyectoInterior NOTNULL THEN 'R' END AS Tipo,
           NULLIF(ProyectoDaz, 0) AS Daz1, NULL AS "Daz P",
           IFNULL(NombreCliente, '(sin titular)') AS Titular, DireccionEmplazamiento AS Dirección, NumeroEmplazamiento AS "Núm.",
           PisoEmplazamiento AS Piso, PuertaEmplazamiento AS Puerta
    FROM CabeceraProyecto LEFT JOIN CabeceraProyecto2 USING (IdProyecto)
    WHERE Contiene(IFNULL(NombreCliente, '(sin titular)'), ?)
    ORDER BY IdProyecto)";

ListaProyectos::ListaProyectos(Ventana& ventana, ConexionesDatos& conexiones, Eleccion eleccion)
    : ventana_(ventana), conexiones_(conexiones),
      ListView1_(new Rejilla("ListView1", {5, 4, 0, 18, 38, 26, 5, 4, 6})),
      txtBusqueda_(ListView1_->CrearBusqueda("txtBusqueda", "Nombre del titular")) {
    ListView1_->Centrar(Tipo);
    if (eleccion != Eleccion::Uno)
        ListView1_->setSelectionMode(Rejilla::ExtendedSelection);
    setLayout(EnColumna(
        {Rotulado("Buscar un Proyecto", txtBusqueda_), ConPeso(ListView1_), CrearLeyenda(eleccion)}));
    layout()->setContentsMargins({});

    connect(txtBusqueda_, &QLineEdit::textChanged, this, &ListaProyectos::CargarListaProyectos);
    connect(ListView1_, &Rejilla::EleccionCambiada, this, &ListaProyectos::EleccionCambiada);
    connect(ListView1_, &Rejilla::doubleClicked, this, &ListaProyectos::DobleClic);
    // This first fill emits EleccionCambiada before a window can connect to it, so the window has
    // to set its own initial state.
    CargarListaProyectos();
}

void ListaProyectos::CargarListaProyectos() {
    // Declared outside the guarded block, so that after a failed query Mostrar still runs and
    // empties the list instead of leaving the old rows.
    Filas proyectos;
    ventana_.Proteger([&] {
        const Filas hallados = conexiones_.ConexionBD.Consultar(BusquedaProyectos, {txtBusqueda_->text()});
        proyectos = Filas(hallados.Cabecera());
        for (const Fila& fila : hallados) {
            Valores celdas = fila.Todos();
            if (fila[Daz1].isValid())
                celdas[DazP] = EtiquetaDe(fila[Daz1].toInt());
            proyectos.Anadir(std::move(celdas));
        }
    });
    ListView1_->Mostrar(std::move(proyectos));
}

Valor ListaProyectos::EtiquetaDe(int idDaz) {
    // Without the supply-line database the projects can still be picked, after one error box.
    if (!etiquetas_) {
        // Set to an empty table before the read: if that fails, later rows find etiquetas_ filled
        // and do not try again.
        etiquetas_.emplace();
        ventana_.Proteger([this] { etiquetas_ = LeerEtiquetas(conexiones_.ConexionDaz); });
    }
    return etiquetas_->value(idDaz);
}

std::vector<ProyectoListado> ListaProyectos::Elegidos() const {
    std::vector<ProyectoListado> elegidos;
    for (const Fila& fila : ListView1_->FilasElegidas())
        elegidos.push_back({AEntero16(ComoNumero(fila[Id])), fila[Daz1].toInt(), ComoTexto(fila[Titular])});
    return elegidos;
}

void ListaProyectos::Elegir(qint16 idProyecto) {
    // The grid searches its first column, here ID. A project that the search text leaves out is
    // not found, and the choice stays as it was.
    ListView1_->Elegir(int(idProyecto));
}

std::vector<ProyectoListado> ExigirProyectos(const ListaProyectos& lista, Mensajes& mensajes) {
    std::vector<ProyectoListado> elegidos = lista.Elegidos();
    // The empty list is still returned after the message, so the caller has to check for it.
    if (elegidos.empty())
        mensajes.Avisar(Icono::Critico, "Error", "No ha seleccionado ningún proyecto...");
    return elegidos;
}

} // namespace ostrane
