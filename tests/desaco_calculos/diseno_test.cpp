// The worked design of a fully bypassed common-emitter stage, walked step by
// step through the functions the window calls, with every number the design
// gives; then each step's own cases and limits.
#include "designers/desaco/calculos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

using namespace desaco;

namespace {

std::string s(const QString& q) { return q.toStdString(); }

class Diseno : public ::testing::Test {
protected:
    void SetUp() override { plat::IdiomaIngles = false; }
    void TearDown() override { plat::IdiomaIngles = false; }
};

// The design's data: %dQIc 10, T 75, dVbe 2.5, QIc 1, Res 1375, RLw 10, S 10,
// Vg 55, fo 20, Eopp 1, Es 12, Ec(max) 25, Beta 80, Ic(max) 100, Vbe 0.6, Rb2 12.
constexpr double kRL = 1.59420289855072;   // kohm, as the RL box shows it

} // namespace

// One pass through the chain, every box as the window reads it.
TEST_F(Diseno, WorkedDesignFromStabilityToTheObtainedCurrent) {
    Valores w;

    // Text4 left: ERes.
    const SalidaText4 t4 = SalirText4("2.5", 75, 10);
    ASSERT_TRUE(t4.eres);
    EXPECT_EQ(s(t4.voltaje), "1.375");
    w.TensionEstabilidad = *t4.eres;
    w.TemperaturaTrabajo = t4.tempTrabajo;

    // Text8: Enter, then leave.
    const auto t8 = EnterText8("1", 75, 2.5, 10);
    ASSERT_TRUE(t8);
    EXPECT_EQ(s(t8->res_), "1375 ohms");
    EXPECT_EQ(s(t8->statu17), " R'e =25     ohms");
    const auto t8s = SalirText8(t8->text8, 75, 2.5, 10);
    ASSERT_TRUE(t8s);
    EXPECT_EQ(s(t8s->text15), "1375");
    w.TensionEstabilidad = t8s->eres;

    // Text15: the standard value is the computed one.
    const auto t15 = EnterText15(t8s->text15, w.TensionEstabilidad, 75, 2.5, 10, 100);
    ASSERT_TRUE(t15);
    EXPECT_EQ(s(t15->text8), "1");
    EXPECT_EQ(s(t15->vres), "1.375  Volt");
    EXPECT_FALSE(t15->superaIcMax);
    w.TensionEstabilidad = t15->eres;

    // Text9, Text10.
    const SalidaText9 t9 = SalirText9("10");
    EXPECT_EQ(s(t9.statu35), "RLw 10 K");
    w.CargaOhmios = t9.cargaRLw;
    EXPECT_EQ(w.CargaOhmios, 10000);
    EXPECT_EQ(s(Acotar(limites::kText10Salir, "10").texto), "10");

    // Text11 left: Rlac and RL.
    const auto t11 = SalirText11("55", plat::Val(t15->text8), plat::Val(t9.text9));
    ASSERT_TRUE(t11);
    EXPECT_EQ(t11->resultado, ResultadoGanancia::Sigue);
    EXPECT_EQ(s(t11->statu18), " (Rlac)=           1375  ohms");
    EXPECT_EQ(s(t11->statu19), "    1 K  ");
    EXPECT_EQ(s(t11->text17), "1.59420289855072");
    EXPECT_EQ(s(plat::Texto(t11->rl)), "1594.20289855072");
    w.RL = t11->rl;

    // Text17 Enter: ERL.
    const auto t17 = EnterText17(t11->text17, w.RL, 1);
    ASSERT_TRUE(t17);
    EXPECT_EQ(s(t17->er), "1.5942     Volts");
    w.ERL = t17->erl;

    // Text12 focus: Rlac in kohm and the gain the chosen RL gives.
    const auto t12 = FocoText12(plat::Val(t17->text17), 10, "1375", 1);
    ASSERT_TRUE(t12);
    EXPECT_EQ(s(t12->statu18), "Rlac = 1.375 K");
    EXPECT_EQ(s(t12->text11), "55");
    EXPECT_EQ(s(t12->res_), "1375");
    w.RL = t12->rl;

    // Text13 Enter on 1: on to the supply, Ein into Text14.
    const auto t13 = EnterText13("1", w.RL, 1, 55);
    ASSERT_TRUE(t13);
    EXPECT_FALSE(t13->rlBaja);
    EXPECT_EQ(s(t13->text14), "0.0064");

    // Text16: the proposal, then the supply of the design.
    EXPECT_EQ(s(PropuestaFuente(w.TensionEstabilidad, w.ERL, 1)), "4.96920289855072");
    const auto baja = EnterText16("4.96920289855072", 1, 1375, kRL, 25);
    ASSERT_TRUE(baja);
    EXPECT_EQ(baja->resultado, ResultadoFuente::EqBaja);
    EXPECT_EQ(s(baja->statu25), " tensión muy baja Colector - Emisor");
    const auto t16 = EnterText16("12", 1, 1375, kRL, 25);
    ASSERT_TRUE(t16);
    EXPECT_EQ(t16->resultado, ResultadoFuente::Acepta);
    EXPECT_EQ(s(t16->statu25), " Eq=  9.0308 Volts");
    const auto statu22 = SalirText16(1375, 10);
    ASSERT_TRUE(statu22);
    EXPECT_EQ(s(*statu22), " Rb2= 13.75 K         comercial...");

    // Transistor data.
    EXPECT_EQ(s(Acotar(limites::kText2Salir, "80").texto), "80");
    EXPECT_FALSE(QIcSuperaLimite(1, 100));
    EXPECT_EQ(s(Acotar(limites::kText7Salir, "0.6").texto), "0.6");

    // Text18 left on 12: the divider (Rin in ohms, shown in whole kohm).
    const auto t18 = SalirText18({12, 80, 1, 1375, 0.6, 12, kRL, 10, 20});
    ASSERT_TRUE(t18);
    EXPECT_EQ(s(t18->statu23), "B x Res=110 K\nRin=10 K");
    EXPECT_EQ(s(t18->statu24), " Preset  Rb1= 54.9201 K");
    EXPECT_EQ(s(t18->statu30), "10.025 Volts");
    EXPECT_EQ(s(t18->statu31), " Zin= 1929  ohms");
    EXPECT_EQ(s(t18->statu32), "41.2586 mf");
    EXPECT_EQ(s(t18->statu33), "7.9618 mf");
    EXPECT_EQ(s(t18->text20), "318.4713 mf");
    EXPECT_FALSE(t18->rb2MenorQueRes);
    EXPECT_DOUBLE_EQ(t18->betaRe, 2000);
    EXPECT_DOUBLE_EQ(t18->bRes, 110000);
    EXPECT_DOUBLE_EQ(t18->vrb2, 1.975);

    // Text19: focus rewrites S, Enter gives CE, leaving checks the current.
    const auto t19f = FocoText19(12, 1375);
    ASSERT_TRUE(t19f);
    EXPECT_EQ(s(t19f->text10), "8");
    const auto t19 = EnterText19("", 1, 20);
    ASSERT_TRUE(t19);
    EXPECT_EQ(s(t19->text19), "120");
    EXPECT_EQ(s(t19->text20), "318 microF");

    const auto preset = SalirText19({"56.61", 12, 1375, 1, 80, 12, kRL, 20, 10});
    ASSERT_TRUE(preset);
    EXPECT_EQ(s(preset->label24), "1.0004 mA");
    EXPECT_FALSE(preset->fueraDeTolerancia);
    EXPECT_DOUBLE_EQ(preset->eres, 1.375);
    EXPECT_DOUBLE_EQ(preset->rl, kRL);
    w.CorrienteObtenida = preset->ic;

    // The report: the obtained current matches QIc.
    EXPECT_FALSE(FilasDeCorrienteEnInforme(w.CorrienteObtenida, "1"));
}

