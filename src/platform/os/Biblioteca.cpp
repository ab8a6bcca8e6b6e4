#include "platform/os/Biblioteca.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ostrane {

QFunctionPointer EntradaDeModulo(const QString& archivo, const char* entrada) {
    const QString carpeta = QCoreApplication::applicationDirPath();
    if (!QFileInfo::exists(carpeta + "/" + archivo))
        throw Error(Error::ArchivoNoEncontrado, "Falta el archivo " + archivo +
                                                    " en la carpeta del programa, " + carpeta +
                                                    ": hay que instalar de nuevo el programa");
    QLibrary modulo(carpeta + "/" + archivo);
    if (const QFunctionPointer funcion = modulo.resolve(entrada))
        return funcion;
    throw Error(Error::ArchivoNoEncontrado, "No se puede cargar " + archivo + ": " + modulo.errorString());
}

} // namespace ostrane
