// The worked design of the partially bypassed common-emitter stage, step by
// step through the texts the window writes and reads back, with every number
// the steps show; then the ends of the emitter-polarised and bypassed
// variants, the bootstrapping key and the report's current check.
#include "designers/parcdesac/calculos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <string>

using namespace parcdesac;

namespace {

std::string s(const QString& q) { return q.toStdString(); }
double val(const QString& t) { return plat::Val(t); }
const QString LF(QChar(10));

class Ejemplo : public ::testing::Test {
protected:
    void SetUp() override { plat::IdiomaIngles = false; }
    void TearDown() override { plat::IdiomaIngles = false; }
};

} // namespace

// T 75, dVbe 2.5, %dQIc 10, QIc 1 mA: the stability voltage, the whole
// emitter resistor and the unbypassed part proposed from it.
TEST_F(Ejemplo, StabilityAndOperatingPoint) {
    QString text1 = "10", text3 = "75", text4 = "2.5", text8 = "1";
    Valores v;

    // The first box is kept as typed; leaving it resets the working temperature.
    EXPECT_EQ(s(Acotar(limites::kText1Salir, text1).texto), "10");
    EXPECT_EQ(kTemperaturaAlSalirText1, 75);
    EXPECT_EQ(s(TextoTemperaturaAmbiente(kTemperaturaAlSalirText1)), "75");

    const SalidaText4 t4 = SalirText4(text4, val(text3), val(text1));
    ASSERT_TRUE(t4.eres);
    EXPECT_EQ(s(t4.text4), "2.5");
    EXPECT_EQ(s(t4.voltaje), "1.375");
    v.ERes = *t4.eres;

    const auto e8 = EnterText8(text8, val(text3), val(text4), val(text1));
    ASSERT_TRUE(e8);
    EXPECT_EQ(s(e8->text8), "1");
    EXPECT_EQ(s(e8->res_), " Valor total del resistor Res :\n1375 ohms");
    EXPECT_EQ(s(e8->statu17), " R'e =25     ohms");
    EXPECT_EQ(e8->re, 25);

    // The move to Text15 runs the QIc box's leave: r'e in full, a tenth of
    // the whole resistor proposed.
    const auto l8 = SalirText8(text8, val(text3), val(text4), val(text1));
    ASSERT_TRUE(l8);
    EXPECT_EQ(s(l8->text8), "1");
    EXPECT_EQ(s(l8->statu17), " R'e =25     ohms");
    EXPECT_EQ(s(l8->text15), "137.5");
    EXPECT_EQ(s(plat::Texto(l8->resTotal)), "1375");
    v.ERes = l8->eres;

    // QIc 3 mA: Enter shows r'e with four decimals, the leave in full.
    const auto e3 = EnterText8("3", 75, 2.5, 10);
    const auto l3 = SalirText8("3", 75, 2.5, 10);
    ASSERT_TRUE(e3 && l3);
    EXPECT_EQ(s(e3->statu17), " R'e =8.3333     ohms");
    EXPECT_EQ(s(l3->statu17), " R'e =8.33333333333333     ohms");
    EXPECT_EQ(s(e3->res_), " Valor total del resistor Res :\n458.3333 ohms");

    // Esc: r'e taken as 25 whatever the box holds.
    const auto esc = EscText8(75, 2.5, 10);
    ASSERT_TRUE(esc);
    EXPECT_EQ(s(esc->statu17), " R'e =25     ohms");
    EXPECT_EQ(s(plat::Texto(esc->eres)), "1.375");
}

