// Clamps, warning thresholds and the values that cannot be computed.
#include "designers/form11/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

// This file's own names, kept from its folder's other files compiled with it.
namespace limites_test {

namespace {

std::string cuatro(double v) { return plat::Cuatro(v).toStdString(); }
std::string pleno(double v) { return plat::Texto(v).toStdString(); }

constexpr double kMax = std::numeric_limits<double>::max();

} // namespace

TEST(Limites, FixedReplacementsBelowOne) {
    struct Caso {
        const char* texto;
        double reemplazo;
        const char* caja;  // the box afterwards (full display)
        bool reemplazado;
    };
    const Caso casos[] = {
        {"0.5", form11::kPoDefecto, "10", true},   {"", form11::kPoDefecto, "10", true},
        {"4", form11::kPoDefecto, "4", false},     {"1", form11::kPoDefecto, "1", false},
        {"0", form11::kRLwDefecto, "8", true},     {"0.999", form11::kRLwDefecto, "8", true},
        {"0.2", form11::kEsDefecto, "36", true},   {"Click", form11::kEsDefecto, "36", true},
        {"42", form11::kEsDefecto, "42", false},   {"0.9", form11::kIbiasDefecto, "3", true},
        {"7.50", form11::kIbiasDefecto, "7.5", false}, {"1", form11::kIbiasDefecto, "1", false},
    };
    for (const Caso& k : casos) {
        const auto r = form11::bajoUno(plat::Val(QString::fromLatin1(k.texto)), k.reemplazo);
        EXPECT_EQ(pleno(r.valor), k.caja) << "'" << k.texto << "'";
        EXPECT_EQ(r.reemplazado, k.reemplazado) << "'" << k.texto << "'";
    }
}

TEST(Limites, ComputedReplacementsKeepFourDecimals) {
    struct Caso {
        const char* texto;
        double reemplazo;
        const char* caja;
    };
    const double zin = 1288.711917705227;
    const Caso casos[] = {
        // The preset and Rb1a with RL 9.2: "Click" or 0.5 become 82.8, 100 and 1 stay.
        {"0.5", form11::presetRecomendado(92), "82.8"},
        {"Click", form11::presetRecomendado(92), "82.8"},
        {"100", form11::presetRecomendado(92), "100"},
        {"1", form11::presetRecomendado(92), "1"},
        // RLb left empty.
        {"", form11::rlbRecomendada(9.2), "2.3"},
        // Rb2 from the Rb1 panel of the 4 W example.
        {"0.3", 2820.1973762137027 / 1000, "2.8202"},
        // Rs 0.39 and 0.5 become the recommended value.
        {"0.39", zin / 1000, "1.2887"},
        {"0.5", zin / 1000, "1.2887"},
        {"1.2", zin / 1000, "1.2"},
        // RLa below 1 takes the calculated RL - RLb.
        {"0", form11::rlaCalculada(5.2, 1.2), "4"},
        {"0.99", form11::rlaCalculada(1 / 3.0 * 10, 1.2), "2.1333"},
    };
    for (const Caso& k : casos) {
        const auto r = form11::bajoUnoCalculado(plat::Val(QString::fromLatin1(k.texto)), k.reemplazo);
        EXPECT_EQ(pleno(r.valor), k.caja) << "'" << k.texto << "'";
    }
}

TEST(Limites, SupplyWarningsAndDriverAnalysis) {
    using A = form11::AnalisisDriver;
    struct Caso {
        double po, rlw, es;
        bool primerAviso, segundoAviso;
        A analisis;
    };
    const Caso casos[] = {
        // Equal to the minimum as computed: accepted (strictly less than).
        {4, 8, 23.12, false, false, A::Ninguno},
        // 1 W into 8 ohm at 12.56 V: ERl 3.88 < 4, yet not short, so nothing.
        {1, 8, 12.56, false, true, A::Ninguno},
        // 10 V with 4 W into 8 ohm: both warnings, the sheet for RL.
        {4, 8, 10, true, true, A::TensionRL},
        // 22 V: short, but ERl 8.6 > Eopp / 2 = 8: the sheet for Eq.
        {4, 8, 22, true, false, A::TensionEq},
        // 20.8 V: ERl exactly Eopp / 2: short, no sheet.
        {4, 8, 20.8, true, false, A::Ninguno},
        {4, 8, 36, false, false, A::Ninguno},
    };
    for (const Caso& k : casos) {
        const auto s = form11::salida(k.po, k.rlw);
        ASSERT_TRUE(s);
        const auto f = form11::fuente(k.es);
        EXPECT_EQ(form11::fuenteInsuficiente(f.Es, s->EsMinima), k.primerAviso) << k.es;
        EXPECT_EQ(form11::erlInsuficiente(f.ERl, s->Eopp), k.segundoAviso) << k.es;
        EXPECT_EQ(form11::analisisDriver(f.Es, s->EsMinima, f.ERl, s->Eopp), k.analisis) << k.es;
    }
}

TEST(Limites, ProposalBelowTheUnroundedMinimumWarns) {
    // 1 W into 4 ohm: EsMinima 9.4670476, proposed as 9.467.
    const auto s = form11::salida(1, 4);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->EsMinima, 9.4670476, 1e-7);
    const QString propuesta = plat::Cuatro(s->EsMinima);
    EXPECT_EQ(propuesta.toStdString(), "9.467");
    EXPECT_TRUE(form11::fuenteInsuficiente(plat::Val(propuesta), s->EsMinima));
    // 1 W into 8 ohm.
    const auto t = form11::salida(1, 8);
    ASSERT_TRUE(t);
    EXPECT_EQ(cuatro(t->Eopp), "8");
    EXPECT_EQ(cuatro(t->EsMinima), "12.56");
}

