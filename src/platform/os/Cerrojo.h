#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace ostrane {

/// A lock that the system holds for this process on one file, until the object ends or the process does:
/// a copy of the program that is killed, or loses its power, never leaves one held. Two copies of the
/// program on one folder take turns through it. Two objects on one file exclude each other, also in one
/// process.
class Cerrojo {
public:
    /// Takes the lock on `archivo`, making the file when it is missing, or gives nothing when anyone else
    /// holds it. The file that it makes may be taken by every user of the folder. Throws, naming the
    /// folder, when the file can be neither made nor opened, or naming the file when it is another user's
    /// who lets nobody else write in it.
    static std::optional<Cerrojo> Tomar(const QString& archivo);

    /// Takes the lock, waiting for the process that holds it. `esperando` is called after each try that
    /// fails, a tenth of a second apart, so that a window can say why nothing moves.
    static Cerrojo Esperar(const QString& archivo, const std::function<void()>& esperando);

    /// Whether a live process, this one included, holds the lock on `archivo`; false for a missing file.
    /// Throws when the file cannot even be read.
    static bool Tomado(const QString& archivo);

    /// Takes the lock on a file already open for writing, for as long as that descriptor stays open; false
    /// when anyone else holds it.
    static bool TomarDescriptor(int descriptor);

    Cerrojo(Cerrojo&& otro) noexcept;
    Cerrojo& operator=(Cerrojo&& otro) noexcept;
    Cerrojo(const Cerrojo&) = delete;
    Cerrojo& operator=(const Cerrojo&) = delete;
    ~Cerrojo();

private:
    explicit Cerrojo(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

} // namespace ostrane
