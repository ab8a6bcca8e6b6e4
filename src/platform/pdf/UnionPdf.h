#pragma once

#include <QString>

#include <memory>

namespace ostrane {

/// Gathers the pages of several PDF files, each at its own size, into a new one.
class UnionPdf {
public:
    UnionPdf();
    ~UnionPdf();

    /// Appends every page of the file, which is not needed afterwards. Its form fields and signatures, which
    /// could not hold in another file, become part of the drawing. Throws when it is no sound PDF.
    void Anadir(const QString& ruta);
    /// Puts a printable stamp annotation on the lower left corner of every page so far. `sello` is a PDF
    /// whose one page is the stamp's look and size. A page that draws anything there is shrunk to leave a
    /// strip of the stamp's height free along its bottom.
    void Estampar(const QByteArray& sello);
    /// Writes the file whole or not at all; throws in the second case.
    void Guardar(const QString& ruta);

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

} // namespace ostrane
