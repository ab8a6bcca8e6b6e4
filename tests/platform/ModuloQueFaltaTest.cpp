#include "platform/os/Biblioteca.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace ostrane {
namespace {

TEST(ModuloQueFalta, SeNombraCadaVezQueSeBusca) {
    for (int vez = 0; vez < 2; ++vez) {
        try {
            EntradaDeModulo("motor_ausente.so", "ostrane_motor_ausente");
            ADD_FAILURE() << "a missing module was loaded";
        } catch (const Error& fallo) {
            EXPECT_EQ(fallo.Descripcion(), "Falta el archivo motor_ausente.so en la carpeta del programa, " +
                                               QCoreApplication::applicationDirPath() +
                                               ": hay que instalar de nuevo el programa")
                << "vez " << vez;
        }
    }
}

} // namespace
} // namespace ostrane