// ---------------------------------------------------------------------------
// Temperature stability and operating point

TEST_F(Diseno, QuiescentCurrentBelowTheFloorBecomesOneMilliampere) {
    const auto r = EnterText8("0.3", 75, 2.5, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text8), "1");
    EXPECT_EQ(s(r->res_), "1375 ohms");
    // Left empty or at 0, the box takes the same 1 mA before Res is computed.
    for (const char* vacio : {"", "0"}) {
        const auto l = SalirText8(vacio, 75, 2.5, 10);
        ASSERT_TRUE(l) << vacio;
        EXPECT_EQ(s(l->text8), "1");
        EXPECT_EQ(s(l->text15), "1375");
    }
}

TEST_F(Diseno, StandardResistorFixesTheCurrentAgain) {
    struct C {
        const char* res;
        const char* text15;
        const char* text8;
        bool recalculada, supera;
    };
    const C casos[] = {
        {"1500", "1500", "0.916666666666667", false, false},
        {"1375", "1375", "1", false, false},
        {"30", "30", "45.8333333333333", false, true},       // above 40 % of 100 mA
        {"0.5", "0.5", "2750", true, true},                   // ERes recomputed first
        {"0.001", "0.01", "137500", false, true},             // floor 0.01, not strictly above it
        {"", "0.01", "137500", false, true},
    };
    for (const C& c : casos) {
        // The working ERes is 0 before the chain computed it: only a value
        // between 0.01 and 1 recomputes it from the boxes.
        const double eres = 1.375;
        const auto r = EnterText15(c.res, eres, 75, 2.5, 10, 100);
        ASSERT_TRUE(r) << c.res;
        EXPECT_EQ(s(r->text15), c.text15) << c.res;
        EXPECT_EQ(s(r->text8), c.text8) << c.res;
        EXPECT_EQ(s(r->vres), "1.375  Volt") << c.res;
        EXPECT_EQ(r->eresRecalculada, c.recalculada) << c.res;
        EXPECT_EQ(r->superaIcMax, c.supera) << c.res;
    }
    // With a working ERes of 0 the current is 0; a value below 1 recomputes it.
    auto r = EnterText15("1375", 0, 75, 2.5, 10, 100);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text8), "0");
    r = EnterText15("0.5", 0, 75, 2.5, 10, 100);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text8), "2750");
}

