/*
 * Shows query results in a table through a small model that holds the rows, and lets the user
 * choose whole rows by mouse, keyboard or an attached search box. Mostrar swaps the rows in the
 * model, lays the columns out again if their names changed, and announces the new choice. The
 * search box keeps the focus while an event filter passes its navigation keys to the grid.
 * CargarDatos joins a query to a grid and adds a row for "none".
 */
#include "widgets/Rejilla.h"

#include "services/Mensajes.h"
#include "widgets/Campos.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

namespace ostrane {

class Rejilla::Modelo : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const Filas& Contenido() const { return filas_; }
    // Sends no change signal, so it belongs before the rows are shown.
    void Centrar(int columna) { centradas_ << columna; }

    // The reset makes the view drop its selection and current cell, which refer to the old rows.
    void Cambiar(Filas filas) {
        beginResetModel();
        filas_ = std::move(filas);
        endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return filas_.size(); }
    int columnCount(const QModelIndex&) const override {
        return static_cast<int>(filas_.Cabecera().Nombres().size());
    }

    QVariant data(const QModelIndex& celda, int papel) const override {
        if (papel == Qt::TextAlignmentRole && centradas_.contains(celda.column()))
            return Qt::AlignCenter;
        // Text is made here on request, cell by cell; roles other than display and alignment get
        // an empty value.
        return papel == Qt::DisplayRole ? ComoTexto(filas_[celda.row()][celda.column()]) : QVariant();
    }

    QVariant headerData(int seccion, Qt::Orientation orientacion, int papel) const override {
        if (papel == Qt::TextAlignmentRole && centradas_.contains(seccion))
            return Qt::AlignCenter;
        const bool esNombre = papel == Qt::DisplayRole && orientacion == Qt::Horizontal;
        return esNombre ? filas_.Cabecera().Nombres().value(seccion) : QVariant();
    }

private:
    Filas filas_;
    QList<int> centradas_;
};

Rejilla::Rejilla(const QString& nombre, const QList<int>& anchos)
    : modelo_(new Modelo(this)), anchos_(anchos) {
    setObjectName(nombre);
    setModel(modelo_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    // Tab then leaves the grid for the next control instead of walking through the cells.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);

    QHeaderView* cabecera = horizontalHeader();
    cabecera->setStyleSheet("font-weight: bold");
    cabecera->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cabecera->setSectionsClickable(false);
    // Has to follow setModel(), which creates the selection model. Another setModel() call would
    // bring a new one without this connection.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &Rejilla::EleccionCambiada);
}

void Rejilla::Centrar(int columna) {
    modelo_->Centrar(columna);
}

QLineEdit* Rejilla::CrearBusqueda(const QString& nombre, const QString& pista) {
    // The event filter knows just one box, so a second call would take the keys away from the
    // first.
    busqueda_ = CrearCampo(nombre, 20);
    busqueda_->setPlaceholderText(pista);
    busqueda_->setClearButtonEnabled(true);
    busqueda_->installEventFilter(this);
    connect(busqueda_, &QLineEdit::textChanged, this, &Rejilla::scrollToTop);
    return busqueda_;
}

void Rejilla::Mostrar(Filas filas) {
    // Compared before the rows are moved away. With the same columns, widths that the user has
    // dragged survive a refill; after a failed query the names are gone, so the next good one lays
    // them out again.
    const bool columnasNuevas = filas.Cabecera().Nombres() != Contenido().Cabecera().Nombres();
    modelo_->Cambiar(std::move(filas));
    if (columnasNuevas)
        AjustarColumnas();
    // Resetting a model clears the selection without selectionChanged, so listeners have to be
    // told here.
    Q_EMIT EleccionCambiada();
}

const Filas& Rejilla::Contenido() const {
    return modelo_->Contenido();
}

std::vector<Fila> Rejilla::FilasElegidas() const {
    QModelIndexList elegidas = selectionModel()->selectedRows();
    // Qt does not promise the rows in order; indexes sort by row first.
    std::sort(elegidas.begin(), elegidas.end());
    std::vector<Fila> filas;
    for (const QModelIndex& elegida : elegidas)
        filas.push_back(Contenido()[elegida.row()]);
    return filas;
}

std::optional<Fila> Rejilla::FilaElegida() const {
    const std::vector<Fila> filas = FilasElegidas();
    return filas.size() == 1 ? std::optional(filas.front()) : std::nullopt;
}

void Rejilla::Elegir(const Valor& clave) {
    const auto fila =
        std::ranges::find(Contenido(), clave, [](const Fila& candidata) { return candidata[0]; });
    // With no match, the current choice stays.
    if (fila != Contenido().end()) {
        setCurrentIndex(modelo_->index(static_cast<int>(fila - Contenido().begin()), 0));
        scrollTo(currentIndex());
    }
}

QSize Rejilla::sizeHint() const {
    constexpr int FilasALaVista = 13;
    int ancho = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (const int caracteres : anchos_)
        ancho += AnchoDe(caracteres);
    // The height of 13 rows includes the header, so slightly fewer rows are in sight.
    return {ancho, FilasALaVista * verticalHeader()->defaultSectionSize()};
}

bool Rejilla::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != busqueda_ || evento->type() != QEvent::KeyPress)
        return QTableView::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    switch (tecla->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Called directly, so the choice moves while the focus and the text cursor stay in the
        // box.
        keyPressEvent(tecla);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter then goes on to the box as usual. So the first Enter after a search chooses the
        // top row, and the next one is handled normally.
        if (selectionModel()->hasSelection() || Contenido().empty())
            return false;
        selectRow(0);
        return true;
    default:
        return false;
    }
}

