/*
 * Asks twice for an object from a module that does not exist and expects the same error both
 * times, so a failed first load must not change the second answer.
 */
#include "platform/os/Biblioteca.h"

#include <gtest/gtest.h>

namespace ostrane {
namespace {

TEST(ModuloQueFalta, SeNombraCadaVezQueSeBusca) {
    for (int vez = 0; vez < 2; ++vez) {
        try {
            ObjetoDeModulo("motor_ausente.so", "ostrane_motor_ausente", 1);
            ADD_FAILURE() << "a missing module was loaded";
        } catch (const Error& fallo) {
            EXPECT_EQ(fallo.Descripcion(),
                      "Falta el archivo motor_ausente.so. Vuelva a instalar el programa.")
                << "vez " << vez;
        }
    }
}

} // namespace
} // namespace ostrane
