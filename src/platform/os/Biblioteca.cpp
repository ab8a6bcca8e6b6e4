#include "platform/os/Biblioteca.h"

#include <QCoreApplication>

namespace ostrane {

QFunctionPointer EntradaDeModulo(const QString& archivo, const char* entrada) {
    QLibrary modulo(QCoreApplication::applicationDirPath() + "/" + archivo);
    if (const QFunctionPointer funcion = modulo.resolve(entrada))
        return funcion;
    throw Error(Error::ArchivoNoEncontrado, "No se puede cargar " + archivo + ": " + modulo.errorString());
}

} // namespace ostrane
