#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace ostrane {

/// A stored value: Null (an invalid QVariant), a number or a text. A QString is never Null, even an empty
/// one.
using Valor = QVariant;
using Valores = QVariantList;

/// Conversions by Spanish settings. Null gives "" or 0; a text that is no number, or one too large, throws.
QString ComoTexto(const Valor& valor);
double ComoNumero(const Valor& valor);

/// The column names of a result, looked up without regard to case. Where a join repeats a name, the bare
/// name is the first such column and "Table.Column" reaches each of them.
class Columnas {
public:
    void Anadir(const QString& tabla, const QString& nombre);
    const QStringList& Nombres() const { return nombres_; }
    const QStringList& Tablas() const { return tablas_; } ///< blank for a computed column
    /// -1 when there is no such column.
    int Buscar(const QString& nombre) const;

private:
    QStringList nombres_;
    QStringList tablas_;
    QHash<QString, int> indices_;
};

/// One row of a result. Asking for a column that it lacks throws.
class Fila {
public:
    Fila(std::shared_ptr<const Columnas> columnas, Valores valores)
        : columnas_(std::move(columnas)), valores_(std::move(valores)) {}

    bool Tiene(const QString& columna) const { return columnas_->Buscar(columna) >= 0; }
    const Valor& operator[](const QString& columna) const;
    const Valor& operator[](int posicion) const { return valores_.at(posicion); }
    const Valores& Todos() const { return valores_; }

    bool EsNulo(const QString& columna) const { return !(*this)[columna].isValid(); }
    QString Texto(const QString& columna) const { return ComoTexto((*this)[columna]); }
    double Numero(const QString& columna) const;
    int Entero(const QString& columna) const;

    bool operator==(const Fila& otra) const { return valores_ == otra.valores_; }

private:
    std::shared_ptr<const Columnas> columnas_;
    Valores valores_;
};

/// A whole result, held in memory. It knows its columns even when it has no rows.
class Filas {
public:
    Filas() = default;
    explicit Filas(Columnas columnas) : columnas_(std::make_shared<const Columnas>(std::move(columnas))) {}

    const Columnas& Cabecera() const { return *columnas_; }
    void Anadir(Valores valores) { filas_.emplace_back(columnas_, std::move(valores)); }
    /// One column of every row, as texts.
    QStringList Textos(const QString& columna) const;

    using value_type = Fila;
    using const_iterator = std::vector<Fila>::const_iterator;
    const_iterator begin() const { return filas_.begin(); }
    const_iterator end() const { return filas_.end(); }
    int size() const { return static_cast<int>(filas_.size()); }
    bool empty() const { return filas_.empty(); }
    const Fila& operator[](int posicion) const { return filas_.at(posicion); }
    bool operator==(const Filas& otras) const { return filas_ == otras.filas_; }

private:
    std::shared_ptr<const Columnas> columnas_ = std::make_shared<const Columnas>();
    std::vector<Fila> filas_;
};

} // namespace ostrane
