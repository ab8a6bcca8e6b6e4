#include "online/Sustitucion.h"

#include "platform/os/Error.h"

#include <QFileInfo>

namespace ostrane {

namespace fs = std::filesystem;

Sustitucion::~Sustitucion() {
    std::error_code sinRemedio;
    for (auto paso = hechos_.rbegin(); paso != hechos_.rend(); ++paso)
        if (paso->Origen.empty())
            fs::remove(paso->Destino, sinRemedio);
        else
            fs::rename(paso->Destino, paso->Origen, sinRemedio);
}

void Sustitucion::Sustituir(const QString& destino, const QString& nuevo, const QString& apartado) try {
    const auto ruta = [](const QString& texto) { return QFileInfo(texto).filesystemFilePath(); };
    if (const fs::file_status anterior = fs::status(ruta(destino)); fs::is_regular_file(anterior)) {
        const fs::perms ejecucion = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
        fs::permissions(ruta(nuevo), anterior.permissions() & ejecucion, fs::perm_options::add);
        Mover(ruta(destino), ruta(apartado));
    }
    CrearCarpetas(ruta(destino).parent_path());
    Mover(ruta(nuevo), ruta(destino));
} catch (const fs::filesystem_error&) {
    throw Error(Error::ArchivoInaccesible, "No se ha podido sustituir el archivo " + destino);
}

void Sustitucion::Mover(const Ruta& origen, const Ruta& destino) {
    fs::rename(origen, destino);
    hechos_.push_back({origen, destino});
}

void Sustitucion::CrearCarpetas(const Ruta& carpeta) {
    if (fs::exists(carpeta))
        return;
    CrearCarpetas(carpeta.parent_path());
    fs::create_directory(carpeta);
    hechos_.push_back({.Destino = carpeta});
}

} // namespace ostrane
