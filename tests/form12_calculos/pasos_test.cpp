// The constant-current source steps played on the window model: the worked
// design box by box, each step's clamps and messages, the clicks that take
// the design back, the divisions reached out of order, and a leave that sends
// the focus back to its own box.
#include "maqueta.h"

#include "platform/estilos.h"
#include "platform/idioma.h"

#include <gtest/gtest.h>
#include <optional>

using form12::Control;
using prueba12::Maqueta;
namespace m = form12::mensajes;

namespace {

using C = Control;

// A missing focus prints "(none)" rather than dereferencing an empty optional. Comparing names
// instead of enum values makes a failed focus check readable.
std::string nombre(std::optional<C> c) { return c ? form12::tabla().nombre(*c).toStdString() : "(none)"; }

// The worked design: Eb 3, EQ 3, Ebias 7.2, Res 3.6, K 0.5.
class Pasos : public ::testing::Test {
protected:
    Maqueta w;
    void SetUp() override { w.abrir(); }
    // IdiomaIngles is a global. Resetting it here stops an English test from changing the language
    // of the tests that run after it.
    void TearDown() override { plat::IdiomaIngles = false; }

    void enterEn(C c, const char* texto = nullptr) {
        // The focus must already be in c, so the helpers follow the same path a student takes with
        // the keyboard. An ASSERT here only returns from this helper, which is why the callers
        // check the focus again afterwards.
        ASSERT_EQ(nombre(w.focoActual()), nombre(c));
        if (texto) w.escribir(c, QString::fromUtf8(texto));
        // With no text given, Enter accepts whatever the box already proposes.
        w.enter(c);
    }
    // Steps 1 to 3 with QIc 1, Eb and EQ: the focus in Text9.
    void hastaEbias(const char* eb = "3", const char* eq = "3") {
        enterEn(C::Text1);
        enterEn(C::Text2, eb);
        enterEn(C::Text3, eq);
        ASSERT_EQ(nombre(w.focoActual()), "Text9");
    }
    // ... Ebias as proposed, Res as computed: the focus in Text5 (K).
    void hastaK() {
        hastaEbias();
        // Enter on Text9 and then Text4 accepts the proposed Ebias 7.2 and Res 3.6.
        enterEn(C::Text9);
        enterEn(C::Text4);
        ASSERT_EQ(nombre(w.focoActual()), "Text5");
    }
    // ... K 0.5: the focus in Text6 (Rb1 proposed 6).
    void hastaRb1() {
        hastaK();
        enterEn(C::Text5, "0.5");
        ASSERT_EQ(nombre(w.focoActual()), "Text6");
    }
    // ... Rb1 6: the focus in Text7 (Rb2 proposed 7.2).
    void hastaRb2() {
        hastaRb1();
        enterEn(C::Text6);
        ASSERT_EQ(nombre(w.focoActual()), "Text7");
    }
};

TEST_F(Pasos, WorkedDesignBoxByBox) {
    EXPECT_EQ(w.t(C::Text1), "1 mA");
    EXPECT_EQ(w.t(C::Text6), "Rb1");
    EXPECT_EQ(w.t(C::Text7), "Rb2 ");
    EXPECT_EQ(w.texto(C::SSPanel1), form12::textos::Paso1.es);
    EXPECT_EQ(w.capas, 1u);

    enterEn(C::Text1);
    EXPECT_EQ(w.t(C::Text1), "1 mA");
    // mostrarCapas ORs bits into capas, so the layers shown so far build up: 1, then 3, then 15
    // after step 3, then 31 after the analysis.
    EXPECT_EQ(w.capas, 3u);
    EXPECT_TRUE(w.visible(C::Text5));
    // letras keeps the last size set for each box. Text5 is set to 12 points here and to 9 at step
    // 7.
    EXPECT_EQ(w.letras[C::Text5], 12);
    EXPECT_EQ(w.texto(C::SSPanel1), form12::textos::Paso2.es);
    enterEn(C::Text2, "3");
    EXPECT_EQ(w.t(C::Text2), "3 V");
    EXPECT_TRUE(w.visible(C::Label1));
    EXPECT_TRUE(w.visible(C::Text3));
    enterEn(C::Text3, "3");
    EXPECT_EQ(w.t(C::Text3), "3 V");
    EXPECT_EQ(w.e.v.Ebias, 7.2);
    EXPECT_EQ(w.capas, 15u);
    // After step 3 the boxes of steps 4 to 8 are all enabled at once, so they can be reached in
    // any order.
    for (C c : {C::Text4, C::Text5, C::Text6, C::Text9, C::Text7}) EXPECT_TRUE(w.habilitado(c)) << nombre(c);

    // Step 4: Ebias proposed and explained.
    EXPECT_EQ(w.t(C::Text9), "7.2");
    EXPECT_TRUE(w.visible(C::Label3));
    EXPECT_TRUE(w.texto(C::SSPanel1).contains("          Ebias = 7.2 Volt\n"));
    enterEn(C::Text9);
    EXPECT_EQ(w.t(C::Text9), "7.2 V");
    EXPECT_EQ(w.t(C::Text3), "3 V");
    // Step 5: Res = (7.2 - 3.6) / 1.
    EXPECT_EQ(w.t(C::Text4), "3.6");
    EXPECT_TRUE(w.texto(C::SSPanel1).contains("          Res = 3.6 KOhms\n"));
    for (C c : {C::Text1, C::Text2, C::Text3}) EXPECT_FALSE(w.habilitado(c)) << nombre(c);
    enterEn(C::Text4);
    EXPECT_EQ(w.t(C::Text4), "3.6 K");
    // Step 5 rewrites Text1 with no space before the unit, unlike the "1 mA" it shows on entry.
    EXPECT_EQ(w.t(C::Text1), "1mA");
    // Step 6: K proposed, Ebias again from Res.
    EXPECT_EQ(w.t(C::Text5), "K=0.5");
    // Step 6 rewrites Ebias from 3 + 3.6 × 1 + 0.6 = 7.2, and drops the " V" that the leave of
    // Text9 added.
    EXPECT_EQ(w.t(C::Text9), "7.2");
    EXPECT_TRUE(w.texto(C::SSPanel1).contains(" Ibias =  0.5 mA\n"));
    // "K=0.5" is only a prompt. Typing 0.5 gives S = 1 / 0.5 = 2.
    enterEn(C::Text5, "0.5");
    EXPECT_TRUE(w.visible(C::Label4));
    EXPECT_EQ(w.e.v.S, 2);
    // Step 7: Ibias 0.5 mA, Rb1 6.
    EXPECT_EQ(w.t(C::Text5), "0.5mA");
    EXPECT_EQ(w.letras[C::Text5], 9);
    // Rb1 is proposed as Eb / Ibias = 3 / 0.5 = 6.
    EXPECT_EQ(w.t(C::Text6), "6");
    EXPECT_TRUE(w.texto(C::SSPanel1).contains("                S =  2 \n"));
    EXPECT_TRUE(w.texto(C::SSPanel1).contains("     Rb1 =  Eb / Ibias =  6  Kohms\n"));
    enterEn(C::Text6);
    // Step 8: Rb2 = 3.6 / 0.5.
    EXPECT_EQ(w.t(C::Text6), "6  K");
    // Rb2 is proposed as Res / Ibias = 3.6 / 0.5 = 7.2.
    EXPECT_EQ(w.t(C::Text7), "7.2");
    EXPECT_TRUE(w.visible(C::Label5));
    enterEn(C::Text7, "6.8");
    // With Rb2 at 6.8 the divider current is 3.6 / 6.8 = 0.5294, and Text5 shows it as a bare
    // number.
    EXPECT_EQ(w.t(C::Text5), "0.5294");
    // Step 9: the analysis.
    ASSERT_EQ(nombre(w.focoActual()), "Text10");
    // The figures fit Eb = 0.5294 × 6 = 3.1765, ERes = 7.2 − 3.1765 − 0.6 = 3.4235 and QIc =
    // 3.4235 / 3.6 = 0.951.
    EXPECT_EQ(w.t(C::Text8), "3.4235V");
    EXPECT_EQ(w.t(C::Text7), "6.8  K");
    EXPECT_EQ(w.t(C::Text2), "3.1765 v");
    EXPECT_EQ(w.t(C::Text1), "0.951mA");
    EXPECT_EQ(w.t(C::Text3), "3.1765V");
    EXPECT_EQ(w.capas, 31u);
    for (C c : {C::Label6, C::Label7, C::Text8}) EXPECT_TRUE(w.visible(c)) << nombre(c);
    EXPECT_TRUE(w.texto(C::SSPanel1).endsWith("          ERes = 3.4235 Volts\n\n Sume las caidas de tensiones, le toca pensar..."));
    EXPECT_TRUE(w.mensajes.empty());

    // A click on the analysis box restarts at step 1.
    w.clicIzquierdo(C::Text10);
    ASSERT_EQ(nombre(w.focoActual()), "Text1");
    EXPECT_EQ(w.t(C::Text1), "1 mA");
    for (C c : {C::Text2, C::Text3}) EXPECT_TRUE(w.habilitado(c)) << nombre(c);
    EXPECT_FALSE(w.visible(C::Text10));
}

TEST_F(Pasos, EnglishExplanationsCarryTheirValues) {
    plat::IdiomaIngles = true;
    hastaRb1();
    // The Spanish panel has two spaces after "S =" and the English one has one. The two texts
    // differ in layout as well as in words.
    EXPECT_TRUE(w.texto(C::SSPanel1).contains("                 S = 2 \n"));
    EXPECT_TRUE(w.texto(C::SSPanel1).contains("     Rb1 = Eb / Ibias =  6  Kohms \n"));
    EXPECT_TRUE(w.texto(C::SSPanel1).startsWith("\nThe value of stability is:\n"));
}

TEST_F(Pasos, EmptyBoxAtEnterKeepsTheFocusInEveryBox) {
    // A separate model is used so the fixture's w stays untouched for the second check further
    // down.
    Maqueta v;
    v.abrir();
    v.enter(C::Text1);
    v.teclearEnter(C::Text2, "");
    EXPECT_TRUE(v.huboMensaje(m::CifraVacia));
    EXPECT_EQ(nombre(v.focoActual()), "Text2");
    EXPECT_FALSE(v.visible(C::Text3));
    hastaRb2();
    // Enter on an empty box gives one message and keeps the focus there. Leaving an empty box by a
    // click takes a default value instead.
    enterEn(C::Text7, "");
    EXPECT_EQ(w.mensajes.size(), 1u);
    EXPECT_EQ(nombre(w.focoActual()), "Text7");
}

TEST_F(Pasos, CollectorCurrentClampAndCriterion) {
    const struct {
        const char* tecleado;
        const char* tras_enter;
        const char* final;
        bool aviso;
    } casos[] = {
        {"0.05", "0.05", "0.1 mA", false},
        {"40", "40", "40 mA", false},
        {"40.5", "40.5", "40.5 mA", true},
        {"2.50", "2.5", "2.5 mA", false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tecleado);
        Maqueta v;
        v.abrir();
        // The writes made on opening are cleared, so index 0 is the first write that Enter causes.
        v.escrituras.clear();
        v.teclearEnter(C::Text1, QString::fromUtf8(k.tecleado));
        ASSERT_GE(v.escrituras.size(), 2u);
        // Enter first shows the typed value in full form, so "2.50" becomes "2.5". The leave then
        // writes the clamped value with its unit, so 0.05 becomes "0.1 mA".
        EXPECT_EQ(v.escrituras[0].second.toStdString(), k.tras_enter);
        EXPECT_EQ(v.t(C::Text1), k.final);
        // The warning is strict: 40 passes quietly, while 40.5 warns and still keeps its value.
        EXPECT_EQ(v.huboMensaje(m::Criterio), k.aviso);
        EXPECT_EQ(nombre(v.focoActual()), "Text2");
        EXPECT_EQ(v.t(C::Text2), "  Eb");
    }
}

TEST_F(Pasos, BaseAndCollectorVoltagesAndTheProposedSupply) {
    const struct {
        const char *eb, *eq, *textoEb;
        double EQ, Ebias;
    } casos[] = {
        {"1.5", "3", "2 V", 2, 5.2},
        {"6", "5000", "6 V", 6, 13.2},
        {"3", "3", "3 V", 3, 7.2},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.eb);
        Maqueta v;
        v.abrir();
        v.enter(C::Text1);
        v.teclearEnter(C::Text2, k.eb);
        // 1.5 V is raised to 2 V, and EQ always ends equal to Eb, so 5000 becomes 6. Ebias is
        // proposed as EQ + Eb + 1.2, which gives 5.2 and 13.2.
        v.teclearEnter(C::Text3, k.eq);
        EXPECT_EQ(v.t(C::Text2), k.textoEb);
        EXPECT_EQ(v.e.v.EQ, k.EQ);
        // DOUBLE_EQ is used because adding 1.2 does not give an exact binary value.
        EXPECT_DOUBLE_EQ(v.e.v.Ebias, k.Ebias);
        EXPECT_TRUE(v.mensajes.empty());
    }
}

