// Limits, thresholds and the values that cannot be computed, step by step.
#include "designers/form13/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

// This file's own names, kept from its folder's other files compiled with it.
namespace limites_test {

using namespace form13;

namespace {

std::string c4(double v) { return plat::Cuatro(v).toStdString(); }
std::string c4(std::optional<double> v) { return v ? c4(*v) : std::string("<none>"); }

} // namespace

TEST(LimitesForm13, Temperature) {
    struct Caso {
        double tecleada, tamb;
        const char* eres;
    };
    const Caso casos[] = {
        {24.9, 25, "0.1786"}, {25, 25, "0.1786"},   {90, 90, "2.5"},
        {90.6, 90.6, "2.5214"}, {200, 200, "6.4286"}, {200.1, 25, "0.1786"},
        {0, 25, "0.1786"},     {-5, 25, "0.1786"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleada);
        const double t = acotarTemperatura(c.tecleada);
        EXPECT_EQ(t, c.tamb);
        EXPECT_EQ(c4(eresEstabilidad(t)), c.eres);
        // With QIc34 = 1 mA, Res1 reads the same as ERes.
        EXPECT_EQ(c4(res1Inicial(*eresEstabilidad(t))), c.eres);
    }
    // 90.6 keeps its decimals for ERes while the data panel shows 90.
    EXPECT_EQ(plat::TextoEntero(acotarTemperatura(90.6)).toStdString(), "90");
}

TEST(LimitesForm13, TemperatureBoxRoundsHalfToEven) {
    const std::pair<double, double> casos[] = {{90, 90}, {89.5, 90}, {90.5, 90}, {91.5, 92}, {24.4, 24}, {-0.5, 0}};
    for (auto [entrada, caja] : casos) EXPECT_EQ(temperaturaEnCaja(entrada), caja) << entrada;
}

TEST(LimitesForm13, GainAndSignals) {
    EXPECT_EQ(acotarGanancia(999), 1000);
    EXPECT_EQ(acotarGanancia(999.99), 1000);
    EXPECT_EQ(acotarGanancia(1000), 1000);
    EXPECT_EQ(acotarGanancia(1400), 1400);
    EXPECT_EQ(acotarGanancia(0), 1000);

    EXPECT_EQ(c4(einPicoAPico(3, 1000)), "0.003");
    EXPECT_FALSE(einPicoAPico(3, 0));
    // Ein 0.001 V r.m.s. with gain 1000: 2.82 Vpp.
    EXPECT_EQ(c4(eoppDeEin(1000, 0.001)), "2.82");
    EXPECT_FALSE(eoppDeEin(std::numeric_limits<double>::max(), 1));

    EXPECT_EQ(acotarEopp(-1), 0.001);
    EXPECT_EQ(acotarEopp(0), 0);
    EXPECT_EQ(acotarEin(-1), 0.000001);
    EXPECT_EQ(acotarEin(0), 0);
    EXPECT_FALSE(einEficaz(3, 0));
}

TEST(LimitesForm13, ResProposalFromTheTemperature) {
    // Below 34 °C ERes / QIc34 is under 0.5 and rounds to 0; 35 °C gives 1.
    const std::pair<double, double> casos[] = {{25, 0}, {33, 0}, {35, 1}, {90, 2}, {200, 6}};
    for (auto [t, res] : casos) {
        auto p = propuestaQ34(*eresEstabilidad(t));
        ASSERT_TRUE(p) << t;
        EXPECT_EQ(p->Res, res) << t;
    }
}

TEST(LimitesForm13, OutputSwingQuestionOfStepFive) {
    // 90 °C: ERL2Propuesta 5. 10 Vpp (half 5) passes, 12 Vpp asks.
    auto p = propuestaQ34(2.5).value();
    EXPECT_FALSE(caidaInsuficiente(p.ERL2Propuesta, 10));
    EXPECT_TRUE(caidaInsuficiente(p.ERL2Propuesta, 12));
    // No: the drop becomes half of Eopp and the minimum supply 21.5.
    const double erl2 = mitadEopp(12);
    EXPECT_EQ(erl2, 6);
    EXPECT_EQ(c4(esMinima(erl2, 2.5, *eqMinima(12))), "21.5");
}

TEST(LimitesForm13, SupplyAndRL2) {
    struct Caso {
        double es;
        const char* erl2;
        const char* rl2;
        const char* s;
    };
    // Defaults: EQMinima 4, ERes 2.5, QIcQ3 0.5, Res 2, EsMinima 11.5.
    const Caso casos[] = {
        {0, "5", "10", "5"},         // 0 takes EsMinima
        {0.00009, "5", "10", "5"},   // still below 0.0001
        {11.5, "5", "10", "5"},
        {15, "8.5", "17", "8.5"},
        {12, "5.5", "11", "5.5"},
        {5, "-1.5", "-3", "-1.5"},   // below EsMinima: accepted, RL2 negative
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.es);
        const double es = acotarFuente(c.es, 11.5);
        auto erl2 = caidaRL2(es, 4, 2.5);
        EXPECT_EQ(c4(erl2), c.erl2);
        auto rl2 = rl2DeCaida(*erl2, 0.5);
        EXPECT_EQ(c4(rl2), c.rl2);
        EXPECT_EQ(c4(estabilidadQ5(*rl2, 2)), c.s);
    }
    EXPECT_EQ(acotarFuente(0.0001, 11.5), 0.0001);
    EXPECT_FALSE(rl2DeCaida(5, 0));
}

