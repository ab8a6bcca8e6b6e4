// Preloaded into a real program by the tests (LD_PRELOAD), to refuse it every lock of a folder as a network
// share whose lock service is down does: each fcntl() that takes, drops or asks for a lock on a file whose
// path holds OSTRANE_SIN_CERROJOS fails with ENOLCK. Every other call goes through.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool EsDeCerrojo(int orden) {
    switch (orden) {
    case F_SETLK:
    case F_SETLKW:
    case F_GETLK:
    case F_OFD_SETLK:
    case F_OFD_SETLKW:
    case F_OFD_GETLK:
        return true;
    default:
        return false;
    }
}

bool Rehusado(int descriptor, int orden) {
    static const char* carpeta = std::getenv("OSTRANE_SIN_CERROJOS"); // a part of the path
    if (!carpeta || !EsDeCerrojo(orden))
        return false;
    char enlace[64];
    char ruta[4096];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", descriptor);
    const ssize_t largo = readlink(enlace, ruta, sizeof ruta - 1);
    if (largo <= 0)
        return false;
    ruta[largo] = '\0';
    return std::strstr(ruta, carpeta) != nullptr;
}

using Fcntl = int (*)(int, int, ...);

int Llamar(const char* nombre, int descriptor, int orden, void* argumento) {
    if (Rehusado(descriptor, orden)) {
        errno = ENOLCK;
        return -1;
    }
    static const auto original = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, nombre));
    return original(descriptor, orden, argumento);
}

} // namespace

extern "C" {

int fcntl(int descriptor, int orden, ...) {
    va_list argumentos;
    va_start(argumentos, orden);
    void* argumento = va_arg(argumentos, void*);
    va_end(argumentos);
    return Llamar("fcntl", descriptor, orden, argumento);
}

int fcntl64(int descriptor, int orden, ...) {
    va_list argumentos;
    va_start(argumentos, orden);
    void* argumento = va_arg(argumentos, void*);
    va_end(argumentos);
    return Llamar("fcntl64", descriptor, orden, argumento);
}
}