TEST_F(Pasos, SupplyBelowTheProposalRaisesEQToThree) {
    hastaEbias();
    // The proposal is 7.2. Typing 5 would give EQ = 5 − 3 − 1.2 = 0.8, which is raised to 3. Ebias
    // keeps the 5 that was typed.
    enterEn(C::Text9, "5");
    EXPECT_EQ(w.t(C::Text3), "3 V");
    EXPECT_EQ(w.t(C::Text9), "5 V");
    EXPECT_EQ(w.e.v.Ebias, 5);
    // Res = (Ebias − Eb − 0.6) / QIc = (5 − 3 − 0.6) / 1 = 1.4.
    EXPECT_DOUBLE_EQ(w.e.v.Res, 1.4);
    EXPECT_EQ(w.t(C::Text4), "1.4");
}

TEST_F(Pasos, EmitterResistorGivesTheCollectorCurrent) {
    hastaEbias();
    enterEn(C::Text9);
    enterEn(C::Text4, "3.3");
    EXPECT_EQ(w.t(C::Text4), "3.3 K");
    // QIc = (7.2 − 3 − 0.6) / 3.3 = 1.0909.
    EXPECT_EQ(w.t(C::Text1), "1.0909mA");
    // Step 6 proposes Ebias again from EQ + Res x QIc + 0.6.
    EXPECT_EQ(w.t(C::Text9), "7.2");
    EXPECT_EQ(w.t(C::Text5), "K=0.5");

    Maqueta v;
    v.hastaEbias();
    v.enter(C::Text9);
    v.teclearEnter(C::Text4, "");
    EXPECT_TRUE(v.huboMensaje(m::CifraVacia));
    // Left empty by a click elsewhere: the least resistor.
    v.escribir(C::Text4, "");
    // Leaving by a click reads the empty box as 0. Res is then raised to its floor of 0.001, which
    // gives QIc = 3.6 / 0.001 = 3600.
    v.enfocar(C::Text9);
    EXPECT_EQ(v.t(C::Text4), "0.001 K");
    EXPECT_EQ(v.e.v.QIc, 3600);
}

