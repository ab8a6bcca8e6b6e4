#include "platform/report/MotorInformes.h"

#include "platform/os/Abrir.h"
#include "platform/os/Archivos.h"
#include "platform/os/Biblioteca.h"
#include "platform/os/Error.h"
#include "platform/report/Interprete.h"

#ifdef __SANITIZE_ADDRESS__
/// Qt 6.4 moves the arguments of a tail call with a memcpy whose ranges overlap, which the C library allows.
/// It happens in the interpreter's module, but the sanitizer reads this only from the program itself.
extern "C" const char* __asan_default_suppressions() {
    return "interceptor_via_lib:libQt6Qml\n";
}
#endif

namespace ostrane {

std::unique_ptr<motor_informes::Interprete> motor_informes::Crear() {
    static Fabrica* const fabrica =
        static_cast<Fabrica*>(ObjetoDeModulo("motor_informes.so", "ostrane_interprete", VersionContrato));
    return std::unique_ptr<Interprete>(fabrica->Crear());
}

MotorInformes::MotorInformes() : MotorInformes(std::chrono::seconds(20)) {}

MotorInformes::MotorInformes(std::chrono::milliseconds plazo) : plazo_(plazo) {}

MotorInformes::~MotorInformes() = default;

Informe MotorInformes::Componer(const Encargo& encargo) {
    if (!ExisteArchivo(encargo.Plantilla)) {
        ExigirArchivoNormal(ResolverRuta(encargo.Plantilla)); // a FIFO or a folder is there, not missing
        throw Error(Error::ArchivoNoEncontrado, "No se encuentra la plantilla " + encargo.Plantilla);
    }
    const QByteArray codigo = LeerArchivo(encargo.Plantilla);
    // The interpreter is kept only when the template ends well: a failure may leave it in any state.
    std::unique_ptr<motor_informes::Interprete> interprete = std::move(interprete_);
    if (!interprete || !interprete->Sirve(encargo, codigo))
        interprete = motor_informes::Crear();
    Informe informe = interprete->Componer(encargo, codigo, plazo_);
    interprete_ = std::move(interprete);
    return informe;
}

} // namespace ostrane
