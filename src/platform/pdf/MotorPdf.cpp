/*
 * Loads the PDF module once and shares its one Motor with every caller.
 */
#include "platform/pdf/MotorPdf.h"

#include "platform/os/Biblioteca.h"

namespace ostrane::motor_pdf {

Motor& Cargar() {
    // If loading throws, the static stays unset and the next call tries again.
    static Motor* const motor =
        static_cast<Motor*>(ObjetoDeModulo("motor_pdf.so", "ostrane_motor_pdf", VersionContrato));
    return *motor;
}

} // namespace ostrane::motor_pdf