TEST_F(Pasos, LowCurrentQuestionOkGoesBackCancelRestarts) {
    for (int respuesta : {plat::vbOK, plat::vbCancel}) {
        SCOPED_TRACE(respuesta);
        Maqueta v;
        v.hastaEbias();
        v.enter(C::Text9);
        // The answer is queued before Enter so that the question raised by this leave uses it.
        v.respuestas.push_back(respuesta);
        // Res 100 gives 3.6 / 100 = 0.036 mA, which is below 0.2 mA, so the low-current question
        // is asked.
        v.teclearEnter(C::Text4, "100");
        ASSERT_TRUE(v.huboMensaje(m::CorrienteBaja));
        EXPECT_DOUBLE_EQ(v.e.v.Res, 100);
        if (respuesta == plat::vbOK) {
            EXPECT_EQ(nombre(v.focoActual()), "Text4");
            // The box keeps the value and unit the leave step wrote.
            EXPECT_EQ(v.t(C::Text4), "100 K");
            EXPECT_EQ(v.t(C::Text1), "0.036mA");
        } else {
            // Cancel writes Res in its long form and restarts at Text1 with the default current,
            // leaving Text4 locked.
            EXPECT_EQ(v.t(C::Text4), "100Kohms");
            EXPECT_EQ(nombre(v.focoActual()), "Text1");
            EXPECT_TRUE(v.habilitado(C::Text1));
            EXPECT_EQ(v.t(C::Text1), "1 mA");
            EXPECT_FALSE(v.habilitado(C::Text4));
        }
    }
}

