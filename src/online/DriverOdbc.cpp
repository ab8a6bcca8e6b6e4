#include "online/DriverOdbc.h"

#include "platform/net/ConexionOdbc.h"
#include "platform/os/Archivos.h"
#include "platform/os/Error.h"

#include <QFile>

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

/// Not written through to the disk, which would slow every start: the next one copies it again.
bool Copiar(const QString& origen, const QString& destino) {
    Intentar([&] {
        const QByteArray contenido = LeerArchivo(origen);
        BorrarArchivo(destino);
        QFile copia(destino);
        if (!copia.open(QIODevice::WriteOnly) || copia.write(contenido) != contenido.size() || !copia.flush())
            copia.remove();
    });
    return ExisteArchivo(destino);
}

} // namespace

bool InstalarDriverODBC(const EstadoAplicacion& aplicacion, const QString& carpeta) {
    const auto instalado = [&](const char* archivo) { return ResolverRuta(archivo, carpeta); };
    if (ExisteArchivo(instalado("kolodbc5.dll")) && !DesinstalarDriverODBC(carpeta))
        return false;

    Intentar([&] { CrearCarpeta(carpeta); }); // some ways of copying a program folder drop its empty folders
    bool completo = true;
    for (const char* archivo : Archivos)
        completo &= Copiar(ResolverRuta(archivo, aplicacion.Ruta("System")), instalado(archivo));

    return completo && PreguntarAlGestor([&] {
               return RegistrarDriverOdbc(carpeta, NombreDriverOdbc, instalado("kolodbc5.dll"),
                                          instalado("kolodbc5s.dll"));
           });
}

} // namespace ostrane
