// The design steps' numbers and texts, with the worked examples of a
// common-emitter stage and the edge cases of each step.
#include "designers/form2/calculos.h"
#include "designers/form2/textos.h"
#include "platform/idioma.h"

#include <gtest/gtest.h>

using namespace form2;

namespace {

// Every test starts in Spanish and leaves the language as it found it.
class Pasos : public ::testing::Test {
protected:
    void SetUp() override { plat::IdiomaIngles = false; }
    void TearDown() override { plat::IdiomaIngles = false; }
};

std::string s(const QString& q) { return q.toStdString(); }

Variante base() { return {}; }

// The divisor of the worked design: Rb2 10 K, Res 1 K, Vbe 0.6 V, Es 12 V,
// fo 20 Hz, RLw 10 K.
DatosDivisor divisor(double qic, double beta) {
    return {.text18 = QStringLiteral("10"), .res = 1000, .qic = qic, .beta = beta, .vbe = 0.6, .es = 12, .fo = 20,
            .rlwK = 10};
}

// The preset of the worked design: Rb2 10 K, Res 1 K, QIc 1 mA, Beta 80,
// Es 12 V, RL 4.7 K, fo 20 Hz, RLw 10 K.
DatosPreset preset(const QString& text19) {
    return {.text19 = text19, .rb2 = 10, .res = 1000, .qic = 1, .beta = 80, .es = 12, .rlK = 4.7, .fo = 20,
            .rlwK = 10};
}

} // namespace

TEST_F(Pasos, StabilityVoltage) {
    struct C { const char* dvbe; double t, pct; const char* text4, *voltaje; };
    const C casos[] = {
        {"2.5", 75, 10, "2.5", "1.375"},
        {"3", 100, 7, "3", "3.4286"},
        {"2", 25, 10, "2", "0.1"},
        {"3.1", 75, 10, "2.5", "1.375"},  // clamped first, then used
        {"", 75, 10, "2.5", "1.375"},
    };
    for (const C& c : casos) {
        const SalidaText4 r = SalirText4(c.dvbe, c.t, c.pct);
        EXPECT_EQ(s(r.text4), c.text4);
        ASSERT_TRUE(r.eres.has_value());
        EXPECT_EQ(s(r.voltaje), c.voltaje) << c.t << " " << c.dvbe;
    }
    EXPECT_FALSE(TensionEstabilidad(75, 2.5, 0).has_value());
}

TEST_F(Pasos, QuiescentCurrentProposesTheEmitterResistor) {
    auto r = EnterText8("1", 75, 2.5, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->res_), "1375 ohms");
    EXPECT_EQ(s(r->statu17), " R'e =25     ohms");
    EXPECT_EQ(s(r->text15), "1375");

    r = EnterText8("3", 75, 2.5, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->res_), "458.3333 ohms");
    EXPECT_EQ(s(r->text15), "458.333333333333");
    EXPECT_EQ(s(r->statu17), " R'e =8.3333     ohms");

    r = EnterText8("0.3", 75, 2.5, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text8), "1");
    EXPECT_EQ(s(r->text15), "1375");

    r = EscText8(75, 2.5, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text8), "1");
    EXPECT_EQ(s(r->res_), "1375 ohms, ");
    EXPECT_EQ(s(r->statu17), " R'e =25     ohms");
}

TEST_F(Pasos, LeavingTheCurrentBoxWithoutACurrentTakesOneMilliampere) {
    auto r = SalirText8("3", 75, 2.5, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text8), "3");
    EXPECT_EQ(s(r->text15), "458.333333333333");
    for (const char* vacio : {"", "0", "."}) {
        r = SalirText8(vacio, 75, 2.5, 10);
        ASSERT_TRUE(r) << vacio;
        EXPECT_EQ(s(r->text8), "1");
        EXPECT_EQ(s(r->text15), "1375");
    }
    // A current that the box keeps (0.2 is only raised by Enter) still divides.
    r = SalirText8("0.2", 75, 2.5, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text8), "0.2");
    EXPECT_EQ(s(r->text15), "6875");
}