TEST(LimitesForm13, RL2OnEnteringTheResBox) {
    EXPECT_EQ(c4(rl2Acotada(0, 5, 0.5)), "10");
    EXPECT_EQ(c4(rl2Acotada(0.00009, 5, 0.5)), "10");
    EXPECT_EQ(c4(rl2Acotada(0.0001, 5, 0.5)), "0.0001");
    EXPECT_EQ(c4(rl2Acotada(8.2, 5, 0.5)), "8.2");
    EXPECT_FALSE(rl2Acotada(0, 5, 0));
}

TEST(LimitesForm13, ResIsAWholeNumberHalfToEven) {
    const std::pair<double, double> casos[] = {
        {2.2, 2}, {2.5, 2}, {2.6, 3}, {3.5, 4}, {0, 0}, {0.4, 0}, {2147483647, 2147483647},
    };
    for (auto [x, res] : casos) EXPECT_EQ(resEntero(x), res) << x;
    // Beyond 32 bits the value cannot be held.
    EXPECT_FALSE(resEntero(2147483647.5));
    EXPECT_FALSE(resEntero(1e10));
    EXPECT_FALSE(resEntero(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(resEntero(std::nan("")));
}

TEST(LimitesForm13, SZeroResShowsNoValue) {
    EXPECT_FALSE(estabilidadQ5(10, 0));
    EXPECT_EQ(c4(estabilidadQ5(10, 2)), "5");
}

TEST(LimitesForm13, StepEightChecks) {
    // 90 °C, 3 Vpp (EQMinima 4), RL2 8.2, Res 2: EQ34 = Es - 7.625.
    struct Caso {
        double es;
        double rl2;
        bool pregunta, recorte, fuente;
    };
    const Caso casos[] = {
        {12, 8.2, false, false, false},
        {57.625, 8.2, false, false, false},  // EQ34 exactly 50 passes
        {57.635, 8.2, true, false, false},   // 50.01 asks
        {12, 10, false, false, true},        // EsMinima 12.75 > 12
        {12.75, 10, false, false, false},    // equal supply passes
        {5, 2, false, true, false},          // ERL2 1.25 < 1.5: clipping, even with the supply too low
        {12, 2.4, false, false, false},      // ERL2 1.5 = half of Eopp passes
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.es << " " << c.rl2);
        auto s = segundoPar(2, 2.5, c.rl2, c.es, 4, 3);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->preguntaEQ, c.pregunta);
        EXPECT_EQ(s->recorte, c.recorte);
        EXPECT_EQ(s->fuenteInsuficiente, c.fuente);
    }
    auto s = segundoPar(2, 2.5, 10, 12, 4, 3).value();
    EXPECT_EQ(c4(s.EsMinima), "12.75");
    EXPECT_EQ(c4(segundoPar(2, 2.5, 8.2, 57.635, 4, 3)->EQ34), "50.01");
}