// The unbypassed resistor's floor, the load and the gain step, the RL step
// and the frequency box, with the Parts' values.
TEST_F(Ejemplo, ResistorGainLoadAndFrequency) {
    // Res 100 with QIc 1 becomes 10 x 25; Res 300 stays; QIc 2: 125.
    struct C { const char* res; double qic; const char* text15; };
    for (const C& c : {C{"100", 1, "250"}, C{"300", 1, "300"}, C{"100", 2, "125"}, C{"", 1, "250"}}) {
        const auto r = EnterText15(c.res, c.qic, 1.375);
        ASSERT_TRUE(r);
        EXPECT_EQ(s(r->text15), c.text15) << c.res << " " << c.qic;
        EXPECT_EQ(s(r->vres), "1.375  Volt");
        EXPECT_EQ(ResBajoCriterio(val(r->text15), c.qic), false);
    }
    // Clicking away with Res 50 and QIc 1: the design-rule message.
    EXPECT_EQ(ResBajoCriterio(50, 1), true);
    EXPECT_EQ(ResBajoCriterio(0, 1), true);   // an empty box reads 0

    // RLw 8: 8000 ohms and its caption.
    const SalidaText9 t9 = SalirText9("8");
    EXPECT_EQ(t9.cargaRLw, 8000);
    EXPECT_EQ(s(t9.statu35), "RLw 8 K");

    // Partially bypassed, Res 250, Vg 5, RLw 8.
    const Variante parcial;
    const auto g = SalirText11("5", parcial.comoForm2(), 1, 250, 0, 8);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->resultado, ResultadoGanancia::Sigue);
    EXPECT_EQ(s(g->statu18), " (Rlac)=           1250  ohms");
    EXPECT_EQ(s(g->statu19), "    1 K  ");
    EXPECT_EQ(s(g->text17), "1.48148148148148");

    // RL 1.5, QIc 1: ERL 1.5 V.
    const auto e17 = EnterText17("1.5", g->rl, 1);
    ASSERT_TRUE(e17);
    EXPECT_EQ(s(e17->text17), "1.5");
    EXPECT_EQ(s(e17->er), "1.5     Volts");
    EXPECT_EQ(e17->erl, 1.5);
    // Leaving it before the frequency box ever had the focus: no cut, and the
    // gain box becomes empty.
    const SalidaText17 l17 = SalirText17("1.5", 8, 5, std::nullopt);
    EXPECT_FALSE(l17.recorte);
    EXPECT_FALSE(l17.vgObtenida);
    EXPECT_EQ(s(l17.text11), "");

    // Focus of the frequency box: RL 1.5 with RLw 8 and Res 250.
    const auto f = FocoText12(1.5, 8, 250);
    ASSERT_TRUE(f);
    EXPECT_EQ(s(f->statu18), "Rlac = 1.2632 K");
    EXPECT_EQ(s(f->text11), "5.0526");
    EXPECT_EQ(f->rl, 1.5);
    EXPECT_EQ(f->rlw, 8);

    // Leaving it: ERes 1.375, QIc 1, Res 250, fo 20: Rbp 1125 ohms, 70.77 microF.
    const auto l12 = SalirText12("20", 1.375, 1, 250);
    ASSERT_TRUE(l12 && l12->sta1);
    EXPECT_EQ(s(l12->text12), "20");
    EXPECT_EQ(s(plat::Texto(l12->rbp)), "1125");
    EXPECT_EQ(s(plat::Texto(l12->resTotal)), "1375");
    EXPECT_EQ(s(*l12->sta1), "70\nmicroF");
    // fo 0.5 becomes 20 before the capacitor is computed.
    const auto l05 = SalirText12("0.5", 1.375, 1, 250);
    ASSERT_TRUE(l05 && l05->sta1);
    EXPECT_EQ(s(l05->text12), "20");
    EXPECT_EQ(s(*l05->sta1), "70\nmicroF");
}

