#include "widgets/Rejilla.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

namespace ostrane {

class Rejilla::Modelo : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const Filas& Contenido() const { return filas_; }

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
        return papel == Qt::DisplayRole ? ComoTexto(filas_[celda.row()][celda.column()]) : QVariant();
    }

    QVariant headerData(int seccion, Qt::Orientation orientacion, int papel) const override {
        const bool esNombre = papel == Qt::DisplayRole && orientacion == Qt::Horizontal;
        return esNombre ? filas_.Cabecera().Nombres().value(seccion) : QVariant();
    }

private:
    Filas filas_;
};

Rejilla::Rejilla(const QString& nombre, const QList<int>& anchos)
    : modelo_(new Modelo(this)), anchos_(anchos) {
    setObjectName(nombre);
    setModel(modelo_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);

    QHeaderView* cabecera = horizontalHeader();
    cabecera->setStyleSheet("font-weight: bold");
    cabecera->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cabecera->setSectionsClickable(false);
    cabecera->setStretchLastSection(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &Rejilla::EleccionCambiada);
}

void Rejilla::Mostrar(Filas filas) {
    const bool columnasNuevas = filas.Cabecera().Nombres() != Contenido().Cabecera().Nombres();
    modelo_->Cambiar(std::move(filas));
    for (int columna = 0; columnasNuevas && columna < anchos_.size(); ++columna)
        setColumnWidth(columna, AnchoDe(anchos_[columna]));
    Q_EMIT EleccionCambiada();
}

const Filas& Rejilla::Contenido() const {
    return modelo_->Contenido();
}

std::vector<Fila> Rejilla::FilasElegidas() const {
    QModelIndexList elegidas = selectionModel()->selectedRows();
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
    return {ancho, FilasALaVista * verticalHeader()->defaultSectionSize()};
}

/// One row to a notch.
void Rejilla::wheelEvent(QWheelEvent* evento) {
    const int giro = evento->angleDelta().y();
    if (std::abs(giro) < QWheelEvent::DefaultDeltasPerStep) // a touchpad
        return QTableView::wheelEvent(evento);
    verticalScrollBar()->triggerAction(giro < 0 ? QScrollBar::SliderSingleStepAdd
                                                : QScrollBar::SliderSingleStepSub);
}

int Rejilla::AnchoDe(int caracteres) const {
    return fontMetrics().horizontalAdvance('0') * (caracteres + 2);
}

} // namespace ostrane