TEST_F(Pasos, DividerFactorOutsideItsRangeTakesTheDefault) {
    const struct {
        const char* tecleado;
        double K;
        const char* texto;
    } casos[] = {{"0.3", 0.3, "0.3"}, {"1", 1, "1"}, {"0.29", 0.5, "0.5"}, {"1.01", 0.5, "0.5"},
                 {"K=0.5", 0.5, "0.5"}, {"", 0.5, "0.5"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tecleado);
        Maqueta v;
        v.hastaK();
        ASSERT_EQ(v.t(C::Text5), "K=0.5");
        v.escribir(C::Text5, QString::fromUtf8(k.tecleado));
        // Leaving by a click reads the text as typed. Both "K=0.5" and the empty box read as 0,
        // so, like 0.29 and 1.01, they fall outside 0.3 to 1 and K becomes 0.5.
        v.enfocar(C::Text4);  // left by a click, the text as typed
        EXPECT_EQ(v.e.v.K, k.K);
        EXPECT_DOUBLE_EQ(v.e.v.S, 1 / k.K);
        EXPECT_EQ(v.t(C::Text5), k.texto);
        EXPECT_TRUE(v.visible(C::Label4));
    }
}

TEST_F(Pasos, UpperDividerResistorAcceptedOrRefused) {
    const struct {
        const char* tecleado;
        const disenos::Mensaje* mensaje;
        const char* foco;
        const char* text5;
    } casos[] = {
        {"6", nullptr, "Text7", "0.5"},
        {"10", nullptr, "Text7", "0.3"},
        {"12", &m::DivisorBajo, "Text6", "0.5mA"},
        {"2.7", &m::DivisorAlto, "Text6", "0.5mA"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tecleado);
        Maqueta v;
        v.hastaRb1();
        ASSERT_EQ(nombre(v.focoActual()), "Text6");
        // An accepted Rb1 gives a divider current of Eb / Rb1: 3 / 6 = 0.5 and 3 / 10 = 0.3. Rb1
        // 12 gives 0.25, which is below 0.3 × QIc. Rb1 2.7 gives 1.1111, which is above QIc.
        v.teclearEnter(C::Text6, k.tecleado);
        EXPECT_EQ(nombre(v.focoActual()), k.foco);
        if (k.mensaje) {
            ASSERT_EQ(v.mensajes.size(), 1u);
            // A refused value leaves Text5 showing the earlier "0.5mA".
            EXPECT_EQ(v.mensajes[0], k.mensaje);
            // Back in the box with the value refused, as the student left it.
            EXPECT_EQ(v.t(C::Text6), k.tecleado);
        } else {
            EXPECT_TRUE(v.mensajes.empty());
            EXPECT_EQ(v.t(C::Text5), k.text5);
        }
    }
    // Left empty: the computed Rb1.
    hastaRb1();
    w.escribir(C::Text6, "");
    w.enfocar(C::Text5);
    // An empty box left by a click takes Rb1 = Eb / Ibias = 3 / 0.5 = 6.
    EXPECT_EQ(w.t(C::Text6), "6");
    EXPECT_EQ(w.e.v.Rb1, 6);
}

