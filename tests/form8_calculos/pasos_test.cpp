// The simple voltage-feedback design chain played on a plain model of the
// window: the worked example box by box, the two supply roads, the preset,
// the generator and the capacitor icons, the warnings and the steps that
// meet a zero divisor.
#include "designers/form8/pasos.h"
#include "designers/form8/textos.h"
#include "maqueta.h"
#include "platform/dialogos.h"

#include <gtest/gtest.h>

// This file's own names, kept from its folder's other files compiled with it.
namespace pasos_test {

namespace {

using form8::Control;
using C = form8::Control;
namespace m = form8::mensajes;
using prueba8::Maqueta;

std::string s(const QString& t) { return t.toStdString(); }

// Enter from the frequency box to the Beta box with the start texts; the
// Eopp box is given "2.5" again after the Ein box rewrote it, as the worked
// example has it.
void hastaBeta(Maqueta& w) {
    w.abrir();
    for (C c : {C::Text12, C::Text5, C::Text6, C::Text7, C::Text8, C::Text9, C::Text13, C::Text11, C::Text14}) {
        ASSERT_EQ(w.focoActual(), c);
        w.enter();
    }
    ASSERT_EQ(w.focoActual(), C::Text10);
    w.escribir(C::Text13, "2.5");
    w.enter();
    ASSERT_EQ(w.focoActual(), C::Text2);
}

// From the Beta box's results: Enter to the RL box, the chosen RL, Enter.
void rlElegida(Maqueta& w, const char* rl) {
    w.enter();
    ASSERT_EQ(w.focoActual(), C::Text17);
    w.escribir(C::Text17, rl);
    w.enter();
    ASSERT_TRUE(w.visible(C::Frame1));
}

// The "Cambiar" road with a supply of 12, then the preset.
void hastaPreset(Maqueta& w, const char* fuente = "12") {
    hastaBeta(w);
    rlElegida(w, "6.6667");
    w.cambiar();
    ASSERT_EQ(w.focoActual(), C::Text16);
    w.escribir(C::Text16, fuente);
    w.enter();
    ASSERT_EQ(w.focoActual(), C::Text19);
}

TEST(Form8Pasos, TheLoadLineOnEnteringTheBetaBox) {
    Maqueta w;
    hastaBeta(w);
    EXPECT_EQ(s(w.texto(C::Label33)), s(form8::notas::Beta.espanol()));
    EXPECT_EQ(s(w.texto(C::Label32)), "r'e = 25 Ohms");
    EXPECT_FALSE(w.visible(C::Label32));  // its visibility is not changed
    EXPECT_TRUE(w.visible(C::statu18));
    EXPECT_EQ(s(w.texto(C::statu18)), " (Rlac)=           2500  ohms");
    EXPECT_EQ(s(w.texto(C::Label10)), "RL (Kohms)");
    EXPECT_EQ(s(w.texto(C::Text17)), "6.6667");
    EXPECT_EQ(s(w.texto(C::Label22)), "ERl = 6.6667 Volts");
    EXPECT_EQ(s(w.texto(C::Label23)), "Eq =1.65 Volt");
    EXPECT_EQ(s(w.texto(C::Text16)), "8.3167");
    EXPECT_TRUE(w.mensajes.empty());
}

TEST(Form8Pasos, TheDataChainClampsHintsAndEinRule) {
    Maqueta w;
    w.abrir();
    EXPECT_EQ(s(w.texto(C::Label33)), s(form8::tabla().pista(C::Text12)->espanol()));
    EXPECT_EQ(s(w.texto(C::Text16)), "Es");  // the first box's entering step clears the results
    for (int k = 0; k < 8; ++k) w.enter();
    ASSERT_EQ(w.focoActual(), C::Text14);
    EXPECT_EQ(s(w.texto(C::Text7)), "0.6");
    EXPECT_EQ(s(w.texto(C::Text14)), "0.0088");
    EXPECT_EQ(s(w.texto(C::Label24)), "RLw = 4 K");
    w.enter();
    EXPECT_EQ(s(w.texto(C::Text13)), "2.4816");
    EXPECT_EQ(w.v.Eopp, 2.5);  // the working Eopp is not changed by the Ein rule
    // Back into Ein with 0 (Eopp 2.5 again): the unrounded Ein and Eopp from it.
    w.escribir(C::Text13, "2.5");
    w.enfocar(C::Text14);
    w.escribir(C::Text14, "0");
    w.enfocar(C::Text10);
    EXPECT_EQ(s(w.texto(C::Text14)), "0.0088375");
    EXPECT_EQ(s(w.texto(C::Text13)), "2.4922");
    EXPECT_EQ(s(w.texto(C::Label33)), s(form8::tabla().pista(C::Text10)->espanol()));
}

TEST(Form8Pasos, EcMaxCheckOnTheFirstPassAfterEoppFiftyAndWithZero) {
    Maqueta w;
    w.abrir();
    w.enter();
    w.enter();  // first pass: Eopp not stored, never warns
    EXPECT_EQ(w.focoActual(), C::Text6);
    EXPECT_TRUE(w.mensajes.empty());
    for (int k = 0; k < 4; ++k) w.enter();
    ASSERT_EQ(w.focoActual(), C::Text13);
    w.escribir(C::Text13, "50");
    w.enter();  // Eopp 50 stored on leaving
    w.enfocar(C::Text5);
    w.enter();  // 0.66 x 50 = 33 > 20
    EXPECT_TRUE(w.huboMensaje(m::EoppSuperaEcMax));
    EXPECT_EQ(w.focoActual(), C::Text5);
    w.escribir(C::Text5, "0");
    w.enter();  // "30", still warns (33 > 0, the value read)
    EXPECT_EQ(s(w.texto(C::Text5)), "30");
    EXPECT_EQ(w.mensajes.size(), 2u);
    EXPECT_EQ(w.focoActual(), C::Text5);
    w.enter();  // 33 > 30: still warns
    EXPECT_EQ(w.mensajes.size(), 3u);
    w.escribir(C::Text5, "35");
    w.enter();
    EXPECT_EQ(w.mensajes.size(), 3u);
    EXPECT_EQ(w.focoActual(), C::Text6);
}

TEST(Form8Pasos, FortyPercentOfIcMax) {
    const struct {
        const char* qic;
        bool aviso;
        const char* queda;
    } casos[] = {{"40", false, "40"}, {"45", true, "45"}, {"0", false, "0.01"}};
    for (const auto& c : casos) {
        Maqueta w;
        w.abrir();
        for (int k = 0; k < 4; ++k) w.enter();
        ASSERT_EQ(w.focoActual(), C::Text8);
        w.escribir(C::Text8, c.qic);
        w.enter();
        EXPECT_EQ(w.huboMensaje(m::Cuarenta), c.aviso) << c.qic;
        EXPECT_EQ(w.focoActual(), c.aviso ? C::Text8 : C::Text9) << c.qic;
        EXPECT_EQ(s(w.texto(C::Text8)), c.queda);
    }
}

TEST(Form8Pasos, ErlMessageForVgTenAndForRlacEqualToRLw) {
    // Vg 10: ERl 0.2667 < 1.25. Vg 160: Rlac equal to RLw, no RL at all
    // (nothing stale is shown: RL 0, ERl 0, as in a new window).
    const struct {
        const char* vg;
        const char* erl;
    } casos[] = {{"10", "ERl = 0.2667 Volts"}, {"160", "ERl = 0 Volts"}};
    for (const auto& c : casos) {
        Maqueta w;
        w.abrir();
        for (int k = 0; k < 7; ++k) w.enter();
        ASSERT_EQ(w.focoActual(), C::Text11);
        w.escribir(C::Text11, c.vg);
        w.enter();
        w.enter();
        w.escribir(C::Text13, "2.5");
        w.enter();
        ASSERT_EQ(w.focoActual(), C::Text8) << c.vg;
        EXPECT_TRUE(w.huboMensaje(m::ErlBaja));
        EXPECT_EQ(s(w.texto(C::Label22)), c.erl);
        // The QIc box's entering step then clears the results.
        EXPECT_FALSE(w.visible(C::Label22));
        EXPECT_EQ(s(w.texto(C::Text17)), "");
        EXPECT_EQ(s(w.texto(C::Label23)), "Eq");  // Eq and the supply were not computed
        EXPECT_EQ(s(w.texto(C::Text16)), "Es");
    }
}

TEST(Form8Pasos, RlBandQuestion) {
    const struct {
        const char* rl;
        bool pregunta;
    } casos[] = {{"6.8", false}, {"8", false}, {"8.2", true}, {"5.2", true}};
    for (const auto& c : casos) {
        Maqueta w;
        hastaBeta(w);
        rlElegida(w, c.rl);
        // The RL box disabled the eleven data boxes when it took the focus.
        for (C d : {C::Text12, C::Text5, C::Text8, C::Text2, C::Text10}) EXPECT_FALSE(w.habilitado(d));
        w.respuestas = {plat::vbNo};
        w.enfocar(C::Text16);
        EXPECT_EQ(w.huboMensaje(m::BandaRL), c.pregunta) << c.rl;
        EXPECT_EQ(w.focoActual(), c.pregunta ? C::Text17 : C::Text16) << c.rl;
    }
}

TEST(Form8Pasos, YesToTheRlQuestionEnablesTheSupplyBox) {
    Maqueta w;
    hastaBeta(w);
    rlElegida(w, "8.2");
    w.habilitar(C::Text16, false);  // as a reopened design leaves it
    w.respuestas = {plat::vbYes};
    w.continuar();
    EXPECT_TRUE(w.huboMensaje(m::BandaRL));
    EXPECT_TRUE(w.habilitado(C::Text16));
    EXPECT_FALSE(w.visible(C::Frame1));
}

TEST(Form8Pasos, ContinuarKeepsTheSupplyAndEqFollows) {
    Maqueta w;
    hastaBeta(w);
    rlElegida(w, "6.8");
    EXPECT_EQ(s(w.texto(C::Frame1)), "Cambia Fuente de Alimentación?");
    EXPECT_EQ(w.focoActual(), C::Text17);
    w.continuar();
    for (C c : {C::Frame1, C::Command1, C::Command2, C::Shape2, C::Shape5}) EXPECT_FALSE(w.visible(c));
    EXPECT_EQ(s(w.texto(C::Label22)), "6.8 Volt");
    EXPECT_EQ(s(w.texto(C::Label23)), "Eq= 1.5167 volt");
    EXPECT_EQ(s(w.texto(C::Text19)), "91.67");
    EXPECT_EQ(s(w.texto(C::Label33)), s(form8::notas::Continuar.espanol()));
    EXPECT_EQ(w.focoActual(), C::Text19);
    EXPECT_TRUE(w.visible(C::Image8));
    EXPECT_FALSE(w.visible(C::Text15));
}

TEST(Form8Pasos, CambiarRaisesTheSupplyAndRlFollows) {
    Maqueta w;
    hastaPreset(w);
    EXPECT_EQ(s(w.texto(C::Text17)), "10.35");
    EXPECT_EQ(s(w.texto(C::Label22)), "ERl = 10.35 Volts");
    EXPECT_EQ(s(w.texto(C::statu18)), "Rlac= 2885 ohms");
    EXPECT_EQ(s(w.texto(C::Text19)), "105");
    EXPECT_EQ(s(w.texto(C::Label33)), s(form8::notas::Rb1.espanol()));
    // A supply below ERl + Eq goes on with the value typed.
    Maqueta b;
    hastaPreset(b, "6");
    EXPECT_EQ(s(b.texto(C::Text17)), "4.35");
    EXPECT_EQ(s(b.texto(C::Label22)), "ERl = 4.35 Volts");
}

TEST(Form8Pasos, PresetBandAndItsResults) {
    for (const char* p : {"80", "130", "90", "120"}) {
        Maqueta w;
        hastaPreset(w);
        w.escribir(C::Text19, p);
        w.enter();
        const bool fuera = QString(p) == "80" || QString(p) == "130";
        EXPECT_EQ(w.huboMensaje(m::BandaPreset), fuera) << p;
        EXPECT_EQ(w.focoActual(), fuera ? C::Text19 : C::Text15) << p;
        // The focus back in the Rb1 box runs its entering step, which hides
        // the Rg box again; the next Enter shows it.
        EXPECT_EQ(w.visible(C::Text15), !fuera) << p;
    }
    Maqueta w;
    hastaPreset(w);
    w.escribir(C::Text19, "100");
    w.enter();
    ASSERT_EQ(w.focoActual(), C::Text15);
    EXPECT_EQ(s(w.texto(C::Text11)), "115");
    EXPECT_EQ(s(w.texto(C::statu18)), "Rlac= 2885 ohms");
    EXPECT_EQ(s(w.texto(C::Label21)), "Zin= 667 ohms");
    EXPECT_TRUE(w.visible(C::Label21));
    EXPECT_EQ(s(w.texto(C::statu32)), "Cin= 119.3515 mF");
    EXPECT_EQ(s(w.texto(C::statu33)), "Cco= 19.9045 mF");
    EXPECT_EQ(s(w.texto(C::Text10)), "9");
    EXPECT_EQ(s(w.texto(C::Label25)), "Zin del Generador (Kohm)");
    EXPECT_EQ(s(w.texto(C::Label33)), s(form8::notas::Rg.espanol()));
    EXPECT_FALSE(w.habilitado(C::Text17));
    EXPECT_FALSE(w.habilitado(C::Text16));
    EXPECT_TRUE(w.rojos.empty());
}

TEST(Form8Pasos, TheGeneratorAndTheTwoSheets) {
    const struct {
        const char* rg;
        bool hojaA;
        const char* queda;
    } casos[] = {{"0.5", true, "0.5"}, {"1", false, "1"}, {"0", true, "0.001"}};
    for (const auto& c : casos) {
        Maqueta w;
        hastaPreset(w);
        w.escribir(C::Text19, "100");
        w.enter();
        w.escribir(C::Text15, c.rg);
        w.enter();
        ASSERT_EQ(w.hojas.size(), 1u) << c.rg;
        EXPECT_EQ(w.hojas[0], c.hojaA) << c.rg;
        EXPECT_EQ(s(w.texto(C::Text15)), c.queda);
    }
    // Sheet A with Rg 0.5: Eo = 2.5 / 2 x 0.707; Po = Eo^2 / 4000 W.
    Maqueta w;
    hastaPreset(w);
    w.escribir(C::Text19, "100");
    w.enter();
    w.escribir(C::Text15, "0.5");
    w.enter();
    EXPECT_EQ(s(w.hoja), "Potencia de salida :\n         Eo(eficaz)^2 / RLw =\n           195 microW\n"
                         " La Zin de entrada es lo suficientemente elevada y no presentara una carga 'pesada'  al "
                         "generador");
}

TEST(Form8Pasos, SupplyThreeMakesTheGeneratorStepWarn) {
    Maqueta w;
    hastaPreset(w, "3");
    // RL = (3 - 1.65) / 1 = 1.35; Rb1 stays (Eq - Vbe) x Beta / QIc = 105 kohm.
    EXPECT_EQ(s(w.texto(C::Text19)), "105");
    w.escribir(C::Text19, "100");
    w.enter();
    ASSERT_TRUE(w.huboMensaje(m::EqSuperaErl));
    EXPECT_EQ(s(w.texto(C::Text10)), "..?");
    EXPECT_EQ(s(w.texto(C::statu18)), " Asigne un nuevo valor de ES");
    ASSERT_EQ(w.rojos.size(), 1u);
    EXPECT_EQ(w.rojos[0], C::statu18);
    EXPECT_EQ(w.focoActual(), C::Text16);
    for (C c : {C::Text16, C::Text17, C::Text19}) EXPECT_TRUE(w.habilitado(c));
    EXPECT_EQ(s(w.texto(C::Label33)), s(form8::notas::Rg.espanol()));
}

TEST(Form8Pasos, CapacitorIconsSwitchTheVariant) {
    Maqueta w;
    hastaPreset(w);
    w.escribir(C::Text19, "100");
    w.enter();
    form8::varianteClick(true, w.v, w);
    EXPECT_TRUE(w.visible(C::image2));
    EXPECT_FALSE(w.visible(C::Image8));
    EXPECT_TRUE(w.visible(C::Picture4));
    EXPECT_TRUE(w.visible(C::stas));
    EXPECT_EQ(s(w.texto(C::Label21)), "Zin= 2386 ohms");
    EXPECT_EQ(s(w.texto(C::statu32)), "Cin= 33.3637 mF");
    EXPECT_EQ(s(w.texto(C::statu33)), "Cco= 19.9045 mF");
    EXPECT_EQ(s(w.texto(C::stas)), "1.5165 mF");
    form8::varianteClick(false, w.v, w);
    EXPECT_FALSE(w.visible(C::image2));
    EXPECT_TRUE(w.visible(C::Image8));
    EXPECT_FALSE(w.visible(C::Picture4));
    EXPECT_FALSE(w.visible(C::stas));
    EXPECT_EQ(s(w.texto(C::Label21)), "Zin= 667 ohms");
    EXPECT_EQ(s(w.texto(C::statu32)), "Cin= 119.3515 mF");
    EXPECT_EQ(s(w.texto(C::stas)), "1.5165 mF");  // kept, hidden
    // Entering the Rb1 box again returns to the simple drawing and hides Rg.
    form8::varianteClick(true, w.v, w);
    w.enfocar(C::Text19);
    EXPECT_FALSE(w.visible(C::Picture4));
    EXPECT_FALSE(w.visible(C::Text15));
    EXPECT_TRUE(w.visible(C::Image8));
}

TEST(Form8Pasos, ClickingBackIntoADataBoxClearsTheResults) {
    Maqueta w;
    hastaBeta(w);
    w.enfocar(C::Text9);
    EXPECT_FALSE(w.visible(C::statu18));
    EXPECT_FALSE(w.visible(C::Label22));
    EXPECT_EQ(s(w.texto(C::Text17)), "");
    EXPECT_EQ(s(w.texto(C::Text19)), "");
    EXPECT_EQ(s(w.texto(C::Text16)), "Es");
    EXPECT_EQ(s(w.texto(C::Label23)), "Eq");
    EXPECT_TRUE(w.habilitado(C::Text17));
}

TEST(Form8Pasos, EmptyBoxMessagesByBox) {
    EXPECT_EQ(&form8::mensajeVacio(C::Text12), &m::CifraVacia);
    EXPECT_EQ(&form8::mensajeVacio(C::Text19), &m::CifraVacia);
    EXPECT_EQ(&form8::mensajeVacio(C::Text16), &m::ValorVacio);
    EXPECT_EQ(&form8::mensajeVacio(C::Text15), &m::ValorVacio);
    Maqueta w;
    w.abrir();
    w.escribir(C::Text12, "");
    w.enter();
    EXPECT_TRUE(w.huboMensaje(m::CifraVacia));
    EXPECT_EQ(w.focoActual(), C::Text12);
}

// Steps that meet a zero divisor change no result and send the student to
// the box to correct, enabled first.
TEST(Form8Pasos, ZeroDivisorsChangeNoResult) {
    {
        // The supply box left before QIc was ever stored.
        Maqueta w;
        w.abrir();
        w.enfocar(C::Text16);
        w.escribir(C::Text16, "12");
        w.enfocar(C::Text19);
        EXPECT_EQ(s(w.texto(C::Text17)), "");
        EXPECT_EQ(s(w.texto(C::Text19)), "");
    }
    {
        // "Continuar" with Beta 0 in its box.
        Maqueta w;
        hastaBeta(w);
        rlElegida(w, "6.8");
        w.escribir(C::Text2, "0");
        w.continuar();
        EXPECT_EQ(s(w.texto(C::Label22)), "ERl = 6.6667 Volts");
        EXPECT_EQ(s(w.texto(C::Text19)), "");
        EXPECT_EQ(w.focoActual(), C::Text19);
    }
    {
        // The preset step with RL 0: back to the RL box, enabled first.
        Maqueta w;
        hastaPreset(w);
        w.escribir(C::Text17, "0");
        w.habilitar(C::Text17, false);
        w.escribir(C::Text19, "100");
        w.enter();
        EXPECT_EQ(w.focoActual(), C::Text17);
        EXPECT_EQ(s(w.texto(C::Text11)), "100");
        EXPECT_FALSE(w.visible(C::Label21));
    }
    {
        // The capacitor icon during the first visit of the Rb1 box: fo from
        // the frequency box, every caption finite.
        Maqueta w;
        hastaPreset(w);
        form8::varianteClick(true, w.v, w);
        EXPECT_EQ(w.v.fo, 0);
        EXPECT_EQ(s(w.texto(C::statu33)), "Cco= 19.9045 mF");
    }
}

TEST(Form8Pasos, EveryControlHasItsName) {
    for (int k = 0; k < form8::kControles; ++k) {
        const auto c = static_cast<C>(k);
        EXPECT_EQ(form8::tabla().porNombre(form8::tabla().nombre(c)), c) << k;
    }
}

} // namespace

} // namespace pasos_test
