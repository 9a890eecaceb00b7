// The class B design chain played on a model of the window, box by box, as a
// student does it: the worked example and the cases the steps name.
#include "ejemplo.h"
#include "maqueta.h"
#include "platform/idioma.h"

#include <gtest/gtest.h>

using C = form10::Control;
using prueba10::Maqueta;
namespace msg = form10::mensajes;

namespace {

// Returns a box's text as std::string, so that EXPECT_EQ compares against plain literals and
// prints readable values when a check fails.
std::string t(const Maqueta& m, C c) { return m.texto(c).toStdString(); }

// plat::IdiomaIngles is a global flag that some tests here set to true, so every test starts in
// Spanish and puts Spanish back afterwards; without TearDown, a later test would find English
// texts.
class Cadena : public ::testing::Test {
protected:
    void SetUp() override { plat::IdiomaIngles = false; }
    void TearDown() override { plat::IdiomaIngles = false; }
};

// Po and RLw as given, Enter in both: the focus stands in the supply box.
void hastaFuente(Maqueta& m, const char* po = "4", const char* rlw = "8") {
    // abrir puts the focus in Text1, and each ASSERT checks that an Enter moves it down the chain:
    // Text1, then Text2, then Text10.
    m.abrir();
    m.escribir(C::Text1, po);
    m.enter(C::Text1);
    ASSERT_EQ(m.focoActual(), C::Text2);
    m.escribir(C::Text2, rlw);
    m.enter(C::Text2);
    ASSERT_EQ(m.focoActual(), C::Text10);
}

// ... supply 24 and Ibias 6: the focus stands in the Rb1a box.
void hastaRb1(Maqueta& m) {
    // Enter accepts the supply box's preset text and then the Ibias box's "6 mA", with no new text
    // typed, so the chain reaches Text6.
    hastaFuente(m);
    m.enter(C::Text10);
    ASSERT_EQ(m.focoActual(), C::Text5);
    m.enter(C::Text5);
    ASSERT_EQ(m.focoActual(), C::Text6);
}

} // namespace

