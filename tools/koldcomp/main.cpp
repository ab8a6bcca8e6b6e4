// Packs and unpacks update archives: zip files encrypted with AES-256. It works in the current folder, and
// its exit code is 0 only when every file is whole.

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <span>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* Uso = "Uso: koldcomp x -pCLAVE [-r] [-y] PAQUETE\n"
                            "     koldcomp a -pCLAVE PAQUETE ARCHIVO...\n";
// Serves both as the read buffer of the package and as the piece in which files are added.
constexpr size_t TamanoBloque = 64 * 1024;

using Paquete = std::shared_ptr<archive>;

void Exigir(bool condicion, const std::string& fallo) {
    if (!condicion)
        throw std::runtime_error(fallo);
}

/// A warning fails too: that is all that the library makes of a wrong checksum.
void Comprobar(const Paquete& paquete, la_ssize_t resultado) {
    if (resultado < ARCHIVE_OK) {
        // The library may have no text for an error, and a std::string cannot be made from null.
        const char* motivo = archive_error_string(paquete.get());
        throw std::runtime_error(motivo ? motivo : "el paquete está dañado");
    }
}

/// Where an entry goes. Only files and folders that stay below the current folder have a place.
fs::path Destino(archive_entry* entrada) {
    // The name is null when it cannot be converted to the current locale, which is why main sets a
    // UTF-8 one first.
    Exigir(archive_entry_pathname(entrada), "hay un nombre ilegible");
    std::string nombre = archive_entry_pathname(entrada);
    // Some zip files separate folders with backslashes. Changing them first lets the loop below
    // see every part: "a\..\b" is checked as "a", ".." and "b".
    std::ranges::replace(nombre, '\\', '/');
    const auto tipo = archive_entry_filetype(entrada);
    // A hard link may carry the type of a regular file, so it needs its own test.
    Exigir((tipo == AE_IFREG || tipo == AE_IFDIR) && !archive_entry_hardlink(entrada),
           nombre + " no es un archivo ni una carpeta");

    fs::path destino = ".";
    for (const fs::path& parte : fs::path(nombre)) {
        // The path grows one part at a time, and each stage is tested for a link already on the
        // disk: "docs/a.txt" tests "./docs" and then "./docs/a.txt". An absolute name is refused
        // at its first part, "/".
        destino /= parte;
        Exigir(parte != "/" && parte != ".." && !fs::is_symlink(destino), nombre + " sale de la carpeta");
    }
    return destino;
}

/// The file is on the disk when this returns, and is gone when it throws.
void ExtraerArchivo(const Paquete& paquete, const fs::path& destino, bool ejecutable) {
    // The old file is removed rather than overwritten, so a link in its place is not followed, and
    // O_EXCL makes the opening fail if something has appeared there since.
    fs::remove(destino);
    const int archivo = open(destino.c_str(), O_WRONLY | O_CREAT | O_EXCL, ejecutable ? 0777 : 0666);
    Exigir(archivo >= 0, "no se puede crear " + destino.string());
    const int resultado = archive_read_data_into_fd(paquete.get(), archivo);
    // fsync makes a full or failing disk show up now, while the file can still be taken away.
    const bool guardado = fsync(archivo) == 0;
    close(archivo);
    // A wrong checksum is known only after the data has been written, so the file is deleted
    // before the checks below throw.
    if (resultado != ARCHIVE_OK || !guardado)
        fs::remove(destino);
    Comprobar(paquete, resultado);
    Exigir(guardado, "no se puede escribir " + destino.string());
}