TEST_F(Diseno, FortyPercentTestTakesIcMaxAsAWholeNumberWithoutA16BitLimit) {
    // 1375 / 34.375 is exactly 40 mA: equal to the limit passes.
    struct C { const char* res; double icMax; bool supera; };
    const C casos[] = {
        {"34.375", 100, false},
        {"34.37", 100, true},
        {"34.46", 99.5, false},    // 39.9 mA; 99.5 counts as 100 (ties to even)
        {"34.46", 99.4, true},     // counts as 99: limit 39.6
        {"34.46", 100.5, false},   // counts as 100
        {"1", 1e6, false},         // 1375 mA against 400000: no overflow
        {"1", 40000, false},       // beyond a 16-bit whole number
        {"1", 3437, true},         // 1375 > 1374.8
    };
    for (const C& c : casos) {
        const auto r = EnterText15(c.res, 1.375, 75, 2.5, 10, c.icMax);
        ASSERT_TRUE(r) << c.res << " " << c.icMax;
        EXPECT_EQ(r->superaIcMax, c.supera) << c.res << " " << c.icMax;
    }
}

TEST_F(Diseno, TemperatureBoxShowsTheWorkingTemperatureRounded) {
    EXPECT_EQ(kTemperaturaAlSalirText1, 75);
    struct C { double t; const char* texto; };
    const C casos[] = {{75, "75"}, {74.5, "74"}, {75.5, "76"}, {-40.4, "-40"}, {40000, "40000"}, {1e6, "1000000"}};
    for (const C& c : casos) EXPECT_EQ(s(TextoTemperaturaAmbiente(c.t)), c.texto) << c.t;
}

// ---------------------------------------------------------------------------
// Gain, load and signal

TEST_F(Diseno, GainStepOutcomes) {
    // Vg 5 (Esc): RL below 0.501 kohm, one message only.
    auto r = SalirText11("5", 1, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resultado, ResultadoGanancia::RLBaja);
    EXPECT_EQ(s(r->text17), "0.126582278481013");
    EXPECT_EQ(s(plat::Texto(r->rl)), "126.582278481013");
    EXPECT_EQ(r->segundo, SegundoMensajeRL::Ninguno);

    // A gain below 1 becomes 5.
    r = SalirText11("0.5", 1, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text11), "5");
    EXPECT_EQ(s(r->text17), "0.126582278481013");

    // Vg 400: Rlac 10000 ohms leaves nothing for RL.
    r = SalirText11("400", 1, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resultado, ResultadoGanancia::CargaInsuficiente);
    EXPECT_EQ(s(r->statu18), " (Rlac)=           10000  ohms");

    // An RL below 0.01 kohm brings the second message.
    r = SalirText11("1", 1000, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resultado, ResultadoGanancia::RLBaja);
    EXPECT_EQ(r->segundo, SegundoMensajeRL::ElevarVg);

    // A negative RL (a negative current read from a file) has no second message.
    r = SalirText11("55", -1, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resultado, ResultadoGanancia::RLBaja);
    EXPECT_LT(r->rl, 0);
    EXPECT_EQ(r->segundo, SegundoMensajeRL::Ninguno);

    EXPECT_FALSE(SalirText11("55", 0, 10));
}