TEST_F(Cadena, WorkedExampleFromPowerToTheRb1PanelAndThePreset) {
    Maqueta m;
    m.abrir();
    // Before any step, Label8 holds its starting text at its starting place.
    EXPECT_EQ(t(m, C::Label8), "Capacitor Boots...");
    EXPECT_TRUE(m.visible(C::Label8));
    EXPECT_EQ(m.lugares[C::Label8], form10::lugar::Label8Inicio);
    m.enter(C::Text1);
    m.enter(C::Text2);
    // Leaving the load box writes the minimum supply, 23.0571 V for Po 4 and RLw 8, into Label2
    // and greys Text2.
    EXPECT_EQ(t(m, C::Label2), "La tensión mínima de fuente (Es), es : 23.0571  Volts, coloque tensión conveniente...");
    // Right of the help icon.
    EXPECT_EQ(m.posiciones[C::Label2], std::make_pair(0, 6000));
    EXPECT_FALSE(m.blancas[C::Text2]);
    // A supply of 24 is above 23.0571, so no notice and no analysis follow. Eq is half of it, and
    // ERl comes out as Eq - 1.2: 12 - 1.2 = 10.8.
    m.enter(C::Text10);
    EXPECT_TRUE(m.mensajes.empty());
    EXPECT_EQ(m.analisisMostrados, 0);
    EXPECT_EQ(t(m, C::Label3), "Eq=12 V");
    EXPECT_EQ(t(m, C::Label4), "ERl =  10.8 Volts");
    EXPECT_EQ(t(m, C::Label5), "Erd : 0.6 V\nIbias : ");
    EXPECT_EQ(t(m, C::Text5), "6 mA");
    EXPECT_TRUE(m.blancas[C::Text5]);
    // Enter strips the unit from "6 mA". RL(total) is ERl / Ibias = 10.8 / 6 mA = 1.8 K, and Rd is
    // the 0.6 V Erd / 6 mA = 100 ohms.
    m.enter(C::Text5);
    EXPECT_EQ(t(m, C::Text5), "6");
    EXPECT_EQ(t(m, C::Text6), "Rb1a");
    EXPECT_EQ(t(m, C::Label4), "ERl =  10.8 Volt\nRL(total) : 1.8 K");
    EXPECT_EQ(t(m, C::Label13), "Rd= 100\nOhms");
    EXPECT_EQ(t(m, C::Label11), "Rb1b");  // "  Cbb" first, then the Rb1a box's focus

    // The panel opens only on a left click. While it is shown, the entry boxes are hidden and
    // Text6 is disabled.
    m.clicIzquierdo(C::Text6);
    EXPECT_TRUE(m.visible(C::SSPanel2));
    EXPECT_TRUE(m.visible(C::Command1));
    for (C c : {C::Text1, C::Text2, C::Text5, C::Text6, C::Text10}) EXPECT_FALSE(m.visible(c));
    EXPECT_FALSE(m.habilitado(C::Text6));
    const QString hoja = m.texto(C::SSPanel2);
    EXPECT_EQ(hoja.split('\n').size(), 15);
    // Traced: Rb1 = 10 x 1.8 = 18 K; ERb1 = 12 - 0.6 = 11.4 V; IRb1 = 11.4 / 18 K = 633.3333
    // microA; IRb2 = 633.3333 - 60 = 573.3333 microA; Rb2 = 0.6 V / IRb2 = 1.0465 K.
    for (const char* v : {"Rb1 = S x RL =  18 Kohms, (asume S=10)", "ERb1= 11.4 Volts", "IRb1 = 633.3333 microA",
                          "Ib =  60 microA", "IRb2 =  573.3333 microA", "Rb2 =  1.0465 Kohms"})
        EXPECT_TRUE(hoja.contains(QString::fromUtf8(v))) << v;

    // Closing the panel moves the focus to Text7 and writes the Rb1 summary into the label that
    // held the bootstrap text.
    m.cerrarPanel();
    EXPECT_FALSE(m.visible(C::SSPanel2));
    EXPECT_EQ(m.focoActual(), C::Text7);
    EXPECT_EQ(t(m, C::Text7), "Rb1b");
    EXPECT_EQ(t(m, C::Label8), "Rb1(total) = \n18 Kohms\nERb1 = 11.4 V");
    // A click fills Text7 with 10, and Label1 suggests a preset of 9 K, half of the 18 K Rb1.
    m.clicIzquierdo(C::Text7);
    EXPECT_EQ(t(m, C::Text7), "10");
    EXPECT_TRUE(m.texto(C::Label1).contains(QStringLiteral("preset seria : 9 KOhms")));
    // Enter in Text7 prompts for Rb1a as 13.5 K, three quarters of 18, sends the focus back to
    // Text6 with 12 typed in, and disables Text7.
    m.enter(C::Text7);
    EXPECT_TRUE(m.texto(C::Label1).contains(QStringLiteral("Rb1= 13.5 Kohms")));
    EXPECT_EQ(m.focoActual(), C::Text6);
    EXPECT_EQ(t(m, C::Text6), "12");
    EXPECT_FALSE(m.habilitado(C::Text7));
    // Text8 starts at 1, while Label1 gives the unrounded Rb2 in ohms, 1046.5117.
    m.enter(C::Text6);
    EXPECT_EQ(m.focoActual(), C::Text8);
    EXPECT_EQ(t(m, C::Text8), "1");
    EXPECT_EQ(t(m, C::Label1), " Coloque un valor comercial a RB2...\nValor recomendado : 1046.5117 Ohm");
    // After Rb2 the labels show the currents rounded to whole microamps (633 and 573), and Rb2
    // rounded to four decimals in kohm.
    m.enter(C::Text8);
    EXPECT_EQ(m.focoActual(), C::Text3);
    EXPECT_EQ(t(m, C::Text3), "");
    EXPECT_EQ(t(m, C::Label9), "IRb1 = 633 microÄ\nIb =  60microA");
    EXPECT_EQ(t(m, C::Label10), "IRb2 = \n573 microA\nRb2 = 1.0465 K");
    EXPECT_TRUE(m.mensajes.empty());
}

