// Thresholds exactly as strict as the method states them, the zero divisors a
// student reaches by using the boxes out of order, and a sweep of random
// step orders that must never leave a working value that is not a number.
#include "designers/form8/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

// This file's own names, kept from its folder's other files compiled with it.
namespace limites_test {

using namespace form8;

namespace {

double val(const char* t) { return plat::Val(QString::fromUtf8(t)); }

// The working values of the worked design after the preset step (Rb1 100
// kohm calculated, for round band edges).
Valores disenado() {
    Valores v;
    v.QIc = 1;
    v.RLw = 4;
    v.Vg = 115.4;
    v.Eopp = 2.5;
    v.S = 9;
    v.Eq = 1.65;
    v.ERl = 10.35;
    v.re = 25;
    v.Beta = 100;
    v.Rb1 = 100000;
    v.fo = 20;
    v.Zin = 667;
    return v;
}

} // namespace

// Every clamp: the limit itself stays, a hair beyond it is replaced.
TEST(Limites, ClampEdges) {
    struct Caso {
        Caja caja;
        double leido, valor;
        bool reemplazado;
    };
    const Caso casos[] = {
        {Caja::Text12, 0.000001, 0.000001, false}, {Caja::Text12, 0.00000099, 20, true},
        {Caja::Text5, 0.000001, 0.000001, false},  {Caja::Text5, 0, 30, true},
        {Caja::Text6, 0.000001, 0.000001, false},  {Caja::Text6, 0, 100, true},
        {Caja::Text7, 0.2, 0.2, false},            {Caja::Text7, 0.6, 0.6, false},
        {Caja::Text7, 0.19999, 0.2, true},         {Caja::Text7, 0.60001, 0.6, true},
        {Caja::Text8, 0.01, 0.01, false},          {Caja::Text8, 0.0099, 0.01, true},
        {Caja::Text9, 0.05, 0.05, false},          {Caja::Text9, 0.0499, 0.05, true},
        {Caja::Text13, 0.001, 0.001, false},       {Caja::Text13, 0.0009, 0.001, true},
        {Caja::Text11, 1, 1, false},               {Caja::Text11, 0.999, 1, true},
        {Caja::Text10, 1, 1, false},               {Caja::Text10, 200, 200, false},
        {Caja::Text10, 0.999, 1, true},            {Caja::Text10, 200.001, 1, true},
        {Caja::Text2, 0.000001, 0.000001, false},  {Caja::Text2, 0, 100, true},
        // Boxes without a clamp keep what was read.
        {Caja::Text14, 0, 0, false},               {Caja::Text19, 0, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.caja) << " " << c.leido);
        const Recorte r = recortar(c.caja, c.leido);
        EXPECT_EQ(r.valor, c.valor);
        EXPECT_EQ(r.reemplazado, c.reemplazado);
    }
    // Ec max, fo, Ic max and Beta show a replacement only; the others are
    // rewritten always, so ".6" reads back as "0.6".
    EXPECT_FALSE(recortar(Caja::Text12, 25).texto);
    EXPECT_EQ(recortar(Caja::Text8, val(".5")).texto.value(), QStringLiteral("0.5"));
}