TEST_F(Diseno, LoadResistorEnterOnZeroReadsTheWorkingRLAsItStands) {
    // After the gain step the working RL is in ohms; after the frequency box in kohm.
    auto r = EnterText17("0", 1594.20289855072, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text17), "1");
    r = EnterText17("0", kRL, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text17), "0");
    r = EnterText17("1.5", kRL, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->er), "1.5     Volts");
    // Left empty, the box becomes 0.1 without a message.
    EXPECT_EQ(s(Acotar(limites::kText17Salir, "").texto), "0.1");
}

TEST_F(Diseno, OutputSwingAgainstTheVoltageAcrossRL) {
    // QIc 1 and RL 1.5: ERL 1.5 V.
    auto r = EnterText13("4", 1.5, 1, 55);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->rlBaja);
    // Eopp exactly twice ERL passes.
    r = EnterText13("3", 1.5, 1, 55);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->rlBaja);
    EXPECT_EQ(s(r->text14), "0.0193");
    r = EnterText13("0", 1.5, 1, 55);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text13), "1");

    // Ein 0.01 with Vg 55 gives Eopp 1.551; Ein 0 takes Eopp / 2 x 0.707 first.
    auto e = EnterText14("0.01", 1, 55);
    ASSERT_TRUE(e);
    EXPECT_EQ(s(e->text13), "1.551");
    e = EnterText14("0", 1, 55);
    ASSERT_TRUE(e);
    EXPECT_EQ(s(e->text14), "0.3535");
}

// ---------------------------------------------------------------------------
// Supply and bias network

TEST_F(Diseno, SupplyIsTestedAgainstEcMaxAsTyped) {
    // Eq 9.0308: Ec(max) 9.3 takes it (rounding to 9 would refuse it), 9 refuses it.
    struct C { double ecMax; ResultadoFuente r; };
    const C casos[] = {{25, ResultadoFuente::Acepta}, {9.3, ResultadoFuente::Acepta},
                       {9.03, ResultadoFuente::SuperaEcMax}, {9, ResultadoFuente::SuperaEcMax}};
    for (const C& c : casos) {
        const auto r = EnterText16("12", 1, 1375, kRL, c.ecMax);
        ASSERT_TRUE(r) << c.ecMax;
        EXPECT_EQ(r->resultado, c.r) << c.ecMax;
        EXPECT_EQ(s(r->statu25), " Eq=  9.0308 Volts") << c.ecMax;
        EXPECT_EQ(r->ecMax, c.ecMax);
    }
    // Below 0.001 the supply becomes 21; Eq below 3 is reported before Ec(max).
    auto r = EnterText16("0", 1, 1375, kRL, 25);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->text16), "21");
    r = EnterText16("4.96920289855072", 1, 1375, kRL, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->resultado, ResultadoFuente::EqBaja);
    plat::IdiomaIngles = true;
    r = EnterText16("5", 1, 1375, kRL, 25);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->statu25), "Voltage very low Collector - Emitter");
}

TEST_F(Diseno, DividerWithASmallRb2AsksForALargerOne) {
    const auto r = SalirText18({1, 80, 1, 1375, 0.6, 12, kRL, 10, 20});
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->rb2MenorQueRes);
    EXPECT_EQ(s(r->statu23), "B x Res=110 K\nRin=0 K");
    // Rb2 equal to Res / 1000 is no longer smaller.
    EXPECT_FALSE(SalirText18({1.375, 80, 1, 1375, 0.6, 12, kRL, 10, 20})->rb2MenorQueRes);
}

TEST_F(Diseno, DividerThatCannotBeComputedGivesNothing) {
    const DatosDivisor bueno{12, 80, 1, 1375, 0.6, 12, kRL, 10, 20};
    ASSERT_TRUE(SalirText18(bueno));
    DatosDivisor d = bueno;
    d.qic = 0;                        // r'e
    EXPECT_FALSE(SalirText18(d));
    d = bueno;
    d.fo = 0;                         // every capacitor
    EXPECT_FALSE(SalirText18(d));
    d = bueno;
    d.rlwK = 0;                       // Cout
    EXPECT_FALSE(SalirText18(d));
    d = bueno;
    d.res = 1000;                     // ERb1 exactly 0: Rb1 0, Zin 0, Cin
    d.vbe = 0.5;
    d.es = 1.5;
    d.rlK = 0;
    EXPECT_FALSE(SalirText18(d));
    d = bueno;
    d.fo = 1e-12;                     // CE beyond the four-decimal form
    EXPECT_FALSE(SalirText18(d));
    d = bueno;
    d.vbe = -d.qic * d.res / 1000;    // VRb2 0
    EXPECT_FALSE(SalirText18(d));
}

