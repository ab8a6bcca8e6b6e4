#include "platform/pdf/MotorPdf.h"

#include "platform/os/Biblioteca.h"

namespace ostrane::motor_pdf {

Motor& Cargar() {
    static Motor* const motor = reinterpret_cast<decltype(&ostrane_motor_pdf)>(
        EntradaDeModulo("motor_pdf.so", "ostrane_motor_pdf"))();
    return *motor;
}

} // namespace ostrane::motor_pdf
