// The class B Darlington steps on the window model: the worked designs box
// by box, the clamps, the supply notices and the analysis sheet, the two
// panels and the way back from them, the restart.
#include "maqueta.h"

#include "platform/idioma.h"

#include <gtest/gtest.h>

using prueba11::Maqueta;
using C = form11::Control;

namespace {

namespace cb = claseb::mensajes;

// Types a value into the box holding the focus and presses Enter there.
void teclearEnter(Maqueta& m, C c, const char* valor) {
    // ASSERT inside a void helper only leaves the helper, so the calling test goes on after a
    // failed focus check. The check makes sure the value is typed into the box the step flow moved
    // to, not just any box.
    ASSERT_EQ(m.focoActual(), std::optional<C>(c));
    m.escribir(c, QString::fromUtf8(valor));
    m.enter(c);
}

// Po and RLw typed, the supply proposal accepted, Ibias typed: the focus in
// the Rb1 button.
void hastaRb1(Maqueta& m, const char* po, const char* rlw, const char* es, const char* ibias) {
    m.abrir();
    teclearEnter(m, C::Text1, po);
    teclearEnter(m, C::Text2, rlw);
    // Entering the load moves the focus to the supply box, which already holds the proposed
    // minimum supply.
    ASSERT_EQ(m.focoActual(), std::optional<C>(C::Text10));
    // A null supply keeps the proposal exactly as the box shows it, e.g. "23.12" for 4 W into 8
    // ohm.
    if (es) m.escribir(C::Text10, QString::fromUtf8(es));
    m.enter(C::Text10);
    teclearEnter(m, C::Text5, ibias);
    // Entering Ibias moves the focus to the Rb1 button box, the point where the Rb1 panel is
    // opened.
    ASSERT_EQ(m.focoActual(), std::optional<C>(C::Text6));
}

// ... the Rb1 panel and back: the preset step.
void hastaPreset(Maqueta& m, const char* po, const char* rlw, const char* es, const char* ibias) {
    hastaRb1(m, po, rlw, es, ibias);
    // The left click on Text6 is what opens the Rb1 panel. Pressing Enter there leaves the focus
    // in place and opens nothing.
    m.clicIzquierdo(C::Text6);
    ASSERT_TRUE(m.panelAbierto);
    // Closing the panel runs form11::volver, which leads into the preset step.
    m.volverDelPanel();
}

// The worked design of the input network: 8 W into 8 ohm, supply 36,
// Ibias 3, Rb1b 47, Rb2 3, RLb 1.2, RLa 3.9: the input network's panel open.
void hastaRed(Maqueta& m, const char* rla = "3.9") {
    // With a 36 V supply, Eq is 18 and ERl is 15.6. Ibias 3 then gives RL 5.2, and the network
    // below is checked against those numbers.
    hastaPreset(m, "8", "8", "36", "3");
    // The preset box is clicked before typing, as in the window, so it first shows the preset with
    // its decimals.
    m.clicIzquierdo(C::Text7);
    teclearEnter(m, C::Text7, "47");
    ASSERT_EQ(m.focoActual(), std::optional<C>(C::Text6));
    // Rb1a is taken as its box shows it.
    m.enter(C::Text6);
    teclearEnter(m, C::Text8, "3");
    teclearEnter(m, C::Text3, "1.2");
    // RLa defaults to "3.9". Passing "0" drives the input network into its restart.
    teclearEnter(m, C::Text4, rla);
}

} // namespace