TEST_F(Pasos, NegativeSupplyGivesTheEmitterResistor) {
    auto r = EnterText21("12", 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->res_), "6000 ohms");
    EXPECT_EQ(s(r->text15), "6000");
    EXPECT_EQ(s(r->statu17), " R'e =12.5     ohms");
    r = EnterText21("0.5", 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text21), "20");
    EXPECT_EQ(s(r->text15), "10000");
    r = EnterText21("1", 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text21), "1");
    EXPECT_EQ(s(r->text15), "500");
    EXPECT_FALSE(EnterText21("12", 0));
}

TEST_F(Pasos, EmitterResistorStep) {
    // A standard value: the current follows, ERes stays.
    auto r = EnterText15Base("1200", 1.375, 75, 2.5, 10, 1, 100);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->eresRecalculada);
    EXPECT_EQ(s(r->text8), "1.14583333333333");
    EXPECT_EQ(s(r->vres), "1.375  Volt");
    EXPECT_FALSE(r->superaIcMax);

    // Below 0.01 becomes 0.01, which does not recompute ERes.
    r = EnterText15Base("0.005", 1.375, 75, 2.5, 10, 1, 100000);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text15), "0.01");
    EXPECT_FALSE(r->eresRecalculada);

    // 0.5 recomputes ERes from the first steps: 1.375 V, 2750 mA, over 40 %.
    r = EnterText15Base("0.5", 0, 75, 2.5, 10, 1, 100);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->eresRecalculada);
    EXPECT_DOUBLE_EQ(r->eres, 1.375);
    EXPECT_EQ(s(r->res_.value_or("-")), "1375");
    EXPECT_EQ(s(r->text8), "2750");
    EXPECT_TRUE(r->superaIcMax);

    // Ic(max) 100 allows 40 mA, not more; Ic(max) is taken to the nearest whole number.
    r = EnterText15Base("10", 0.4, 75, 2.5, 10, 1, 100);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text8), "40");
    EXPECT_FALSE(r->superaIcMax);
    r = EnterText15Base("10", 0.400001, 75, 2.5, 10, 1, 100);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->superaIcMax);
    r = EnterText15Base("10", 0.4, 75, 2.5, 10, 1, 99.5);  // 99.5 -> 100 (ties to even)
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->superaIcMax);

    // Emitter-polarised: QIc = -Es / Res, 0 is taken as 0.01.
    auto e = EnterText15Emisor("1000", 20);
    ASSERT_TRUE(e);
    EXPECT_EQ(s(e->text8), "20");
    e = EnterText15Emisor("0", 20);
    ASSERT_TRUE(e);
    EXPECT_EQ(s(e->text15), "0.01");
    EXPECT_EQ(s(e->text8), "2000000");
}

TEST_F(Pasos, LoadStep) {
    SalidaText9 r = SalirText9("2.2");
    EXPECT_DOUBLE_EQ(r.cargaRLw, 2200);
    EXPECT_EQ(s(r.statu35), "RLw 2.2 K");
    r = SalirText9("");
    EXPECT_EQ(s(r.text9), "10");
    EXPECT_DOUBLE_EQ(r.cargaRLw, 10000);
    r = SalirText9("0.1");
    EXPECT_DOUBLE_EQ(r.cargaRLw, 100);
}

