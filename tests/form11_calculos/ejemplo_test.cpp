// The worked designs of the class B Darlington designer, step by step, with
// every number the steps show, in the forms the window shows them.
#include "designers/form11/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string cuatro(double v) { return plat::Cuatro(v).toStdString(); }
std::string entero(double v) { return plat::TextoEntero(v).toStdString(); }
std::string pleno(double v) { return plat::Texto(v).toStdString(); }

} // namespace

// 4 W into 8 ohm, the proposed supply, Ibias 3 mA, then the Rb1 panel.
TEST(Ejemplo, FourWattsIntoEightOhmThroughTheRb1Panel) {
    const auto s = form11::salida(4, 8);
    ASSERT_TRUE(s);
    EXPECT_EQ(cuatro(s->Eopp), "16");
    EXPECT_EQ(cuatro(s->EqMinima), "10.56");
    EXPECT_EQ(cuatro(s->EsMinima), "23.12");

    // Enter on the proposal as the box shows it: no warning.
    const auto f = form11::fuente(plat::Val(plat::Cuatro(s->EsMinima)));
    EXPECT_FALSE(form11::fuenteInsuficiente(f.Es, s->EsMinima));
    EXPECT_EQ(cuatro(f.Eq), "11.56");
    EXPECT_EQ(cuatro(f.ERl), "9.16");
    EXPECT_EQ(form11::analisisDriver(f.Es, s->EsMinima, f.ERl, s->Eopp), form11::AnalisisDriver::Ninguno);
    EXPECT_FALSE(form11::eqExcesiva(f.Eq));

    const auto p = form11::polarizacion(f.ERl, 3);
    ASSERT_TRUE(p);
    EXPECT_EQ(cuatro(p->RL), "3.0533");
    EXPECT_EQ(entero(p->Res), "100");
    EXPECT_EQ(entero(p->Rd), "100");

    const auto d = form11::divisorBase(p->RL, 3, p->Res, f.Eq);
    ASSERT_TRUE(d);
    EXPECT_EQ(cuatro(d->Rb1), "30.5333");
    EXPECT_EQ(cuatro(d->ERes), "0.3");
    EXPECT_EQ(cuatro(d->ERb1), "10.66");
    EXPECT_EQ(cuatro(d->IRb1 * 1000000), "349.1266");
    EXPECT_EQ(cuatro(d->Ib * 1000000), "30");
    EXPECT_EQ(cuatro(d->IRb2), "319.1266");
    EXPECT_EQ(d->IRb2, plat::Redondear4(d->IRb2));  // held with four decimals
    EXPECT_EQ(cuatro(d->Rb2 / 1000), "2.8202");
    // The step-8 labels: whole micro-amperes.
    EXPECT_EQ(entero(d->IRb1 * 1000000), "349");
    EXPECT_EQ(entero(d->Ib * 1000000), "30");
    EXPECT_EQ(entero(d->IRb2), "319");
    // The preset proposed from it.
    EXPECT_EQ(cuatro(form11::presetRecomendado(d->Rb1)), "27.48");
    EXPECT_EQ(entero(form11::presetRecomendado(d->Rb1)), "27");
}

// With RL 9.2 kohm (Rb1 92): the preset, the RLb recommendation and Cba.
TEST(Ejemplo, PresetRLbAndCbaForRL92) {
    const double rb1 = 9.2 * 10;
    const double p = form11::presetRecomendado(rb1);
    EXPECT_EQ(cuatro(p), "82.8");  // a click on the preset box
    EXPECT_EQ(entero(p), "82");    // the focus without a click
    EXPECT_EQ(cuatro(form11::rlbRecomendada(9.2)), "2.3");

    const auto c = form11::cba(82.8);
    ASSERT_TRUE(c);
    EXPECT_NEAR(*c, 0.0961568, 1e-7);
    EXPECT_EQ(cuatro(*c), "0.0962");
}