// Writes the state and the boxes straight into the model, so the test starts at the RLa step
// without playing the earlier ones. Text6 and Text7 are disabled, as they are after the Rb1 steps.
TEST_F(Cadena, MainComputationOfTheWorkedResistorsThenRsIcMaxAndVceSat) {
    Maqueta m;
    const auto in = prueba10::ejemploPrincipal();
    m.e.v.RL = in.RL;
    m.e.v.RLw = in.RLw;
    m.e.v.Eopp = in.Eopp;
    m.e.v.Eq = 12;
    m.e.v.ERl = 10.8;
    for (auto [c, x] : {std::pair{C::Text8, "10"}, {C::Text7, "4.7"}, {C::Text6, "12"}, {C::Text10, "24"},
                        {C::Text3, "2.2"}})
        m.escribir(c, x);
    for (C c : {C::Text3, C::Text4, C::Text8}) {
        m.mostrar(c, true);
        m.habilitar(c, true);
    }
    m.habilitar(C::Text6, false);
    m.habilitar(C::Text7, false);
    // Only moving the focus into Text4 is enough to write the RLa prompt with its calculated
    // value.
    m.enfocar(C::Text4);
    EXPECT_TRUE(m.texto(C::Label1).startsWith("Coloque un valor comercial a Rla...\n Valor calculado : 6.8  K\n"));
    m.escribir(C::Text4, "6.8");
    // Enter runs the load checks and then the main computation. RL(total) is 2.2 + 6.8 = 9 K.
    m.enter(C::Text4);
    EXPECT_EQ(t(m, C::Text3), "2.2");
    EXPECT_EQ(t(m, C::Text4), "6.8");
    EXPECT_EQ(t(m, C::Text5), "1.3333");
    EXPECT_EQ(t(m, C::Label4), "ERl =  10.8 Volts\nRL(total) : 9 K");
    const QString hoja = m.texto(C::SSPanel2);
    EXPECT_TRUE(hoja.startsWith('\n'));
    EXPECT_TRUE(hoja.endsWith(QStringLiteral(" Volts\n\n")));
    // Rs is 20 x 1181.8944 = 23637.888, shown as 23637; Z = 1181.8944 + 23637.888 = 24819.78,
    // shown as 24819.
    for (const char* v : {"Zin = 1181.8944 Ohms", "Rs = 20 x Zin = 23637 ohms", "Z = Zin + Rs = 24819 Ohms",
                          "Vg = 20  veces", "                       Es = 1.1065 Volts"})
        EXPECT_TRUE(hoja.contains(QString::fromUtf8(v))) << v;
    EXPECT_FALSE(m.habilitado(C::Text8));

    // Closing the panel moves the focus to Text9 and fills in the capacitor labels. Label1 shows
    // Rs cut to whole kohm until Text9 is clicked.
    m.cerrarPanel();
    ASSERT_EQ(m.focoActual(), C::Text9);
    EXPECT_EQ(t(m, C::Label10), "Coo = 995 microFaradios, \n( fo = 200 c/s ).");
    EXPECT_EQ(t(m, C::Label9), "Cin = 6 microFaradios");
    EXPECT_EQ(t(m, C::Label8), "Cbp = 0.6635 microFaradios");
    EXPECT_EQ(t(m, C::Label12), "Cbp = 1 microF");
    EXPECT_EQ(t(m, C::Label2), "Z = 24 K");
    EXPECT_TRUE(m.texto(C::Label1).contains(QStringLiteral("Rs= 23 KOhms")));
    m.clicIzquierdo(C::Text9);
    EXPECT_TRUE(m.texto(C::Label1).contains(QStringLiteral("Rs= 23.6379 KOhms")));
    // A typed 0 is below 1 K, so the advised Rs of 23.6379 (23637.888 ohm in kohm, four decimals)
    // replaces it. Z = 1.1818944 + 23.6379 = 24.8198 K.
    m.escribir(C::Text9, "0");
    m.enter(C::Text9);
    EXPECT_EQ(m.focoActual(), C::Text11);
    EXPECT_EQ(t(m, C::Text9), "23.6379");
    EXPECT_EQ(t(m, C::Label2), "Z = 24.8198 K\nEin = 22.1292  Volts p-p");
    EXPECT_EQ(t(m, C::Text11), "1");
    m.enter(C::Text11);
    EXPECT_EQ(m.focoActual(), C::Text12);
    EXPECT_FALSE(m.habilitado(C::Text11));
    // Eq and RLw are changed in the state right before the peak step's Enter, so the peak current
    // of 3.3825 A is computed from these state values.
    m.e.v.Eq = 15;
    m.e.v.RLw = 4;
    m.enter(C::Text12);
    EXPECT_EQ(t(m, C::Text13), "3.3825 Amps");
    EXPECT_TRUE(m.visible(C::Shape1));
    EXPECT_TRUE(m.texto(C::Label1).startsWith(QStringLiteral(" La corriente pico que circula a máxima potencia es :3.3825  Amper\n")));
    EXPECT_TRUE(m.mensajes.empty());
}

