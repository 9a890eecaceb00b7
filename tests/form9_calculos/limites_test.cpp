// Clamps of the boxes, the thresholds of every check (strict or not, as the
// steps compare), and the values that cannot be computed.
#include "designers/form9/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

// This file's own names, kept from its folder's other files compiled with it.
namespace limites_test {

using namespace form9;

namespace {

std::string pleno(double v) { return plat::Texto(v).toStdString(); }
std::string cuatro(double v) { return plat::Cuatro(v).toStdString(); }

constexpr double kMax = std::numeric_limits<double>::max();

} // namespace

TEST(Limites, FixedClamps) {
    struct Caso {
        Caja caja;
        const char* texto;
        const char* despues;  // the box afterwards ("" = not rewritten)
        double valor;
    };
    const Caso casos[] = {
        // Rg: below 1 becomes 10; always rewritten.
        {Caja::Text4, "0.5", "10", 10}, {Caja::Text4, "1", "1", 1}, {Caja::Text4, "", "10", 10},
        {Caja::Text4, "22.50", "22.5", 22.5},
        // QIc: below 0.5 becomes 0.5.
        {Caja::Text8, "0.4", "0.5", 0.5}, {Caja::Text8, "0.5", "0.5", 0.5}, {Caja::Text8, "2.", "2", 2},
        // RLw: below 0.1 becomes 10, not 0.1.
        {Caja::Text9, "0.05", "10", 10}, {Caja::Text9, "0.1", "0.1", 0.1},
        // Eopp: below 1 becomes 1.
        {Caja::Text13, "0.5", "1", 1}, {Caja::Text13, "1", "1", 1},
        // S: 1 to 1000 stay and the box is not touched; outside becomes 10.
        {Caja::Text10, "0.5", "10", 10}, {Caja::Text10, "1", "", 1}, {Caja::Text10, "1000", "", 1000},
        {Caja::Text10, "1001", "10", 10}, {Caja::Text10, "010", "", 10},
        // Beta, Fo, Ic max: below 0.000001.
        {Caja::Text2, "0", "100", 100}, {Caja::Text2, "0.000001", "", 0.000001},
        {Caja::Text12, "0", "20", 20}, {Caja::Text12, "0.0000009", "20", 20},
        {Caja::Text6, "", "100", 100}, {Caja::Text6, "50", "", 50},
        // Vbe: below 0.2 becomes 0.2, above 0.7 becomes 0.6 (not 0.7); always rewritten.
        {Caja::Text7, "0.1", "0.2", 0.2}, {Caja::Text7, "0.2", "0.2", 0.2}, {Caja::Text7, "0.7", "0.7", 0.7},
        {Caja::Text7, "0.8", "0.6", 0.6}, {Caja::Text7, ".6", "0.6", 0.6},
        // RL: 0 becomes 11 (not the proposed RL).
        {Caja::Text15, "0", "11", 11}, {Caja::Text15, "0.000001", "1E-06", 0.000001},
        {Caja::Text15, "2.4922", "2.4922", 2.4922},
        // Ec max and the supply, put right on Enter.
        {Caja::Text5, "0", "30", 30}, {Caja::Text5, "6", "", 6},
        {Caja::Text20, "0", "4", 4}, {Caja::Text20, "12", "", 12},
    };
    for (const Caso& k : casos) {
        const Recorte r = recortar(k.caja, plat::Val(QString::fromLatin1(k.texto)));
        const std::string despues = r.reescribir ? pleno(r.valor) : std::string();
        EXPECT_EQ(despues, k.despues) << static_cast<int>(k.caja) << " '" << k.texto << "'";
        EXPECT_EQ(r.valor, k.valor) << static_cast<int>(k.caja) << " '" << k.texto << "'";
    }
}

TEST(Limites, DesignCriteria) {
    // Ec max equal to the stored Eopp + 1 passes; a hundredth below stops.
    EXPECT_FALSE(superaEcMax(eqDeEopp(5), 6));
    EXPECT_TRUE(superaEcMax(eqDeEopp(5), 5.99));
    // Ec max 0 is put right to 30 in the box, but this Enter compares with 0.
    EXPECT_TRUE(superaEcMax(eqDeEopp(5), 0));
    EXPECT_FALSE(superaEcMax(eqDeEopp(5), recortar(Caja::Text5, 0).valor));
    // QIc equal to Ic max passes.
    EXPECT_FALSE(superaIcMax(100, 100));
    EXPECT_TRUE(superaIcMax(100.01, 100));
}

TEST(Limites, EinDerivations) {
    // Ein typed 1: the Eopp box gets 2.82.
    auto se = salirEin(1, 5);
    ASSERT_TRUE(se && se->eopp);
    EXPECT_EQ(pleno(se->ein), "1");
    EXPECT_EQ(pleno(*se->eopp), "2.82");
    // Below 0.000001: Ein from the stored Eopp without the gain; Eopp untouched.
    se = salirEin(0, 5);
    ASSERT_TRUE(se);
    EXPECT_EQ(pleno(se->ein), "1.7675");
    EXPECT_FALSE(se->eopp);
    se = salirEin(0.000001, 5);
    ASSERT_TRUE(se && se->eopp);
    // A value whose Eopp overflows cannot be accepted.
    EXPECT_FALSE(salirEin(kMax, 5));

    // Gain 0 on focus or click: no Ein (the Vg box is switched on instead).
    EXPECT_FALSE(einDeEopp(5, 0));
    EXPECT_EQ(pleno(*einDeEopp(5, 2)), "0.88375");
    struct Caso {
        const char* eopp;
        const char* vg;
        bool calcula;
    };
    const Caso clics[] = {
        {"5", "1", true},     {"5", "0", false},   {"5", "", false},     {"", "1", false},
        {"abc", "1", false},  {"5", "x1", false},  {" 5", " 1", true},   {"1.2.3", "1", true},
        {".5", "1", true},    {".", "1", false},   {"5 V", "1", true},   {"5", "0.000", false},
    };
    for (const Caso& k : clics)
        EXPECT_EQ(einAlClic(QString::fromLatin1(k.eopp), QString::fromLatin1(k.vg)).has_value(), k.calcula)
            << "'" << k.eopp << "' '" << k.vg << "'";
}

TEST(Limites, SupplyStep) {
    struct Caso {
        double es, qic, eopp, rlw;
        bool baja, negativa;
        const char* rlKohm;  // RL / 1000 in the form Label19 shows it
    };
    const Caso casos[] = {
        // The worked design: below RLw, No gives "RL = 2.4922".
        {10.9687, 1, 4.98435, 10, true, false, "2.4922"},
        // RL equal to RLw: straight to the RL box with "RL= 10" (whole).
        {26, 1, 5, 10, false, false, "10"},
        // One ohm below RLw: the question.
        {25.998, 1, 5, 10, true, false, "9.999"},
        // Above: whole kilohms, 12.5 shows 12.
        {31, 1, 5, 10, false, false, "12"},
        // A supply below Eq: negative RL, the insufficient message after No.
        {5, 1, 5, 10, true, true, ""},
        // Es equal to Eq: RL 0 is not negative.
        {6, 1, 5, 10, true, false, "0"},
        // A typed 0 computes with 0 (the box shows 4 afterwards).
        {0, 1, 5, 10, true, true, ""},
    };
    for (const Caso& k : casos) {
        const auto p = pasoFuente(k.es, k.qic, k.eopp, k.rlw);
        ASSERT_TRUE(p) << k.es;
        EXPECT_EQ(p->baja, k.baja) << k.es;
        EXPECT_EQ(p->negativa, k.negativa) << k.es;
        if (!k.negativa) {
            const std::string shown = k.baja ? cuatro(p->RLohm / 1000) : plat::TextoEntero(p->RLohm / 1000).toStdString();
            EXPECT_EQ(shown, k.rlKohm) << k.es;
        }
    }
    // QIc 0 (a reopened design's box): no RL.
    EXPECT_FALSE(pasoFuente(10, 0, 5, 10));
    EXPECT_FALSE(pasoFuente(kMax, 1e-300, 5, 10));
    EXPECT_FALSE(rlPropuesta(2.5, 0));
    EXPECT_FALSE(rlPropuesta(1e15, 1));  // beyond the four-decimal form
    EXPECT_EQ(cuatro(*rlPropuesta(2.5, 0.5)), "5");
}

TEST(Limites, RLStep) {
    // RL 0 becomes 11: ERL 11 V with QIc 1, supply 2 x 11 + 5 + 1.
    PasoRL p = pasoRL(0, 1, 5);
    EXPECT_TRUE(p.rl.reemplazado);
    EXPECT_EQ(pleno(p.rl.valor), "11");
    ASSERT_TRUE(p.ERL && p.Es && p.rlComprobada);
    EXPECT_EQ(pleno(*p.ERL), "11");
    EXPECT_EQ(pleno(*p.Es), "28");
    EXPECT_EQ(pleno(*p.rlComprobada), "11");

    // ERL below Eopp / 2 (strictly): the message, and the step goes on.
    p = pasoRL(2.4921, 1, 4.98435);
    EXPECT_TRUE(p.erlInsuficiente);
    EXPECT_TRUE(p.Es);
    EXPECT_FALSE(pasoRL(2.5, 1, 5).erlInsuficiente);  // equal passes

    // The low collector-emitter voltage panel: Eopp + 1 < 3.
    EXPECT_TRUE(pasoRL(1, 1, 1.9).panelBajaVce);
    EXPECT_FALSE(pasoRL(1, 1, 2).panelBajaVce);

    // QIc 0: ERL 0, no "RL=" caption (0 / 0); the supply still follows.
    p = pasoRL(2, 0, 5);
    ASSERT_TRUE(p.ERL && p.Es);
    EXPECT_FALSE(p.rlComprobada);
    // An RL too large for the numbers: nothing that depends on ERL.
    p = pasoRL(kMax, 1, 5);
    EXPECT_FALSE(p.ERL);
    EXPECT_FALSE(p.Es);
    EXPECT_FALSE(p.rlComprobada);
    EXPECT_FALSE(p.erlInsuficiente);
}

TEST(Limites, BaseDivider) {
    // Rb2 left below 0.00001 takes the computed one; 0.00001 stays.
    auto r = rb2AlSalir(0, 10, 2.4922, 10);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->reemplazado);
    EXPECT_EQ(cuatro(r->valor), "19.95");
    r = rb2AlSalir(0.00001, 10, 2.4922, 10);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->reemplazado);
    EXPECT_FALSE(rb2AlSalir(0, 10, 0, 0));
    EXPECT_FALSE(rb2Propuesta(10, 0, 0));

    EXPECT_FALSE(zinEntrada(0, 0));
    // ERL + Vbe zero (a reopened design's boxes): no Rb1.
    EXPECT_FALSE(divisorBase(10, 100, 0, 5, 1, 0));
    EXPECT_FALSE(divisorBase(0, 0, 1, 5, 1, 0.6));
    // Rb1 is held with four decimals, ties to even.
    // (1/32 and 3/32 are exact ties at the fifth decimal.)
    EXPECT_EQ(pleno(*rb1Divisor(1, 0.03125, 1, 0)), "0.0312");
    EXPECT_EQ(pleno(*rb1Divisor(1, 0.09375, 1, 0)), "0.0938");
    EXPECT_FALSE(rb1Divisor(1e15, 1, 1, 0));

    EXPECT_FALSE(estabilidadObtenida(10, 0));
    EXPECT_EQ(pleno(*estabilidadObtenida(22, 2.2)), "10");
}