TEST(Pasos11, FourWattsIntoEightOhmUpToTheRb1Panel) {
    Maqueta m;
    m.abrir();
    // "10" is the default power, the same value that a typed power below 1 is replaced by.
    EXPECT_EQ(m.t(C::Text1), "10");
    EXPECT_EQ(m.t(C::Label1), " Paso 1: \n Registrar la máxima potencia salida r.m.s. (eficaz) deseada:  Po (rms)");
    teclearEnter(m, C::Text1, "4");
    EXPECT_FALSE(m.habilitado(C::image2));
    teclearEnter(m, C::Text2, "8");
    ASSERT_EQ(m.focoActual(), std::optional<C>(C::Text10));
    // 23.12 is the EsMinima of 4 W into 8 ohm. Eopp is 16 here.
    EXPECT_EQ(m.t(C::Label2), "La tensión mínima de fuente (Es), es : 23.12  Volts, coloque tensión conveniente...");
    EXPECT_EQ(m.posiciones[C::Label2], std::make_pair(840, 7800));
    EXPECT_EQ(m.t(C::Text10), "23.12");
    EXPECT_TRUE(m.t(C::Label1).starts_with("Paso 3 : \n Formulas y criterios : "));
    // Entering the unchanged proposal raises no notice, because the warning needs a supply
    // strictly below the minimum.
    m.enter(C::Text10);
    EXPECT_TRUE(m.mensajes.empty());
    ASSERT_EQ(m.focoActual(), std::optional<C>(C::Text5));
    // Eq is half the supply: 23.12 / 2 = 11.56. ERl is Eq less 2.4: 11.56 - 2.4 = 9.16.
    EXPECT_EQ(m.t(C::Label3), "Eq=11.56 V");
    EXPECT_EQ(m.t(C::Label4), "ERl =  9.16 Volts");
    EXPECT_EQ(m.t(C::Label5), "Erd : 0.3 V\nIbias : ");
    EXPECT_EQ(m.t(C::Label6), "Ed : 0.6 V c/u");
    EXPECT_EQ(m.t(C::Text5), "3");
    // No analysis sheet appears, since the driver analysis gives Ninguno for this supply.
    EXPECT_EQ(m.analisisMostrados, 0);
    m.enter(C::Text5);
    ASSERT_EQ(m.focoActual(), std::optional<C>(C::Text6));
    EXPECT_EQ(m.t(C::Text6), "Click");
    EXPECT_EQ(m.t(C::Label11), "Rb1b");
    EXPECT_EQ(m.t(C::Label12), " Cba");
    // RL(total) is ERl over Ibias in mA: 9.16 / 3 = 3.0533 K.
    EXPECT_EQ(m.t(C::Label4), "ERl =  9.16 Volts\nRL(total) : 3.0533 K");
    // Res and Rd match 300 / Ibias: 300 / 3 = 100, and with Ibias 7 they become 42.857.
    EXPECT_EQ(m.t(C::Label13), "Res = 100 Ohms");
    EXPECT_EQ(m.t(C::Label14), "Rd = 100 Ohms");
    // Enter before the panel keeps the focus and changes nothing.
    m.enter(C::Text6);
    EXPECT_EQ(m.focoActual(), std::optional<C>(C::Text6));
    EXPECT_FALSE(m.panelAbierto);
    m.clicIzquierdo(C::Text6);
    ASSERT_TRUE(m.panelAbierto);
    EXPECT_EQ(m.cualPanel, form11::Panel::Rb1);
    EXPECT_TRUE(m.visible(C::Image4));
    // In the 13 panel lines the values sit on the even ones. The numbers fit Rb1 = 10 × 3.0533 and
    // ERb1 = 11.56 - 0.3 - 0.6. They also fit IRb1 = 10.66 / 30.5333 mA and IRb2 = 349.1266 - 30.
    const QStringList l = m.textoPanel.split('\n');
    ASSERT_EQ(l.size(), 13);
    EXPECT_EQ(l[2].toStdString(), "Resistor Rb1 :      Rb1 = S x RL =  30.5333  Kohms  ( S=10)");
    EXPECT_EQ(l[4].toStdString(), "                           ERb1 = 10.66 Volts");
    EXPECT_EQ(l[6].toStdString(), "                           IRb1 = 349.1266 microA");
    EXPECT_EQ(l[8].toStdString(), "                           Ib =  30 microA");
    EXPECT_EQ(l[10].toStdString(), "                            IRb2 =  319.1266 microA");
    EXPECT_EQ(l[12].toStdString(), "                             Rb2 =  2.8202 Kohms");
}