TEST_F(Diseno, PresetCurrentCheck) {
    struct C { const char* rb1; const char* label24; bool fuera; };
    const C casos[] = {
        {"60.9", "0.0025 mA", true},   // the preset a divider of Rb2 || Beta x Res in kohm gave
        {"56.61", "1.0004 mA", false},
        {"57.5", "0.7812 mA", true},
        {"55.9", "1.1804 mA", true},
        {"54.9201", "1.4364 mA", true},
    };
    for (const C& c : casos) {
        const auto r = SalirText19({c.rb1, 12, 1375, 1, 80, 12, kRL, 20, 10});
        ASSERT_TRUE(r) << c.rb1;
        EXPECT_EQ(s(r->text19), c.rb1);
        EXPECT_EQ(s(r->label24), c.label24) << c.rb1;
        EXPECT_EQ(r->fueraDeTolerancia, c.fuera) << c.rb1;
    }
    // Left below 0.1 (or empty) the preset becomes 0.1, not form2's 120.
    for (const char* bajo : {"0.05", "", "0"}) {
        const auto r = SalirText19({bajo, 12, 1375, 1, 80, 12, kRL, 20, 10});
        ASSERT_TRUE(r) << bajo;
        EXPECT_EQ(s(r->text19), "0.1");
    }
    // The bounds of the 10 % band pass.
    EXPECT_TRUE(IcDentroDeTolerancia(0.9, 1));
    EXPECT_TRUE(IcDentroDeTolerancia(1.1, 1));
    EXPECT_FALSE(IcDentroDeTolerancia(0.8999, 1));
    EXPECT_FALSE(IcDentroDeTolerancia(1.1001, 1));
}

TEST_F(Diseno, PresetEnterGivesTheBypassCapacitorInWholeMicrofarads) {
    struct C { const char* rb1; double qic, fo; const char* text19, *text20; };
    const C casos[] = {
        {"56", 1, 20, "56", "318 microF"},
        {"0.0005", 1, 20, "120", "318 microF"},
        {"56", 2, 20, "56", "636 microF"},
        {"56", 1, 1000, "56", "6 microF"},
    };
    for (const C& c : casos) {
        const auto r = EnterText19(c.rb1, c.qic, c.fo);
        ASSERT_TRUE(r) << c.rb1;
        EXPECT_EQ(s(r->text19), c.text19);
        EXPECT_EQ(s(r->text20), c.text20) << c.qic << " " << c.fo;
    }
    EXPECT_FALSE(EnterText19("56", 0, 20));
    EXPECT_FALSE(EnterText19("56", 1, 0));
}

TEST_F(Diseno, PresetFocusRewritesS) {
    struct C { double rb2, res; const char* s; };
    const C casos[] = {{12, 1375, "8"}, {13.75, 1375, "10"}, {13.74999, 1375, "10"}, {1, 1375, "0"}};
    for (const C& c : casos) {
        const auto r = FocoText19(c.rb2, c.res);
        ASSERT_TRUE(r) << c.rb2;
        EXPECT_EQ(s(r->text10), c.s) << c.rb2;
    }
    EXPECT_FALSE(FocoText19(12, 0));
}

// ---------------------------------------------------------------------------
// Report

TEST_F(Diseno, ReportCurrentCheckRows) {
    struct C { std::optional<double> obtenida; const char* text8; bool filas; };
    const C casos[] = {
        {1, "0.89", true},  {1, "1.11", true},  {1, "0.9", false}, {1, "1", false},  {1, "1.1", false},
        {2.5, "2.24", true}, {2.5, "2.76", true}, {2.5, "2.25", false}, {2.5, "2.75", false},
        // Not yet checked: 0, so any current above 0 gets the rows.
        {std::nullopt, "1", true}, {std::nullopt, "0", false}, {std::nullopt, "", false},
        // The obtained current is taken at four decimals: 1.00004 counts as 1.
        {1.00004, "0.9", false}, {1.00006, "0.9", true},
    };
    for (const C& c : casos)
        EXPECT_EQ(FilasDeCorrienteEnInforme(c.obtenida, c.text8), c.filas)
            << c.obtenida.value_or(-1) << " " << c.text8;
}
