#include "online/Sustitucion.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>

namespace ostrane::sustitucion {
namespace {

namespace fs = std::filesystem;

/// A step with its paths made whole, and the folders that it creates, outermost first.
struct Ruta {
    fs::path Destino, Nuevo, Apartado;
    std::vector<fs::path> Carpetas;
};

fs::path EnCarpeta(const QString& carpeta, const QString& relativa) {
    return QFileInfo(QDir(carpeta).filePath(relativa)).filesystemFilePath();
}

std::vector<Ruta> Rutas(const QString& carpeta, const QJsonArray& plan) {
    std::vector<Ruta> rutas;
    for (const QJsonValue& valor : plan) {
        const QJsonObject paso = valor.toObject();
        Ruta& ruta = rutas.emplace_back(EnCarpeta(carpeta, paso["destino"].toString()),
                                        EnCarpeta(carpeta, paso["nuevo"].toString()),
                                        EnCarpeta(carpeta, paso["apartado"].toString()));
        for (const QJsonValue& creada : paso["carpetas"].toArray())
            ruta.Carpetas.push_back(EnCarpeta(carpeta, creada.toString()));
    }
    return rutas;
}

/// The folders above `destino` that do not exist yet, as paths relative to `carpeta`.
QJsonArray CarpetasQueFaltan(const QString& carpeta, const QString& destino) {
    QJsonArray faltan;
    for (QString arriba = QFileInfo(destino).path(); arriba != "." && !QDir(carpeta).exists(arriba);
         arriba = QFileInfo(arriba).path())
        faltan.prepend(arriba);
    return faltan;
}

void Hacer(const Ruta& paso) {
    for (const fs::path& carpeta : paso.Carpetas)
        fs::create_directory(carpeta);
    if (const fs::file_status anterior = fs::status(paso.Destino); fs::is_regular_file(anterior)) {
        const fs::perms ejecucion = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
        fs::permissions(paso.Nuevo, anterior.permissions() & ejecucion, fs::perm_options::add);
        // A second name for the file in place, so that the name in place never goes missing. A copy, out of
        // sight until it is whole, where the file system has no such names.
        std::error_code sinEnlaces;
        fs::create_hard_link(paso.Destino, paso.Apartado, sinEnlaces);
        if (sinEnlaces) {
            fs::path parcial = paso.Apartado;
            parcial += ".parcial";
            fs::copy_file(paso.Destino, parcial, fs::copy_options::overwrite_existing);
            fs::rename(parcial, paso.Apartado);
        }
    }
    fs::rename(paso.Nuevo, paso.Destino);
}

/// Can be repeated after it was cut short itself: the new file goes back first, then the old one.
void Deshacer(const Ruta& paso) {
    if (!fs::exists(paso.Nuevo) && fs::exists(paso.Destino)) {
        fs::create_directories(paso.Nuevo.parent_path());
        fs::rename(paso.Destino, paso.Nuevo);
    }
    if (fs::exists(paso.Apartado)) {
        if (fs::exists(paso.Destino) && fs::equivalent(paso.Apartado, paso.Destino))
            fs::remove(paso.Apartado); // renaming a name onto another of the same file does nothing
        else
            fs::rename(paso.Apartado, paso.Destino);
    }
    fs::path parcial = paso.Apartado;
    fs::remove(parcial += ".parcial");
    std::error_code conAlgoDentro;
    for (auto carpeta = paso.Carpetas.rbegin(); carpeta != paso.Carpetas.rend(); ++carpeta)
        fs::remove(*carpeta, conAlgoDentro);
}

void DeshacerTodo(const std::vector<Ruta>& pasos) {
    for (auto paso = pasos.rbegin(); paso != pasos.rend(); ++paso)
        Deshacer(*paso);
}

Error Fallo(const QString& carpeta, const fs::filesystem_error& fallo) {
    return Error(Error::ArchivoInaccesible,
                 "No se ha podido sustituir el archivo " +
                     QDir(carpeta).relativeFilePath(QString::fromStdString(fallo.path1().string())));
}

} // namespace

void Ejecutar(const QString& carpeta, const QString& plan, const std::vector<Paso>& pasos) {
    QJsonArray escrito;
    for (const Paso& paso : pasos)
        escrito.append(QJsonObject{{"destino", paso.Destino},
                                   {"nuevo", paso.Nuevo},
                                   {"apartado", paso.Apartado},
                                   {"carpetas", CarpetasQueFaltan(carpeta, paso.Destino)}});
    const std::vector<Ruta> rutas = Rutas(carpeta, escrito);
    EscribirArchivo(plan, QJsonDocument(escrito).toJson());
    try {
        for (const Ruta& paso : rutas)
            Hacer(paso);
        Intentar([&] { BorrarArchivo(plan); }); // when it stays, the next start finds the last step done
    } catch (const fs::filesystem_error& fallo) {
        try {
            DeshacerTodo(rutas);
            BorrarArchivo(plan);
        } catch (const fs::filesystem_error&) {
            // The plan stays for the next start.
        }
        throw Fallo(carpeta, fallo);
    }
}

bool Reanudar(const QString& carpeta, const QString& plan) {
    if (!QFileInfo::exists(plan))
        return false;
    QJsonDocument escrito;
    Intentar([&] { escrito = QJsonDocument::fromJson(LeerArchivo(plan)); }); // unread, it is damaged
    if (!escrito.isArray())
        throw Error(Error::DatoNoValido, "El plan de la actualización está dañado: " + plan);
    const std::vector<Ruta> rutas = Rutas(carpeta, escrito.array());
    const bool deshacer = !rutas.empty() && fs::exists(rutas.back().Nuevo);
    try {
        if (deshacer)
            DeshacerTodo(rutas);
    } catch (const fs::filesystem_error& fallo) {
        throw Fallo(carpeta, fallo);
    }
    BorrarArchivo(plan);
    return deshacer;
}

} // namespace ostrane::sustitucion
