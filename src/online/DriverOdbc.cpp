#include "online/DriverOdbc.h"

#include "platform/os/Error.h"
#include "platform/os/Procesos.h"

#include <QFile>

namespace ostrane {
namespace {

constexpr const char* Archivos[] = {"kolodbc5.dll", "kolodbc5.lib", "kolodbc5s.dll", "kolodbc5s.lib"};

bool EjecutarInstalador(const EstadoAplicacion& aplicacion, const QStringList& argumentos) {
    return EjecutarYEsperar("kolinstaller", argumentos, aplicacion.CarpetaPrograma).has_value();
}

bool DesinstalarDriverODBC(const EstadoAplicacion& aplicacion, const QString& carpeta) {
    const bool ejecutado = EjecutarInstalador(aplicacion, {"-d", "-r", "-n", NombreDriverOdbc});
    for (const char* archivo : Archivos)
        Intentar([&] { BorrarArchivo(ResolverRuta(archivo, carpeta)); });
    return ejecutado;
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
    if (ExisteArchivo(instalado("kolodbc5.dll")) && !DesinstalarDriverODBC(aplicacion, carpeta))
        return false;

    Intentar([&] { CrearCarpeta(carpeta); }); // some ways of copying a program folder drop its empty folders
    bool completo = true;
    for (const char* archivo : Archivos)
        completo &= Copiar(ResolverRuta(archivo, aplicacion.Ruta("System")), instalado(archivo));

    const QString atributos = "DRIVER=" + instalado("kolodbc5.dll") + ";SETUP=" + instalado("kolodbc5s.dll");
    return completo && EjecutarInstalador(aplicacion, {"-d", "-a", "-n", NombreDriverOdbc, "-t", atributos});
}

} // namespace ostrane
