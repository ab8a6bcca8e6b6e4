#pragma once

#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

namespace ostrane::motor_pdf {
class Union;
}

namespace ostrane {

/// Gathers the pages of several PDF files, each at its own size, into a new one.
class UnionPdf {
public:
    UnionPdf();
    ~UnionPdf();

    /// Appends every page of the file, which is not needed afterwards. Its form fields and signatures, which
    /// could not hold in another file, become part of the drawing. Throws when it is no sound PDF.
    void Anadir(const QString& ruta);
    /// The pages so far.
    int Paginas() const;
    /// Draws over a page so far, counted from 0, as part of its content. `pintar` paints in points from the
    /// top left corner of the page as it is seen, whose size it is given.
    void Rotular(int pagina, const std::function<void(QPainter&, QSizeF)>& pintar);
    /// Shrinks each page so far that draws anything in the lower left corner of that size, in points, until
    /// a strip of the corner's height is free along its bottom. The others stay as they are.
    void DespejarEsquina(const QSizeF& esquina);
    /// Puts a printable stamp annotation on the lower left corner of every page so far, having cleared it
    /// as DespejarEsquina does unless `despejar` is false, for pages known to leave it free: looking costs
    /// a drawing of every page. `sello` is a PDF whose one page is the stamp's look and size.
    void Estampar(const QByteArray& sello, bool despejar = true);
    /// Writes the file whole or not at all; throws in the second case.
    void Guardar(const QString& ruta);
    /// What Guardar() would write.
    QByteArray Contenido();

private:
    std::unique_ptr<motor_pdf::Union> union_;
};

} // namespace ostrane
