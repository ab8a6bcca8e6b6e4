#pragma once

#include <QRectF>
#include <QStringList>

#include <vector>

namespace ostrane {

/// A PDF file as another program reads it. Pages are counted from 1, lengths are millimetres.
class PdfLeido {
public:
    struct Palabra {
        QString Texto;
        QRectF Caja;
    };

    /// Throws when the file is missing or is no PDF.
    explicit PdfLeido(const QString& ruta);

    int Paginas() const { return static_cast<int>(paginas_.size()); }
    bool Apaisada(int pagina = 1) const;
    const std::vector<Palabra>& Palabras(int pagina) const { return paginas_.at(pagina - 1).Palabras; }
    /// The words in the order in which they were drawn, with one blank between them: a caption is followed
    /// by its value, and a ticked box reads "X" before its label.
    const std::string& Texto(int pagina) const { return paginas_.at(pagina - 1).Texto; }
    /// Of all the pages.
    std::string Texto() const;
    /// Of each page, in order.
    QStringList TextosDePaginas() const;

    /// Fails the test when words overlap or leave the margins, when anything enters the stamp's corner, or
    /// when a missing value shows. With a folder in $OSTRANE_FOTOS, also leaves a copy of the file there.
    void Revisar(const QString& foto) const;

private:
    struct Pagina {
        QSizeF Tamano;
        std::vector<Palabra> Palabras;
        std::string Texto;
    };

    QString ruta_;
    std::vector<Pagina> paginas_;
};

} // namespace ostrane
