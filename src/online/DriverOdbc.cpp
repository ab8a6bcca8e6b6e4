#include "online/DriverOdbc.h"

#include "platform/net/ConexionOdbc.h"
#include "platform/os/Archivos.h"
#include "platform/os/Error.h"
#include "platform/os/Ini.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <tuple>

namespace ostrane {
namespace {

constexpr const char* Archivos[] = {"kolodbc5.dll", "kolodbc5.lib", "kolodbc5s.dll", "kolodbc5s.lib"};

/// True when the driver manager could be asked, whatever it answered: a registration that it refuses only
/// costs the start-up message.
template <typename Paso>
bool PreguntarAlGestor(Paso paso) {
    return Intentar([&] { std::ignore = paso(); });
}

bool DesinstalarDriverODBC(const QString& carpeta) {
    const bool preguntado = PreguntarAlGestor([&] { return QuitarDriverOdbc(carpeta, NombreDriverOdbc); });
    for (const char* archivo : Archivos)
        Intentar([&] { BorrarArchivo(ResolverRuta(archivo, carpeta)); });
    return preguntado;
}

/// Not written through to the disk: a start after a crash finds it changed, and copies it again. It is given
/// the time of its original, by which the next start knows it.
bool Copiar(const QString& origen, const QString& destino) {
    Intentar([&] {
        const QByteArray contenido = LeerArchivo(origen);
        BorrarArchivo(destino);
        QFile copia(destino);
        if (!copia.open(QIODevice::WriteOnly) || copia.write(contenido) != contenido.size() ||
            !copia.flush() ||
            !copia.setFileTime(QFileInfo(origen).lastModified(), QFileDevice::FileModificationTime))
            copia.remove();
    });
    return ExisteArchivo(destino);
}

bool EsSuCopia(const QString& origen, const QString& destino) {
    const QFileInfo original(origen), copia(destino);
    return original.isFile() && copia.isFile() && original.size() == copia.size() &&
           original.lastModified() == copia.lastModified();
}

} // namespace

bool InstalarDriverODBC(const EstadoAplicacion& aplicacion, const QString& carpeta) {
    const auto instalado = [&](const char* archivo) { return ResolverRuta(archivo, carpeta); };
    const auto original = [&](const char* archivo) {
        return ResolverRuta(archivo, aplicacion.Ruta("System"));
    };

    // Most starts find in place what the one before installed, and need not do it again.
    const QString registro = ResolverRuta("odbcinst.ini", carpeta);
    if (std::ranges::all_of(
            Archivos,
            [&](const char* archivo) { return EsSuCopia(original(archivo), instalado(archivo)); }) &&
        LeerIni(registro, NombreDriverOdbc, "Driver") == instalado("kolodbc5.dll") &&
        LeerIni(registro, NombreDriverOdbc, "Setup") == instalado("kolodbc5s.dll"))
        return true;

    if (ExisteArchivo(instalado("kolodbc5.dll")) && !DesinstalarDriverODBC(carpeta))
        return false;

    Intentar([&] { CrearCarpeta(carpeta); }); // some ways of copying a program folder drop its empty folders
    bool completo = true;
    for (const char* archivo : Archivos)
        completo &= Copiar(original(archivo), instalado(archivo));

    return completo && PreguntarAlGestor([&] {
               return RegistrarDriverOdbc(carpeta, NombreDriverOdbc, instalado("kolodbc5.dll"),
                                          instalado("kolodbc5s.dll"));
           });
}

} // namespace ostrane
