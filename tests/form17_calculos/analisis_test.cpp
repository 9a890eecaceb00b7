// The analysis sheet opened from the green light.
#include "designers/form17/calculos.h"
#include "designers/form17/textos.h"
#include "maqueta.h"
#include "platform/idioma.h"

#include <gtest/gtest.h>

using C = form17::Control;

TEST(Analisis, ZinAboveRgGivesTextA) {
    // Zin takes in the preset: 11.4744, 100 and 47.619 kohm in parallel.
    const auto a = form17::analizar(11.4744, 100, 100, 10, 0.5, 5, 1, false);
    ASSERT_TRUE(a.valido);
    EXPECT_NEAR(a.RLac, 0.47619, 1e-5);
    EXPECT_NEAR(a.Zin, 8.4638, 1e-4);
    EXPECT_TRUE(a.zinMayorQueRg);
    EXPECT_EQ(a.label1.toStdString(),
              "Potencia de salida :\n         Eo(eficaz)^2 / RLw =\n           262.4207 microW\n La Zin de entrada es lo "
              "suficientemente elevada y no presentara una carga 'pesada'  al generador");
    // The same figures in English. Only the wording and spacing of the text change.
    const auto b = form17::analizar(11.4744, 100, 100, 10, 0.5, 5, 1, true);
    EXPECT_EQ(b.label1.toStdString(),
              "Output power:\n        Eo(r.m.s.)^2 / RLw =\n            262.4207 microW \n The entrance Zin is the "
              "sufficiently high thing and it didn't present a load ' heavy ' to the generator");
}

// Raising Rg to 50 leaves Zin at 8.4638, which is now below Rg. The sheet adds the generator's
// power and the power Zin draws. Pg = 0.3535² / 50 kohm = 2.4992 microW, and 0.3535² / 8.4638 kohm
// = 14.7644 microW.
TEST(Analisis, ZinNotAboveRgGivesTextB) {
    const auto a = form17::analizar(11.4744, 100, 100, 10, 0.5, 50, 1, false);
    ASSERT_TRUE(a.valido);
    EXPECT_FALSE(a.zinMayorQueRg);
    EXPECT_EQ(a.label1.toStdString(),
              "Potencia de salida :\n       Eo(eficaz)^2 / RLw =\n           262.4207 microW\nLa potencia que puede "
              "desarrollar el generador es:\n             Pg = 2.4992 microW\n La Zin de entrada es mas pequeña que "
              "la del generador, este necesitara suministrar una potencia de :\n                 Ein^2 / Zin =14.7644 "
              "microW");
    const auto e = form17::analizar(11.4744, 100, 100, 10, 0.5, 50, 1, true);
    EXPECT_EQ(e.label1.toStdString(),
              "Output power:\n       Eo(r.m.s.)^2 / RLw =\n             262.4207 microW \nThe power that can develop "
              "the generator is: \n            Pg = 2.4992 microW\nThe entrance Zin is but small that that of the "
              "generator, this she/he needed to give a power of: \n                 Ein^2 / Zin =14.7644 microW ");
}

TEST(Analisis, ZinEqualToRgIsNotAbove) {
    // Rb1 4, Rb2 4 and Beta x RLac = 2 give Zin exactly 1.
    const auto a = form17::analizar(4, 4, 2, 1, 1e300, 1, 1, false);
    ASSERT_TRUE(a.valido);
    EXPECT_EQ(a.Zin, 1);
    // The comparison is strict, so a Zin equal to Rg counts as not above.
    EXPECT_FALSE(a.zinMayorQueRg);
}

// An Eopp of 1 gives Eo = 1 / 2 × 0.707 = 0.3535. Pg = 0.3535² / 10 kohm = 12.4962 microW, and it
// is shown with four decimals.
TEST(Analisis, GeneratorPowerShowsFourDecimals) {
    const auto a = form17::analizar(10, 10, 1, 1, 1, 10, 1, false);
    ASSERT_TRUE(a.valido);
    EXPECT_FALSE(a.zinMayorQueRg);
    EXPECT_NEAR(a.Eo, 0.3535, 1e-12);
    EXPECT_TRUE(a.label1.contains("Pg = 12.4962 microW"));
}

// Each case zeroes one divisor, and the sheet must be empty and name the box to blame. A zero Res
// with a zero RLw names the Res box. A zero Rb2 and a zero Beta both name the Rb2 box. A zero Rg
// names the generator box, and a zero Rb1 names the Rb1 box.
TEST(Analisis, ZeroDivisorsGiveNoSheetAndNameTheBox) {
    struct K {
        double rb1, rb2, beta, res, rlw, rg;
        C culpable;
    };
    const K casos[] = {{20, 100, 100, 0, 0, 10, C::Text15}, {20, 0, 100, 10, 0.5, 10, C::Text16},
                       {20, 100, 0, 10, 0.5, 10, C::Text16}, {20, 100, 100, 10, 0.5, 0, C::Text4},
                       {0, 100, 100, 10, 0.5, 10, C::Text17}};
    for (const K& k : casos) {
        const auto a = form17::analizar(k.rb1, k.rb2, k.beta, k.res, k.rlw, k.rg, 1, false);
        EXPECT_FALSE(a.valido);
        EXPECT_TRUE(a.label1.isEmpty());
        ASSERT_TRUE(a.culpable.has_value());
        EXPECT_EQ(*a.culpable, k.culpable);
    }
}

