#pragma once

#include <QString>

#include <memory>

namespace ostrane {

/// The progress window of work that keeps the interface busy. It closes with this object at the latest.
class Porcentaje {
public:
    Porcentaje();
    ~Porcentaje();

    /// With an empty caption the window has no title bar.
    void AbrirPorcentaje(int pasos, const QString& titulo);
    /// Announces the step that starts now. Past the last one the bar stays full.
    void AvanzarPorcentaje(const QString& comentario);
    /// Says why the step that started does not move.
    void ComentarPorcentaje(const QString& comentario);
    void CerrarPorcentaje();

private:
    struct frmPorcent;
    std::unique_ptr<frmPorcent> ventana_;
};

} // namespace ostrane