TEST(Limites, Rb1Enter) {
    // The worked design's stored divider: Zin, VRb1, ERL, Vbe.
    const double zin = 18.47137125236839, vrb1 = 7.87655, erl = 2.4922, vbe = 0.6;
    struct Caso {
        double v;
        bool reemplazado;
        const char* caja;
    };
    const Caso casos[] = {
        {47.0509, false, "47.0509"},
        {47.05094, false, "47.0509"},   // held with four decimals
        {0.0001, false, "0.0001"},
        {0.00006, false, "0.0001"},
        {0.00004, true, "47.0509"},     // rounds to 0: recomputed
        {0.0000001, true, "47.0509"},   // rounds to 0: recomputed
        {0.00000009, true, "47.0509"},  // below 0.0000001
        {0, true, "47.0509"},
    };
    for (const Caso& k : casos) {
        const auto r = rb1AlAceptar(k.v, zin, vrb1, erl, vbe);
        ASSERT_TRUE(r) << k.v;
        EXPECT_EQ(r->reemplazado, k.reemplazado) << k.v;
        EXPECT_EQ(pleno(r->valor), k.caja) << k.v;
        EXPECT_NE(r->valor, 0) << k.v;
    }
    // No replacement possible, or a value the four-decimal form cannot hold.
    EXPECT_FALSE(rb1AlAceptar(0, zin, vrb1, 0, 0));
    EXPECT_FALSE(rb1AlAceptar(1e16, zin, vrb1, erl, vbe));
}