TEST_F(Pasos, GainGivesTheCollectorResistor) {
    // Unbypassed, base-polarised: Rlac = Vg x Res.
    auto r = SalirText11("5", base(), 1, 1000, 0, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resultado, ResultadoGanancia::Sigue);
    EXPECT_EQ(s(r->statu18), " (Rlac)=           5000  ohms");
    EXPECT_EQ(s(r->statu19), "    10 K  ");
    EXPECT_EQ(s(r->text17), "10");

    // Whole part only in the balloon, every digit in the box.
    r = SalirText11("4", base(), 1, 1000, 0, 10);  // RL = 40000000 / 6000
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->statu19), "    6 K  ");
    EXPECT_EQ(s(r->text17), "6.66666666666667");

    // A gain below 1 becomes 5.
    r = SalirText11("0.5", base(), 1, 1000, 0, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text11), "5");

    // Bypassed emitter: Rlac = Vg x 25 / QIc.
    Variante desacoplado;
    desacoplado.picture1 = true;
    r = SalirText11("100", desacoplado, 1, 1000, 0, 10);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->rlac, 2500);

    // Rlac at or above RLw: no collector resistor can give it.
    r = SalirText11("20", base(), 1, 1000, 0, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resultado, ResultadoGanancia::CargaInsuficiente);
    EXPECT_TRUE(r->text17.isEmpty());

    // RL of 501 ohms passes, just below does not.
    r = SalirText11("1", base(), 1, 334, 0, 1.002);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->rl, 501, 1e-6);
    EXPECT_EQ(r->resultado, ResultadoGanancia::Sigue);
    r = SalirText11("1", base(), 1, 333.5, 0, 1.002);
    ASSERT_TRUE(r);
    EXPECT_LT(r->rl, 501);
    EXPECT_EQ(r->resultado, ResultadoGanancia::RLBaja);
    EXPECT_EQ(r->segundo, SegundoMensajeRL::Ninguno);
}

TEST_F(Pasos, GainWithTheBypassOfferKeepsTheEarlierLoad) {
    // Picture6 visible: Rlac keeps its value; in a new window that is 0, so
    // RL is 0 and, with Picture10 visible, the "disminuir" message follows.
    Variante inicio;
    inicio.picture6 = true;
    inicio.picture10 = true;
    inicio.picture11 = true;
    auto r = SalirText11("5", inicio, 1, 1000, 0, 10);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->rlac, 0);
    EXPECT_EQ(r->resultado, ResultadoGanancia::RLBaja);
    EXPECT_EQ(r->segundo, SegundoMensajeRL::DisminuirVg);

    // Emitter-polarised with Picture1 visible: the "elevar" message twice.
    Variante emisor;
    emisor.picture1 = true;
    emisor.picture10 = true;
    r = SalirText11("1", emisor, 1, 1000, 0, 10);  // Rlac 25, RL 25.06 ohms
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resultado, ResultadoGanancia::RLBaja);
    EXPECT_EQ(r->segundo, SegundoMensajeRL::ElevarVg);
}

TEST_F(Pasos, FrequencyFocusBringsTheGainUpToDate) {
    auto r = FocoText12(4.7, 10, "1000", 1, false);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->statu18), "Rlac = 3.1973 K");
    EXPECT_EQ(s(r->text11), "3.1973");
    EXPECT_EQ(s(r->res_), "1000");
    // Bypassed: against r'e = 25 / QIc.
    r = FocoText12(4.7, 10, "1000", 1, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text11), "127.8912");
    // No resistor to set the gain against.
    EXPECT_FALSE(FocoText12(4.7, 10, "", 1, false));
    EXPECT_FALSE(FocoText12(0, 0, "1000", 1, false));
}

TEST_F(Pasos, SignalLevelsExchange) {
    auto e = EnterText14("0.35", 1, 5);
    ASSERT_TRUE(e);
    EXPECT_EQ(s(e->text13), "4.935");
    auto o = EnterText13(e->text13, 10, 1, 5);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->rlBaja);
    EXPECT_EQ(s(o->text14), "0.3489");

    // Ein 0 takes the r.m.s. value of the present Eopp.
    e = EnterText14("0", 2, 5);
    ASSERT_TRUE(e);
    EXPECT_EQ(s(e->text14), "0.707");

    // ERL exactly Eopp / 2 passes; below it the message.
    o = EnterText13("1", 1, 0.5, 5);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->rlBaja);
    o = EnterText13("1.1", 1, 0.5, 5);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->rlBaja);
    EXPECT_TRUE(o->text14.isEmpty());

    o = EnterText13("0.000001", 10, 1, 5);
    ASSERT_TRUE(o);
    EXPECT_EQ(s(o->text13), "1");
    // A gain of 0 (the frequency focus can write "0") cannot divide.
    EXPECT_FALSE(EnterText13("1", 10, 1, 0));
}

