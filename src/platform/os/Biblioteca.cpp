#include "platform/os/Biblioteca.h"

#include "platform/os/Abrir.h"
#include "platform/os/Archivos.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <elf.h>
#include <fcntl.h>

#include <cerrno>

#include <cstring>

namespace ostrane {
namespace {

/// True when the file is a shared object of this machine's kind whose headers and segments all lie within
/// it. Reads the headers only, a few hundred bytes, so that it costs nothing next to the loading.
bool ElfEntero(QFile& archivo) {
    const auto tamano = static_cast<std::uint64_t>(archivo.size());
    const auto leer = [&](std::uint64_t desde, auto& destino) {
        return desde + sizeof destino <= tamano && archivo.seek(static_cast<qint64>(desde)) &&
               archivo.read(reinterpret_cast<char*>(&destino), sizeof destino) == sizeof destino;
    };
    Elf64_Ehdr cabecera;
    if (!leer(0, cabecera) || std::memcmp(cabecera.e_ident, ELFMAG, SELFMAG) != 0 ||
        cabecera.e_ident[EI_CLASS] != ELFCLASS64 || cabecera.e_type != ET_DYN ||
        cabecera.e_phentsize != sizeof(Elf64_Phdr))
        return false;
    // The section headers come last, so a file cut anywhere loses them.
    if (cabecera.e_shoff + std::uint64_t(cabecera.e_shnum) * cabecera.e_shentsize > tamano)
        return false;
    for (int numero = 0; numero < cabecera.e_phnum; ++numero) {
        Elf64_Phdr segmento;
        if (!leer(cabecera.e_phoff + numero * sizeof segmento, segmento) ||
            segmento.p_offset + segmento.p_filesz > tamano)
            return false;
    }
    return true;
}

/// True when `suma`, written beside the module at the build, holds the module's SHA-256. Only this tells a
/// file of its full length whose end a cut left as NUL bytes, which the loader would map and then crash on.
bool SumaIgual(QFile& modulo, const QString& suma) {
    QByteArray escrita;
    if (!Intentar([&] { escrita = LeerPrincipio(suma, 64); }) || !modulo.seek(0))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return hash.addData(&modulo) && escrita == hash.result().toHex();
}

/// The module's path as it lies in the program folder: that of the viewer, which runs from its rpt/ folder
/// with a module of its own there, is the one above.
QString NombreEnCarpeta(const QString& ruta) {
    const auto tienePrograma = [](const QDir& carpeta) {
        return QFileInfo(ResolverRuta("Quelix.exe", carpeta.path())).isFile();
    };
    const QDir aqui = QFileInfo(ruta).dir();
    if (QDir arriba = aqui; !tienePrograma(aqui) && arriba.cdUp() && tienePrograma(arriba))
        return arriba.relativeFilePath(ruta);
    return QFileInfo(ruta).fileName();
}

Error Rechazo(const QString& nombre, const QString& motivo, const QString& detalle = {}) {
    return Error(Error::ArchivoInaccesible,
                 "El archivo " + nombre + " " + motivo + ". Vuelva a instalar el programa." + detalle);
}

constexpr const char* Ajeno = "no pertenece a esta versión del programa";

} // namespace

void* ObjetoDeModulo(const QString& archivo, const char* entrada, std::uint64_t version) {
    const QString ruta = ResolverRuta(archivo, QCoreApplication::applicationDirPath());
    const QString suma = ResolverRuta(archivo + ".sha256", QCoreApplication::applicationDirPath());
    const QString nombre = NombreEnCarpeta(ruta);
    // What is not a regular file is named, and never read: a FIFO would keep the program waiting.
    for (const QString& propio : {ruta, suma})
        if (const std::optional<QString> clase = NoEsArchivoNormal(propio))
            throw Rechazo(NombreEnCarpeta(propio), "no es un archivo normal: " + *clase);
    const int descriptor = AbrirPropio(ruta, O_RDONLY, Enlace::Seguir);
    if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR))
        throw Error(Error::ArchivoNoEncontrado,
                    "Falta el archivo " + nombre + ". Vuelva a instalar el programa.");
    if (descriptor < 0)
        throw Rechazo(nombre, "no se puede leer: " + CausaDelSistema(errno));
    QFile leido;
    leido.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (!ElfEntero(leido) || !SumaIgual(leido, suma))
        throw Rechazo(nombre, "está dañado");
    leido.close();

    // Every symbol is bound now, so that one that is missing refuses the module instead of ending the program
    // at its first use.
    QLibrary modulo(ruta);
    modulo.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!modulo.load())
        throw Rechazo(nombre, QString("está dañado o ") + Ajeno, "\n(" + modulo.errorString() + ")");
    const auto funcion = reinterpret_cast<EntradaModulo (*)()>(modulo.resolve(entrada));
    const EntradaModulo respuesta = funcion ? funcion() : EntradaModulo{};
    if (respuesta.Version != version || !respuesta.Objeto) {
        modulo.unload();
        throw Rechazo(nombre, Ajeno);
    }
    return respuesta.Objeto;
}

} // namespace ostrane