// Output swing and input signal, and the supply step.
TEST_F(Ejemplo, SwingSignalAndSupply) {
    // RL 1.5, QIc 1, Eopp 3, Vg 5: ERL equals Eopp / 2, no warning.
    const auto e13 = EnterText13("3", 1.5, 1, 5);
    ASSERT_TRUE(e13);
    EXPECT_FALSE(e13->rlBaja);
    EXPECT_EQ(s(e13->text14), "0.2121");
    const auto e13b = EnterText13("4", 1.5, 1, 5);
    ASSERT_TRUE(e13b);
    EXPECT_TRUE(e13b->rlBaja);

    // Esc in Eopp puts 1; Ein 0.35 with Vg 10 gives Eopp 9.87, which in turn
    // gives Ein 0.3489 (RL 5, QIc 1 carry the swing).
    const auto e14 = EnterText14("0.35", val("1"), 10);
    ASSERT_TRUE(e14);
    EXPECT_EQ(s(e14->text13), "9.87");
    const auto e13c = EnterText13(e14->text13, 5, 1, 10);
    ASSERT_TRUE(e13c);
    EXPECT_EQ(s(e13c->text14), "0.3489");

    // Supply proposal: ERes 1.375 + ERL 1.5 + Eopp 3 + 1.
    const auto foco = FocoText16(75, 2.5, 10, 1.5, 3);
    ASSERT_TRUE(foco);
    EXPECT_EQ(s(*foco), "6.875");

    // Enter with 6.875 and Ec(max) 25: Eq 4.
    auto e16 = EnterText16(*foco, 75, 2.5, 10, 1, 1.5, 25);
    ASSERT_TRUE(e16);
    EXPECT_EQ(e16->resultado, ResultadoFuente::Acepta);
    EXPECT_EQ(s(e16->statu25), " Eq=  4 Volts");
    // Enter with 5: Eq 2.125, the two low-voltage messages.
    e16 = EnterText16("5", 75, 2.5, 10, 1, 1.5, 25);
    ASSERT_TRUE(e16);
    EXPECT_EQ(e16->resultado, ResultadoFuente::EqBaja);
    EXPECT_EQ(e16->eq, 2.125);
    EXPECT_EQ(s(e16->statu25), " tensión muy baja Colector - Emisor");
    // Es 0 becomes 21 before the checks.
    e16 = EnterText16("0", 75, 2.5, 10, 1, 1.5, 25);
    ASSERT_TRUE(e16);
    EXPECT_EQ(s(e16->text16), "21");
    EXPECT_EQ(s(e16->statu25), " Eq=  18.125 Volts");

    // Esc, partially bypassed, Res 250, QIc 1, RL 1.5: 25 - 1.75.
    const auto esc = EscText16Base(1, 250, 1.5);
    ASSERT_TRUE(esc);
    EXPECT_TRUE(esc->suficiente);
    EXPECT_EQ(s(esc->statu25), " Eq=  23.25 Volts");
    Variante polarizado;
    polarizado.picture10 = true;
    EXPECT_EQ(s(*ValorEsc(Caja::Text16, polarizado)), "10");
    EXPECT_EQ(s(*ValorEsc(Caja::Text16, Variante{})), "25");

    // Emitter-polarised with Ec(max) 2.5 (counts as 2), RL 1.5, QIc 1.
    auto em = EnterText16Emisor("5.5", 1, 1.5, 2.5);
    ASSERT_TRUE(em);
    EXPECT_EQ(em->resultado, ResultadoFuente::SuperaEcMax);
    EXPECT_EQ(em->eq, 4);
    em = EnterText16Emisor("3.75", 1, 1.5, 2.5);
    ASSERT_TRUE(em);
    EXPECT_EQ(em->resultado, ResultadoFuente::EqBaja);
    em = EnterText16Emisor("6", 1, 1.5, 25);
    ASSERT_TRUE(em);
    EXPECT_EQ(em->resultado, ResultadoFuente::Acepta);
    EXPECT_EQ(s(em->statu25), " Eq=  4.5 Volts");

    // Leaving with S 10, ERes 1.375, QIc 1: Rb2 = 10 x 1375 ohms.
    const auto l16 = SalirText16(75, 2.5, 10, 1, 10);
    ASSERT_TRUE(l16);
    EXPECT_EQ(s(l16->statu22), " Rb2= 13.75 K         comercial...");
    EXPECT_EQ(s(plat::Texto(l16->eres)), "1.375");

    // English shows the same Rb2 caption and its own low-voltage caption.
    plat::IdiomaIngles = true;
    e16 = EnterText16("5", 75, 2.5, 10, 1, 1.5, 25);
    ASSERT_TRUE(e16);
    EXPECT_EQ(s(e16->statu25), "Voltage very low Collector - Emitter");
    EXPECT_EQ(s(SalirText16(75, 2.5, 10, 1, 10)->statu22), " Rb2= 13.75 K         comercial...");
}

