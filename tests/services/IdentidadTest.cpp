/*
 * Checks the control characters of Spanish tax numbers against fixed examples, valid and
 * malformed. LetraNIF gives the letter of a number, ValidarNIF judges whole personal numbers, and
 * ValidarCIF those of companies and foreigners.
 */
#include "services/Identidad.h"

#include "support/Guion.h"

#include <gtest/gtest.h>

namespace ostrane {
namespace {

TEST(Identidad, LaLetraPideSieteDigitos) {
    // The letter follows from the number modulo 23: 12345678 leaves 14, which is Z. A leading zero
    // changes nothing, so both forms of 1234567 give L.
    const std::pair<const char*, const char*> casos[] = {
        {"12345678", "Z"}, {"1234567", "L"}, {"01234567", "L"}, {"00000000", "T"}, {"00000022", "E"},
        {"123456", ""},    {"", ""},         {"1234,567", ""},  {"-1234567", ""},
    };
    for (const auto& [numero, letra] : casos)
        EXPECT_EQ(LetraNIF(numero), letra) << numero;
}

TEST(Identidad, NumerosPersonales) {
    for (const char* valido : {"12345678Z", "12345678z", "1234567L"})
        EXPECT_TRUE(ValidarNIF(valido)) << valido;
    // S is the right letter for 123456 (remainder 15), so its six digits alone make it fail.
    for (const char* erroneo : {"12345678A", "1234,678Z", "123456S", "12345678", "X1234567L", "Z", ""})
        EXPECT_FALSE(ValidarNIF(erroneo)) << erroneo;
}

TEST(Identidad, CodigosDeEmpresaYDeExtranjero) {
    // For 5881850 the even places add 8+1+5=14 and the odd ones, doubled and their digits summed,
    // 1+7+7+0=15; 29 needs 1 to reach 30, or A as a letter. Y counts as a leading 1: 11234567
    // leaves 10, which is X.
    const std::pair<const char*, bool> casos[] = {
        // Companies end in a digit,
        {"A58818501", true},
        {"b58818501", true},
        {"A58818502", false},
        {"A5881850A", false},
        // public bodies in a letter, "J" for 0,
        {"Q2826000H", true},
        {"Q28260008", false},
        {"P0000000J", true},
        {"P00000000", false},
        // and N, R and W in either.
        {"R9600075G", true},
        {"W4003922D", true},
        {"N5881850A", true},
        {"R96000757", true},
        {"R9600075H", false},
        // Foreigners' numbers.
        {"X1234567L", true},
        {"Y1234567X", true},
        {"Z1234567R", true},
        {"Y1234567L", false},
        // Malformed.
        {"I58818501", false},
        {"O58818501", false},
        {"T58818501", false},
        {"158818501", false},
        {"A588185011", false},
        {"A588 8501", false},
        {"A5881850", false},
        {"", false},
    };
    for (const auto& [codigo, valido] : casos)
        EXPECT_EQ(ValidarCIF(codigo), valido) << codigo;
}

} // namespace
} // namespace ostrane
