#pragma once

#include <QString>

#include <filesystem>
#include <vector>

namespace ostrane {

/// Replaces files by renaming, all or none: unless it is confirmed, it undoes everything when it ends.
/// No file is written into, so a running program can be replaced. Every failure throws.
class Sustitucion {
public:
    Sustitucion() = default;
    ~Sustitucion();
    Sustitucion(const Sustitucion&) = delete;
    Sustitucion& operator=(const Sustitucion&) = delete;

    /// Moves `nuevo` to `destino`, creating its folders, and the file that was there to `apartado`.
    /// What replaces a program can be run.
    void Sustituir(const QString& destino, const QString& nuevo, const QString& apartado);
    void Confirmar() { hechos_.clear(); }

private:
    using Ruta = std::filesystem::path;

    void Mover(const Ruta& origen, const Ruta& destino);
    void CrearCarpetas(const Ruta& carpeta);

    struct Paso {
        Ruta Origen; ///< empty for a folder that was created
        Ruta Destino;
    };
    std::vector<Paso> hechos_;
};

} // namespace ostrane