// 8 W into 8 ohm, supply 36, Ibias 3, RLb 1.2, RLa 3.9, Rb2 3, Rb1b 47.
TEST(Ejemplo, InputNetworkOfEightWatts) {
    const auto s = form11::salida(8, 8);
    ASSERT_TRUE(s);
    EXPECT_EQ(cuatro(s->Eopp), "22.6274");
    const auto f = form11::fuente(36);
    EXPECT_EQ(f.Eq, 18);
    EXPECT_EQ(cuatro(f.ERl), "15.6");
    EXPECT_TRUE(form11::eqExcesiva(20.0001));
    EXPECT_FALSE(form11::eqExcesiva(20));
    EXPECT_FALSE(form11::eqExcesiva(f.Eq));
    const auto p = form11::polarizacion(f.ERl, 3);
    ASSERT_TRUE(p);
    EXPECT_EQ(cuatro(p->RL), "5.2");
    const auto d = form11::divisorBase(p->RL, 3, p->Res, f.Eq);
    ASSERT_TRUE(d);
    EXPECT_EQ(cuatro(d->ERes), "0.3");

    // Entering the RLa box: 5.2 - 1.2.
    EXPECT_EQ(pleno(form11::rlaCalculada(p->RL, 1.2)), "4");

    const form11::DatosRed datos{
        .rla = 3.9, .rlb = 1.2, .rb2 = 3, .rb1b = 47, .es = 36, .RLw = 8, .Res = p->Res, .Eopp = s->Eopp};
    const auto r = form11::redEntrada(datos);
    ASSERT_FALSE(r.reinicio);
    ASSERT_TRUE(r.Ibias && r.re && r.RLac && r.Vg && r.Rbase && r.Rp && r.Zin);
    ASSERT_TRUE(r.Cin && r.Coo && r.Cbp1 && r.Vin);
    EXPECT_EQ(cuatro(*r.Ibias), "3.5294");
    EXPECT_EQ(cuatro(r.RLtotal), "5.1");
    EXPECT_EQ(cuatro(*r.re), "7.0833");
    EXPECT_EQ(cuatro(*r.RLac), "1757.7465");
    EXPECT_EQ(cuatro(*r.Vg), "16.4148");
    EXPECT_EQ(entero(*r.Vg), "16");
    EXPECT_EQ(cuatro(*r.Zin), "1288.7119");
    EXPECT_EQ(entero(*r.Zin), "1288");
    EXPECT_EQ(entero(*r.Zin + *r.Zin), "2577");
    EXPECT_EQ(cuatro(*r.Vin), "1.3785");
    EXPECT_EQ(cuatro(s->Eopp / *r.Vg), "1.3785");

    // The Rs box and its labels (Rs = Zin).
    const double rs = *r.Zin;
    EXPECT_EQ(cuatro(rs / 1000), "1.2887");
    EXPECT_EQ(entero(rs / 1000), "1");
    EXPECT_EQ(entero(*r.Coo * 1000000), "995");
    EXPECT_EQ(entero(*r.Cin * 1000000), "6");
    EXPECT_EQ(cuatro(*r.Cbp1 * 1000000), "2.0415");
    EXPECT_EQ(cuatro((*r.Zin + *r.Zin) / 1000), "2.5774");

    // Leaving it with 1.2: the factor 2.
    const auto e = form11::ein(1.2, *r.Zin, *r.Vin);
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(*e, 2 * *r.Vin);
    EXPECT_EQ(cuatro(form11::impedanciaTotal(*r.Zin, 1.2)), "2.4887");
    EXPECT_EQ(cuatro(form11::einEficaz(*e)), "0.9746");

    // Vce(sat) 1 and Ic(max) 1: the peak current whatever Ic(max) is.
    const double x = form11::ex(1, d->ERes);
    EXPECT_EQ(cuatro(x), "1.3");
    const auto ip = form11::corrientePico(f.Eq, x, 8);
    ASSERT_TRUE(ip);
    EXPECT_EQ(cuatro(*ip), "2.0875");
}

TEST(Ejemplo, GeneratorPowerOfTheReport) {
    struct Caso {
        double ein, rs, zin;
        const char* pg;  // nullptr: no Pg line
    };
    const Caso casos[] = {
        {2, 10, 10000, "24"},
        {0, 0, 1288.7119, "0"},   // after the input network, before the Rs step
        {0, 0, 0, nullptr},       // a new or reopened design
        {2, 0, 0, nullptr},
    };
    for (const Caso& k : casos) {
        const auto p = form11::pg(k.ein, k.rs, k.zin);
        if (!k.pg) {
            EXPECT_FALSE(p) << k.ein << " " << k.rs << " " << k.zin;
        } else {
            ASSERT_TRUE(p) << k.ein << " " << k.rs << " " << k.zin;
            EXPECT_EQ(entero(*p), k.pg);
        }
    }
}