TEST(Limites, SupplyVoltages) {
    struct Caso {
        double es;
        const char* eq;
        const char* erl;
        bool cuidado;
    };
    const Caso casos[] = {
        {42, "21", "18.6", true},  {40, "20", "17.6", false}, {40.0002, "20.0001", "17.6001", true},
        {10, "5", "2.6", false},   {0, "0", "-2.4", false},   {4.8, "2.4", "0", false},
    };
    for (const Caso& k : casos) {
        const auto f = form11::fuente(k.es);
        EXPECT_EQ(cuatro(f.Eq), k.eq) << k.es;
        EXPECT_EQ(cuatro(f.ERl), k.erl) << k.es;
        EXPECT_EQ(form11::eqExcesiva(f.Eq), k.cuidado) << k.es;
    }
    // The Eq caption restarts the design beyond the four-decimal range.
    EXPECT_TRUE(form11::cabeEnCuatro(form11::fuente(1e15).Eq));
    EXPECT_FALSE(form11::cabeEnCuatro(form11::fuente(1e16).Eq));
    EXPECT_FALSE(form11::cabeEnCuatro(std::numeric_limits<double>::infinity()));
}

TEST(Limites, OverflowingPowerOrLoadRestarts) {
    EXPECT_FALSE(form11::salida(kMax, 8));
    EXPECT_FALSE(form11::salida(kMax / 2, kMax / 2));
    EXPECT_TRUE(form11::salida(1e100, 8));
}

TEST(Limites, BiasCurrent) {
    // 7 mA: Res and Rd 42.857, shown whole as 42.
    const auto p = form11::polarizacion(9.16, 7);
    ASSERT_TRUE(p);
    EXPECT_EQ(plat::TextoEntero(p->Res).toStdString(), "42");
    EXPECT_EQ(plat::TextoEntero(p->Rd).toStdString(), "42");
    EXPECT_NEAR(p->Res, 42.857142857, 1e-8);
    // A supply below 4.8 V: negative RL, shown as it comes.
    const auto n = form11::polarizacion(form11::fuente(3).ERl, 3);
    ASSERT_TRUE(n);
    EXPECT_EQ(cuatro(n->RL), "-0.3");
    // RL beyond the four-decimal range: the design restarts.
    EXPECT_FALSE(form11::polarizacion(1e16, 1));
}

TEST(Limites, Rb1PanelThatCannotBeComputedRestarts) {
    // RL 0 (a supply of exactly 4.8 V).
    EXPECT_FALSE(form11::divisorBase(0, 3, 100, 2.4));
    // IRb2 rounding to 0: IRb1 equal to Ib (RL 1, Ibias 1, Res 300, Eq 1).
    const auto cero = form11::divisorBase(1, 1, 300, 1);
    EXPECT_FALSE(cero);
    // Just beside it IRb2 is tiny but not 0: a huge Rb2, no restart.
    const auto casi = form11::divisorBase(1, 1, 300, 1.001);
    ASSERT_TRUE(casi);
    EXPECT_EQ(cuatro(casi->IRb2), "0.1");
    // IRb2 beyond the fixed-point range (an Ibias of 1e14 mA).
    EXPECT_FALSE(form11::divisorBase(1, 1e14, 0.3 / 1e11, 100));
    // A negative RL (ERl below 0) gives negative values, shown as they come.
    const auto neg = form11::divisorBase(-0.3, 3, 100, 1.5);
    ASSERT_TRUE(neg);
    EXPECT_LT(neg->Rb1, 0);
    EXPECT_LT(neg->IRb1, 0);
    EXPECT_LT(neg->IRb2, 0);
}

