// Preloaded into a real program by the tests (LD_PRELOAD), to kill it with a signal at a step of its own
// choosing, as a power cut or the user would:
//   OSTRANE_CARPETA    the program folder
//   OSTRANE_MATAR_TRAS how many steps of the replacement of its files may run; the next ends the process with
//                      SIGKILL before it runs. A step is a rename, link or removal that touches the folder's
//                      .actualizacion/ or Backup.exe, save those within .actualizacion/nuevos/ alone, where
//                      the update is unpacked.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool Dentro(const char* ruta, const std::string& carpeta) {
    return ruta && std::strncmp(ruta, carpeta.c_str(), carpeta.size()) == 0;
}

/// Counts a step that touches `a` or `b`, and kills the process when it is one too many.
void Paso(const char* a, const char* b = nullptr) {
    static const char* carpeta = std::getenv("OSTRANE_CARPETA");
    static const char* tras = std::getenv("OSTRANE_MATAR_TRAS");
    static long pasos = 0;
    if (!carpeta || !tras)
        return;
    const std::string trabajo = std::string(carpeta) + "/.actualizacion/";
    const std::string nuevos = trabajo + "nuevos/";
    const std::string anterior = std::string(carpeta) + "/Backup.exe";
    const auto toca = [&](const char* ruta) { return Dentro(ruta, trabajo) || (ruta && anterior == ruta); };
    const auto aparte = [&](const char* ruta) { return !ruta || Dentro(ruta, nuevos); };
    if (!(toca(a) || toca(b)) || (aparte(a) && aparte(b)))
        return;
    if (++pasos > std::atol(tras))
        kill(getpid(), SIGKILL);
}

template <typename Funcion>
Funcion* Original(const char* nombre) {
    return reinterpret_cast<Funcion*>(dlsym(RTLD_NEXT, nombre));
}

} // namespace

extern "C" {

int rename(const char* origen, const char* destino) {
    Paso(origen, destino);
    return Original<int(const char*, const char*)>("rename")(origen, destino);
}

int renameat(int de, const char* origen, int a, const char* destino) {
    Paso(origen, destino);
    return Original<int(int, const char*, int, const char*)>("renameat")(de, origen, a, destino);
}

int renameat2(int de, const char* origen, int a, const char* destino, unsigned int opciones) {
    Paso(origen, destino);
    return Original<int(int, const char*, int, const char*, unsigned int)>("renameat2")(de, origen, a,
                                                                                        destino, opciones);
}

int link(const char* origen, const char* destino) {
    Paso(origen, destino);
    return Original<int(const char*, const char*)>("link")(origen, destino);
}

int linkat(int de, const char* origen, int a, const char* destino, int opciones) {
    Paso(origen, destino);
    return Original<int(int, const char*, int, const char*, int)>("linkat")(de, origen, a, destino, opciones);
}

int unlink(const char* ruta) {
    Paso(ruta);
    return Original<int(const char*)>("unlink")(ruta);
}

int unlinkat(int en, const char* ruta, int opciones) {
    Paso(ruta);
    return Original<int(int, const char*, int)>("unlinkat")(en, ruta, opciones);
}

int rmdir(const char* ruta) {
    Paso(ruta);
    return Original<int(const char*)>("rmdir")(ruta);
}

int remove(const char* ruta) {
    Paso(ruta);
    return Original<int(const char*)>("remove")(ruta);
}
}