TEST(Limites, CollectorCurrentBand) {
    // Exactly 110 % or 90 % passes; just beyond does not.
    struct Caso {
        double ic, qic;
        bool fuera;
    };
    const Caso casos[] = {
        {1.1, 1, false},
        {0.9, 1, false},
        {std::nextafter(1.1, 2.0), 1, true},
        {std::nextafter(0.9, 0.0), 1, true},
        {1, 1, false},
        {2.2, 2, false},
        {1.8, 2, false},
        {-0.1, 1, true},
    };
    for (const Caso& k : casos) EXPECT_EQ(fueraDeBanda(k.ic, k.qic), k.fuera) << k.ic << " " << k.qic;

    // Rb1 or Rb2 of 0: no reading.
    EXPECT_FALSE(corrienteObtenida(10, 1, 2, 0, 20, 100));
    EXPECT_FALSE(corrienteObtenida(10, 1, 2, 40, 0, 100));
    EXPECT_FALSE(corrienteObtenida(10, 1, 2, 40, 1e-300, 1e300));
    // The check uses a fixed 0.6 V: Vbe does not enter.
    const auto c = corrienteObtenida(12, 1, 2, 40, 20, 100);
    ASSERT_TRUE(c);
    EXPECT_EQ(pleno(c->ERL), "2");
    EXPECT_EQ(pleno(c->VRb1), "9.4");
}