// Po 0.5 and RLw 0 are both below 1, so leaving the load box turns them into 4 and 8, both in the
// boxes and in the state.
TEST_F(Cadena, PowerAndLoadBelowOneTakeTheirDefaultsWhenTheLoadBoxIsLeft) {
    Maqueta m;
    hastaFuente(m, "0.5", "0");
    EXPECT_EQ(t(m, C::Text1), "4");
    EXPECT_EQ(t(m, C::Text2), "8");
    EXPECT_DOUBLE_EQ(m.e.v.Po, 4);
    EXPECT_DOUBLE_EQ(m.e.v.RLw, 8);
}

// An empty Enter in Text1 is refused and keeps the focus. Only leaving the load box fills the
// empty power box with 4; moving the focus away from Text1 does not.
TEST_F(Cadena, AnEmptyPowerBoxKeepsTheFocusAndIsFilledOnlyWhenTheLoadBoxIsLeft) {
    Maqueta m;
    m.abrir();
    m.escribir(C::Text1, "");
    m.enter(C::Text1);
    EXPECT_TRUE(m.huboMensaje(msg::CifraVacia));
    EXPECT_EQ(m.focoActual(), C::Text1);
    m.enfocar(C::Text2);
    EXPECT_EQ(t(m, C::Text1), "");
    m.enfocar(C::Text1);
    EXPECT_EQ(m.focoActual(), C::Text10);  // leaving the load box always goes on to the supply
    EXPECT_EQ(t(m, C::Text1), "4");
}

// Each box gets a fresh model in which only that box is shown and enabled. An empty Enter must
// raise exactly one CifraVacia, keep the focus and write no box, which the unchanged count of
// escrituras shows.
TEST_F(Cadena, EveryBoxOfTheChainRefusesAnEmptyEnter) {
    for (C c : {C::Text1, C::Text2, C::Text10, C::Text5, C::Text6, C::Text7, C::Text8, C::Text3, C::Text4, C::Text9,
                C::Text11, C::Text12}) {
        Maqueta m;
        m.mostrar(c, true);
        m.habilitar(c, true);
        m.enfocar(c);
        m.escribir(c, "");
        const auto antes = m.escrituras.size();
        m.enter(c);
        EXPECT_EQ(m.mensajes.size(), 1u) << form10::tabla().nombre(c).toStdString();
        EXPECT_TRUE(m.huboMensaje(msg::CifraVacia));
        EXPECT_EQ(m.focoActual(), c);
        EXPECT_EQ(m.escrituras.size(), antes);
    }
}

namespace {
// One supply text, the answers to give to the OK / Cancel notices in order, the notices expected
// in that order, where the focus must end, and the expected Label4.
struct FilaFuente {
    const char* es;
    std::vector<int> respuestas;
    std::vector<const disenos::Mensaje*> avisos;
    C foco;
    int analisis;  // 0 none, 1 case A, 2 case B
    const char* label4;
};
} // namespace

