#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace ostrane {

/// What the program shows while it waits for a lock that another copy holds, and whether the user still
/// waits.
class Paciencia {
public:
    virtual ~Paciencia() = default;
    /// Called a tenth of a second apart while the lock is held: `que` says what is waited for, in words that
    /// follow "Esperando a que", and `esperado` for how long. False when the user gives up waiting.
    virtual bool Seguir(const QString& que, std::chrono::milliseconds esperado) = 0;
    /// The wait has ended, whether or not with the lock.
    virtual void Acabar() {}
};

/// A lock that the system holds for this process on one file, until the object ends or the process does:
/// a copy of the program that is killed, or loses its power, never leaves one held. Two copies of the
/// program on one folder take turns through it. Two objects on one file exclude each other, also in one
/// process.
///
/// The file is one of the program's own, empty: a link, a FIFO or a device of its name is never opened
/// through, and is refused by name. A folder whose file system refuses locks (a network share whose lock
/// service is down) is named as such, and never taken for one where another copy holds the lock.
class Cerrojo {
public:
    /// Takes the lock on `archivo`, making the file when it is missing, or gives nothing when anyone else
    /// holds it. The file that it makes may be taken by every user of the folder. Throws, naming the
    /// folder, when the file can be neither made nor opened or the folder allows no locks, or naming the
    /// file when it is another user's who lets nobody else write in it, or no regular file.
    static std::optional<Cerrojo> Tomar(const QString& archivo);

    /// Takes the lock, waiting for the process that holds it, and telling `paciencia` (when there is one)
    /// a tenth of a second apart. Throws an Error::Cancelado when the user gives up, and what Tomar() throws.
    static Cerrojo Esperar(const QString& archivo, const QString& que, Paciencia* paciencia);

    /// Whether a live process, this one included, holds the lock on `archivo`; false for a missing file.
    /// Throws when the file cannot even be read, is no regular file, or the folder allows no locks.
    static bool Tomado(const QString& archivo);

    /// Takes the lock on a file already open for writing, for as long as that descriptor stays open; false
    /// when anyone else holds it. Throws, naming the folder of `archivo`, when the system refuses the lock
    /// for any other reason.
    static bool TomarDescriptor(int descriptor, const QString& archivo);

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