// The design criteria and questions, strict or not as stated.
TEST(Limites, CriteriaEdges) {
    EXPECT_FALSE(superaCuarentaPorCiento(40, 100));
    EXPECT_TRUE(superaCuarentaPorCiento(40.0001, 100));

    // ERl exactly half of Eopp passes; a hair less warns.
    Valores v;
    const double erl = 20.0 / 3;  // QIc 1, Vg 100, RLw 4
    EXPECT_EQ(entrarBeta(v, 1, 100, 4, 2 * erl).salida, Salida::Ok);
    EXPECT_EQ(entrarBeta(v, 1, 100, 4, 2 * erl + 0.0001).salida, Salida::ErlBaja);

    EXPECT_DOUBLE_EQ(eqDeEopp(0), 1);
    EXPECT_DOUBLE_EQ(eqDeEopp(1), 1.66);
    EXPECT_DOUBLE_EQ(eqDeEopp(1.52), 0.66 * 1.52);  // 1.0032: nothing added
    EXPECT_EQ(eqDeEopp(1 / 0.66), 1);               // exactly 1 V: nothing added

    // The supply hint is strictly below ERl + Eq.
    Valores w = disenado();
    EXPECT_FALSE(salirFuente(w, 12, 4, 100, 0.6).bajo);
    w = disenado();
    EXPECT_FALSE(salirFuente(w, 10.35 + 1.65, 4, 100, 0.6).bajo);
    w = disenado();
    EXPECT_TRUE(salirFuente(w, 11.99, 4, 100, 0.6).bajo);

    // Preset band 80..120 around 100 kohm, ends included.
    for (auto [preset, salida] : {std::pair{80.0, Salida::Ok}, {120.0, Salida::Ok}, {79.99, Salida::FueraDeBanda},
                                  {120.01, Salida::FueraDeBanda}}) {
        SCOPED_TRACE(preset);
        Valores x = disenado();
        EXPECT_EQ(salirPreset(x, preset, 10.35, 4, 20).salida, salida);
    }

    // Eq equal to ERl does not warn on entering the Rg box.
    Valores y = disenado();
    y.Eq = y.ERl;
    EXPECT_FALSE(entrarRg(y, 100, 10.35).aviso);
    y.Eq += 0.0001;
    EXPECT_TRUE(entrarRg(y, 100, 10.35).aviso);

    // Sheet A only when Zin / 1000 is strictly above Rg; Rg 0.001 stays.
    Valores z = disenado();
    z.Zin = 500;
    EXPECT_FALSE(analizar(z, 0.5).hojaA);
    EXPECT_TRUE(analizar(z, 0.4999).hojaA);
    EXPECT_EQ(analizar(z, 0.001).Rg, 0.001);
    EXPECT_EQ(analizar(z, 0.0009).Rg, 0.001);
}

// The supply step works Rlac out from the RL box as it shows RL (four
// decimals), not from the unrounded RL: QIc 0.3 and a supply of 3.01 give RL
// 4.53333..., shown 4.5333, and Rlac 2124 ohms (2125 from the unrounded RL).
TEST(Limites, SupplyStepReadsTheRoundedRL) {
    Valores v;
    v.QIc = 0.3;
    v.Eq = 1.65;
    const SalidaFuente f = salirFuente(v, 3.01, 4, 100, 0.6);
    ASSERT_TRUE(f.calculo);
    EXPECT_EQ(plat::Cuatro(f.calculo->RL), QStringLiteral("4.5333"));
    EXPECT_EQ(textoRlacOhms(f.calculo->Rlac), QStringLiteral("Rlac= 2124 ohms"));
}

// Rlac equal to RLw (QIc 1, Vg 160, RLw 4) leaves no RL. Whatever RL an
// earlier pass showed, the outcome is that of a new window: RL 0, ERl 0, the
// ERl message and the focus to QIc.
TEST(Limites, NoStaleRLWhenRlacEqualsRLw) {
    Valores v;
    ASSERT_EQ(entrarBeta(v, 1, 100, 4, 2.5).salida, Salida::Ok);  // an RL of 6.6667 was shown
    const LineaCarga r = entrarBeta(v, 1, 160, 4, 2.5);
    EXPECT_EQ(r.salida, Salida::ErlBaja);
    EXPECT_FALSE(r.rlCalculado);
    EXPECT_EQ(r.RL, 0);
    EXPECT_EQ(r.ERl, 0);
    EXPECT_EQ(r.Rlac, 4000);
    EXPECT_EQ(v.ERl, 0);

    // The RL box left in that state asks nothing: there is no minimum.
    EXPECT_EQ(salirRL(v, 5, 1, 160, 4), Salida::SinCalculo);
    EXPECT_EQ(v.re, 25);

    // Rlac above RLw: a negative RL, and the ERl message.
    const LineaCarga n = entrarBeta(v, 1, 200, 4, 2.5);
    EXPECT_TRUE(n.rlCalculado);
    EXPECT_LT(n.RL, 0);
    EXPECT_EQ(n.salida, Salida::ErlBaja);
}