// The row that has the cursor but is not chosen yet would otherwise be stepped over.
void Rejilla::keyPressEvent(QKeyEvent* evento) {
    // After a refill there is no current cell and row() is -1, so max() picks row 0. In an empty
    // grid selectRow() does nothing.
    if (evento->key() == Qt::Key_Down && !selectionModel()->hasSelection())
        selectRow(std::max(currentIndex().row(), 0));
    else
        QTableView::keyPressEvent(evento);
}

/// One row to a notch.
void Rejilla::wheelEvent(QWheelEvent* evento) {
    const int giro = evento->angleDelta().y();
    // Small deltas, and sideways turns whose y is 0, keep Qt's own scrolling.
    if (std::abs(giro) < QWheelEvent::DefaultDeltasPerStep) // a touchpad
        return QTableView::wheelEvent(evento);
    verticalScrollBar()->triggerAction(giro < 0 ? QScrollBar::SliderSingleStepAdd
                                                : QScrollBar::SliderSingleStepSub);
}

void Rejilla::AjustarColumnas() {
    // Needs at least one width. Columns that tie for the widest share the spare room.
    const int masAncho = std::ranges::max(anchos_);
    // The smaller count keeps the loop off sections that do not exist, such as after a failed
    // query, which leaves no columns.
    for (int columna = 0; columna < std::min<int>(anchos_.size(), model()->columnCount()); ++columna) {
        setColumnWidth(columna, AnchoDe(anchos_[columna]));
        setColumnHidden(columna, anchos_[columna] == 0);
        if (anchos_[columna] == masAncho)
            horizontalHeader()->setSectionResizeMode(columna, QHeaderView::Stretch);
    }
}

int Rejilla::AnchoDe(int caracteres) const {
    // Two digits are added as margin: with digits 7 pixels wide, 5 characters take 49. A hidden
    // column has to give 0, not 14, or sizeHint() would count it.
    return caracteres == 0 ? 0 : fontMetrics().horizontalAdvance('0') * (caracteres + 2);
}

void CargarDatos(Mensajes& mensajes, BaseDatos& base, const QString& consulta, const Valores& parametros,
                 Rejilla& rejilla) {
    Filas filas;
    mensajes.Proteger("CargarDatos", [&] {
        filas = base.Consultar(consulta, parametros);
        Valores ninguna(filas.Cabecera().Nombres().size());
        // In a query of three columns the extra row is 0 followed by two default values, so
        // reading its key gives 0.
        ninguna.front() = 0;
        filas.Anadir(std::move(ninguna));
    });
    // Outside the guarded block, so a failure also replaces the old rows.
    rejilla.Mostrar(std::move(filas));
}

} // namespace ostrane