TEST(Pasos11, StepEightAfterThePanelTheActivationAndTheBoxTexts) {
    Maqueta m;
    hastaPreset(m, "4", "8", nullptr, "3");
    // After the Rb1 panel every earlier box is disabled, and only the preset box is live.
    for (C c : {C::Text5, C::Text1, C::Text10, C::Text2, C::Text6}) EXPECT_FALSE(m.habilitado(c));
    EXPECT_TRUE(m.visible(C::Text7));
    EXPECT_TRUE(m.habilitado(C::Text7));
    EXPECT_TRUE(m.blancas[C::Text7]);
    EXPECT_TRUE(m.visible(C::Image5));
    // The whole preset 27 comes from 27.48, which is Rb1 30.5333 less 10 %.
    EXPECT_EQ(m.t(C::Label1), "Paso 8 :\nA continuacion asignaremos un valor normalizado al Preset Rb1b\n"
                              "Valor recomendado...\nPrst = 27 Kohms \nHaga CLICK sobre Rb1b...");
    EXPECT_EQ(m.t(C::Label8), "Rb1(total) =\n30.5333 Kohms\nERb1 = 10.66 V");
    // The label text, "microÄ" included, is compared exactly as the window shows it.
    EXPECT_EQ(m.t(C::Label9), "IRb1=349 microÄ\nIb =30microA");
    EXPECT_EQ(m.t(C::Label10), "IRb2 =319 microA\n Rb2=2.8202 Kohms");
    EXPECT_EQ(m.posiciones[C::Label8], std::make_pair(4200, 3375));
    EXPECT_EQ(m.lugares[C::Label10], form11::lugar::Label10Rb2);
    // The preset box, whose step is running, holds the focus: its entering
    // step gave the whole preset, before the activation's text.
    EXPECT_EQ(m.focoActual(), std::optional<C>(C::Text7));
    // The preset box's own focus step wrote the whole preset. That happens before the activation
    // text, which is why the box holds "27" and not "27.48".
    EXPECT_EQ(m.t(C::Text7), "27");
    EXPECT_FALSE(m.habilitado(C::Text8));
}

TEST(Pasos11, PresetRb1aRb2AndRLbWithRLOfNinePointTwo) {
    // Supply 60: ERl 27.6, Ibias 3: RL 9.2, Rb1 92, preset 82.8.
    for (const char* rb1b : {"100", "0.5"}) {
        SCOPED_TRACE(rb1b);
        Maqueta m;
        // A 60 V supply gives Eq 30 and ERl 27.6. Ibias 3 then gives RL 9.2, Rb1 92 and preset 92
        // × 0.9 = 82.8.
        hastaPreset(m, "4", "8", "60", "3");
        m.enfocar(C::Text7);
        // A focus without a click shows the whole preset. A click shows it with its four decimals.
        EXPECT_EQ(m.t(C::Text7), "82");
        m.clicIzquierdo(C::Text7);
        EXPECT_EQ(m.t(C::Text7), "82.8");
        EXPECT_TRUE(m.habilitado(C::SSCommand1));
        EXPECT_TRUE(m.t(C::Label1).ends_with("En nuestro caso el preset seria : \n82.8  KOhms, asigne un valor comercial..."));
        teclearEnter(m, C::Text7, rb1b);
        // A typed "100" stays. Below one is replaced by the computed preset 82.8.
        EXPECT_EQ(m.t(C::Text7), std::string(rb1b) == "100" ? "100" : "82.8");
        EXPECT_FALSE(m.habilitado(C::Text7));
        ASSERT_EQ(m.focoActual(), std::optional<C>(C::Text6));
        // Rb1a is proposed from the computed preset, even when 100 was typed into the preset box.
        EXPECT_EQ(m.t(C::Text6), "82.8");
        EXPECT_EQ(m.t(C::Label1), "El valor de Rb1a debe ser igual al valor de el Preset : \n        Rb1a = 82.8 Kohms\n"
                                  " Asigne un valor comercial");
        m.enter(C::Text6);
        ASSERT_EQ(m.focoActual(), std::optional<C>(C::Text8));
        EXPECT_TRUE(m.habilitado(C::SSCommand3));
        // Cba is shown only once Rb1a has been entered, and its value is cba(82.8).
        EXPECT_EQ(m.t(C::Label26), "Cba= 0.0962 mF");
        EXPECT_TRUE(m.visible(C::Label26));
        EXPECT_FALSE(m.habilitado(C::Text6));
        m.enter(C::Text8);
        ASSERT_EQ(m.focoActual(), std::optional<C>(C::Text3));
        EXPECT_EQ(m.t(C::Text3), "");
        // 2.3 is 25 % of RL 9.2.
        EXPECT_TRUE(m.t(C::Label1).starts_with("El valor recomendado para RLb es el 25 % de el total :\n          RLb = 2.3 K\n"));
        // Left empty: the recommendation comes back.
        m.habilitar(C::Text4, true);
        m.enfocar(C::Text4);
        EXPECT_EQ(m.t(C::Text3), "2.3");
    }
}