// Steps reached before the values they divide by were stored change nothing
// and name the box to go back to.
TEST(Limites, ZeroDivisorsChangeNoResult) {
    const Valores nueva;

    Valores v;
    LineaCarga b = entrarBeta(v, 0, 100, 4, 2.5);
    EXPECT_EQ(b.salida, Salida::SinCalculo);
    EXPECT_EQ(b.corregir, Caja::Text8);
    EXPECT_EQ(v, nueva);

    EXPECT_EQ(salirRL(v, 6.8, 0, 100, 4), Salida::SinCalculo);
    EXPECT_EQ(v, nueva);

    // "Continuar" with a Beta or a QIc of 0.
    EXPECT_FALSE(continuar(v, 1, 8.3167, 6.8, 0, 0.6));
    EXPECT_FALSE(continuar(v, 0, 8.3167, 6.8, 100, 0.6));
    EXPECT_EQ(v, nueva);

    // The supply box is enabled from the start: left in a new window, with
    // its start text or a number, it computes nothing.
    for (const char* texto : {"       Es", "12"}) {
        SCOPED_TRACE(texto);
        const SalidaFuente f = salirFuente(v, val(texto), 4, 100, 0.6);
        EXPECT_FALSE(f.calculo);
        EXPECT_FALSE(f.bajo);
        EXPECT_EQ(v, nueva);
    }
    // With QIc stored, a Beta of 0 also changes nothing.
    Valores q = disenado();
    const Valores qAntes = q;
    EXPECT_FALSE(salirFuente(q, 12, 4, 0, 0.6).calculo);
    EXPECT_EQ(q, qAntes);

    // The Rb1 box is enabled from the start too: a preset of 0 passes the
    // band of a calculated Rb1 of 0 and meets the zero divisors.
    Preset p = salirPreset(v, 0, 0, 4, 20);
    EXPECT_EQ(p.salida, Salida::SinCalculo);
    EXPECT_EQ(p.corregir, Caja::Text17);
    EXPECT_EQ(salirPreset(v, 5, 0, 4, 20).salida, Salida::FueraDeBanda);
    EXPECT_EQ(v, nueva);

    // RL 0 (the band question does not clamp it), r'e 0, Zin 0, fo 0.
    struct Caso {
        const char* que;
        Valores v;
        double rl, fo;
        Caja corregir;
    };
    Valores sinRe = disenado();
    sinRe.re = 0;
    Valores sinBeta = disenado();
    sinBeta.Beta = 0;
    for (const Caso& c : {Caso{"RL 0", disenado(), 0, 20, Caja::Text17}, Caso{"r'e 0", sinRe, 10.35, 20, Caja::Text17},
                          Caso{"Zin 0", sinBeta, 10.35, 20, Caja::Text17},
                          Caso{"fo 0", disenado(), 10.35, 0, Caja::Text12}}) {
        SCOPED_TRACE(c.que);
        Valores x = c.v;
        p = salirPreset(x, 100, c.rl, 4, c.fo);
        EXPECT_EQ(p.salida, Salida::SinCalculo);
        EXPECT_EQ(p.corregir, c.corregir);
        EXPECT_EQ(x, c.v);
    }

    // Entering the Rg box with RL 0: S is shown but not recomputed.
    Valores r = disenado();
    const EntradaRg e = entrarRg(r, 100, 0);
    EXPECT_FALSE(e.sCalculado);
    EXPECT_EQ(e.textoS, QStringLiteral("9"));
    EXPECT_EQ(r.S, 9);

    // Enter in the Rg box with no Zin: no sheet; the box still shows Rg.
    Valores g = disenado();
    g.Zin = 0;
    const Analisis a = analizar(g, 0.5);
    EXPECT_EQ(a.salida, Salida::SinCalculo);
    EXPECT_EQ(a.corregir, Caja::Text17);
    EXPECT_EQ(a.textoRg, QStringLiteral("0.5"));
}

// The capacitor icons while working values are still 0.
TEST(Limites, VariantsBeforeThePresetStep) {
    // A new window: nothing can be computed and nothing is stored.
    Valores v;
    Variante r = variante(v, true, 20);
    EXPECT_FALSE(r.Cin || r.Cco || r.Cdp);
    r = variante(v, false, 20);
    EXPECT_FALSE(r.Zin || r.Cin || r.Cco);

    // After "Continuar" the icon is on view while fo is still 0: the
    // frequency box gives it.
    Valores w = disenado();
    w.fo = 0;
    w.Rb1 = 105000;
    w.Vg = 100;
    r = variante(w, true, val("20"));
    ASSERT_TRUE(r.Cdp && r.Cin && r.Cco);
    EXPECT_EQ(textoCdp(*r.Cdp), QStringLiteral("1.5165 mF"));
    EXPECT_EQ(textoCco(*r.Cco), QStringLiteral("Cco= 19.9045 mF"));
    EXPECT_EQ(w.fo, 0);  // the icon does not store it

    // A frequency box that reads 0 as well: no capacitor, Zin all the same.
    r = variante(w, false, 0);
    EXPECT_TRUE(r.Zin);
    EXPECT_FALSE(r.Cin || r.Cco);

    // Simple variant with a gain of 0: no Zin; Cco still follows fo and RLw.
    w.Vg = 0;
    const double zinAntes = w.Zin;
    r = variante(w, false, 20);
    EXPECT_FALSE(r.Zin || r.Cin);
    EXPECT_TRUE(r.Cco);
    EXPECT_EQ(w.Zin, zinAntes);
}

