/*
 * Checks how numbers and dates pass between text and values: a comma as the decimal mark, the day
 * before the month, halves rounded to the even digit. The tests are mostly tables, so a new case
 * is one more entry.
 */
#include "platform/os/Regional.h"

#include "support/Guion.h"

#include <gtest/gtest.h>

namespace ostrane {
namespace {

TEST(Regional, LeeYEscribeNumerosConComaDecimal) {
    const std::pair<const char*, double> numeros[] = {
        {"7,5", 7.5}, {"-3", -3}, {"0,35", 0.35}, {"1234567", 1234567}, {"1E-07", 1e-7}};
    for (const auto& [texto, valor] : numeros) {
        EXPECT_EQ(LeerNumero(texto), valor);
        // Checked both ways, so a text belongs in this table only if TextoNumero writes exactly
        // that.
        EXPECT_EQ(TextoNumero(valor), texto);
    }
    EXPECT_EQ(LeerNumero(" 1.200,50 "), 1200.5);
    EXPECT_EQ(LeerNumero(",5"), 0.5);
    EXPECT_EQ(LeerNumero("5,"), 5);
    EXPECT_EQ(TextoNumero(0.1 + 0.2), "0,3");
    EXPECT_EQ(TextoNumero(-0.0), "0");
    // A point never stands for the decimal mark: "0.500" is refused although three digits follow
    // it.
    for (const char* texto : {"", " ", ",", "-", "1.5", "0.500", "1,2,3", "12a", "nan", "inf", "1E+999"})
        EXPECT_FALSE(LeerNumero(texto)) << texto;
}

TEST(Regional, LaMitadVaAlDigitoPar) {
    // The double nearest to 2.675 lies just below it, yet 2.68 is expected: the half is judged on
    // the decimal figure.
    const std::tuple<double, int, double> casos[] = {{2.5, 0, 2},       {3.5, 0, 4},      {-2.5, 0, -2},
                                                     {1.725, 2, 1.72},  {2.675, 2, 2.68}, {1.015, 2, 1.02},
                                                     {1.72501, 2, 1.73}};
    for (const auto& [valor, decimales, esperado] : casos)
        EXPECT_EQ(Redondear(valor, decimales), esperado) << valor;
    EXPECT_EQ(AEntero16("32767,4"), 32767);
    // 32767,5 rounds to the even 32768, one beyond 16 bits.
    EXPECT_THROW(AEntero16("32767,5"), Error);
    EXPECT_THROW(AEntero16(""), Error);
}

TEST(Regional, LasFechasLlevanElDiaDelante) {
    for (const char* texto : {"05/03/2026", "5/3/26", " 5-3-2026 ", "2026-03-05", "5/3/2026 14:30:00"})
        EXPECT_EQ(TextoFecha(LeerFecha(texto).value_or(QDate())), "05/03/2026") << texto;
    for (const char* texto : {"", "29/02/2026", "3/13/2026", "5/3/202", "5/3/2026 25:00", "mañana"})
        EXPECT_FALSE(EsFecha(texto)) << texto;
}

} // namespace
} // namespace ostrane