TEST_F(Pasos, LoadResistorStep) {
    auto r = EnterText17("0", 4700, 1);  // the gain step's proposal, in ohms
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text17), "4");
    EXPECT_DOUBLE_EQ(r->erl, 4);
    EXPECT_EQ(s(r->er), "4     Volts");
    r = EnterText17("0", 800, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text17), "0");
    EXPECT_EQ(s(r->er), "0     Volts");
    r = EnterText17("0", 4.7, 1);  // RL already in kohm
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text17), "0");
    r = EnterText17("4.7", 0, 1.5);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text17), "4.7");
    EXPECT_EQ(s(r->er), "7.05     Volts");
}

TEST_F(Pasos, SupplyStep) {
    EXPECT_EQ(s(PropuestaFuente(1.25, 5, 1)), "8.25");
    EXPECT_EQ(s(PropuestaFuente(0, 0, 0)), "1");

    // Eq exactly 3 passes.
    auto r = EnterText16Base("8", 1, 1000, 4, 25);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resultado, ResultadoFuente::Acepta);
    EXPECT_EQ(s(r->statu25), " Eq=  3 Volts");
    r = EnterText16Base("7.9", 1, 1000, 4, 25);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resultado, ResultadoFuente::EqBaja);
    EXPECT_EQ(s(r->statu25), " tensión muy baja Colector - Emisor");

    // "0" becomes 21.
    r = EnterText16Base("0", 1, 1000, 4, 25);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text16), "21");
    EXPECT_DOUBLE_EQ(r->eq, 16);

    // Ec(max) to the nearest whole number, ties to even: 25.5 -> 26, 24.5 -> 24.
    r = EnterText16Base("30", 1, 1000, 4, 25.5);  // Eq 25
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resultado, ResultadoFuente::Acepta);
    r = EnterText16Base("30", 1, 1000, 4, 24.5);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resultado, ResultadoFuente::SuperaEcMax);
    EXPECT_EQ(s(r->statu25), " Eq=  25 Volts");
    r = EnterText16Base("30", 1, 1000, 4, 25);  // Eq equal to Ec(max) passes
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resultado, ResultadoFuente::Acepta);

    // Emitter-polarised: no clamp, no emitter term.
    r = EnterText16Emisor("0", 1, 4, 25);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text16), "0");
    EXPECT_EQ(r->resultado, ResultadoFuente::EqBaja);
    r = EnterText16Emisor("10", 1, 4, 25);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resultado, ResultadoFuente::Acepta);
    EXPECT_EQ(s(r->statu25), " Eq=  6 Volts");

    // Esc: 25 V; below 1 V only the caption changes.
    auto esc = EscText16Base(1, 1000, 4);
    ASSERT_TRUE(esc);
    EXPECT_TRUE(esc->suficiente);
    EXPECT_EQ(s(esc->statu25), " Eq=  20 Volts");
    esc = EscText16Base(5, 1000, 4.9);  // 25 - (5 + 24.5) < 1
    ASSERT_TRUE(esc);
    EXPECT_FALSE(esc->suficiente);
    EXPECT_EQ(s(esc->statu25), " Tensión muy baja Colector - Emisor");
    plat::IdiomaIngles = true;
    EXPECT_EQ(s(EscText16Base(5, 1000, 4.9)->statu25), " Collector - Emitter Voltage very low ");
    EXPECT_EQ(s(EnterText16Base("7.9", 1, 1000, 4, 25)->statu25), "Voltage very low Collector - Emitter");

    // Leaving: the Rb2 proposal.
    EXPECT_EQ(s(SalirText16(1000, 10).value_or("-")), " Rb2= 10 K         comercial...");
    EXPECT_EQ(s(SalirText16(1375, 10).value_or("-")), " Rb2= 13.75 K         comercial...");
}

TEST_F(Pasos, FortyPercentOfTheMaximumCurrent) {
    EXPECT_FALSE(QIcSuperaLimite(4, 10));
    EXPECT_TRUE(QIcSuperaLimite(4.1, 10));
    EXPECT_FALSE(QIcSuperaLimite(40, 100));
    EXPECT_TRUE(QIcSuperaLimite(50, 100));
}

