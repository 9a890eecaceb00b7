// The design steps' numbers of the simple differential pair: the worked
// design from the box defaults, the clamps of every box, and each step's
// outcomes at its thresholds.
#include "designers/form3/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>


// This file's own names, kept from its folder's other files compiled with it.
namespace pasos_test {

using namespace form3;

namespace {

std::string s(const QString& q) { return q.toStdString(); }
std::string s(const std::optional<QString>& q) { return q ? q->toStdString() : "(none)"; }
std::string cuatroDe(double v) { return s(f4(v)); }

// What the window holds after a walk through the whole chain: the texts the
// steps write, and the values they store.
struct Diseno {
    Valores v;
    QString text14, text15, text8, text16, text9, text17, text18, text12;
    PasoEs es;
};

// The chain from the box defaults, Enter in every box, as the window runs it.
// `eoppAntesDelTransistor`: a text typed back into the Eopp box after the
// Ein box was left (empty: the box keeps what the Ein step wrote).
Diseno recorrer(const QString& eoppAntesDelTransistor = {}) {
    Diseno d;
    Valores& v = d.v;
    auto box = [](Caja c) { return QString::fromLatin1(fila(c).inicial); };
    auto dejar = [](Caja c, const QString& t) { return recortar(c, plat::Val(t)); };

    // Circuit data.
    std::optional<double> temperatura = kTemperaturaAlSalirText1;
    const double tamb = dejar(Caja::Text6, textoTemperatura(temperatura));
    v.QIc = plat::Val(box(Caja::Text9));
    v.IcMax = plat::Val(box(Caja::Text3));
    EXPECT_FALSE(superaCuarentaPorCiento(*v.QIc, *v.IcMax));
    v.Vg = dejar(Caja::Text12, box(Caja::Text12));
    v.Eopp = dejar(Caja::Text14, box(Caja::Text14));
    v.Ein = einDeEopp(*v.Eopp, *v.Vg);
    d.text15 = *f4(*v.Ein);
    v.Ein = dejar(Caja::Text15, d.text15);
    v.Eopp = eoppDeEin(*v.Ein, *v.Vg);
    d.text14 = *f4(*v.Eopp);
    if (!eoppAntesDelTransistor.isEmpty()) d.text14 = eoppAntesDelTransistor;

    // Transistor data.
    v.Beta = dejar(Caja::Text5, box(Caja::Text5));
    const double vj = recortarVj(plat::Val(box(Caja::Text4)));
    auto pvj = pasoVj(dejar(Caja::Text1, box(Caja::Text1)), tamb, dejar(Caja::Text7, box(Caja::Text7)));
    EXPECT_TRUE(pvj.has_value());
    v.ERes = pvj->ERes;
    d.text8 = *f4(pvj->propuesta);

    // Ebias, Res, RL, Es.
    PasoEbias pe = pasoEbias(plat::Val(d.text8), *v.ERes, plat::Val(box(Caja::Text9)));
    EXPECT_EQ(pe.salida, Salida::Ok);
    v.Ebias = pe.Ebias;
    v.Res = pe.Res;
    d.text16 = *f4(pe.Res);

    PasoRes pr = pasoRes(plat::Val(d.text16), plat::Val(d.text8), vj, plat::Val(box(Caja::Text3)),
                         plat::Val(box(Caja::Text10)), *v.Vg);
    EXPECT_EQ(pr.salida, Salida::Ok);
    v.Res = pr.Res;
    v.IT = pr.IT;
    v.re = pr.re;
    v.ERes = pr.ERes;
    v.QIc = pr.QIc;
    v.RLw = pr.RLw;
    v.RLac = pr.RLac;
    v.RLcalc = pr.RLcalc;
    v.Vj = pr.Vj;
    d.text9 = plat::Cuatro(pr.IT / 2);
    d.text17 = *f4(pr.RLcalc / 1000);

    PasoRL pl = pasoRL(plat::Val(d.text17), *v.RLcalc, plat::Val(d.text9), plat::Val(d.text14));
    EXPECT_EQ(pl.salida, Salida::Ok);
    v.RL = pl.RL;
    v.IT = pl.IT;
    v.ERL = pl.ERL;
    v.Eopp = pl.Eopp;
    v.EQmin = pl.EQmin;
    v.Esmin = pl.Esmin;
    d.text18 = *f4(pl.Esmin);

    d.es = pasoEs(plat::Val(d.text18), *v.Esmin, plat::Val(d.text17), plat::Val(d.text9),
                  plat::Val(box(Caja::Text2)), plat::Val(d.text14), plat::Val(box(Caja::Text11)),
                  plat::Val(box(Caja::Text13)), Almacenados{*v.Res, *v.re, *v.Beta, *v.RLw});
    if (d.es.completo) d.text12 = plat::Texto(d.es.completo->VgReal);
    return d;
}

} // namespace

TEST(Ejemplo, EinAndEoppDerivations) {
    // Leaving Eopp with the opening texts; leaving Ein then writes Eopp back.
    EXPECT_EQ(cuatroDe(*einDeEopp(10, 64)), "0.0552");
    EXPECT_EQ(cuatroDe(*eoppDeEin(0.0552, 64)), "9.9625");
    // 0.707 x 1.41 = 0.99687: a value walked around comes back smaller.
    EXPECT_EQ(cuatroDe(*eoppDeEin(*einDeEopp(20, 100), 100)), "19.9374");
    // Vg 0 fails; so does a value no box can show.
    EXPECT_FALSE(einDeEopp(10, 0).has_value());
    EXPECT_FALSE(f4(*einDeEopp(1e300, 10)).has_value());
    EXPECT_FALSE(eoppDeEin(1e300, 1e300).has_value());
    EXPECT_FALSE(f4(*eoppDeEin(1e15, 10)).has_value());
}

// Enter through every box from the defaults: the Ein step rewrites Eopp to
// 9.9625, and the supply is proposed and accepted at 18.9625 V.
TEST(Ejemplo, WholeChainFromTheDefaults) {
    Diseno d = recorrer();
    EXPECT_EQ(s(d.text15), "0.0552");
    EXPECT_EQ(s(d.text14), "9.9625");
    EXPECT_EQ(s(d.text8), "20.25");
    EXPECT_EQ(s(d.text16), "20.25");
    EXPECT_EQ(s(plat::TextoEntero(*d.v.re)), "50");
    EXPECT_EQ(s(plat::Texto(*d.v.Res)), "20.25");
    EXPECT_EQ(s(plat::Texto(*d.v.ERes)), "19.65");
    EXPECT_EQ(s(d.text9), "0.5");
    EXPECT_EQ(s(plat::TextoEntero(*d.v.RLac)), "8000");
    EXPECT_EQ(s(d.text17), "16");
    EXPECT_EQ(cuatroDe(*d.v.ERL), "8");
    EXPECT_EQ(s(d.text18), "18.9625");

    ASSERT_EQ(d.es.salida, Salida::Ok);
    EXPECT_EQ(cuatroDe(d.es.EQ), "10.9625");
    EXPECT_EQ(s(plat::Texto(d.es.Esmin)), "18.9625");
    ASSERT_TRUE(d.es.completo.has_value());
    const Completo& c = *d.es.completo;
    EXPECT_EQ(s(plat::Texto(c.Rb2)), "20.25");
    EXPECT_EQ(c.Zin, 10000);
    EXPECT_EQ(cuatroDe(c.Cci * 1000000), "7.9618");
    EXPECT_EQ(cuatroDe(c.Cco * 1000000), "4.9761");
    EXPECT_EQ(s(d.text12), "64");
    // The completion's own RL // RLw; the stored RLac is the Res step's.
    EXPECT_EQ(c.Rlac, 8000);
    EXPECT_EQ(*d.v.RLac, 8000);
}

// The same supply compared in full binary would be refused for ever:
// 18.9625 - 8 is 10.962499999999999, below 9.9625 + 1.
TEST(Ejemplo, SupplyChecksCompareAtFourDecimals) {
    EXPECT_LT(18.9625 - 16 * 0.5, 9.9625 + 1);
    PasoEs p = pasoEs(18.9625, 18.9625, 16, 0.5, 30, 9.9625, 1, 20, {20.25, 50, 100, 16});
    EXPECT_EQ(p.salida, Salida::Ok);
    // Ec max: EQ 30.00004 shows as 30 and is not above 30.
    p = pasoEs(38.00004, 19, 16, 0.5, 30, 10, 1, 20, {20.25, 50, 100, 16});
    EXPECT_EQ(p.salida, Salida::Ok);
    p = pasoEs(38.0001, 19, 16, 0.5, 30, 10, 1, 20, {20.25, 50, 100, 16});
    EXPECT_EQ(p.salida, Salida::EcMaxSuperada);
    // ERL 4.99996 shows as 5, not below Eopp / 2 = 5.
    EXPECT_EQ(pasoRL(9.99992, 16000, 0.5, 10).salida, Salida::Ok);
    EXPECT_EQ(pasoRL(9.9998, 16000, 0.5, 10).salida, Salida::ErlBajo);
}

// The walk with Eopp typed back to 10 before the transistor steps.
TEST(Ejemplo, EoppTypedBackToTen) {
    Diseno d = recorrer(QStringLiteral("10"));
    EXPECT_EQ(s(d.text18), "19");
    ASSERT_EQ(d.es.salida, Salida::Ok);
    EXPECT_EQ(cuatroDe(d.es.EQ), "11");
    EXPECT_EQ(s(plat::Texto(d.es.Esmin)), "19");
    ASSERT_TRUE(d.es.completo.has_value());
    EXPECT_EQ(s(plat::Texto(d.es.completo->Rb2)), "20.25");
    EXPECT_EQ(cuatroDe(d.es.completo->Cci * 1000000), "7.9618");
    EXPECT_EQ(cuatroDe(d.es.completo->Cco * 1000000), "4.9761");
    EXPECT_EQ(s(plat::Texto(d.es.completo->VgReal)), "64");
}

TEST(Limites, EveryBoxClampsStrictly) {
    struct K {
        Caja caja;
        double entrada, salida;
    };
    const K casos[] = {
        {Caja::Text1, 0, 1}, {Caja::Text1, 1, 1}, {Caja::Text1, 10, 10}, {Caja::Text1, 10.5, 1},
        {Caja::Text6, 19.5, 90}, {Caja::Text6, 20, 20}, {Caja::Text6, 200, 200}, {Caja::Text6, 250, 90},
        {Caja::Text7, 1.99, 2.75}, {Caja::Text7, 2, 2}, {Caja::Text7, 3, 3}, {Caja::Text7, 3.01, 2.75},
        {Caja::Text9, 0, 0.5}, {Caja::Text9, 0.00000001, 0.00000001}, {Caja::Text9, 41, 41},
        {Caja::Text10, 0, 16}, {Caja::Text10, 4, 4},
        {Caja::Text11, 0.5, 1}, {Caja::Text11, 200, 200}, {Caja::Text11, 201, 1},
        {Caja::Text12, 9.99, 64}, {Caja::Text12, 10, 10},
        {Caja::Text13, 0.05, 1}, {Caja::Text13, 0.1, 0.1},
        {Caja::Text14, 0, 10}, {Caja::Text14, 2, 2},
        {Caja::Text15, 0, 0.05}, {Caja::Text15, 0.0552, 0.0552},
        {Caja::Text5, 9, 100}, {Caja::Text5, 10, 10},
        {Caja::Text2, 0, 0}, {Caja::Text2, 1e6, 1e6},  // Ec max: no clamp
        {Caja::Text3, 0.5, 100}, {Caja::Text3, 1, 1},
        {Caja::Text8, 0, 24}, {Caja::Text8, 0.00000001, 0.00000001},
        {Caja::Text16, 0, 22}, {Caja::Text16, 20.25, 20.25},
    };
    for (const K& k : casos)
        EXPECT_EQ(recortar(k.caja, k.entrada), k.salida)
            << static_cast<int>(k.caja) << " <- " << k.entrada;
}

TEST(Limites, VjIsGermaniumOrSilicon) {
    const double casos[][2] = {{0, 0.2}, {0.2, 0.2}, {0.5, 0.2}, {0.6, 0.6}, {0.7, 0.6}, {5, 0.6}};
    for (const auto& k : casos) EXPECT_EQ(recortarVj(k[0]), k[1]) << k[0];
}

TEST(Limites, TheTableHoldsEachBoxOnceInChainOrder) {
    const Caja orden[] = {Caja::Text1,  Caja::Text6,  Caja::Text7,  Caja::Text9,  Caja::Text10, Caja::Text11,
                          Caja::Text12, Caja::Text13, Caja::Text14, Caja::Text15, Caja::Text5,  Caja::Text2,
                          Caja::Text3,  Caja::Text4,  Caja::Text8,  Caja::Text16, Caja::Text17, Caja::Text18};
    ASSERT_EQ(filas().size(), std::size(orden));
    for (size_t i = 0; i < std::size(orden); ++i) {
        EXPECT_EQ(filas()[i].caja, orden[i]) << i;
        EXPECT_EQ(&fila(orden[i]), &filas()[i]);
    }
}

TEST(Limites, EmptyBoxes) {
    struct K {
        Caja caja;
        const char* inicial;
        const char* alEntrar;
        const char* alSalir;
        Vacio vacio;
    };
    const K casos[] = {
        {Caja::Text1, "1", "1", "1", Vacio::Predeterminado},
        {Caja::Text13, "20", "20", "20", Vacio::Predeterminado},
        {Caja::Text15, "", nullptr, nullptr, Vacio::SinValorAText1},
        {Caja::Text4, "0.6", "0.6", "0.6", Vacio::Predeterminado},
        {Caja::Text8, "Ebias", "24", "20", Vacio::Predeterminado},
        {Caja::Text16, "", "22", "22", Vacio::PredeterminadoYFoco},
        {Caja::Text17, "", "16", "20", Vacio::PredeterminadoYFoco},
        {Caja::Text18, "", nullptr, nullptr, Vacio::SinValorAText17},
    };
    auto str = [](const char* p) { return std::string(p ? p : "(none)"); };
    for (const K& k : casos) {
        const FilaCaja& f = fila(k.caja);
        EXPECT_EQ(str(f.inicial), str(k.inicial));
        EXPECT_EQ(str(f.alEntrar), str(k.alEntrar));
        EXPECT_EQ(str(f.alSalir), str(k.alSalir));
        EXPECT_EQ(vacioAlSalir(k.caja), k.vacio);
    }
}

TEST(Limites, TemperatureBoxTakesTheSharedTemperature) {
    struct K {
        std::optional<double> t;
        const char* texto;
        double alSalir;
    };
    const K casos[] = {
        {std::nullopt, "0", 90}, {90, "90", 90},      {89.5, "90", 90},   {90.5, "90", 90},
        {120.4, "120", 120},     {19.5, "20", 20},    {18.5, "18", 90},   {-40, "-40", 90},
        // Beyond a 16-bit whole number: rounded all the same, then clamped.
        {40000.5, "40000", 90},  {1e300, "1E+300", 90},
    };
    for (const K& k : casos) {
        const QString t = textoTemperatura(k.t);
        EXPECT_EQ(s(t), k.texto);
        EXPECT_EQ(recortar(Caja::Text6, plat::Val(t)), k.alSalir) << k.texto;
    }
}

TEST(Pasos, FortyPercentRuleIsStrict) {
    EXPECT_FALSE(superaCuarentaPorCiento(40, 100));
    EXPECT_TRUE(superaCuarentaPorCiento(41, 100));
    EXPECT_FALSE(superaCuarentaPorCiento(0.4, 1));
    EXPECT_TRUE(superaCuarentaPorCiento(0.5, 1));
    EXPECT_FALSE(superaCuarentaPorCiento(0, 100));
}

TEST(Pasos, StabilityVoltageAndProposedEbias) {
    struct K {
        double dqic, tamb, dvbe;
        const char* eres;
        const char* propuesta;
    };
    const K casos[] = {
        {1, 90, 2.75, "19.25", "20.25"},
        {10, 90, 2.75, "1.925", "2.925"},
        {1, 20, 2, "0", "1"},  // the subtracted temperature is 20
        {3, 200, 3, "18", "19"},
        {7, 100, 3, "3.42857142857143", "4.4286"},
    };
    for (const K& k : casos) {
        auto p = pasoVj(k.dqic, k.tamb, k.dvbe);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(s(plat::Texto(p->ERes)), k.eres);
        EXPECT_EQ(cuatroDe(p->propuesta), k.propuesta);
    }
    EXPECT_FALSE(pasoVj(0, 90, 2.75).has_value());
    EXPECT_FALSE(pasoVj(1e-300, 1e300, 3).has_value());
}

TEST(Pasos, EbiasStep) {
    struct K {
        double ebias, eres, qic;
        Salida salida;
        bool advertencia;
        double ebiasFinal, res;
    };
    const K casos[] = {
        {20.25, 19.25, 0.5, Salida::Ok, false, 20.25, 20.25},
        {20, 19.25, 0.5, Salida::Ok, false, 20, 20},    // left empty: "20"
        {0, 19.25, 0.5, Salida::Ok, false, 24, 24},     // 0 becomes 24
        {0, 30, 0.5, Salida::Ok, false, 24, 24},        // the replacement is not compared
        {10, 19.25, 0.5, Salida::Ok, true, 10, 10},     // warning, value kept
        {19.25, 19.25, 0.5, Salida::Ok, false, 19.25, 19.25},
        {24, 19.25, 1, Salida::Ok, false, 24, 12},
        {20, 19.25, 0, Salida::CorrienteInsuficiente, false, 20, 0},  // Text9 "0"
        {1e300, 19.25, 1e-10, Salida::FueraDeRango, false, 1e300, 0},
    };
    for (const K& k : casos) {
        PasoEbias p = pasoEbias(k.ebias, k.eres, k.qic);
        EXPECT_EQ(p.salida, k.salida) << k.ebias;
        EXPECT_EQ(p.advertencia, k.advertencia) << k.ebias;
        EXPECT_EQ(p.Ebias, k.ebiasFinal) << k.ebias;
        if (k.salida == Salida::Ok) {
            EXPECT_EQ(p.Res, k.res) << k.ebias;
        }
    }
}

TEST(Pasos, ResStep) {
    // Defaults.
    PasoRes p = pasoRes(20.25, 20.25, 0.6, 100, 16, 64);
    ASSERT_EQ(p.salida, Salida::Ok);
    EXPECT_EQ(p.IT, 1);
    EXPECT_EQ(p.re, 50);
    EXPECT_EQ(p.QIc, 0.5);
    EXPECT_EQ(p.RLac, 8000);
    EXPECT_EQ(p.RLcalc, 16000);
    // Res left at 0 becomes 22.
    p = pasoRes(0, 22, 0.6, 100, 16, 64);
    EXPECT_EQ(p.Res, 22);
    EXPECT_EQ(p.IT, 1);

    // Ic max 1: the 40 % rule, with r'e, ERes and the new Qic already there.
    p = pasoRes(20.25, 20.25, 0.6, 1, 16, 64);
    EXPECT_EQ(p.salida, Salida::Cuarenta);
    EXPECT_EQ(p.QIc, 0.5);
    EXPECT_EQ(p.re, 50);
    EXPECT_EQ(s(plat::Texto(p.ERes)), "19.65");

    // The quiescent current is the four-decimal text read back: 20 / 7 mA
    // through Res is 1.4286 mA per transistor.
    p = pasoRes(7, 20, 0.6, 100, 16, 64);
    EXPECT_EQ(p.QIc, 1.4286);
    EXPECT_EQ(p.re, 25 / (20.0 / 7 / 2));

    // RLw 4 needs more current; RLw 8 is exactly RLac (no finite RL).
    EXPECT_EQ(pasoRes(20.25, 20.25, 0.6, 100, 4, 64).salida, Salida::CorrienteInsuficiente);
    EXPECT_EQ(pasoRes(20.25, 20.25, 0.6, 100, 8, 64).salida, Salida::CorrienteInsuficiente);
    EXPECT_EQ(pasoRes(20.25, 20.25, 0.6, 100, 8.0001, 64).salida, Salida::Ok);
    // RLcalc just below 0.1 ohm is insufficient too (a tiny RLac).
    EXPECT_EQ(pasoRes(1, 1e6, 0.6, 1e12, 16, 10).salida, Salida::CorrienteInsuficiente);
}

TEST(Pasos, RlCalculado) {
    EXPECT_EQ(*rlCalculado(8000, 16), 16000);
    EXPECT_EQ(*rlCalculado(8000, 4), -8000);
    EXPECT_FALSE(rlCalculado(8000, 8).has_value());
    EXPECT_FALSE(rlCalculado(8000, INFINITY).has_value());
    EXPECT_FALSE(rlCalculado(1e300, 1e300 / 1000 * 2).has_value());
}

TEST(Pasos, RlStep) {
    struct K {
        double rl, rlcalc, it, eopp;
        Salida salida;
        double RL, ERL, eoppGuardado, sugerido, EQmin, Esmin;
    };
    const K casos[] = {
        {16, 16000, 0.5, 10, Salida::Ok, 16, 8, 10, 0, 11, 19},
        {16, 16000, 0.5, 20, Salida::ErlBajo, 16, 8, 20, 22, 0, 0},  // Fix(11 / 0.5)
        {16, 16000, 0.3, 20, Salida::ErlBajo, 16, 4.8, 20, 36, 0, 0},  // Fix(36.67)
        {10, 16000, 0.5, 10, Salida::Ok, 10, 5, 10, 0, 11, 16},       // ERL = Eopp / 2 passes
        {16, 16000, 0.5, 2, Salida::Ok, 16, 8, 3, 0, 3, 11},          // stored Eopp raised to 3
        {16, 16000, 0.5, 2.5, Salida::Ok, 16, 8, 3, 0, 3.5, 11.5},
        {16, 16000, 0.5, 3, Salida::Ok, 16, 8, 3, 0, 4, 12},
        {0, 16000, 0.5, 10, Salida::Ok, 17, 8.5, 10, 0, 11, 19.5},   // RL left at 0: F4(16 + 1)
        {0, 15999.99, 1, 10, Salida::Ok, 17, 17, 10, 0, 11, 28},      // F4(16.99999) = 17
        {16, 16000, 0, 10, Salida::CorrienteInsuficiente, 16, 0, 10, 0, 0, 0},  // Text9 "0"
    };
    for (const K& k : casos) {
        PasoRL p = pasoRL(k.rl, k.rlcalc, k.it, k.eopp);
        EXPECT_EQ(p.salida, k.salida) << k.rl << " " << k.eopp;
        EXPECT_EQ(p.RL, k.RL) << k.rl;
        EXPECT_EQ(cuatroDe(p.ERL), cuatroDe(k.ERL)) << k.rl;
        EXPECT_EQ(p.Eopp, k.eoppGuardado) << k.eopp;
        EXPECT_EQ(p.sugerido, k.sugerido) << k.eopp;
        EXPECT_EQ(p.EQmin, k.EQmin) << k.eopp;
        EXPECT_EQ(p.Esmin, k.Esmin) << k.eopp;
    }
}

TEST(Pasos, EsStep) {
    const Almacenados a{20.25, 50, 100, 16};
    struct K {
        double es, ecMax;
        Salida salida;
        double Es, EQ;
    };
    const K casos[] = {
        {19, 30, Salida::Ok, 19, 11},
        {0, 30, Salida::Ok, 19, 11},             // below 1: Es(min)
        {0.99, 30, Salida::Ok, 19, 11},
        {38, 30, Salida::Ok, 38, 30},            // EQ equal to Ec max passes
        {40, 30, Salida::EcMaxSuperada, 40, 32},
        {18, 30, Salida::BajoMinimo, 18, 10},
        {1, 30, Salida::BajoMinimo, 1, -7},
    };
    for (const K& k : casos) {
        PasoEs p = pasoEs(k.es, 19, 16, 0.5, k.ecMax, 10, 1, 20, a);
        EXPECT_EQ(p.salida, k.salida) << k.es;
        EXPECT_EQ(p.Es, k.Es) << k.es;
        EXPECT_EQ(p.EQ, k.EQ) << k.es;
        EXPECT_EQ(p.completo.has_value(), k.salida == Salida::Ok) << k.es;
        if (k.salida == Salida::BajoMinimo) {
            EXPECT_EQ(p.Esmin, 19);
        }
        if (k.salida == Salida::EcMaxSuperada) {
            EXPECT_EQ(p.Esmin, 0) << "EQ(min) not reached";
        }
    }
}

TEST(Pasos, CompletionFormulas) {
    EXPECT_EQ(*rb2(1, 20.25), 20.25);
    EXPECT_EQ(*rb2(3, 1.00003), 3.0001);
    EXPECT_FALSE(rb2(200, 1e14).has_value());
    EXPECT_EQ(*zin(100, 50), 10000);
    EXPECT_FALSE(capacitorAcople(20, 0).has_value());
    EXPECT_EQ(*paralelo(16000, 16000), 8000);
    EXPECT_FALSE(paralelo(0, 0).has_value());
    EXPECT_EQ(*gananciaObtenida(8000, 50), 64);
    EXPECT_FALSE(gananciaObtenida(8000, 0).has_value());
    // A design value that can't be completed takes the failure path.
    PasoEs p = pasoEs(19, 19, 16, 0.5, 30, 10, 1, 20, {20.25, 50, 0, 16});
    EXPECT_EQ(p.salida, Salida::FueraDeRango);
    EXPECT_FALSE(p.completo.has_value());
}

} // namespace pasos_test
