// Clamps of the input boxes, the design criteria with their strict or
// non-strict comparisons, and the values no step can work out (zero
// divisors, numbers the four-decimal form cannot show).
#include "designers/form18/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <cmath>

// This file's own names, kept from its folder's other files compiled with it.
namespace limites_test {

using namespace form18;

namespace {

std::string s(const QString& t) { return t.toStdString(); }

struct CasoRecorte {
    Caja caja;
    const char* nombre;
    const char* entrada;  // the box's text
    const char* salida;   // what it shows after the clamp; nullptr: untouched
};

} // namespace

TEST(LimitesForm18, ClampsOfTheBoxes) {
    const CasoRecorte casos[] = {
        {Caja::Text12, "Fo", "0", "20"},           {Caja::Text12, "Fo", "", "20"},
        {Caja::Text12, "Fo", "0.0000009", "20"},   {Caja::Text12, "Fo", "0.000001", nullptr},
        {Caja::Text12, "Fo", "400", nullptr},      {Caja::Text5, "Ec max", "0", "30"},
        {Caja::Text6, "Ic max", "0", "100"},       {Caja::Text6, "Ic max", "50", nullptr},
        {Caja::Text7, "Vbe", "0.1", "0.2"},        {Caja::Text7, "Vbe", "0.7", "0.6"},
        {Caja::Text7, "Vbe", ".6", "0.6"},         {Caja::Text7, "Vbe", "0.2", "0.2"},
        {Caja::Text7, "Vbe", "0.45", "0.45"},      {Caja::Text8, "QIc", "0", "0.01"},
        {Caja::Text8, "QIc", "0.01", "0.01"},      {Caja::Text8, "QIc", "41", "41"},
        {Caja::Text9, "RLw", "0.5", "1"},          {Caja::Text9, "RLw", "1", "1"},
        {Caja::Text9, "RLw", "4.70", "4.7"},       {Caja::Text13, "Eopp", "0", "0.001"},
        {Caja::Text13, "Eopp", "40", "40"},        {Caja::Text11, "Vg", "5", "10"},
        {Caja::Text11, "Vg", "10", "10"},          {Caja::Text11, "Vg", "140", "140"},
        {Caja::Text10, "S", "0.5", "1"},           {Caja::Text10, "S", "1", "1"},
        {Caja::Text10, "S", "200", "200"},         {Caja::Text10, "S", "200.1", "1"},
        {Caja::Text10, "S", "250", "1"},           {Caja::Text2, "Beta", "0", "100"},
        {Caja::Text2, "Beta", "80", nullptr},      {Caja::Text19, "Rb1", "0.5", "1"},
        {Caja::Text19, "Rb1", "1", nullptr},       {Caja::Text19, "Rb1", "120", nullptr},
        // A negative Rb2 and an Rb2 of 0 both become 0.001.
        {Caja::Text18, "Rb2", "-3", "0.001"},      {Caja::Text18, "Rb2", "0", "0.001"},
        {Caja::Text18, "Rb2", "", "0.001"},        {Caja::Text18, "Rb2", "0.0001", nullptr},
        {Caja::Text15, "Rg", "0", "0.001"},        {Caja::Text15, "Rg", "0.0009", "0.001"},
        {Caja::Text15, "Rg", "0.6", "0.6"},        {Caja::Text15, "Rg", "1", "1"},
        // The supply box has no fixed clamp.
        {Caja::Text16, "Es", "0", nullptr},        {Caja::Text17, "RL", "0", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " \"" + c.entrada + "\"");
        const Recorte r = recortar(c.caja, plat::Val(QString::fromLatin1(c.entrada)));
        if (c.salida) {
            ASSERT_TRUE(r.texto);
            EXPECT_EQ(s(*r.texto), c.salida);
            EXPECT_EQ(r.valor, plat::Val(*r.texto));
        } else {
            EXPECT_FALSE(r.texto);
        }
    }
}

TEST(LimitesForm18, StoredValuesFollowTheClamp) {
    Valores v;
    EXPECT_EQ(salirQIc(v, 0, 100).recorte.valor, 0.01);
    EXPECT_EQ(v.QIc, 0.01);
    salirRLw(v, 0.5);
    EXPECT_EQ(v.RLw, 1);
    EXPECT_EQ(s(textoRLw(0.5)), "RLw = \n0.5 K");  // the echo shows the value typed
    salirEopp(v, 0);
    EXPECT_EQ(v.Eopp, 0.001);
    salirVg(v, 5);
    EXPECT_EQ(v.Vg, 10);
    salirS(v, 250);
    EXPECT_EQ(v.S, 1);
}

TEST(LimitesForm18, FortyPercentOfIcMax) {
    Valores v;
    EXPECT_FALSE(salirQIc(v, 40, 100).aviso);
    EXPECT_TRUE(salirQIc(v, 41, 100).aviso);
    EXPECT_TRUE(salirQIc(v, 0, 0).aviso);  // 0.01 above 0
    EXPECT_FALSE(superaCuarentaPorCiento(2, 5));
    EXPECT_TRUE(superaCuarentaPorCiento(2.0001, 5));
}

TEST(LimitesForm18, EcMaxAgainstTheOutputSwing) {
    // Second pass after Eopp 40: Eq = 26.4.
    Valores v;
    salirEopp(v, 40);
    EcMax e = comprobarEcMax(v, 20);
    EXPECT_TRUE(e.aviso);
    EXPECT_FALSE(e.treinta);
    EXPECT_EQ(s(plat::Cuatro(v.Eq)), "26.4");
    e = comprobarEcMax(v, 0);  // "0": the box becomes "30", the check uses 0
    EXPECT_TRUE(e.treinta);
    EXPECT_TRUE(e.aviso);
    EXPECT_FALSE(comprobarEcMax(v, 26.5).aviso);
    EXPECT_FALSE(comprobarEcMax(v, 30).aviso);
}

TEST(LimitesForm18, QuiescentVoltageAndHalfSwing) {
    EXPECT_EQ(s(plat::Cuatro(eqDeEopp(2.5))), "1.65");
    EXPECT_EQ(s(plat::Cuatro(eqDeEopp(1))), "1.66");  // 0.66 is below 1: 1 V more
    EXPECT_EQ(s(plat::Cuatro(eqDeEopp(1.5))), "1.99");
    EXPECT_EQ(s(plat::Cuatro(eqDeEopp(1.52))), "1.0032");
    EXPECT_FALSE(erlInsuficiente(1.25, 2.5));  // exactly half passes
    EXPECT_TRUE(erlInsuficiente(1.2499, 2.5));
}

TEST(LimitesForm18, BandsAreStrict) {
    // Calculated RL 10: 8 and 12 are inside.
    for (double rl : {8.0, 10.0, 12.0}) EXPECT_FALSE(fueraDeBanda(rl, 10)) << rl;
    for (double rl : {7.99, 12.01, 0.0}) EXPECT_TRUE(fueraDeBanda(rl, 10)) << rl;
    // Current obtained against QIc 8 mA: 7.2 to 8.8 mA.
    EXPECT_FALSE(fueraDeTolerancia(0.0078125, 8));
    EXPECT_FALSE(fueraDeTolerancia(0.0085, 8));
    EXPECT_TRUE(fueraDeTolerancia(0.0071, 8));
    EXPECT_TRUE(fueraDeTolerancia(0.0089, 8));
    EXPECT_TRUE(fueraDeTolerancia(-0.008, 8));
    // Rb2 of exactly 0.1 kohm is enough.
    EXPECT_FALSE(fuenteInsuficiente(0.1));
    EXPECT_TRUE(fuenteInsuficiente(0.0999));
    EXPECT_TRUE(fuenteInsuficiente(0));
    EXPECT_TRUE(fuenteInsuficiente(-480));
}

TEST(LimitesForm18, SupplyBelowOneTakesTheMinimum) {
    Valores v;
    v.ERl = 6;
    v.Eq = 2;
    v.QIc = 1;
    for (double es : {0.0, 0.5, 0.99}) {
        Valores w = v;
        const SalidaFuente f = salirFuente(w, es, 6.8, 100, 0.6, 10);
        EXPECT_FALSE(f.bajo) << es;
        EXPECT_EQ(f.Eq, 2) << es;
    }
    Valores w = v;
    EXPECT_FALSE(salirFuente(w, 8, 6.8, 100, 0.6, 10).bajo);  // the minimum itself passes
    w = v;
    EXPECT_TRUE(salirFuente(w, 7.99, 6.8, 100, 0.6, 10).bajo);
    w = v;
    EXPECT_TRUE(salirFuente(w, 1, 6.8, 100, 0.6, 10).bajo);
}

// ---------------------------------------------------------------------------
// The load line when the load cannot take the AC load.

TEST(LimitesForm18, NegativeRLSendsBackToQIc) {
    // RLw 1 against Rlac 2.5 kohm: RL is negative, ERl too; the student
    // raises QIc. The RL the load line found is shown.
    Valores v;
    const LineaCarga lc = entrarBeta(v, 1, 100, 1, 2.5);
    EXPECT_EQ(lc.salida, Salida::ErlBaja);
    EXPECT_EQ(lc.corregir, Caja::Text8);
    ASSERT_TRUE(lc.RL);
    EXPECT_LT(*lc.RL, 0);
    EXPECT_EQ(s(plat::Cuatro(*lc.RL)), "-1.6667");
    EXPECT_EQ(v.RL, *lc.RL);
    EXPECT_EQ(v.Eq, 0);  // Eq and Es are not reached
    EXPECT_EQ(v.Es, 0);
    EXPECT_EQ(v.Eopp, 2.5);
}

TEST(LimitesForm18, LoadEqualToAcLoadShowsNoRL) {
    // RLw 2.5 against Rlac 2500 ohm: no RL at all, nothing stale is kept.
    Valores v;
    v.RL = 6.8;
    v.ERl = 6.8;
    const LineaCarga lc = entrarBeta(v, 1, 100, 2.5, 2.5);
    EXPECT_EQ(lc.salida, Salida::ErlBaja);
    EXPECT_EQ(lc.corregir, Caja::Text8);
    EXPECT_FALSE(lc.RL);
    EXPECT_FALSE(lc.ERl);
    ASSERT_TRUE(lc.re);
    EXPECT_EQ(*lc.Rlac, 2500);
    EXPECT_EQ(v.RL, 6.8);  // the window's box is not rewritten with it either
    EXPECT_EQ(salirRL(v, 6.8, 1, 100, 2.5), Banda::SinRL);
    EXPECT_EQ(salirRL(v, 6.8, 1, 100, 1), Banda::SinRL);
    EXPECT_EQ(salirRL(v, 6.8, 0, 100, 4), Banda::SinRL);
}

TEST(LimitesForm18, LowErlSendsBackToQIc) {
    // ERl 6.6667 against half of Eopp.
    Valores v;
    const LineaCarga lc = entrarBeta(v, 1, 100, 4, 14);  // ERl 6.67 < 7
    EXPECT_EQ(lc.salida, Salida::ErlBaja);
    ASSERT_TRUE(lc.ERl);
    EXPECT_EQ(v.Eopp, 14);
    const LineaCarga ok = entrarBeta(v, 1, 100, 4, 13.3);
    EXPECT_EQ(ok.salida, Salida::Ok);
}

TEST(LimitesForm18, QIcOfZeroHasNoLoadLine) {
    Valores v;
    const LineaCarga lc = entrarBeta(v, 0, 100, 4, 2.5);
    EXPECT_EQ(lc.salida, Salida::ErlBaja);
    EXPECT_EQ(lc.corregir, Caja::Text8);
    EXPECT_FALSE(lc.re);
    EXPECT_FALSE(lc.RL);
    EXPECT_EQ(v.re, 0);
}

TEST(LimitesForm18, LoadLineBeyondTheFourDecimalForm) {
    Valores v;
    LineaCarga lc = entrarBeta(v, 1, 1e20, 4, 2.5);
    EXPECT_EQ(lc.salida, Salida::SinCalculo);
    EXPECT_EQ(lc.corregir, Caja::Text11);
    EXPECT_EQ(v, Valores{});
    // RLw a hair above Rlac / 1000: an RL of about 1.4E+16 kohm, whose Es
    // the form cannot hold; with a huge swing, Eq cannot be shown either.
    const double rlw = std::nextafter(2.5, 3.0);
    lc = entrarBeta(v, 1, 100, rlw, 2.5);
    EXPECT_EQ(lc.salida, Salida::SinCalculo);
    EXPECT_EQ(lc.corregir, Caja::Text8);
    EXPECT_FALSE(lc.RL);
    EXPECT_EQ(v, Valores{});
    lc = entrarBeta(v, 1, 100, rlw, 2e15);
    EXPECT_EQ(lc.salida, Salida::SinCalculo);
    EXPECT_EQ(lc.corregir, Caja::Text13);
    EXPECT_EQ(v, Valores{});
}

// ---------------------------------------------------------------------------
// Zero divisors of the bias network, the generator and the variant buttons.

namespace {

// A design just before the Rb1 box is left: QIc 1, r'e 25, Eq 8.3333.
Valores antesDeRb1() {
    Valores v;
    v.QIc = 1;
    v.re = 25;
    v.Eq = 15 - 20.0 / 3;
    v.ERl = 6.8;
    return v;
}

} // namespace

TEST(LimitesForm18, NoCurrentThroughRb2TakesTheSupplyPath) {
    // (Eq - Vbe) / (1000 x Rb1) equal to QIc / 1000 / Beta: IRb2 is 0.
    Valores v;
    v.QIc = 1;
    v.re = 25;
    v.Eq = 1.5;
    v.Rb2 = 11;
    const Paso14 p = salirRb1(v, {1, 10, 6.8, 0.5, 1, 4, 20});
    EXPECT_TRUE(p.calculado);
    EXPECT_EQ(p.IRb2, 0);
    EXPECT_FALSE(p.Rb2);
    EXPECT_FALSE(p.entrada);
    EXPECT_FALSE(p.corregir);
    EXPECT_EQ(v.Rb2, 0);
    EXPECT_TRUE(fuenteInsuficiente(v.Rb2));  // step 15 sends the student to the supply
}

TEST(LimitesForm18, BiasNetworkZeroDivisors) {
    struct Caso {
        const char* que;
        CajasRb1 cajas;
        bool calculado;
        std::optional<Caja> corregir;
    };
    const Caso casos[] = {
        {"Beta 0", {120, 16.6, 6.8, 0.6, 0, 4, 20}, false, Caja::Text2},
        {"RL 0: no gain", {120, 16.6, 0, 0.6, 100, 4, 20}, true, Caja::Text17},
        {"RL + RLw 0", {120, 16.6, 0, 0.6, 100, 0, 20}, true, Caja::Text17},
        {"Fo 0", {120, 16.6, 6.8, 0.6, 100, 4, 0}, true, Caja::Text12},
        {"RLw 0: no Cco", {120, 16.6, 6.8, 0.6, 100, 0, 20}, true, Caja::Text17},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        Valores v = antesDeRb1();
        const Paso14 p = salirRb1(v, c.cajas);
        EXPECT_EQ(p.calculado, c.calculado);
        EXPECT_EQ(p.corregir, c.corregir);
        EXPECT_FALSE(p.entrada);
        EXPECT_EQ(v.Zin, 0);
        EXPECT_EQ(v.Cin, 0);
        if (!c.calculado) {
            EXPECT_EQ(v, antesDeRb1());
        }
    }
    // Without r'e (the load line never ran) there is no gain either.
    Valores v = antesDeRb1();
    v.re = 0;
    EXPECT_EQ(salirRb1(v, {120, 16.6, 6.8, 0.6, 100, 4, 20}).corregir, Caja::Text17);
    // A low supply's message comes before the zero divisor: no box to correct.
    v = antesDeRb1();
    v.Eq = 1.65;
    const Paso14 p = salirRb1(v, {120, 16.6, 0, 0.6, 100, 4, 20});
    EXPECT_TRUE(fuenteInsuficiente(v.Rb2));
    EXPECT_FALSE(p.corregir);
}

TEST(LimitesForm18, Rb1BelowOneKohm) {
    Valores v = antesDeRb1();
    const Paso14 p = salirRb1(v, {0.5, 16.6, 6.8, 0.6, 100, 4, 20});
    ASSERT_TRUE(p.rb1.texto);
    EXPECT_EQ(s(*p.rb1.texto), "1");
    EXPECT_EQ(p.IRb1, (v.Eq - 0.6) / 1000);
}

TEST(LimitesForm18, GeneratorWithAnRb2RoundingToZero) {
    Valores v = antesDeRb1();
    v.IRb1 = 0.0000644;
    const EntradaRg g = entrarRg(v, 5, 0.00004, 100, 0.6, 1);
    EXPECT_FALSE(g.QIcObtenida);
    EXPECT_TRUE(g.eqExcesiva);  // the Ec max check still runs
    EXPECT_EQ(v.QIcObtenida, 0);
    const EntradaRg g2 = entrarRg(v, 20, 0.0001, 100, 0.6, 1);
    EXPECT_TRUE(g2.QIcObtenida);  // 0.0001 kohm rounds to itself
}

TEST(LimitesForm18, PowersNeedZinAndRLw) {
    Valores v;
    v.Eopp = 2.5;
    v.Ein = 0.0088375;
    v.RLw = 4;
    Analisis a = analizar(v, 1);  // Zin still 0
    EXPECT_EQ(a.salida, Salida::SinCalculo);
    EXPECT_EQ(a.corregir, Caja::Text19);
    EXPECT_EQ(v.Rg, 0);
    v.Zin = 751.74;
    v.RLw = 0;
    EXPECT_EQ(analizar(v, 1).salida, Salida::SinCalculo);
    v.RLw = 4;
    a = analizar(v, 0);  // Rg 0 becomes 0.001
    EXPECT_EQ(a.salida, Salida::Ok);
    EXPECT_EQ(s(*a.rg.texto), "0.001");
    EXPECT_TRUE(a.hojaCorta);
    EXPECT_EQ(v.Rg, 0.001);
    // Zin / 1000 equal to Rg is not above it: the long sheet.
    v.Zin = 500;
    EXPECT_FALSE(analizar(v, 0.5).hojaCorta);
}

TEST(LimitesForm18, VariantButtonsChangeNothingOnAZeroDivisor) {
    struct Caso {
        const char* que;
        bool desacoplado;
        CajasVariante cajas;
    };
    const Caso casos[] = {
        {"plain, Vg 0", false, {10, 100, 0, 10, 20}},
        {"plain, Rb2 0", false, {10, 100, 100, 0, 20}},
        {"plain, Fo 0", false, {10, 100, 100, 10, 0}},
        {"decoupled, Rb1 0", true, {0, 100, 100, 10, 20}},
        {"decoupled, Fo 0", true, {10, 100, 100, 10, 0}},
        {"decoupled, Rb2 0", true, {10, 100, 100, 0, 20}},
        {"decoupled, Beta 0 and Rb1 0", true, {0, 0, 100, 10, 20}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        Valores v;
        v.re = 25;
        v.RLw = 4;
        const Valores antes = v;
        EXPECT_FALSE(variante(v, c.desacoplado, c.cajas));
        EXPECT_EQ(v, antes);
    }
    // RLw 0 (the steps never reached the load): no Cco.
    Valores v;
    v.re = 25;
    EXPECT_FALSE(variante(v, true, {10, 100, 100, 10, 20}));
    // Without r'e, B is 0 and the input sees the feedback path alone.
    v.RLw = 4;
    v.re = 0;
    EXPECT_FALSE(variante(v, false, {10, 100, 100, 10, 20}));
}

TEST(LimitesForm18, InputSignalFailures) {
    Valores v;
    EXPECT_FALSE(entrarEin(v, 0, 2.5));  // a gain box of 0
    EXPECT_EQ(v.Eopp, 2.5);              // Vg and Eopp are stored all the same
    EXPECT_EQ(v.Ein, 0);
    EXPECT_FALSE(entrarEin(v, 10, 1e17));  // beyond the four-decimal form
    v = Valores{};
    EXPECT_FALSE(salirEin(v, 0));  // working Vg 0
    EXPECT_TRUE(salirEin(v, 0.00001));  // 0.00001 itself changes nothing
    EXPECT_FALSE(salirEin(v, 0.00001)->recalculado);
}

} // namespace limites_test
