#pragma once

#include <QString>

#include <memory>

namespace ostrane {

/// Gathers the pages of several PDF files, each at its own size, into a new one.
class UnionPdf {
public:
    UnionPdf();
    ~UnionPdf();

    /// Appends every page of the file, which is not needed afterwards. Throws when it is no sound PDF.
    void Anadir(const QString& ruta);
    /// Writes the file whole or not at all; throws in the second case.
    void Guardar(const QString& ruta);

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

} // namespace ostrane
