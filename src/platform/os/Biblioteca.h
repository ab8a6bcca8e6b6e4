#pragma once

#include "platform/os/Error.h"

#include <QLibrary>

#include <cstdint>

namespace ostrane {

/// A shared library that is loaded when it is needed, so that a start without it does not pay for it.
/// Derive from it and name each function with OSTRANE_FUNCION. Throws when the library or a function is
/// missing.
class Biblioteca {
protected:
    Biblioteca(const QString& nombre, int version) : biblioteca_(nombre, version) {}

    template <typename Funcion>
    Funcion* Buscar(const char* nombre) {
        if (const QFunctionPointer funcion = biblioteca_.resolve(nombre))
            return reinterpret_cast<Funcion*>(funcion);
        throw Error(Error::ArchivoNoEncontrado, biblioteca_.errorString());
    }

    /// Without this the library stays in memory until the program ends.
    void Descargar() { biblioteca_.unload(); }

private:
    QLibrary biblioteca_;
};

/// What the one entry point of each of the program's modules returns, `extern "C"` and without arguments.
/// Its form never changes, so that any module can be asked: the version of the contract that the module was
/// built with, and the contract's object, which is only for a program of that same version.
struct EntradaModulo {
    std::uint64_t Version;
    void* Objeto;
};

/// Marks a module's entry point, the one name that it shows.
#define OSTRANE_ENTRADA __attribute__((visibility("default")))

/// The object of `archivo`, one of the program's own modules, which lie beside the program that runs (which
/// may be a test or a tool), after its entry point `entrada` has reported the contract's `version`. The file
/// is checked before it is loaded, against its ELF headers and against the SHA-256 that the build wrote
/// beside it as `archivo.sha256`, so that a file cut short or left with NUL bytes is refused rather than
/// mapped. The module stays loaded until the process ends. Throws, naming the file as it lies in the folder,
/// when it is missing, damaged or of another version.
void* ObjetoDeModulo(const QString& archivo, const char* entrada, std::uint64_t version);

/// Declares a member with the name and the type that the library's own header gives a function.
#define OSTRANE_FUNCION(nombre) decltype(::nombre)* const nombre = Buscar<decltype(::nombre)>(#nombre)

} // namespace ostrane
