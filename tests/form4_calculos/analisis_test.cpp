// The analysis sheet, the comparison with the bypassed common-emitter stage
// and the return: the powers and capacitors they show, the trace they pick,
// and the values they leave out when a divisor is zero.
#include "designers/form4/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

using namespace form4;

namespace {

// These render a value with plat::Cuatro or plat::TextoEntero, so expectations compare display
// strings rather than doubles.
std::string cuatro(double v) { return plat::Cuatro(v).toStdString(); }
std::string entero(double v) { return plat::TextoEntero(v).toStdString(); }

// Eopp 2 V, Vg 10, RLw 1 kohm, r'e 25 ohm, Beta 100, fo 20 Hz, Zin = r'e.
Valores hoja() {
    Valores v;
    v.Eopp = 2;
    v.Vg = 10;
    v.RLw = 1;
    v.re = 25;
    v.Zin = 25;
    v.Beta = 100;
    v.Fo = 20;
    // ERL 1 puts 2 x ERL exactly at Eopp 2.
    v.ERL = 1;
    return v;
}

} // namespace

TEST(Analisis, PowersOfBothStages) {
    Valores v = hoja();
    const Analisis a = analizar(v);
    ASSERT_TRUE(a.PoutMicro && a.PgenBCMicro);
    // 499.849 agrees with (Eopp x 0.707 / 2)^2 over RLw of 1000 ohms, in microwatts; 199.9396
    // agrees with (Eopp / Vg x 0.707 / 2)^2 = 0.00499849 over Zin of 25 ohms.
    EXPECT_EQ(cuatro(*a.PoutMicro), "499.849");
    EXPECT_EQ(cuatro(*a.PgenBCMicro), "199.9396");
    // Exact double equality: the microwatt figure is Pout times 1000000, and Pout itself is
    // written into the values.
    EXPECT_EQ(v.Pout * 1000000, *a.PoutMicro);

    const Comparacion c = comparar(v, 1.375);
    ASSERT_TRUE(c.PgenECMicro && c.ZinEC && c.CinMicro && c.CoutMicro && c.CeMicro);
    // 1.9994 is the base-stage input power scaled by 25 / 2500, the common-emitter Zin being Beta
    // x r'e = 100 x 25.
    EXPECT_EQ(cuatro(*c.PgenECMicro), "1.9994");
    EXPECT_EQ(entero(*c.ZinEC), "2500");  // " Zin = 2500 Ohms"
    // 1 / (6.28 x 20 x 0.1 x 2500), 1 / (6.28 x 20 x 0.1 x 1000), 1 / (6.28 x 20 x 0.1 x 1375).
    EXPECT_EQ(cuatro(*c.CinMicro), "31.8471");
    EXPECT_EQ(cuatro(*c.CoutMicro), "79.6178");
    EXPECT_EQ(cuatro(*c.CeMicro), "57.9039");
    EXPECT_EQ(v.Ce * 1000000, *c.CeMicro);
}

TEST(Analisis, TheTraceIsClippedOnlyWhenEoppExceedsTwiceErl) {
    Valores v = hoja();
    v.ERL = 1;  // 2 x ERL = Eopp: the clean trace
    EXPECT_FALSE(analizar(v).recortada);
    // The smallest double above 2 already clips, so the comparison is strictly greater.
    v.Eopp = std::nextafter(2.0, 3.0);
    EXPECT_TRUE(analizar(v).recortada);
    v.Eopp = 1.9;
    EXPECT_FALSE(analizar(v).recortada);
}

TEST(Analisis, AfterTheReturnC1AndC3ShowTheSameCin) {
    // The worked design: the coupling of the Rb1 step, a comparison, a return.
    Valores v = hoja();
    const auto a = aceptarRb1(v, 61.631, 15, 20, 10);
    ASSERT_TRUE(a);
    comparar(v, 1.375);
    // comparar has put the common-emitter value into Cin, so it differs from the Rb1 step's Cin
    // until volver restores it.
    EXPECT_NE(cuatro(v.Cin * 1000000), cuatro(a->CinMicro));
    const Retorno r = volver(v);
    ASSERT_TRUE(r.CinMicro && r.CoutMicro);
    EXPECT_EQ(cuatro(*r.CinMicro), "318.4713");
    EXPECT_EQ(cuatro(*r.CinMicro), cuatro(a->CinMicro));
    EXPECT_EQ(cuatro(*r.CoutMicro), "7.9618");
}

TEST(Analisis, ZeroDivisorsLeaveTheirValuesOut) {
    struct Caso {
        const char* nombre;
        void (*preparar)(Valores&);
        // res18 is the Res passed to comparar; 0 stands for an empty Res box.
        double res18;
        bool pout, pgenBC, zinEC, cin, cout, ce, pgenEC, cinVuelta;
    };
    // Every row expects ZinEC, even with nothing set; fo 0 removes all three capacitors but keeps
    // PgenEC.
    const Caso casos[] = {
        {"Vg 0", [](Valores& v) { v.Vg = 0; }, 1, true, false, true, true, true, true, false, true},
        {"RLw 0", [](Valores& v) { v.RLw = 0; }, 1, false, true, true, true, false, true, true, true},
        {"r'e 0", [](Valores& v) { v.re = 0; }, 1, true, false, true, false, true, true, false, true},
        {"Beta 0", [](Valores& v) { v.Beta = 0; }, 1, true, true, true, false, true, true, false, true},
        {"fo 0", [](Valores& v) { v.Fo = 0; }, 1, true, true, true, false, false, false, true, false},
        {"Zin 0", [](Valores& v) { v.Zin = 0; }, 1, true, true, true, true, true, true, true, false},
        {"empty Res box", [](Valores&) {}, 0, true, true, true, true, true, false, true, true},
        {"nothing set", [](Valores& v) { v = Valores{}; }, 0, false, false, true, false, false, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Valores v = hoja();
        c.preparar(v);
        const Valores antes = v;
        const Analisis a = analizar(v);
        EXPECT_EQ(a.PoutMicro.has_value(), c.pout);
        EXPECT_EQ(a.PgenBCMicro.has_value(), c.pgenBC);
        // A value left out must also leave its field as it was.
        if (!c.pout) {
            EXPECT_EQ(v.Pout, antes.Pout);
        }
        if (!c.pgenBC) {
            EXPECT_EQ(v.PgenBC, antes.PgenBC);
        }
        const Comparacion k = comparar(v, c.res18);
        EXPECT_EQ(k.ZinEC.has_value(), c.zinEC);
        EXPECT_EQ(k.CinMicro.has_value(), c.cin);
        EXPECT_EQ(k.CoutMicro.has_value(), c.cout);
        EXPECT_EQ(k.CeMicro.has_value(), c.ce);
        EXPECT_EQ(k.PgenECMicro.has_value(), c.pgenEC);
        if (!c.ce) {
            EXPECT_EQ(v.Ce, antes.Ce);
        }
        // Cin is taken just before volver, since comparar may already have changed it.
        const double cinAntes = v.Cin;
        const Retorno r = volver(v);
        EXPECT_EQ(r.CinMicro.has_value(), c.cinVuelta);
        if (!c.cinVuelta) {
            EXPECT_EQ(v.Cin, cinAntes);
        }
    }
}