TEST(Limites, CbaWithoutRb1aKeepsItsCaption) {
    EXPECT_FALSE(form11::cba(0));
    const auto uno = form11::cba(1);
    ASSERT_TRUE(uno);
    EXPECT_EQ(cuatro(*uno), "7.9618");
}

namespace {

constexpr form11::DatosRed kEjemplo{
    .rla = 3.9, .rlb = 1.2, .rb2 = 3, .rb1b = 47, .es = 36, .RLw = 8, .Res = 100, .Eopp = 22.627416997969522};

} // namespace

TEST(Limites, InputNetworkZeroDivisorsRestart) {
    // How far the computation gets before its first zero divisor.
    enum Hasta { Nada, Ibias, Re, Vg };
    struct Caso {
        const char* que;
        form11::DatosRed d;
        Hasta hasta;
    };
    auto con = [](auto cambio) {
        form11::DatosRed d = kEjemplo;
        cambio(d);
        return d;
    };
    const Caso casos[] = {
        // RLa 0: Ibias and RL(total) (RLb alone) are there, the gain is 0 and Zin fails.
        {"RLa 0", con([](auto& d) { d.rla = 0; }), Vg},
        // RLa and RLb 0: the restart before anything is written.
        {"RLa and RLb 0", con([](auto& d) { d.rla = d.rlb = 0; }), Nada},
        // A reopened design (RLw and Res 0) with RLa 0: RLac is 0 / 0.
        {"reopened", con([](auto& d) { d.rla = d.RLw = d.Res = 0; }), Re},
        // An empty supply box: Ibias 0, r'e divides by 0.
        {"supply 0", con([](auto& d) { d.es = 0; }), Ibias},
    };
    for (const Caso& k : casos) {
        const auto r = form11::redEntrada(k.d);
        EXPECT_TRUE(r.reinicio) << k.que;
        EXPECT_EQ(r.Ibias.has_value(), k.hasta >= Ibias) << k.que;
        EXPECT_EQ(r.re.has_value(), k.hasta >= Re) << k.que;
        EXPECT_EQ(r.Vg.has_value(), k.hasta >= Vg) << k.que;
        EXPECT_FALSE(r.Zin || r.Cin || r.Coo || r.Cbp1 || r.Vin) << k.que;
    }
    const auto r = form11::redEntrada(casos[0].d);
    EXPECT_EQ(cuatro(*r.Ibias), "15");
    EXPECT_EQ(cuatro(r.RLtotal), "1.2");
    EXPECT_EQ(*r.Vg, 0);
}

TEST(Limites, InputNetworkLateFailuresKeepTheirValue) {
    // A preset of 0 (Rb1 never computed) gives Zin 0: no restart, but Cin
    // cannot be computed and keeps its value.
    auto d = kEjemplo;
    d.rb1b = 0;
    const auto r = form11::redEntrada(d);
    EXPECT_FALSE(r.reinicio);
    ASSERT_TRUE(r.Zin);
    EXPECT_EQ(*r.Zin, 0);
    EXPECT_FALSE(r.Cin);
    EXPECT_TRUE(r.Coo && r.Cbp1 && r.Vin);
    // Rs then cannot give Ein (k divides by Zin).
    EXPECT_FALSE(form11::ein(1.2, *r.Zin, *r.Vin));
}

TEST(Limites, GeneratorSignalFactor) {
    const double zin = 1288.711917705227, vin = 1.3784804953323646;
    struct Caso {
        double rs;     // kohm
        double factor; // Ein / Vin
    };
    const Caso casos[] = {
        {1.2, 2},
        {1.2887, 2},
        {3, 3000 / zin},          // k 2.3279
        {2 * zin / 1000, 2},      // k exactly 2: the same either way
        {10, 10000 / zin},
    };
    for (const Caso& k : casos) {
        const auto e = form11::ein(k.rs, zin, vin);
        ASSERT_TRUE(e) << k.rs;
        EXPECT_DOUBLE_EQ(*e, k.factor * vin) << k.rs;
    }
    EXPECT_EQ(cuatro(3000 / zin), "2.3279");
    EXPECT_FALSE(form11::ein(1.2, 0, vin));
}

TEST(Limites, PeakCurrentOfAReopenedDesign) {
    // Nothing computed (RLw 0): the value and its captions stay.
    EXPECT_FALSE(form11::corrientePico(0, form11::ex(1, 0), 0));
    // Ic(max) and Vce(sat) take any value, 0 included.
    const auto ip = form11::corrientePico(18, form11::ex(0, 0.3), 8);
    ASSERT_TRUE(ip);
    EXPECT_EQ(cuatro(*ip), "2.2125");
}

} // namespace limites_test