// In these rows Eq is half the supply and ERl is Eq - 1.2: 23 gives 10.3, 10 gives 3.8 and 50
// gives 23.8. OK on a notice keeps the supply box; Cancel goes on to the next check.
TEST_F(Cadena, SupplyNoticesAnalysisAndWarning) {
    const std::vector<FilaFuente> filas = {
        {"24", {}, {}, C::Text5, 0, "ERl =  10.8 Volts"},
        {"23", {plat::vbOK}, {&msg::FuenteInsuficiente}, C::Text10, 0, ""},
        {"23", {plat::vbCancel}, {&msg::FuenteInsuficiente}, C::Text5, 1, "ERl =  10.3 Volts"},
        {"10", {plat::vbCancel, plat::vbOK}, {&msg::FuenteInsuficiente, &msg::CargaInsuficiente}, C::Text10, 0, ""},
        {"10",
         {plat::vbCancel, plat::vbCancel},
         {&msg::FuenteInsuficiente, &msg::CargaInsuficiente},
         C::Text5,
         2,
         "ERl =  3.8 Volts"},
        {"50", {}, {&msg::ColectorEmisor}, C::Text5, 0, "ERl =  23.8 Volts"},
        // The whole text counts, at Enter and again after the clamp: "0" is
        // a 24 V supply once the box is left.
        {"0",
         {plat::vbCancel, plat::vbCancel},
         {&msg::FuenteInsuficiente, &msg::CargaInsuficiente},
         C::Text5,
         0,
         "ERl =  10.8 Volts"},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(std::string(f.es) + " answers " + std::to_string(f.respuestas.size()));
        Maqueta m;
        hastaFuente(m);
        m.escribir(C::Text10, f.es);
        m.respuestas.assign(f.respuestas.begin(), f.respuestas.end());
        m.enter(C::Text10);
        EXPECT_EQ(m.mensajes, f.avisos);
        EXPECT_EQ(m.focoActual(), f.foco);
        EXPECT_EQ(t(m, C::Label4), f.label4);
        // When OK keeps the focus in the supply box, Label3 stays hidden and no further value is
        // checked.
        if (f.foco == C::Text10) {
            EXPECT_FALSE(m.visible(C::Label3));
            continue;
        }
        EXPECT_EQ(m.analisisMostrados, f.analisis ? 1 : 0);
        if (f.analisis) {
            EXPECT_EQ(m.captionAnalisis.toStdString(), "Análisis de tensiones en Driver ");
        }
        if (f.analisis == 1) {
            EXPECT_EQ(m.recorte, form10::Recorte::Negativo);
            EXPECT_TRUE(m.textoAnalisis.contains(QStringLiteral("es 15.9523 V,")));
            EXPECT_TRUE(m.textoAnalisis.contains(QStringLiteral("Eq de 10.5285 ,")));
        }
        if (f.analisis == 2) {
            EXPECT_EQ(m.recorte, form10::Recorte::Positivo);
            EXPECT_TRUE(m.textoAnalisis.contains(QStringLiteral("Erl de 7.9762 ,")));
        }
    }
    // "0" left: the box shows 24 and Eq follows it.
    Maqueta m;
    hastaFuente(m);
    m.escribir(C::Text10, "0");
    m.respuestas = {plat::vbCancel, plat::vbCancel};
    m.enter(C::Text10);
    EXPECT_EQ(t(m, C::Text10), "24");
    EXPECT_EQ(t(m, C::Label3), "Eq=12 V");
}

// An Ibias below 1 becomes 6 (RL 1.8 K, Rd 100 ohms), while 12 is kept (10.8 / 12 = 0.9 K, 0.6 /
// 12 mA = 50 ohms). Focusing the box again always writes "6 mA" back.
TEST_F(Cadena, DriverCurrentTakesSixBelowOneAndShowsSixMilliampsOnEveryFocus) {
    const struct {
        const char* ibias;
        const char* label4;
        const char* label13;
    } casos[] = {{"0.5", "ERl =  10.8 Volt\nRL(total) : 1.8 K", "Rd= 100\nOhms"},
                 {"12", "ERl =  10.8 Volt\nRL(total) : 0.9 K", "Rd= 50\nOhms"}};
    for (const auto& c : casos) {
        Maqueta m;
        hastaFuente(m);
        m.enter(C::Text10);
        EXPECT_EQ(t(m, C::Text5), "6 mA");
        m.escribir(C::Text5, c.ibias);
        m.enter(C::Text5);
        EXPECT_EQ(t(m, C::Label4), c.label4);
        EXPECT_EQ(t(m, C::Label13), c.label13);
        m.enfocar(C::Text5);
        EXPECT_EQ(t(m, C::Text5), "6 mA");
    }
}

// Before the panel has been opened by a click, Enter in Text6 writes nothing, keeps the focus and
// leaves Text8 hidden.
TEST_F(Cadena, EnterInTheRb1aBoxBeforeThePanelChangesNothing) {
    Maqueta m;
    hastaRb1(m);
    const auto antes = m.escrituras.size();
    m.enter(C::Text6);
    EXPECT_EQ(m.focoActual(), C::Text6);
    EXPECT_EQ(m.escrituras.size(), antes);
    EXPECT_FALSE(m.visible(C::Text8));
}

