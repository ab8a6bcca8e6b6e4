/*
 * Opens the window with a Guion, runs the Mando checks on it by name, then expects closing to be
 * reported.
 */
#include "circuits/frmCaidaTension.h"

#include "support/Guion.h"
#include "support/Mando.h"

#include <gtest/gtest.h>

namespace ostrane {
namespace {

TEST(AvisoDeCaida, CabeYSeCierraDesdeSuBarra) {
    Guion guion;
    frmCaidaTension aviso(guion);
    const Mando mando(aviso);
    mando.Revisar("frmCaidaTension");
    aviso.close();
    EXPECT_FALSE(mando.Abierta());
}

} // namespace
} // namespace ostrane