TEST_F(Pasos, LowerDividerResistorAcceptedOrRefused) {
    {
        SCOPED_TRACE("3: too high, refused with Enter");
        hastaRb2();
        // 3.6 / 3 = 1.2 is above QIc 1. The box and the held Rb2 end up with different values.
        enterEn(C::Text7, "3");
        ASSERT_EQ(w.mensajes.size(), 1u);
        EXPECT_EQ(w.mensajes[0], &m::DivisorAlto);
        EXPECT_EQ(w.t(C::Text7), "6");
        EXPECT_EQ(w.e.v.Rb2, 3);
        EXPECT_EQ(nombre(w.focoActual()), "Text7");
        // The analysis did not run on the value refused.
        EXPECT_FALSE(w.visible(C::Text8));
        EXPECT_EQ(w.t(C::Text1), "1mA");
    }
    {
        SCOPED_TRACE("15: too low, back to Ibias");
        Maqueta v;
        v.hastaRb2();
        // 3.6 / 15 = 0.24 is below 0.3, so the focus goes back to the K box, which shows its
        // prompt again.
        v.teclearEnter(C::Text7, "15");
        ASSERT_EQ(v.mensajes.size(), 1u);
        EXPECT_EQ(v.mensajes[0], &m::DivisorBajo);
        EXPECT_EQ(nombre(v.focoActual()), "Text5");
        EXPECT_EQ(v.t(C::Text5), "K=0.5");
    }
    {
        SCOPED_TRACE("empty: 7");
        Maqueta v;
        v.hastaRb2();
        v.escribir(C::Text7, "");
        v.enfocar(C::Text4);
        EXPECT_EQ(v.e.v.Rb2, 7);
        EXPECT_EQ(v.t(C::Text7), "7");
        EXPECT_TRUE(v.mensajes.empty());
        // The empty box gives Rb2 = 7, and the divider current shown in Text5 is 3.6 / 7 = 0.5143.
        EXPECT_EQ(v.t(C::Text5), "0.5143");
    }
}

