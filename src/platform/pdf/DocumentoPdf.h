#pragma once

#include <QImage>
#include <QSizeF>

#include <memory>

namespace ostrane::motor_pdf {
class Documento;
}

namespace ostrane {

/// A PDF file opened for showing. Pages are counted from 0 and are read only when asked for.
class DocumentoPdf {
public:
    /// Throws when the file is missing, locked or no PDF.
    explicit DocumentoPdf(const QString& ruta);
    ~DocumentoPdf();

    int Paginas() const;
    /// In points.
    QSizeF Tamano(int pagina) const;
    /// The page with its stamps and signatures, at `escala` pixels to the point.
    QImage Pintar(int pagina, double escala) const;

private:
    std::unique_ptr<motor_pdf::Documento> documento_;
};

} // namespace ostrane