// The base divider of the worked design: Beta 80, Rb2 12, Es 10, RL 1.5,
// Vbe 0.6, Res 250, fo 20, RLw 10, with the divider computed in ohms.
TEST_F(Ejemplo, BaseDivider) {
    DatosDivisor d;
    d.rb2 = val(Acotar(limites::kText18Salir, "12").texto);
    d.t = 75;
    d.deltaVbe = 2.5;
    d.porcientoQIc = 10;
    d.qic = 1;
    d.beta = 80;
    d.res = 250;
    d.es = 10;
    d.rlK = 1.5;
    d.vbe = 0.6;
    d.fo = 20;
    d.rlwK = 10;
    const auto r = SalirText18(d);
    ASSERT_TRUE(r);
    EXPECT_EQ(s(plat::Texto(r->resTotal)), "1375");
    EXPECT_EQ(s(plat::Texto(r->bRt)), "110000");
    EXPECT_EQ(r->bRe, 20000);
    EXPECT_EQ(s(plat::Cuatro(r->rin)), "10819.6721");
    EXPECT_EQ(s(r->statu23), "B x Res=110 K\nRin=10 K");
    EXPECT_EQ(s(plat::Texto(r->eq)), "7.125");
    EXPECT_EQ(s(r->statu30), "8.025 Volts");
    EXPECT_EQ(s(r->statu24), " Preset  Rb1= 43.9635 K");
    // Rp = 12000 || 43963.5, Zin = Rp || 20000.
    EXPECT_EQ(s(plat::Cuatro(r->rp)), "9426.8933");
    EXPECT_EQ(s(r->statu31), " Zin= 6406  ohms");
    EXPECT_EQ(r->z1, 40000);
    EXPECT_EQ(s(plat::TextoEntero(r->zinCbp1)), "20944");
    EXPECT_EQ(s(plat::Cuatro(r->h)), "4713.4466");
    EXPECT_EQ(s(plat::TextoEntero(r->zinCbp12)), "18992");
    EXPECT_EQ(s(r->statu61), "Zin (Cbp1)= 20  K \nZin (Cbp1 y Cbp2)= 18 K");
    EXPECT_EQ(s(plat::Cuatro(r->cin)), "12.4267");
    EXPECT_EQ(s(r->statu32), "12 mf");
    EXPECT_EQ(s(r->statu33), "7 mf");

    // Rb2 0 when leaving becomes 12 before the computation.
    EXPECT_EQ(s(Acotar(limites::kText18Salir, "0").texto), "12");

    // The stability the chosen Rb2 gives, on the Rb1 box's focus: 12000 / 1375.
    const auto f19 = FocoText19(12, 75, 2.5, 10, 1);
    ASSERT_TRUE(f19);
    EXPECT_EQ(s(f19->text10), "8");
    // The proposed 13.75 kohm gives back S 9, not 10: ERes is computed as
    // 1.3750000000000002, so S is 9.999... and its whole part is taken.
    const auto f19b = FocoText19(13.75, 75, 2.5, 10, 1);
    ASSERT_TRUE(f19b);
    EXPECT_EQ(s(f19b->text10), "9");
    EXPECT_EQ(s(FocoText19(13.7501, 75, 2.5, 10, 1)->text10), "10");
}

// The collector current the preset gives, and the ends of the other variants.
TEST_F(Ejemplo, PresetAndEndOfDesign) {
    DatosPreset d;
    d.es = 10;
    d.rb2 = 12;
    d.t = 75;
    d.deltaVbe = 2.5;
    d.porcientoQIc = 10;
    d.qic = 1;
    d.rlK = 1.5;
    d.vbe = 0.6;
    d.beta = 80;
    struct C { const char* rb1; const char* label24; bool fuera; };
    for (const C& c : {C{"43.9635", "1.4364 mA", true}, C{"47", "0.4929 mA", true}}) {
        d.rb1 = val(Acotar(limites::kText19Salir, c.rb1).texto);
        const auto r = CorrienteConPreset(d);
        ASSERT_TRUE(r);
        EXPECT_EQ(s(r->label24), c.label24);
        EXPECT_EQ(r->fueraDeTolerancia, c.fuera);
        EXPECT_EQ(s(plat::Texto(r->erb1)), "8.025");
        EXPECT_EQ(r->rl, 1.5);
    }
    d.rb1 = 43.9635;
    const auto r = CorrienteConPreset(d);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->i1, 0.00018254, 5e-9);
    EXPECT_NEAR(r->i2, 0.00016458, 5e-9);
    // A preset of 45.5 kohm brings the current within QIc +- 10 %.
    d.rb1 = 45.5;
    const auto dentro = CorrienteConPreset(d);
    ASSERT_TRUE(dentro);
    EXPECT_FALSE(dentro->fueraDeTolerancia) << s(dentro->label24);

    // Emitter-polarised Enter: QIc 1, fo 20, Beta 80, Rb2 12, RLw 10.
    const auto pe = FinPolarizadoEmisor(1, 20, 80, 12, 10);
    ASSERT_TRUE(pe);
    EXPECT_EQ(s(pe->text20), "318 microF");
    EXPECT_EQ(pe->bre, 2000);
    EXPECT_EQ(s(pe->statu31), " Zin= 1714  ohms");
    EXPECT_EQ(s(pe->statu32), "46.4437 mf");
    EXPECT_EQ(s(pe->statu33), "7.9618 mf");

    // Bypassed Enter: the same emitter capacitor.
    const auto ce = CapacitorEmisor(1, 20);
    ASSERT_TRUE(ce);
    EXPECT_EQ(s(TextoText20(*ce)), "318 microF");

    // Bypassed leave with QIc 1 and Res 250: 0.25 V rounds to 0.
    EXPECT_EQ(s(TextoEbias(1, 250)), "- Ebias =0 Volts");
    EXPECT_EQ(s(TextoEbias(2, 10000)), "- Ebias =20 Volts");
    EXPECT_EQ(s(TextoLabel24(1.43635629556)), "1.4364 mA");

    // Rb1 0 on Enter becomes 120; 0.05 when leaving becomes 0.1.
    EXPECT_EQ(s(Acotar(limites::kText19Enter, "0").texto), "120");
    EXPECT_EQ(s(Acotar(limites::kText19Salir, "0.05").texto), "0.1");
    EXPECT_EQ(s(Acotar(limites::kText19Salir, "0.1").texto), "0.1");
}