// With Rb1 at 18 from the panel, Rb1b 0.5 becomes 9 and Rb1a 0 becomes 13.5, after which Text8 is
// offered with 1.
TEST_F(Cadena, Rb1bAndRb1aBelowOneTakeHalfAndThreeQuartersOfRb1) {
    Maqueta m;
    hastaRb1(m);
    m.clicIzquierdo(C::Text6);
    m.cerrarPanel();
    m.escribir(C::Text7, "0.5");
    m.enter(C::Text7);
    EXPECT_EQ(t(m, C::Text7), "9");
    m.escribir(C::Text6, "0");
    m.enter(C::Text6);
    EXPECT_EQ(t(m, C::Text6), "13.5");
    EXPECT_EQ(t(m, C::Text8), "1");
    EXPECT_EQ(m.focoActual(), C::Text8);
}

// Rb2 and RL are set in the state directly. The box's 0.5 becomes 1234.5678 ohm in kohm, 1.2346,
// and RLb 0 becomes 1.8 / 4 = 0.45.
TEST_F(Cadena, Rb2BelowOneTakesTheRecommendationAndRLbZeroAQuarterOfRL) {
    Maqueta m;
    m.e.v.Rb2 = 1234.5678;
    m.e.v.RL = 1.8;
    m.habilitar(C::Text7, false);
    m.mostrar(C::Text8, true);
    m.habilitar(C::Text8, true);
    m.enfocar(C::Text8);
    m.escribir(C::Text8, "0.5");
    m.enter(C::Text8);
    EXPECT_EQ(t(m, C::Text8), "1.2346");
    EXPECT_EQ(t(m, C::Label10), "IRb2 = \n0 microA\nRb2 = 1.2346 K");  // the recommendation, not the box
    ASSERT_EQ(m.focoActual(), C::Text3);
    m.escribir(C::Text3, "0");
    m.enter(C::Text3);
    EXPECT_EQ(t(m, C::Text3), "0.45");
    EXPECT_EQ(t(m, C::Text4), "");
}

// Leaving Text4 for Text3 runs the load checks, in both languages, with RL 10 and RLb 2.5. RLa 5
// gives RLb 5; RLa 12 gives RLa 10, RLb 0.001 and the bootstrap notice; RLa 2, below 30 %, gives 3
// and 7.
TEST_F(Cadena, LoadChecksWhenTheRLaBoxIsLeft) {
    const struct {
        const char* rla;
        const char* rlb;
        const char* queda;
        bool aviso;
    } casos[] = {{"5", "5", "5", false}, {"12", "0.001", "10", true}, {"2", "7", "3", false}};
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        for (const auto& c : casos) {
            Maqueta m;
            m.e.v.RL = 10;
            m.escribir(C::Text3, "2.5");
            for (C b : {C::Text3, C::Text4}) {
                m.mostrar(b, true);
                m.habilitar(b, true);
            }
            m.enfocar(C::Text4);
            m.escribir(C::Text4, c.rla);
            m.enfocar(C::Text3);
            EXPECT_EQ(t(m, C::Text3), c.rlb) << c.rla;
            EXPECT_EQ(t(m, C::Text4), c.queda) << c.rla;
            EXPECT_EQ(m.huboMensaje(msg::SinBootstrap), c.aviso) << c.rla;
        }
    }
}

// RLa 12 is corrected to 10, with RLb 0.001, before the computation, so RL(total) is 10.001 K. The
// bootstrap notice appears once across the Enter and the closing of the panel.
TEST_F(Cadena, EnterInTheRLaBoxChecksTheLoadOnceAndComputesWithTheCorrectedBoxes) {
    Maqueta m;
    m.e.v.RL = 10;
    m.e.v.RLw = 8;
    m.e.v.Eopp = 15.9523;
    for (auto [c, x] : {std::pair{C::Text8, "10"}, {C::Text7, "4.7"}, {C::Text6, "12"}, {C::Text10, "24"},
                        {C::Text3, "2.5"}})
        m.escribir(c, x);
    for (C b : {C::Text3, C::Text4}) {
        m.mostrar(b, true);
        m.habilitar(b, true);
    }
    m.habilitar(C::Text6, false);
    m.habilitar(C::Text7, false);
    m.enfocar(C::Text4);
    m.escribir(C::Text4, "12");
    m.enter(C::Text4);
    EXPECT_EQ(t(m, C::Text4), "10");
    EXPECT_EQ(t(m, C::Text3), "0.001");
    EXPECT_EQ(t(m, C::Label4), "ERl =  0 Volts\nRL(total) : 10.001 K");
    m.cerrarPanel();
    EXPECT_EQ(m.focoActual(), C::Text9);
    EXPECT_EQ(m.veces(msg::SinBootstrap), 1);
}