TEST(Limites, Capacitors) {
    // A reactance of a tenth of R at Fo: 1 / (R x (0.1 x (Fo x 6.28))).
    EXPECT_EQ(cuatro(1000 * *capacitor(20, 10)), "7.9618");
    EXPECT_FALSE(capacitor(0, 10));
    EXPECT_FALSE(capacitor(20, 0));
    EXPECT_FALSE(acoplamiento(10, 100, 1, 0, 10));   // Fo 0
    EXPECT_FALSE(acoplamiento(0, 0, 1, 20, 10));     // no Zin
    EXPECT_FALSE(acoplamiento(10, 100, 1, 20, 0));   // RLw 0
    EXPECT_FALSE(acoplamiento(1e-300, 100, 1, 1e-6, 10));  // C1 beyond the four-decimal form
}

TEST(Limites, AnalysisThatCannotBeShown) {
    // One of the six boxes empty or without a number: the sheet stays as it was.
    const QString ok[6] = {"10", "100", "1", "10", "5", "10"};
    ASSERT_TRUE(analizarTextos(ok[0], ok[1], ok[2], ok[3], ok[4], ok[5]));
    for (int i = 0; i < 6; ++i) {
        for (const char* malo : {"", "abc", ".", " "}) {
            QString t[6];
            for (int j = 0; j < 6; ++j) t[j] = ok[j];
            t[i] = QString::fromLatin1(malo);
            EXPECT_FALSE(analizarTextos(t[0], t[1], t[2], t[3], t[4], t[5])) << i << " '" << malo << "'";
        }
    }
    // Zero divisors: Rb2 + Beta x RL, Zin, RLw, Rg.
    EXPECT_FALSE(analizar(0, 100, 0, 10, 5, 10));
    EXPECT_FALSE(analizar(0, 100, 1, 10, 5, 10));
    EXPECT_FALSE(analizar(10, 100, 1, 10, 5, 0));
    EXPECT_FALSE(analizar(10, 100, 1, 0, 5, 10));
    // Pg beyond what four decimals show, and a swing that overflows.
    EXPECT_FALSE(analizar(10, 100, 1, 1e-300, 5, 10));
    EXPECT_FALSE(analizar(10, 100, 1, 10, kMax, 10));
    // Zin a hair above Rg: text A.
    const auto a = analizar(20.0001, 20, 1, 10, 5, 10);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->zinMayorQueRg);
}

TEST(Limites, NumberForms) {
    EXPECT_EQ(cuatroEnRango(0.35350000001)->toStdString(), "0.3535");
    EXPECT_TRUE(cuatroEnRango(922337203685477.0));
    EXPECT_FALSE(cuatroEnRango(1e15));
    EXPECT_FALSE(cuatroEnRango(std::nan("")));
    EXPECT_FALSE(cuatroEnRango(-std::numeric_limits<double>::infinity()));
    for (const char* t : {"12", " .5", "1.2.3", "+ 3", "- .5", ". 5", "0"})
        EXPECT_TRUE(empiezaConNumero(QString::fromLatin1(t))) << t;
    for (const char* t : {"", ".", "abc", " ", "-", "..5", "x1", "E5"})
        EXPECT_FALSE(empiezaConNumero(QString::fromLatin1(t))) << t;
}

} // namespace limites_test