TEST(LimitesForm13, StepEightWithAResOfZero) {
    // The box reads 0 ("Res :2 K"): the value of the last completed step 8.
    EXPECT_EQ(resLeidaPaso8(0, 2), 2);
    EXPECT_EQ(resLeidaPaso8(0, 2.5), 2.5);
    // None yet: refused.
    EXPECT_FALSE(resLeidaPaso8(0, 0));
    // A value in the box is always the one used.
    EXPECT_EQ(resLeidaPaso8(2.5, 2), 2.5);
    EXPECT_EQ(resLeidaPaso8(0.3, 0), 0.3);
    // The formulas themselves refuse a zero divisor.
    EXPECT_FALSE(segundoPar(0, 2.5, 8.2, 12, 4, 3));
    EXPECT_FALSE(resultadosPaso8(2, 0, 8.2, 2.5, 12));
    // A Res between 0 and 0.5 rounds to 0, the rest still computes.
    auto r8 = resultadosPaso8(0.4, 3.125, 8.2, 2.5, 12).value();
    EXPECT_EQ(r8.Res, 0);
    EXPECT_EQ(r8.ZinQ5, 0);
    EXPECT_EQ(c4(r8.RL1), "2.28");
    // A Res beyond 32 bits cannot be held.
    EXPECT_FALSE(resultadosPaso8(1e10, 1.25e-10, 8.2, 2.5, 12));
}

TEST(LimitesForm13, StepEightResFromTheTemperature) {
    EXPECT_EQ(resDesdeTemperatura(90, 0.5), 2);    // 2.5 / 1 -> 2
    EXPECT_EQ(resDesdeTemperatura(90, 0.625), 2);  // 2.5 / 1.25
    EXPECT_EQ(resDesdeTemperatura(33, 0.5), 0);
    EXPECT_FALSE(resDesdeTemperatura(90, 0));
    EXPECT_FALSE(resDesdeTemperatura(200, 1e-300));  // beyond 32 bits
}

TEST(LimitesForm13, StepTenInputPair) {
    EXPECT_EQ(c4(resQ3Paso10(2.5)), "2.5");
    // RL1 below 0.0001 becomes 5.7 x ResQ3.
    EXPECT_EQ(c4(rl1Acotada(0, 2.5)), "14.25");
    EXPECT_EQ(c4(rl1Acotada(0.00009, 2.5)), "14.25");
    EXPECT_EQ(c4(rl1Acotada(0.0001, 2.5)), "0.0001");
    // Zero divisors: no current in Q1-Q2, no gain in Q3-Q4, a design reopened
    // (every working value 0).
    EXPECT_FALSE(primerPar(0, 10, 40, 2.5, 82, 3));
    EXPECT_FALSE(primerPar(8.9, 10, 40, 2.5, 0, 3));
    EXPECT_FALSE(primerPar(0, 14.25, 0, 0, 0, 0));
    EXPECT_TRUE(primerPar(8.9, 10, 40, 2.5, 82, 3));
}

TEST(LimitesForm13, StepTenRes1AndQ5) {
    const std::pair<double, double> casos[] = {{0, 0.001}, {0.0005, 0.001}, {0.001, 0.001}, {2.5, 2.5}};
    for (auto [x, res1] : casos) EXPECT_EQ(res1Aceptada(x), res1) << x;
    EXPECT_EQ(plat::Texto(res1Aceptada(0.0005)).toStdString(), "0.001");

    // Leaving Res1 right after a design is reopened: nothing to divide by.
    EXPECT_FALSE(salidaQ5(0, 0, 0, 0, 0));
    // A Res1 but no input pair yet: no input impedance, no C1.
    EXPECT_FALSE(salidaQ5(4.375, 2.5, 2.5, 12, 0));
    EXPECT_FALSE(c1MicroFaradios(0));
    // 6.28 x 20 x 0.1 = 12.56: 1 / (12.56 x 1 Mohm) = 0.0796 microfarad.
    EXPECT_EQ(c4(c1MicroFaradios(1000000)), "0.0796");
}

TEST(LimitesForm13, StepElevenLoad) {
    EXPECT_EQ(rlwAcotada(0, 2.5), 25);
    EXPECT_EQ(rlwAcotada(0.00009, 2.5), 25);
    EXPECT_EQ(rlwAcotada(0.0001, 2.5), 0.0001);
    EXPECT_EQ(rlwAcotada(1, 2.5), 1);
    // Warning strictly below 10 x RL2: 2 // 2 = 1, ZinQ5 100.
    EXPECT_FALSE(cargaQ5(2, 2, 6.275, 12, 10)->zinBaja);
    EXPECT_TRUE(cargaQ5(2, 2, 6.275, 12, 10.0001)->zinBaja);
    // No Res1 and no load: nothing to divide by.
    EXPECT_FALSE(cargaQ5(0, 0, 0, 0, 0));
    EXPECT_FALSE(cargaQ5(0, 1, 6.275, 12, 8.2));
    EXPECT_EQ(corrienteTotalQ34(0.5), 1);
}