TEST_F(Pasos, ClicksTakeTheDesignBack) {
    // A click on Text1 after step 3: its entry first, then the restart.
    Maqueta v;
    v.hastaEbias();
    // The click first runs Text1's entry, which writes "1", and then the restart.
    v.clicIzquierdo(C::Text1);
    EXPECT_EQ(v.t(C::Text1), "1");
    for (C c : {C::Text4, C::Text5, C::Text6, C::Text9, C::Text7, C::Text10}) EXPECT_FALSE(v.habilitado(c)) << nombre(c);
    EXPECT_FALSE(v.visible(C::Text10));
    for (C c : {C::Label1, C::Label2, C::Label3, C::Label4}) EXPECT_FALSE(v.visible(c)) << nombre(c);
    EXPECT_EQ(v.t(C::Text4), "Res");
    EXPECT_EQ(v.t(C::Text6), "Rb1");
    // After the restart the Rb2 placeholder has no trailing space, unlike the "Rb2 " it shows when
    // the window opens.
    EXPECT_EQ(v.t(C::Text7), "Rb2");
    EXPECT_EQ(v.t(C::Text2), "3 V");
    EXPECT_TRUE(v.habilitado(C::Text2));
    EXPECT_TRUE(v.habilitado(C::Text3));
    // mostrarCapas only ORs bits in, so a restart never lowers capas in this model.
    EXPECT_EQ(v.capas, 15u);

    // A click on Text2 while it is enabled locks nothing.
    Maqueta u;
    u.hastaEbias();
    // Text2's entry rewrites the box and sets the panel back to step 2's text. Every later box
    // stays enabled.
    u.clicIzquierdo(C::Text2);
    EXPECT_EQ(u.t(C::Text2), "2");
    EXPECT_EQ(u.texto(C::SSPanel1), form12::textos::Paso2.es);
    for (C c : {C::Text3, C::Text4, C::Text5, C::Text6, C::Text9, C::Text7}) EXPECT_TRUE(u.habilitado(c)) << nombre(c);
}