// RL is 10.8 / 7 = 1.542857... and RLb 0.4, so RLa is 1.14285714285714 K, written without
// rounding.
TEST_F(Cadena, RLaPromptShowsTheCalculatedValueUnrounded) {
    Maqueta m;
    m.e.v.RL = 10.8 / 7;
    m.escribir(C::Text3, "0.4");
    m.mostrar(C::Text4, true);
    m.habilitar(C::Text4, true);
    m.enfocar(C::Text4);
    EXPECT_TRUE(m.texto(C::Label1).contains(QStringLiteral(" Valor calculado : 1.14285714285714  K\n")));
}

TEST_F(Cadena, ValuesThatCannotBeWorkedOutRestartTheDesign) {
    // A preset of 0 (Zin 0), the Rb1 click with RL still 0, the Rs and peak
    // steps of a design whose Zin or RLw is 0.
    const auto restablecido = [](Maqueta& m) {
        EXPECT_TRUE(m.huboMensaje(msg::Reinicio));
        EXPECT_EQ(m.focoActual(), C::Text1);
        EXPECT_FALSE(m.visible(C::SSPanel2));
        for (C c : {C::Text3, C::Text4, C::Text9, C::Text10, C::Text8, C::Text5}) {
            EXPECT_FALSE(m.visible(c));
            EXPECT_FALSE(m.habilitado(c));
        }
        EXPECT_EQ(t(m, C::Text6), "");
    };
    {
        // A preset Rb1b of 0 makes Zin 0 at the RLa Enter.
        Maqueta m;
        const auto in = prueba10::ejemploPrincipal();
        m.e.v.RL = in.RL;
        m.e.v.RLw = in.RLw;
        m.e.v.Eopp = in.Eopp;
        for (auto [c, x] : {std::pair{C::Text8, "10"}, {C::Text7, "0"}, {C::Text6, "12"}, {C::Text10, "24"},
                            {C::Text3, "2.2"}, {C::Text4, "6.8"}})
            m.escribir(c, x);
        m.mostrar(C::Text4, true);
        m.habilitar(C::Text4, true);
        m.enfocar(C::Text4);
        m.escribir(C::Text4, "6.8");
        m.enter(C::Text4);
        restablecido(m);
    }
    {
        // A fresh model still has RL 0 when Text6 is clicked.
        Maqueta m;
        m.mostrar(C::Text6, true);
        m.clicIzquierdo(C::Text6);
        restablecido(m);
    }
    {
        // Enter in the Rs box of a fresh model, whose Zin is still 0.
        Maqueta m;
        m.mostrar(C::Text9, true);
        m.enfocar(C::Text9);
        m.escribir(C::Text9, "2");
        m.enter(C::Text9);
        restablecido(m);
    }
    {
        // Enter in the peak box of a fresh model, whose RLw is still 0.
        Maqueta m;
        m.mostrar(C::Text12, true);
        m.enfocar(C::Text12);
        m.enter(C::Text12);
        restablecido(m);
    }
}

// Hovering over the supply box shows Label7 and rebuilds the minimum supply in Label2, even after
// Label2 has been overwritten. Hovering over Image1 hides Label7, and the icons write their hints
// in the current language.
TEST_F(Cadena, MouseOverTheSupplyBoxRebuildsTheMinimumSupplyAndTheIconsWriteTheirHints) {
    Maqueta m;
    hastaFuente(m);
    m.ponerTexto(C::Label2, "x");
    form10::sobre(C::Text10, m.e, m);
    EXPECT_TRUE(m.visible(C::Label7));
    EXPECT_TRUE(m.texto(C::Label2).contains(QStringLiteral("23.0571")));
    form10::sobre(C::Image1, m.e, m);
    EXPECT_FALSE(m.visible(C::Label7));
    plat::IdiomaIngles = true;
    form10::sobre(C::Image4, m.e, m);
    EXPECT_EQ(t(m, C::Label2), " Circuit Clon");
    form10::sobre(C::Image3, m.e, m);
    EXPECT_EQ(t(m, C::Label2), " Clon Circuit");
}