// The emitter-polarised road: -Es into the whole emitter resistor and back
// into QIc.
TEST_F(Ejemplo, EmitterPolarisedOperatingPoint) {
    // QIc 2 and -Es 20: Res 10000; the box's start text reads 0 and becomes 20.
    for (const char* text21 : {"20", "  - Es = 20 V", "0"}) {
        const auto r = EnterText21(text21, 2);
        ASSERT_TRUE(r) << text21;
        EXPECT_EQ(s(r->text21), "20");
        EXPECT_EQ(s(r->text15), "10000");
        EXPECT_EQ(s(r->statu17), " R'e =12.5     ohms");
    }
    // Leaving -Es below ERes puts ERes.
    EXPECT_EQ(s(SalirText21("1", 1.375)), "1.375");
    EXPECT_EQ(s(SalirText21("20", 1.375)), "20");

    // Res 10000 with -Es 20: QIc 2 mA, and r'e 12.5 passes the leave check.
    auto e = EnterText15Emisor(10000, 20);
    ASSERT_TRUE(e);
    EXPECT_EQ(s(e->text8), "2");
    EXPECT_EQ(ResBajoCriterio(10000, val(e->text8)), false);
    // Res 200 with -Es 20: QIc 100 mA; 200 against 10 x 0.25 passes.
    e = EnterText15Emisor(200, 20);
    ASSERT_TRUE(e);
    EXPECT_EQ(s(e->text8), "100");
    EXPECT_EQ(ResBajoCriterio(200, 100), false);
}

// Gain step by variant, with the Parts' cases.
TEST_F(Ejemplo, GainByVariant) {
    Variante desacoplado;
    desacoplado.picture1 = true;
    // QIc 1 mA, Vg 55, RLw 8: Rlac 1375, RL 1660.38.
    auto g = SalirText11("55", desacoplado.comoForm2(), 1, 250, 0, 8);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->rlac, 1375);
    EXPECT_EQ(s(plat::Cuatro(g->rl)), "1660.3774");
    EXPECT_EQ(g->resultado, ResultadoGanancia::Sigue);

    // Res 250, Vg 40, RLw 8: Rlac 10000 exceeds the load.
    g = SalirText11("40", Variante{}.comoForm2(), 1, 250, 0, 8);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->resultado, ResultadoGanancia::CargaInsuficiente);

    // Res 250, Vg 1.5: RL 393.4 ohms, one message; bypassed, Vg 15: two.
    g = SalirText11("1.5", Variante{}.comoForm2(), 1, 250, 0, 8);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->resultado, ResultadoGanancia::RLBaja);
    EXPECT_EQ(g->segundo, SegundoMensajeRL::Ninguno);
    g = SalirText11("15", desacoplado.comoForm2(), 1, 250, 0, 8);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->rlac, 375);
    EXPECT_EQ(s(plat::Cuatro(g->rl)), "393.4426");
    EXPECT_EQ(g->segundo, SegundoMensajeRL::ElevarVg);

    // Emitter-polarised with both bypass keys hidden: Vg x r'e.
    Variante polarizado;
    polarizado.picture10 = true;
    g = SalirText11("10", polarizado.comoForm2(), 2, 250, 0, 8);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->rlac, 125);

    // The raised bypass key visible: the previous Rlac is kept.
    Variante oferta;
    oferta.picture6 = true;
    g = SalirText11("10", oferta.comoForm2(), 1, 250, 777, 8);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->rlac, 777);

    // Vg below 1 becomes 5.
    g = SalirText11("0.5", Variante{}.comoForm2(), 1, 250, 0, 8);
    ASSERT_TRUE(g);
    EXPECT_EQ(s(g->text11), "5");
}

