/*
 * Checks the number conversions against fixed cases: Val reading the leading number of a text,
 * Texto and Cuatro formatting a double, and Fix, CIntPar and TextoEntero turning a double into a
 * whole number. Every case is a literal input and its exact expected result.
 */
#include "platform/numeros.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace plat;

TEST(Val, ReadsTheLeadingNumber) {
    struct Caso { const char* texto; double esperado; };
    // The cases show how Val reads: blanks and a tab before or between digits are skipped ("1 2 3"
    // gives 123), D works as an exponent letter like E ("2D3" gives 2000), and a comma, a second
    // point or a bare exponent letter ends the number ("12,5" gives 12, "5E-" gives 5).
    const Caso casos[] = {
        {"", 0}, {"abc", 0}, {".", 0}, {"-", 0}, {"12", 12}, {"  12.5 V", 12.5}, {"1.2.3", 1.2},
        {"3.4286 K", 3.4286}, {"1E-05", 1e-05}, {"1e+16", 1e16}, {"2D3", 2000}, {"-70.77", -70.77},
        {"1 2 3", 123}, {"5E", 5}, {"5E-", 5}, {".5", 0.5}, {"12,5", 12}, {"\t7", 7}, {"0.35 ohms", 0.35},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
}

// An exponent past the double range gives the largest finite double, with its sign, instead of
// infinity; one below the range gives zero.
TEST(Val, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(Val("1E999"), std::numeric_limits<double>::max());
    EXPECT_EQ(Val("-1E999"), -std::numeric_limits<double>::max());
    EXPECT_EQ(Val("1E-999"), 0.0);
}

TEST(Texto, GeneralFormat) {
    struct Caso { double v; const char* esperado; };
    // At most fifteen significant digits are kept (458.33333333333333 prints as
    // "458.333333333333"). Small and large values take an exponent with a sign and two digits, as
    // in "1E-05". Negative zero prints as "0".
    const Caso casos[] = {
        {0, "0"}, {0.5, "0.5"}, {-0.5, "-0.5"}, {1.3750000000000002, "1.375"}, {458.33333333333333, "458.333333333333"},
        {1e-05, "1E-05"}, {1e16, "1E+16"}, {123456789012345.0, "123456789012345"}, {12, "12"},
        {8.33333333333333, "8.33333333333333"}, {1.5e-10, "1.5E-10"}, {-0.0, "0"},
    };
    for (const auto& c : casos) EXPECT_EQ(Texto(c.v).toStdString(), c.esperado) << c.v;
}

// Each of plus and minus infinity and NaN is checked in lower case, so no spelling of "inf" or
// "nan" can pass.
TEST(Texto, NeverShowsInfOrNan) {
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        const QString t = Texto(v).toLower();
        EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << t.toStdString();
        EXPECT_FALSE(Cuatro(v).toLower().contains("inf") || Cuatro(v).toLower().contains("nan"));
    }
}

TEST(Cuatro, RoundsHalfToEvenAtFourDecimals) {
    struct Caso { double v; const char* esperado; };
    // Rounding is to four decimals, and trailing zeros are dropped ("2.00001" gives "2"). Large
    // values still switch to an exponent, so 1e15 prints as "1E+15".
    const Caso casos[] = {
        {0.35350000001, "0.3535"}, {2.00001, "2"}, {3.197278911, "3.1973"}, {3.4285714, "3.4286"},
        {57.77777777, "57.7778"}, {0.00005, "0"}, {-1.23456, "-1.2346"}, {1e15, "1E+15"},
        {0.00004, "0"}, {12, "12"},
    };
    for (const auto& c : casos) EXPECT_EQ(Cuatro(c.v).toStdString(), c.esperado) << c.v;
}

TEST(Enteros, TruncationAndTiesToEven) {
    EXPECT_EQ(Fix(6.02), 6);
    EXPECT_EQ(Fix(-70.77), -70);
    EXPECT_EQ(Fix(0.99), 0);
    // CIntPar sends a tie to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). Fix
    // drops the fraction toward zero, so -70.77 gives -70.
    EXPECT_EQ(CIntPar(2.5), 2);
    EXPECT_EQ(CIntPar(3.5), 4);
    EXPECT_EQ(CIntPar(24.5), 24);
    EXPECT_EQ(CIntPar(25.5), 26);
    EXPECT_EQ(CIntPar(-2.5), -2);
    EXPECT_EQ(CIntPar(2.6), 3);
    EXPECT_EQ(TextoEntero(-70.77), "-70");
    EXPECT_EQ(Fix(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::max());
}
