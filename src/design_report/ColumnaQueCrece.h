#pragma once

#include <QString>
#include <QVariantMap>

#include <vector>

// A table column whose rows grow to hold their names whole. A row takes as many slots of the table's row
// height as its text needs, a slot holding `RenglonesPorHueco` lines. The document set counts the pages by
// these slots, and the template is given the column to lay its rows out by them, so that both agree. A text
// longer than a page is cut there.
namespace ostrane {

/// A name as every table and drawing prints it: its line breaks are blanks.
QString EnUnaLinea(const QString& nombre);

struct ColumnaQueCrece {
    double AnchoMm;        ///< of its text, inside the cell's margins
    double Puntos;         ///< of its letter, which does not shrink
    int RenglonesPorHueco; ///< lines of that letter that one slot holds
    int HuecosPorPagina;

    /// At least 1: the pages that rows of these texts take, a row never split between two.
    int Paginas(const QStringList& textos) const;
    /// The slots that a row of each text takes, from 1 to `tope`, or to HuecosPorPagina.
    std::vector<int> Huecos(const QStringList& textos, int tope) const;
    std::vector<int> Huecos(const QStringList& textos) const { return Huecos(textos, HuecosPorPagina); }
    /// What its template is given.
    QVariantMap ComoParametro() const;
};

} // namespace ostrane