// The RL box: Enter with 0, and the 30 % cut when RL reaches RLw.
TEST_F(Ejemplo, CollectorResistorBox) {
    // After the gain step the working RL is in ohms (3300): 0 becomes 3.
    auto e = EnterText17("0", 3300, 1);
    ASSERT_TRUE(e);
    EXPECT_EQ(s(e->text17), "3");
    // After the frequency box's focus it holds kohm (3.3): 0 stays 0.
    e = EnterText17("0", 3.3, 1);
    ASSERT_TRUE(e);
    EXPECT_EQ(s(e->text17), "0");

    // RL 10 with RLw 10 and Vg 5: the notice and 3.5.
    SalidaText17 l = SalirText17("10", 10, 5, 5.0526);
    EXPECT_TRUE(l.recorte);
    EXPECT_EQ(s(l.text11), "3.5");
    EXPECT_EQ(s(l.text17), "10");
    // RL below RLw: the stored gain comes back in full.
    l = SalirText17("1.5", 10, 5, 5.05263157894737);
    EXPECT_FALSE(l.recorte);
    EXPECT_EQ(s(l.text11), "5.05263157894737");
    // An empty box: "0", below RLw, no notice.
    l = SalirText17("", 10, 5, std::nullopt);
    EXPECT_FALSE(l.recorte);
    EXPECT_EQ(s(l.text17), "0");
    EXPECT_EQ(s(l.text11), "");
    EXPECT_EQ(GananciaRecortada(10), 7);
}

// The bootstrapping key's Cbp2.
TEST_F(Ejemplo, BootstrappingCapacitor) {
    EXPECT_EQ(s(TextoStatu72(20, 10)), "Cbp2=\n15.9236");
    EXPECT_EQ(s(TextoStatu72(20, 47)), "Cbp2=\n3.388");
    EXPECT_EQ(s(TextoStatu72(20, 43.9635)), "Cbp2=\n3.622");
    // fo or Rb1 reading 0: the caption without a number.
    EXPECT_EQ(s(TextoStatu72(0, 10)), "Cbp2=");
    EXPECT_EQ(s(TextoStatu72(20, 0)), "Cbp2=");
    EXPECT_EQ(s(TextoStatu72(0, 0)), "Cbp2=");
}

// The Spanish report's rows 6 to 8: outside the obtained current +- 10 %.
TEST_F(Ejemplo, ReportCurrentCheck) {
    struct C { std::optional<double> obtenida; const char* qic; bool filas; };
    const C casos[] = {
        {1.0, "0.89", true}, {1.0, "1.11", true},
        {1.0, "0.9", false}, {1.0, "1", false}, {1.0, "1.1", false},
        {2.5, "2.24", true}, {2.5, "2.76", true}, {2.5, "2.25", false}, {2.5, "2.75", false},
        // Rounded to four decimals first.
        {1.00004, "1.1", false}, {0.99996, "0.9", false},
        // Before any Rb1 step the current reads 0.
        {std::nullopt, "1", true}, {std::nullopt, "0.0001", true}, {std::nullopt, "", false},
        {std::nullopt, "0", false},
        {1.4363562955633655, "1", true},
    };
    for (const C& c : casos)
        EXPECT_EQ(FilasDeCorrienteEnInforme(c.obtenida, c.qic), c.filas)
            << (c.obtenida ? *c.obtenida : -1) << " " << c.qic;
}