TEST_F(Pasos, DividerDesign) {
    DatosDivisor d = divisor(1, 80);
    auto r = SalirText18(d);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->x, 80000);
    EXPECT_NEAR(r->rin, 8.8889, 5e-5);
    EXPECT_EQ(s(r->statu23), "B x Res=80 K\nRin=8 K");
    EXPECT_NEAR(r->erb1, 10.4, 1e-12);
    EXPECT_NEAR(r->vb, 1.6, 1e-12);
    EXPECT_NEAR(r->rb1, 57.7778, 5e-5);
    EXPECT_EQ(s(r->statu24), " Preset  Rb1= 57.7778 K  Coloque valor comercial...");
    EXPECT_EQ(s(r->statu30.value_or("-")), "10.4 Volts");
    EXPECT_NEAR(r->zin, 7.7037, 5e-5);
    EXPECT_EQ(s(r->statu31.value_or("-")), " Zin= 7703  ohms");
    EXPECT_EQ(s(r->statu32), "10.335 mf");
    EXPECT_EQ(s(r->statu33), "7.9618 mf");
    // Bootstrapped impedances in kohm: 57.78 || 160 and 80 x (1 || 28.89 || 5).
    EXPECT_NEAR(r->zc1, 42.449, 1e-3);
    EXPECT_NEAR(r->zc12, 64.798, 1e-3);
    EXPECT_EQ(s(r->statu61.value_or("-")), "Zin (Cbp1)= 42  K \nZin (Cbp1 y Cbp2)= 64 K");
    EXPECT_EQ(s(r->statu62), "1228 nf");
    EXPECT_EQ(s(r->statu71), "Cbp1=15.9236");
    EXPECT_FALSE(r->rb2MenorQueRes);
    EXPECT_EQ(s(r->text19), "57.7777777777778");
    EXPECT_FALSE(r->sinRb1);

    plat::IdiomaIngles = true;
    EXPECT_EQ(s(SalirText18(d)->statu24), " Preset  Rb1= 57.7778 K  Put normalized value...");
    plat::IdiomaIngles = false;

    // Empty or 0 becomes 12.
    d.text18 = "";
    r = SalirText18(d);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text18), "12");
    EXPECT_DOUBLE_EQ(r->rb2, 12);

    // Rb2 below Res (both kohm).
    d.res = 100;
    d.text18 = "0.05";
    EXPECT_TRUE(SalirText18(d)->rb2MenorQueRes);
    d.text18 = "0.1";
    EXPECT_FALSE(SalirText18(d)->rb2MenorQueRes);
}

TEST_F(Pasos, DividerVariants) {
    DatosDivisor d = divisor(2, 100);

    // Emitter-polarised with the bypass pressed: X = Beta x r'e.
    d.picture1 = true;
    d.picture10 = true;
    auto r = SalirText18(d);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->x, 1250);
    const double rb1rb2 = r->rb1 * 10 / (r->rb1 + 10);
    EXPECT_NEAR(r->zin, rb1rb2 * 1.25 / (rb1rb2 + 1.25), 1e-12);

    // Only Picture10: no Rb1, the preset box receives 0.
    d.picture1 = false;
    r = SalirText18(d);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->sinRb1);
    EXPECT_EQ(s(r->statu24), " Sin resistor Rb1...pulse ENTER");
    EXPECT_FALSE(r->statu30 || r->statu31 || r->statu61);
    EXPECT_EQ(s(r->text19), "0");
    EXPECT_EQ(s(r->statu32), "0 mf");
    EXPECT_EQ(s(r->statu62), "0 nf");
    plat::IdiomaIngles = true;
    EXPECT_EQ(s(SalirText18(d)->statu24), "Without resistor Rb1... ENTER pulse");
}

TEST_F(Pasos, PresetFocusRecomputesTheStabilityFactor) {
    EXPECT_EQ(s(FocoText19(12, 1000)->text10), "12");
    EXPECT_EQ(s(FocoText19(10.5, 1000)->text10), "10");
    EXPECT_EQ(s(FocoText19(12, 1000)->res_), "1000");
    EXPECT_FALSE(FocoText19(12, 0));
}

