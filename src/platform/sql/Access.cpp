#include "platform/sql/Access.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"
#include "platform/sql/ArchivoAccess.h"

#include <QDataStream>
#include <QFileInfo>
#include <QScopeGuard>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The library trusts the file, so it runs in a child process, which sends what it reads down a pipe.
namespace ostrane {
namespace {

enum class Marca : quint8 { Tabla = 1, Fila, Fin };

/// What the library may take over one row before it counts as hung.
constexpr unsigned SegundosPorFila = 10;

/// The child dies in silence, and with nothing left behind.
void Enmudecer() {
    const rlimit sinVolcado = {0, 0};
    setrlimit(RLIMIT_CORE, &sinVolcado);
    std::signal(SIGALRM, SIG_DFL);
    const int nada = open("/dev/null", O_WRONLY);
    dup2(nada, STDOUT_FILENO);
    dup2(nada, STDERR_FILENO);
    // Should the library call exit(), the parent's own handlers must not run.
    std::atexit([] { _exit(1); });
}

[[noreturn]] void Emitir(const QByteArray& ruta, QFile& tubo) noexcept try {
    Enmudecer();
    QDataStream salida(&tubo);
    const auto enviar = [&](const auto&... partes) {
        alarm(0); // waiting for the parent is not hanging
        (salida << ... << partes);
        alarm(SegundosPorFila);
    };
    alarm(SegundosPorFila);
    LeerAccessSinProteccion(
        ruta,
        [&](const TablaAccess& tabla) { enviar(Marca::Tabla, tabla.Nombre, tabla.Columnas, tabla.Tipos); },
        [&](const Valores& fila) { enviar(Marca::Fila, fila); });
    alarm(0);
    salida << Marca::Fin;
    tubo.flush();
    _exit(0);
} catch (...) {
    _exit(1);
}

/// False when the child stopped before the end.
bool Recibir(QFile& tubo, const std::function<void(const TablaAccess&)>& porTabla,
             const std::function<void(const Valores&)>& porFila) {
    QDataStream entrada(&tubo);
    const auto recibir = [&](auto&... partes) {
        return (entrada >> ... >> partes).status() == QDataStream::Ok;
    };
    TablaAccess tabla;
    Valores fila;
    for (Marca marca{}; recibir(marca);) {
        if (marca == Marca::Tabla && recibir(tabla.Nombre, tabla.Columnas, tabla.Tipos))
            porTabla(tabla);
        else if (marca == Marca::Fila && !tabla.Columnas.isEmpty() && recibir(fila))
            porFila(fila);
        else
            return marca == Marca::Fin;
    }
    return false;
}

} // namespace

bool EsFormatoAccess(const QString& ruta) {
    QFile archivo(ResolverRuta(ruta));
    if (!QFileInfo(archivo).isFile() || !archivo.open(QIODevice::ReadOnly))
        return false;
    const QByteArray firma = archivo.read(19).mid(4);
    return firma == "Standard Jet DB" || firma == "Standard ACE DB";
}

void LeerAccess(const QString& ruta, const std::function<void(const TablaAccess&)>& porTabla,
                const std::function<void(const Valores&)>& porFila) {
    const QByteArray real = QFile::encodeName(ResolverRuta(ruta));
    QFile lectura, escritura;
    int extremos[2];
    const bool hayTubo = pipe2(extremos, O_CLOEXEC) == 0 &&
                         lectura.open(extremos[0], QIODevice::ReadOnly, QFile::AutoCloseHandle) &&
                         escritura.open(extremos[1], QIODevice::WriteOnly, QFile::AutoCloseHandle);
    const pid_t hijo = hayTubo ? fork() : -1;
    if (hijo < 0)
        throw Error(Error::ArchivoInaccesible, "No se ha podido iniciar la lectura de " + ruta);
    (hijo == 0 ? lectura : escritura).close();
    if (hijo == 0)
        Emitir(real, escritura);

    const QScopeGuard recogida([hijo] {
        kill(hijo, SIGKILL);
        waitpid(hijo, nullptr, 0);
    });
    if (!Recibir(lectura, porTabla, porFila)) {
        LeerArchivo(ruta); // a disk that cannot be read says so, and the file is not called damaged for it
        throw Error(Error::BaseDeDatos, "La base de datos " + ruta + " está incompleta o dañada");
    }
}

} // namespace ostrane
