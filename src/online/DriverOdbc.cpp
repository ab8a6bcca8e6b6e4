#include "online/DriverOdbc.h"

#include "platform/net/ConexionOdbc.h"
#include "platform/os/Archivos.h"
#include "platform/os/Cerrojo.h"
#include "platform/os/Error.h"
#include "platform/os/Ini.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <tuple>

namespace ostrane {
namespace {

constexpr const char* Archivos[] = {"kolodbc5.dll", "kolodbc5.lib", "kolodbc5s.dll", "kolodbc5s.lib"};

/// Passes over what the driver manager answered: a registration that it refuses only costs the start-up
/// message. Throws when it cannot be asked at all.
template <typename Paso>
void PreguntarAlGestor(Paso paso) {
    try {
        std::ignore = paso();
    } catch (const Error& fallo) {
        throw Error(fallo.Numero(), "No se puede usar el gestor de ODBC del sistema: " + fallo.Descripcion());
    }
}

void DesinstalarDriverODBC(const QString& carpeta) {
    const auto quitar = [&] {
        PreguntarAlGestor([&] { return QuitarDriverOdbc(carpeta, NombreDriverOdbc); });
    };
    const bool preguntado = Intentar(quitar);
    for (const char* archivo : Archivos)
        Intentar([&] { BorrarArchivo(ResolverRuta(archivo, carpeta)); });
    if (!preguntado)
        quitar();
}

/// Whole or not at all, so that a copy that a crash or another copy of the program cut short is never
/// taken for one. It is given the time of its original, by which the next start knows it.
void Copiar(const QString& origen, const QString& destino) {
    ReemplazarArchivo(CarpetaDe(destino), QFileInfo(destino).fileName(), LeerArchivo(origen));
    QFile copia(destino);
    if (!copia.open(QIODevice::ReadWrite) ||
        !copia.setFileTime(QFileInfo(origen).lastModified(), QFileDevice::FileModificationTime))
        throw Error(Error::ArchivoInaccesible, "No se ha podido terminar la copia de " + destino);
}

bool EsSuCopia(const QString& origen, const QString& destino) {
    const QFileInfo original(origen), copia(destino);
    return original.isFile() && copia.isFile() && original.size() == copia.size() &&
           original.lastModified() == copia.lastModified();
}

} // namespace

void InstalarDriverODBC(const EstadoAplicacion& aplicacion, const QString& carpeta, Paciencia* paciencia) {
    const auto instalado = [&](const char* archivo) { return ResolverRuta(archivo, carpeta); };
    const auto original = [&](const char* archivo) {
        return ResolverRuta(archivo, aplicacion.Ruta("System"));
    };
    // Before anything is read or touched, and before the turn is taken, which a wait would hold.
    ExigirRegistroOdbc(carpeta);
    // Most starts find in place what the one before installed, and need not do it again.
    const QString registro = ResolverRuta("odbcinst.ini", carpeta);
    const auto enSuSitio = [&] {
        return std::ranges::all_of(
                   Archivos,
                   [&](const char* archivo) { return EsSuCopia(original(archivo), instalado(archivo)); }) &&
               LeerIni(registro, NombreDriverOdbc, "Driver") == instalado("kolodbc5.dll") &&
               LeerIni(registro, NombreDriverOdbc, "Setup") == instalado("kolodbc5s.dll");
    };
    if (enSuSitio())
        return;
    // Two copies of the program that start together take turns, and the second finds the work done.
    const Cerrojo turno =
        Cerrojo::Esperar(aplicacion.Ruta(".cerrojo-drivers"),
                         "otra copia del programa termine de instalar el driver ODBC", paciencia);
    if (enSuSitio())
        return;

    if (ExisteArchivo(instalado("kolodbc5.dll")))
        DesinstalarDriverODBC(carpeta);
    Intentar([&] { CrearCarpeta(carpeta); }); // some ways of copying a program folder drop its empty folders
    std::optional<Error> fallo;
    for (const char* archivo : Archivos)
        try {
            Copiar(original(archivo), instalado(archivo));
        } catch (const Error& error) {
            fallo = fallo.value_or(error);
        }
    if (fallo)
        throw *fallo;
    PreguntarAlGestor([&] {
        return RegistrarDriverOdbc(carpeta, NombreDriverOdbc, instalado("kolodbc5.dll"),
                                   instalado("kolodbc5s.dll"));
    });
}

} // namespace ostrane
