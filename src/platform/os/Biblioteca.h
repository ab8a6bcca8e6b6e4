#pragma once

#include "platform/os/Error.h"

#include <QLibrary>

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

/// The entry point `entrada` of `archivo`, one of the program's own modules, which lie beside the program
/// that runs (which may be a test or a tool). The module stays loaded until the process ends. Throws when it
/// is missing or damaged.
QFunctionPointer EntradaDeModulo(const QString& archivo, const char* entrada);

/// Declares a member with the name and the type that the library's own header gives a function.
#define OSTRANE_FUNCION(nombre) decltype(::nombre)* const nombre = Buscar<decltype(::nombre)>(#nombre)

} // namespace ostrane
