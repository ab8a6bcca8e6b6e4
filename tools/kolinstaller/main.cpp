// Registers an ODBC driver in drivers/, beside this program, or removes it from there. It runs twice at every
// start of Ostrane, so it does without Qt.

#include <odbcinst.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr const char* Uso = "Uso: kolinstaller -d -a -n NOMBRE -t DRIVER=RUTA;SETUP=RUTA\n"
                            "     kolinstaller -d -r -n NOMBRE\n";

/// Ends each attribute with a NUL. A ";" that no "NAME=" follows belongs to a path.
std::string SepararAtributos(std::string lista) {
    constexpr const char* Letras = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (size_t i = lista.find(';'); i != std::string::npos; i = lista.find(';', i + 1))
        if (const size_t fin = lista.find_first_not_of(Letras, i + 1);
            fin == std::string::npos || lista[fin] == '=')
            lista[i] = '\0';
    return lista + '\0';
}

bool Anadir(const std::string& nombre, const std::string& atributos) {
    const std::string descripcion = nombre + '\0' + SepararAtributos(atributos);
    char carpeta[FILENAME_MAX];
    DWORD usos = 0;
    return SQLInstallDriverEx(descripcion.c_str(), nullptr, carpeta, sizeof carpeta, nullptr,
                              ODBC_INSTALL_COMPLETE, &usos);
}

bool Quitar(const std::string& nombre) {
    DWORD usos = 0;
    return SQLRemoveDriver(nombre.c_str(), false, &usos);
}

} // namespace

int main(int argc, char** argv) {
    int orden = 0;
    bool valido = true;
    std::string nombre, atributos;
    for (int opcion; (opcion = getopt(argc, argv, "darn:t:")) != -1;)
        if (opcion == 'a' || opcion == 'r')
            orden = opcion;
        else if (opcion == 'n')
            nombre = optarg;
        else if (opcion == 't')
            atributos = optarg;
        else if (opcion != 'd')
            valido = false;
    if (!valido || !orden || nombre.empty() || (orden == 'a' && atributos.empty())) {
        std::fputs(Uso, stderr);
        return 2;
    }

    const auto carpeta = std::filesystem::read_symlink("/proc/self/exe").replace_filename("drivers");
    setenv("ODBCSYSINI", carpeta.c_str(), true);
    unsetenv("ODBCINSTINI");
    if (orden == 'a' ? Anadir(nombre, atributos) : Quitar(nombre))
        return 0;
    std::fprintf(stderr, "kolinstaller: no se ha podido actualizar %s/odbcinst.ini\n", carpeta.c_str());
    return 1;
}