// The boxes give Rb1, Rb2, Beta, Res, Rg, Eopp and RLw 2. The stored RLw is 0.5 before the call.
TEST(Analisis, ReadsTheBoxesAndStoresTheWorkingValues) {
    plat::IdiomaIngles = false;
    prueba17::Maqueta m;
    m.escribir(C::Text17, "11.4744");
    m.escribir(C::Text16, "100");
    m.escribir(C::Text2, "100");
    m.escribir(C::Text15, "10");
    m.escribir(C::Text4, "10");
    m.escribir(C::Text13, "1");
    m.escribir(C::Text9, "2");
    m.v.RLw = 0.5;
    const auto a = form17::analizar(m.v, m);
    ASSERT_TRUE(a.valido);
    // Zin and RLac match RLw 0.5, since 10 in parallel with 0.5 is 0.47619. So the sheet works
    // with the stored RLw, and the box's 2 is read only afterwards.
    EXPECT_NEAR(m.v.Zin, 8.4638, 1e-4);
    EXPECT_NEAR(m.v.RLac, 0.47619, 1e-5);
    EXPECT_EQ(m.v.RLw, 2) << "RLw is taken afresh from its box after the sheet";
    EXPECT_EQ(m.v.Eopp, 1);
    EXPECT_EQ(m.v.Rb2, 100);
}

// restaurar rebuilds every working value from the box texts alone, which is what reopening a saved
// design needs.
TEST(Reabrir, WorkingValuesComeBackFromTheBoxes) {
    prueba17::Maqueta m;
    const std::pair<C, const char*> cajas[] = {
        {C::Text12, "20"},  {C::Text5, "20"},    {C::Text6, "100"},          {C::Text7, "0.6"},
        {C::Text2, "100"},  {C::Text4, "10"},    {C::Text9, "0.5"},          {C::Text13, "0.99687"},
        {C::Text14, "0.3535"}, {C::Text8, "1.0467135 mA"}, {C::Text10, "10"}, {C::Text11, "1"},
        {C::Text15, "10"},  {C::Text16, "100"},  {C::Text17, "11.4744"},     {C::Text20, "12.464"},
    };
    for (const auto& [c, t] : cajas) m.escribir(c, t);
    m.v.Zin = 99;  // whatever the window held before is replaced
    form17::restaurar(m.v, m);
    // The " mA" unit is dropped when QIc is read. ERes is then Res 10 kohm × 1.0467135 mA =
    // 10.467135 V.
    EXPECT_EQ(m.v.QIc, 1.0467135);
    EXPECT_DOUBLE_EQ(m.v.ERes, 10.467135);
    EXPECT_EQ(m.v.Es, 12.464);
    // The supply box holds what the emitter resistor's step proposed: Eq is
    // that step's Eopp + 1.
    EXPECT_DOUBLE_EQ(m.v.Eq, 1.99687);
    EXPECT_NEAR(m.v.RLac, 0.476190476, 1e-9);
    // 90.909 is Rb2 100 in parallel with Beta × Res = 1000.
    EXPECT_NEAR(m.v.Rp, 90.909090909, 1e-8);
    EXPECT_NEAR(m.v.Rb1, 11.4744, 5e-5);
    EXPECT_NEAR(m.v.Zin, 8.4638, 5e-5);
    // Rg comes from the generator box and Vg from Text11.
    EXPECT_EQ(m.v.Rg, 10);
    EXPECT_EQ(m.v.Vg, 1);

    // A supply the student typed: Eq = Es - ERes, as the supply step has it.
    m.escribir(C::Text20, "15");
    form17::restaurar(m.v, m);
    // 15 − 10.467135 = 4.532865.
    EXPECT_DOUBLE_EQ(m.v.Eq, 15 - 10.467135);
    // No supply yet (a design saved half-way): Eopp + 1, and the supply it gives.
    m.escribir(C::Text20, "");
    form17::restaurar(m.v, m);
    EXPECT_DOUBLE_EQ(m.v.Eq, 1.99687);
    // Es = 1.99687 + 10.467135 = 12.464005.
    EXPECT_DOUBLE_EQ(m.v.Es, 1.99687 + 10.467135);
    // Boxes that hold no number give no value instead of a division by zero.
    for (const auto& [c, t] : cajas) m.escribir(c, "");
    form17::restaurar(m.v, m);
    // With every box empty, all four derived resistances come out as zero rather than infinite.
    for (double x : {m.v.RLac, m.v.Rp, m.v.Rb1, m.v.Zin}) EXPECT_EQ(x, 0);
}