void Extraer(const std::string& ruta, const std::string& clave) {
    // The deleter frees the library's object on every way out, exceptions included.
    const Paquete paquete(archive_read_new(), archive_read_free);
    // This reader uses the directory at the end of the zip, where the file modes are kept, so it
    // needs a file that it can seek in.
    Comprobar(paquete, archive_read_support_format_zip_seekable(paquete.get()));
    Comprobar(paquete, archive_read_add_passphrase(paquete.get(), clave.c_str()));
    Comprobar(paquete, archive_read_open_filename(paquete.get(), ruta.c_str(), TamanoBloque));

    archive_entry* entrada = nullptr;
    // Only the end of the archive stops the loop; any other result goes through Comprobar. Files
    // already extracted stay when a later one fails.
    for (int estado; (estado = archive_read_next_header(paquete.get(), &entrada)) != ARCHIVE_EOF;) {
        Comprobar(paquete, estado);
        const fs::path destino = Destino(entrada);
        const bool esCarpeta = archive_entry_filetype(entrada) == AE_IFDIR;
        // An archive need not list the folders of its files, so the parent is created as well.
        fs::create_directories(esCarpeta ? destino : destino.parent_path());
        if (!esCarpeta)
            ExtraerArchivo(paquete, destino, archive_entry_perm(entrada) & S_IXUSR);
    }
}

void AnadirArchivo(const Paquete& paquete, const std::string& nombre) {
    const std::shared_ptr<archive_entry> entrada(archive_entry_new(), archive_entry_free);
    struct stat estado;
    std::ifstream archivo(nombre, std::ios::binary);
    // Opening a folder as a stream can succeed, so the type is checked too.
    Exigir(archivo && stat(nombre.c_str(), &estado) == 0 && S_ISREG(estado.st_mode),
           "no se puede leer " + nombre);
    // Brings the size and the mode, which the header needs before any data is written.
    archive_entry_copy_stat(entrada.get(), &estado);
    archive_entry_set_pathname(entrada.get(), nombre.c_str());
    Comprobar(paquete, archive_write_header(paquete.get(), entrada.get()));

    std::vector<char> bloque(TamanoBloque);
    // The last short read sets the fail flag but still counts its bytes. A file of 100 KiB gives
    // 64, then 36, then 0, which ends the loop.
    while (archivo.read(bloque.data(), TamanoBloque).gcount() > 0)
        Comprobar(paquete, archive_write_data(paquete.get(), bloque.data(), archivo.gcount()));
    // End of file and fail are normal after the loop; bad means a real reading error.
    Exigir(!archivo.bad(), "no se puede leer " + nombre);
}

void Empaquetar(const std::string& ruta, const std::string& clave, std::span<const std::string> nombres) {
    const Paquete paquete(archive_write_new(), archive_write_free);
    Comprobar(paquete, archive_write_set_format_zip(paquete.get()));
    Comprobar(paquete, archive_write_set_options(paquete.get(), "zip:encryption=aes256"));
    Comprobar(paquete, archive_write_set_passphrase(paquete.get(), clave.c_str()));
    Comprobar(paquete, archive_write_open_filename(paquete.get(), ruta.c_str()));
    for (const std::string& nombre : nombres)
        AnadirArchivo(paquete, nombre);
    // Closing writes the directory of the zip, without which it cannot be read. It is done here
    // because the deleter would drop the error.
    Comprobar(paquete, archive_write_close(paquete.get()));
}

} // namespace

int main(int argc, char** argv) try {
    std::setlocale(LC_CTYPE, "C.UTF-8"); // for the names in the archive
    std::string clave;
    std::vector<std::string> palabras;
    // Options may stand anywhere among the words, and the last -p counts. What remains is the
    // command, the package and the files.
    for (const std::string argumento : std::span(argv + 1, argv + argc))
        if (argumento.starts_with("-p"))
            clave = argumento.substr(2);
        else if (argumento != "-r" && argumento != "-y") // it always recurses, and never asks
            palabras.push_back(argumento);

    if (palabras.size() == 2 && palabras[0] == "x") {
        Extraer(palabras[1], clave);
    } else if (palabras.size() > 2 && palabras[0] == "a") {
        Empaquetar(palabras[1], clave, std::span(palabras).subspan(2));
    } else {
        std::cerr << Uso;
        // Wrong usage gives 2, to tell it from the 1 of a failed package.
        return 2;
    }
    return 0;
} catch (const std::exception& fallo) {
    std::cerr << "koldcomp: " << fallo.what() << '\n';
    return 1;
}