// Numbers the four-decimal form cannot hold give no result instead of a
// text no box can show.
TEST(Limites, BeyondTheFourDecimalForm) {
    EXPECT_TRUE(cuatroEnRango(kLimiteCuatro));
    EXPECT_FALSE(cuatroEnRango(1e15));
    EXPECT_FALSE(cuatroEnRango(std::numeric_limits<double>::infinity()));

    Valores v;
    EXPECT_EQ(entrarBeta(v, 1, 1e15, 4, 2.5).corregir, Caja::Text11);
    EXPECT_EQ(entrarBeta(v, 1e-300, 100, 4, 2.5).corregir, Caja::Text8);
    EXPECT_EQ(v, Valores{});

    EXPECT_FALSE(entrarEin(v, 1, 1e300));
    EXPECT_FALSE(salirEin(v, 1e300));
}

// Any order of steps with any value a box can hold leaves every working value
// a finite number, and every number a step asks to show fits its form.
TEST(Limites, AnyOrderOfStepsKeepsFiniteValues) {
    std::mt19937 gen(8);
    const double muestras[] = {0, 1e-300, 0.000001, 0.001, 0.01, 0.5, 1, 4, 10.35, 20, 100, 160, 1e7, 1e15, 1e300,
                               std::numeric_limits<double>::max()};
    std::uniform_int_distribution<int> elegir(0, std::size(muestras) - 1);
    auto x = [&] { return muestras[elegir(gen)]; };
    auto cabe = [](double d) { return cuatroEnRango(d).has_value(); };
    std::uniform_int_distribution<int> paso(0, 14);
    for (int vuelta = 0; vuelta < 200; ++vuelta) {
        Valores v;
        for (int n = 0; n < 30; ++n) {
            switch (paso(gen)) {
            case 0: comprobarEcMax(v, x()); break;
            case 1: salirQIc(v, x(), x()); break;
            case 2: salirRLw(v, x()); break;
            case 3: salirEopp(v, x()); break;
            case 4: salirVg(v, x()); break;
            case 5:
                if (auto e = entrarEin(v, x(), x())) {
                    EXPECT_TRUE(cabe(*e));
                }
                break;
            case 6: salirEin(v, x()); break;
            case 7: salirS(v, x()); break;
            case 8: {
                const LineaCarga r = entrarBeta(v, x(), x(), x(), x());
                if (r.salida != Salida::SinCalculo) {
                    EXPECT_TRUE(cabe(r.re) && cabe(r.Rlac) && cabe(r.RL) && cabe(r.ERl));
                    EXPECT_TRUE(cabe(r.Eq) && cabe(r.Es));
                }
                break;
            }
            case 9: salirRL(v, x(), x(), x(), x()); break;
            case 10:
                if (auto c = continuar(v, x(), x(), x(), x(), x())) {
                    EXPECT_TRUE(cabe(c->Rb1 / 1000));
                }
                break;
            case 11:
                if (auto f = salirFuente(v, x(), x(), x(), x()).calculo) {
                    EXPECT_TRUE(cabe(f->RL) && std::isfinite(f->Rlac));
                }
                break;
            case 12: {
                const Preset p = salirPreset(v, x(), x(), x(), x());
                if (p.salida == Salida::Ok) {
                    EXPECT_TRUE(cabe(p.Cin * kMicro) && cabe(p.Cco * kMicro));
                }
                break;
            }
            case 13: entrarRg(v, x(), x()); break;
            case 14: {
                const Analisis a = analizar(v, x());
                if (a.salida == Salida::Ok) {
                    EXPECT_TRUE(cabe(a.Pin * kFactorPgPin) && std::isfinite(a.Po));
                }
                variante(v, (n & 1) != 0, x());
                break;
            }
            }
            for (double d : {v.QIc, v.RLw, v.Vg, v.Eopp, v.S, v.Eq, v.ERl, v.re, v.Beta, v.Rb1, v.fo, v.Zin})
                ASSERT_TRUE(std::isfinite(d)) << "vuelta " << vuelta << " paso " << n;
        }
    }
}

} // namespace limites_test