TEST_F(Pasos, StepsReachedOutOfOrderAskForTheMissingValue) {
    // Straight into Rb1 and Rb2 after step 3: K and Ibias are not set.
    for (C salto : {C::Text6, C::Text7}) {
        SCOPED_TRACE(nombre(salto));
        Maqueta v;
        v.hastaEbias();
        const QString antes = v.texto(salto);
        v.clicIzquierdo(salto);
        // The NoCalculable message comes once, not once per event. The focus moves to the K box
        // and the box that was clicked keeps its text.
        ASSERT_EQ(v.mensajes.size(), 1u);  // one message, not one per event
        EXPECT_EQ(v.mensajes[0], &m::NoCalculable);
        EXPECT_EQ(nombre(v.focoActual()), "Text5");
        EXPECT_EQ(v.texto(salto), antes);
        EXPECT_EQ(v.t(C::Text5), "K=0.5");
        EXPECT_FALSE(v.texto(salto).contains("inf"));
    }
    // Ebias = Eb + 0.6 gives Res 0; step 5 skipped: Rb2 and the analysis
    // send the student to Res.
    hastaEbias();
    w.escribir(C::Text9, "3.6");
    // Leaving Text9 by a click gives Res = (3.6 − 3 − 0.6) / 1 = 0.
    w.clicIzquierdo(C::Text5);
    EXPECT_EQ(w.e.v.Res, 0);
    ASSERT_EQ(nombre(w.focoActual()), "Text5");
    w.escribir(C::Text5, "0.5");
    w.enter(C::Text5);
    ASSERT_EQ(nombre(w.focoActual()), "Text6");
    w.enter(C::Text6);
    ASSERT_EQ(nombre(w.focoActual()), "Text7");
    // The messages are cleared so that only the one from the Rb2 step is counted.
    w.mensajes.clear();
    w.enter(C::Text7);
    ASSERT_EQ(w.mensajes.size(), 1u);
    EXPECT_EQ(w.mensajes[0], &m::NoCalculable);
    // Step 8 would divide by the Res of 0, so the focus goes back to Text4 and the analysis box
    // stays hidden.
    EXPECT_EQ(nombre(w.focoActual()), "Text4");
    EXPECT_FALSE(w.visible(C::Text8));
    for (C c : {C::Text1, C::Text2, C::Text3, C::Text5, C::Text7, C::Text9})
        EXPECT_FALSE(w.texto(c).contains("inf")) << nombre(c);
}

TEST_F(Pasos, ActivationLocksTheLaterStepsAndKeepsTheDesignReachable) {
    hastaK();
    // The activation runs after step 5, which had locked Text1.
    form12::activar(w);
    for (C c : {C::Text2, C::Text3, C::Text4, C::Text5, C::Text6, C::Text7, C::Text9, C::Text10})
        EXPECT_FALSE(w.habilitado(c)) << nombre(c);
    // Text1 was locked by step 5: it opens, so the design can start again.
    EXPECT_TRUE(w.habilitado(C::Text1));
    EXPECT_EQ(w.texto(C::SSPanel1).toStdString(),
              "\n Coloque el requerimiento de corriente              (en miliamper),  del amplificador diferencial a "
              "alimentar...");
    plat::IdiomaIngles = true;
    // The activation again, now in English, shows the English text of step 1.
    form12::activar(w);
    EXPECT_EQ(w.texto(C::SSPanel1), form12::textos::Paso1.en);
}

} // namespace