// Any input, however odd: every result either cannot be computed or is a
// finite number (no "inf" or "nan" can reach a label).
TEST(LimitesForm13, RandomInputsGiveFiniteResultsOrNone) {
    std::mt19937 gen(13);
    const double especiales[] = {0, -0.0, 1, -1, 0.5, 1e-300, -1e-300, 1e300, -1e300, 4.9e-324,
                                 std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                                 2147483647.5, 0.0001, 0.001, 25, 200, 1000};
    auto x = [&]() -> double {
        switch (std::uniform_int_distribution<int>(0, 2)(gen)) {
        case 0: return especiales[std::uniform_int_distribution<size_t>(0, std::size(especiales) - 1)(gen)];
        case 1: return std::uniform_real_distribution<double>(-100, 100)(gen);
        default:
            return std::pow(10.0, std::uniform_real_distribution<double>(-320, 308)(gen)) *
                   (std::uniform_int_distribution<int>(0, 1)(gen) ? 1 : -1);
        }
    };
    auto ok = [](std::optional<double> v) { return !v || std::isfinite(*v); };
    for (int i = 0; i < 20000; ++i) {
        const double a = x(), b = x(), c = x(), d = x(), e = x(), f = x();
        ASSERT_TRUE(std::isfinite(temperaturaEnCaja(a)));
        ASSERT_TRUE(ok(eresEstabilidad(a)) && ok(res1Inicial(a)) && ok(einPicoAPico(a, b)));
        ASSERT_TRUE(ok(eoppDeEin(a, b)) && ok(einEficaz(a, b)) && ok(eoEficaz(a)));
        ASSERT_TRUE(ok(eqMinima(a)) && ok(esMinima(a, b, c)) && ok(caidaRL2(a, b, c)));
        ASSERT_TRUE(ok(rl2DeCaida(a, b)) && ok(rl2Acotada(a, b, c)) && ok(estabilidadQ5(a, b)));
        ASSERT_TRUE(ok(resEntero(a)) && ok(resDesdeTemperatura(a, b)) && ok(resLeidaPaso8(a, b)));
        ASSERT_TRUE(ok(resQ3Paso10(a)) && ok(rl1Acotada(a, b)) && ok(c1MicroFaradios(a)));
        ASSERT_TRUE(ok(corrienteTotalQ34(a)) && ok(rlwAcotada(a, b)));
        if (auto p = propuestaQ34(a)) {
            ASSERT_TRUE(std::isfinite(p->Res) && std::isfinite(p->RL2Propuesta) && std::isfinite(p->ERL2Propuesta));
        }
        if (auto s = segundoPar(a, b, c, d, e, f)) {
            ASSERT_TRUE(std::isfinite(s->QIcQ3) && std::isfinite(s->ERL2) && std::isfinite(s->EQ34) &&
                        std::isfinite(s->EsMinima));
        }
        if (auto r = resultadosPaso8(a, b, c, d, e)) {
            ASSERT_TRUE(std::isfinite(r->ReQ34) && std::isfinite(r->VgQ34) && std::isfinite(r->ZinQ5) &&
                        std::isfinite(r->RL1) && std::isfinite(r->ERL1));
        }
        if (auto p = primerPar(a, b, c, d, e, f)) {
            ASSERT_TRUE(std::isfinite(p->QIcQ1) && std::isfinite(p->ReQ12) && std::isfinite(p->RLac) &&
                        std::isfinite(p->VgQ12) && std::isfinite(p->VgTotal) && std::isfinite(p->EinEficaz));
        }
        if (auto o = salidaQ5(a, b, c, d, e)) {
            ASSERT_TRUE(std::isfinite(o->QIcQ5) && std::isfinite(o->C1) && std::isfinite(o->Rb1));
        }
        if (auto w = cargaQ5(a, b, c, d, e)) {
            ASSERT_TRUE(std::isfinite(w->Res1Total) && std::isfinite(w->QIcQ5) && std::isfinite(w->ZinQ5));
        }
    }
}

} // namespace limites_test