TEST(Pasos11, Rb1aAfterThePresetIsReplacedBelowOneAndRb2ReceivesOne) {
    for (const char* rb1a : {"Click", "0.5", "1"}) {
        SCOPED_TRACE(rb1a);
        Maqueta m;
        hastaPreset(m, "4", "8", "60", "3");
        m.clicIzquierdo(C::Text7);
        m.enter(C::Text7);
        // "Click" reads as 0, so all three texts test the below-one rule against the literal 1.
        m.escribir(C::Text6, QString::fromUtf8(rb1a));
        // The Rb2 box's own focus step replaces the "1" at once by the Rb2 proposal.
        const size_t antes = m.escrituras.size();
        m.enter(C::Text6);
        EXPECT_EQ(m.t(C::Text6), std::string(rb1a) == "1" ? "1" : "82.8");
        bool uno = false;
        // The "1" must have been written to the Rb2 box during the Enter, even though that box's
        // focus step overwrites it at once.
        for (size_t i = antes; i < m.escrituras.size(); ++i)
            uno |= m.escrituras[i] == std::make_pair(C::Text8, QStringLiteral("1"));
        EXPECT_TRUE(uno);
        ASSERT_EQ(m.focoActual(), std::optional<C>(C::Text8));
    }
}

TEST(Pasos11, InputNetworkOfEightWattsIntoEightOhm) {
    Maqueta m;
    hastaRed(m);
    ASSERT_TRUE(m.panelAbierto);
    EXPECT_EQ(m.cualPanel, form11::Panel::Red);
    // The Ibias box now holds the current computed by the input network, no longer the typed 3.
    EXPECT_EQ(m.t(C::Text5), "3.5294");
    // RL(total) is now RLa + RLb: 3.9 + 1.2 = 5.1.
    EXPECT_EQ(m.t(C::Label4), "ERl =  15.6 Volts\nRL(total) : 5.1 K");
    const QStringList l = m.textoPanel.split('\n');
    ASSERT_EQ(l.size(), 14);
    EXPECT_EQ(l[3].toStdString(), "                            Zin = 1288.7119 Ohms");
    // The proposed Rs equals Zin, shown whole. Z doubles it: 2 × 1288.7119 gives 2577.
    EXPECT_EQ(l[5].toStdString(), "                      Rs =  Zin = 1288 ohms");
    EXPECT_EQ(l[7].toStdString(), "                      Z = Zin + Rs = 2577 Ohms");
    EXPECT_EQ(l[11].toStdString(), "                      Vg = 16  veces");
    // The "Es" line holds Vin, which is Eopp / Vg = 22.6274 / 16.4148.
    EXPECT_EQ(l[13].toStdString(), "                       Es = 1.3785 Volts pico-pico");
    EXPECT_TRUE(m.habilitado(C::Text6));
    EXPECT_TRUE(m.habilitado(C::Text7));
    EXPECT_FALSE(m.habilitado(C::Text8));
    // Ruling: the box values of this Enter are not stored as RLa and Rb2.
    EXPECT_EQ(plat::Cuatro(m.e.v.RLa).toStdString(), "4");
    EXPECT_GT(m.e.v.Rb2, 100);  // still in ohms

    m.volverDelPanel();
    ASSERT_EQ(m.focoActual(), std::optional<C>(C::Text9));
    EXPECT_FALSE(m.habilitado(C::Text7));
    // The Rs box is proposed in kohm as Zin / 1000. Its label shows it whole as 1.
    EXPECT_EQ(m.t(C::Text9), "1.2887");
    EXPECT_TRUE(m.t(C::Label1).ends_with("     Rs= 1 KOhms\nAsigne un valor comercial..."));
    EXPECT_EQ(m.t(C::Label10), "Coo=995 microF\n (fo = 200 c/s)");
    EXPECT_EQ(m.t(C::Label9), "Cin = 6 microF");
    EXPECT_EQ(m.t(C::Label12), "Cbp1 = 2.0415 microF");
    EXPECT_EQ(m.t(C::Label2), "Z = 2.5774 K");
    EXPECT_FALSE(m.visible(C::Label17));

    teclearEnter(m, C::Text9, "1.2");
    // Z is Zin plus the typed Rs in kohm: 1.2887 + 1.2 = 2.4887.
    EXPECT_EQ(m.t(C::Label2), "Z = 2.4887 K\nEin = 0.9746  Volts (r.ms.)");
    EXPECT_TRUE(m.habilitado(C::image2));
    EXPECT_FALSE(m.habilitado(C::Text1));
    ASSERT_EQ(m.focoActual(), std::optional<C>(C::Text11));
    EXPECT_EQ(m.t(C::Text11), "1");
    EXPECT_TRUE(m.visible(C::Text12));
    EXPECT_EQ(m.t(C::Label28), "\n      Ic(max)\n\n      Vce (sat.)");
    m.enter(C::Text11);
    ASSERT_EQ(m.focoActual(), std::optional<C>(C::Text12));
    EXPECT_FALSE(m.habilitado(C::Text11));
    EXPECT_FALSE(m.habilitado(C::Text9));
    EXPECT_EQ(m.t(C::Text12), "1");
    EXPECT_TRUE(m.visible(C::Label30));
    m.enter(C::Text12);
    // The numbers match (Eq - (Vce(sat) + ERes)) / RLw = (18 - 1.3) / 8 = 2.0875. The Ic(max)
    // value does not enter.
    EXPECT_EQ(m.t(C::Text13), "2.0875 Amps");
    EXPECT_TRUE(m.visible(C::Shape1));
    EXPECT_TRUE(m.t(C::Label1).starts_with(" La corriente pico que circula a máxima potencia es :2.0875  Amper\n"));
    EXPECT_TRUE(m.t(C::Label1).ends_with("\n\n Condenado por los pajaros \nde su conciencia,\n libero remordimientos\n"
                                         " abriendo la jaula \nde su cabeza..."));
    // Ic(max) and Vce(sat) show 1 each time they get the focus.
    m.escribir(C::Text12, "3");
    m.habilitar(C::Text11, true);
    m.enfocar(C::Text11);
    EXPECT_EQ(m.t(C::Text11), "1");
    m.enfocar(C::Text12);
    EXPECT_EQ(m.t(C::Text12), "1");
}