TEST_F(Pasos, PresetCheck) {
    DatosPreset d = preset({});
    struct C { const char* preset; const char* label24; bool fuera; };
    const C casos[] = {
        {"60", "1.0667 mA", false},
        {"57", "1.7965 mA", true},
        {"60.3", "0.9977 mA", false},
        {"57.7777777777778", "1.6 mA", true},
    };
    for (const C& c : casos) {
        d.text19 = c.preset;
        const auto r = ComprobarPreset(d);
        ASSERT_TRUE(r);
        EXPECT_EQ(s(r->label24), c.label24) << c.preset;
        EXPECT_EQ(r->fueraDeTolerancia, c.fuera) << c.preset;
        EXPECT_DOUBLE_EQ(r->eres, 1);
        EXPECT_DOUBLE_EQ(r->rl, 4.7);
    }
    // Empty: 120 kohm, a negative current and the warning.
    d.text19 = "";
    const auto r = ComprobarPreset(d);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text19), "120");
    EXPECT_LT(r->ic, 0);
    EXPECT_TRUE(r->fueraDeTolerancia);

    // The tolerance is inclusive.
    EXPECT_TRUE(IcDentroDeTolerancia(0.9, 1));
    EXPECT_TRUE(IcDentroDeTolerancia(1.1, 1));
    EXPECT_FALSE(IcDentroDeTolerancia(0.8999, 1));
    EXPECT_FALSE(IcDentroDeTolerancia(1.1001, 1));
}

TEST_F(Pasos, PresetEnterByVariant) {
    DatosPreset d = preset("0");

    auto r = EnterText19(d, base());
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text19), "120");
    EXPECT_EQ(r->caso, CasoPreset::Base);
    EXPECT_TRUE(r->ofrecerBootstrapping);

    Variante sinRb1;
    sinRb1.picture10 = true;
    r = EnterText19(d, sinRb1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->caso, CasoPreset::SinRb1);
    EXPECT_FALSE(r->ofrecerBootstrapping);
    EXPECT_EQ(s(r->text20), "318 microF");
    EXPECT_EQ(s(r->statu31.value_or("-")), " Zin= 1666  ohms");
    EXPECT_EQ(s(r->statu32.value_or("-")), "47.7707 mf");
    EXPECT_EQ(s(r->statu33.value_or("-")), "7.9618 mf");

    Variante desacoplado;
    desacoplado.picture1 = true;
    r = EnterText19(d, desacoplado);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->caso, CasoPreset::Desacoplado);
    EXPECT_EQ(s(r->text20), "318 microF");
    EXPECT_FALSE(r->statu31);

    Variante otro;
    otro.picture1 = true;
    otro.picture10 = true;
    EXPECT_EQ(EnterText19(d, otro)->caso, CasoPreset::Otro);
}

TEST_F(Pasos, EndOfDesignTexts) {
    EXPECT_EQ(s(TextoEbias(1, 2500)), "- Ebias =2 Volts");
    EXPECT_EQ(s(TextoEbias(1, 3500)), "- Ebias =4 Volts");
    EXPECT_EQ(s(TextoLabel24(0)), "0 mA");
}

TEST_F(Pasos, BootstrappingCapacitor) {
    EXPECT_EQ(s(TextoCbp2(20, 10).value_or("-")), "Cbp2=\n15.9236");
    EXPECT_EQ(s(TextoCbp2(20, 47).value_or("-")), "Cbp2=\n3.388");
    EXPECT_FALSE(TextoCbp2(0, 10));
    EXPECT_FALSE(TextoCbp2(20, 0));
}

TEST_F(Pasos, VariantTests) {
    Variante v;
    v.picture10 = true;
    EXPECT_TRUE(v.polarizadoEmisor());
    EXPECT_TRUE(v.gananciaContraRe());
    v.picture11 = true;
    EXPECT_FALSE(v.polarizadoEmisor());
    EXPECT_FALSE(v.gananciaContraRe());
    Variante d;
    d.picture1 = true;
    EXPECT_TRUE(d.gananciaContraRe());
    d.picture6 = true;
    EXPECT_FALSE(d.gananciaContraRe());
}
