#include "platform/pdf/MotorPdf.h"

#include "platform/os/Error.h"

#include <QCoreApplication>
#include <QLibrary>

namespace ostrane::motor_pdf {

// Beside the program that runs, which may be a test or a tool; it stays loaded until the process ends.
Motor& Cargar() {
    static Motor* const motor = [] {
        QLibrary modulo(QCoreApplication::applicationDirPath() + "/motor_pdf.so");
        const auto entrada =
            reinterpret_cast<decltype(&ostrane_motor_pdf)>(modulo.resolve("ostrane_motor_pdf"));
        if (!entrada)
            throw Error(Error::ArchivoNoEncontrado,
                        "No se pueden cargar los componentes PDF: " + modulo.errorString());
        return entrada();
    }();
    return *motor;
}

} // namespace ostrane::motor_pdf