TEST(Pasos11, RsTypedOrReplacedGivesZAndEin) {
    struct Caso {
        const char* rs;
        const char* caja;
        const char* label2;
    };
    const Caso casos[] = {
        {"0.39", "1.2887", "Z = 2.5774 K\nEin = 0.9746  Volts (r.ms.)"},
        {"0.5", "1.2887", "Z = 2.5774 K\nEin = 0.9746  Volts (r.ms.)"},
        {"1.2", "1.2", "Z = 2.4887 K\nEin = 0.9746  Volts (r.ms.)"},
        {"1", "1", "Z = 2.2887 K\nEin = 0.9746  Volts (r.ms.)"},
        {"3", "3", "Z = 4.2887 K\nEin = 1.1344  Volts (r.ms.)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rs);
        Maqueta m;
        hastaRed(m);
        m.volverDelPanel();
        teclearEnter(m, C::Text9, c.rs);
        EXPECT_EQ(m.t(C::Text9), c.caja);
        EXPECT_EQ(m.t(C::Label2), c.label2);
    }
}

TEST(Pasos11, RLaOfZeroRestartsAfterWritingTheBiasAndRL) {
    Maqueta m;
    hastaRed(m, "0");
    // RLa 0 restarts the design before the panel opens. Ibias and RL(total) were already written
    // by then.
    EXPECT_FALSE(m.panelAbierto);
    EXPECT_EQ(m.veces(cb::Reinicio), 1);
    EXPECT_EQ(m.t(C::Label4), "ERl =  15.6 Volts\nRL(total) : 1.2 K");
    // With RLa 0, RL(total) is RLb alone, 1.2 K, and the Ibias written is 15.
    EXPECT_EQ(m.t(C::Text5), "15");
    EXPECT_EQ(m.focoActual(), std::optional<C>(C::Text1));
    for (C c : {C::Text3, C::Text4, C::Text9, C::Text10, C::Text8, C::Text6, C::Text7, C::Text5})
        EXPECT_FALSE(m.visible(c));
    EXPECT_TRUE(m.habilitado(C::Text1));
    // The chain can be walked again up to the preset.
    teclearEnter(m, C::Text1, "8");
    teclearEnter(m, C::Text2, "8");
    m.enter(C::Text10);
    m.enter(C::Text5);
    m.clicIzquierdo(C::Text6);
    m.volverDelPanel();
    m.clicIzquierdo(C::Text7);
    EXPECT_EQ(m.focoActual(), std::optional<C>(C::Text7));
    EXPECT_TRUE(m.t(C::Label1).starts_with("Al valor de Rb1 le restamos un 10 %"));
}

TEST(Pasos11, ClampsBelowOneAndATypedOneStays) {
    struct Caso {
        C caja;
        const char* escrito;
        const char* queda;
    };
    // Po and RLw are clamped when the load box is left, Es and Ibias when left.
    for (const Caso& c : {Caso{C::Text1, "0.5", "10"}, Caso{C::Text1, "1", "1"}, Caso{C::Text2, "0", "8"},
                          Caso{C::Text2, "1", "1"}}) {
        Maqueta m;
        m.abrir();
        teclearEnter(m, C::Text1, c.caja == C::Text1 ? c.escrito : "4");
        teclearEnter(m, C::Text2, c.caja == C::Text2 ? c.escrito : "8");
        EXPECT_EQ(m.t(c.caja), c.queda) << c.escrito;
    }
    for (const char* es : {"0.5", "1"}) {
        Maqueta m;
        // Two Cancel answers are queued for the supply notices that a low supply such as 1 raises,
        // so the step can go on.
        m.respuestas = {plat::vbCancel, plat::vbCancel};
        m.abrir();
        teclearEnter(m, C::Text1, "4");
        teclearEnter(m, C::Text2, "8");
        teclearEnter(m, C::Text10, es);
        EXPECT_EQ(m.t(C::Text10), std::string(es) == "1" ? "1" : "36") << es;
    }
    for (const char* ib : {"0.2", "1"}) {
        Maqueta m;
        hastaRb1(m, "4", "8", nullptr, ib);
        EXPECT_EQ(m.t(C::Text5), std::string(ib) == "1" ? "1" : "3") << ib;
    }
    // Ibias 7: Res and Rd 42.857, shown whole.
    Maqueta m;
    hastaRb1(m, "4", "8", nullptr, "7");
    // 300 / 7 = 42.857, shown whole.
    EXPECT_EQ(m.t(C::Label13), "Res = 42 Ohms");
    EXPECT_EQ(m.t(C::Label14), "Rd = 42 Ohms");
}

TEST(Pasos11, SupplyNoticesTheAnalysisSheetAndTheHighVoltageWarning) {
    // 1 W into 4 ohm: the proposal 9.467 lies below the unrounded minimum.
    {
        Maqueta m;
        m.abrir();
        teclearEnter(m, C::Text1, "1");
        teclearEnter(m, C::Text2, "4");
        // The proposal 9.467 is the four-decimal text of 9.4670476. Entering it lies below the
        // unrounded minimum and warns.
        EXPECT_EQ(m.t(C::Text10), "9.467");
        m.enter(C::Text10);
        EXPECT_EQ(m.veces(cb::FuenteInsuficiente), 1);
        EXPECT_EQ(m.focoActual(), std::optional<C>(C::Text10));
    }
    // Supply 10 with 4 W into 8 ohm: OK returns; Cancel, Cancel goes on and
    // leaving the box shows the sheet with Image3 and the half-Eopp text.
    {
        Maqueta m;
        m.abrir();
        teclearEnter(m, C::Text1, "4");
        teclearEnter(m, C::Text2, "8");
        // OK on the first notice sends the focus back to the supply box before the second check
        // runs.
        m.respuestas = {plat::vbOK};
        teclearEnter(m, C::Text10, "10");
        EXPECT_EQ(m.focoActual(), std::optional<C>(C::Text10));
        EXPECT_EQ(m.veces(cb::CargaInsuficiente), 0);
        // Cancel passes the first notice. OK on the second, the ERl one, again returns to the box.
        m.respuestas = {plat::vbCancel, plat::vbOK};
        m.enter(C::Text10);
        EXPECT_EQ(m.veces(cb::CargaInsuficiente), 1);
        EXPECT_EQ(m.focoActual(), std::optional<C>(C::Text10));
        // Cancel on both goes on. Leaving the box shows the RL sheet, whose text gives Eopp 16 and
        // the minimum ERl of 16 / 2 = 8.
        m.respuestas = {plat::vbCancel, plat::vbCancel};
        m.enter(C::Text10);
        ASSERT_EQ(m.focoActual(), std::optional<C>(C::Text5));
        EXPECT_EQ(m.analisisMostrados, 1);
        EXPECT_EQ(m.lamina, form11::Lamina::Image3);
        EXPECT_EQ(m.captionAnalisis.toStdString(), "Análisis de tensiones en Driver ");
        EXPECT_EQ(m.textoAnalisis.toStdString(),
                  "Tensión  en ERl no puede manejar la mitad de EOPP, la señal de  salida es 16 V, para ello es "
                  "necesaria una tensión mínima  Erl de 8 , es  aconsejable elevar  la tensión de fuente..");
        EXPECT_EQ(m.t(C::Label3), "Eq=5 V");
    }
    // A supply equal to the minimum as stored passes; 42 warns on every leave.
    {
        Maqueta m;
        m.abrir();
        teclearEnter(m, C::Text1, "4");
        teclearEnter(m, C::Text2, "8");
        // 42 gives Eq 21, above the 20 V limit, so a warning appears. It is not a low-supply
        // warning, since 42 exceeds 23.12.
        teclearEnter(m, C::Text10, "42");
        EXPECT_EQ(m.veces(cb::ColectorEmisor), 1);
        // Leaving the box again without Enter repeats the high-voltage warning.
        m.enfocar(C::Text10);
        m.escribir(C::Text10, "42");
        m.enfocar(C::Text5);
        EXPECT_EQ(m.veces(cb::ColectorEmisor), 2);
        EXPECT_EQ(m.veces(cb::FuenteInsuficiente), 0);
    }
    // Ruling: a supply typed and left without Enter still gives Eq and ERl.
    {
        Maqueta m;
        m.abrir();
        teclearEnter(m, C::Text1, "4");
        teclearEnter(m, C::Text2, "8");
        // The supply is only typed, never entered. Moving the focus on still computes Eq = 15 and
        // ERl = 15 - 2.4 = 12.6.
        m.escribir(C::Text10, "30");
        m.mostrar(C::Text5, true);
        m.enfocar(C::Text5);
        EXPECT_EQ(m.t(C::Label4), "ERl =  12.6 Volts");
        EXPECT_EQ(m.e.v.Eq, 15);
    }
}

TEST(Pasos11, AnEmptyBoxOnEnterShowsTheMessage) {
    for (bool ingles : {false, true}) {
        // The language flag is global, so it is reset to Spanish at the end of the test.
        plat::IdiomaIngles = ingles;
        Maqueta m;
        m.abrir();
        m.escribir(C::Text1, "");
        m.enter(C::Text1);
        ASSERT_EQ(m.mensajes.size(), 1u);
        // Both languages point to the same message object.
        EXPECT_EQ(m.mensajes[0], &disenos::vacio::A);
        EXPECT_EQ(m.focoActual(), std::optional<C>(C::Text1));
        EXPECT_FALSE(m.visible(C::Text10));
    }
    // The supply box keeps the focus, and the supply follows its empty text.
    Maqueta m;
    m.abrir();
    // Enter on the default power 10 and load 8.
    m.enter(C::Text1);
    m.enter(C::Text2);
    m.escribir(C::Text10, "");
    m.enter(C::Text10);
    EXPECT_EQ(m.focoActual(), std::optional<C>(C::Text10));
    // An empty supply reads as 0, giving Eq 0 and ERl 0 - 2.4 = -2.4.
    EXPECT_EQ(m.e.v.Es, 0);
    EXPECT_EQ(m.e.v.ERl, -2.4);
    plat::IdiomaIngles = false;
}

TEST(Pasos11, MouseOverTheBoxesAndTheIcons) {
    Maqueta m;
    // Hovering over the supply box shows its formula in Label7. Hovering over Image1 hides it
    // again.
    form11::sobre(C::Text10, m);
    EXPECT_TRUE(m.visible(C::Label7));
    EXPECT_EQ(m.t(C::Label7), "Formula utilizada : \n EF(min) = EQ(min x 2 \nEs conveniente colocar unos volts mas "
                              "para  compensar caidas en Vbe");
    form11::sobre(C::Image1, m);
    EXPECT_FALSE(m.visible(C::Label7));
    form11::sobre(C::Image6, m);
    EXPECT_EQ(m.t(C::Label29), " Elaborar informe ");
    plat::IdiomaIngles = true;
    form11::sobre(C::Image34, m);
    EXPECT_EQ(m.t(C::Label29), " Click and Go");
    // Image5 has no hover text, so Label29 keeps the previous one.
    form11::sobre(C::Image5, m);  // no text of its own
    EXPECT_EQ(m.t(C::Label29), " Click and Go");
    plat::IdiomaIngles = false;
}
