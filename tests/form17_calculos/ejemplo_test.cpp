// The design chain played on a model of the window, box by box, as a student
// does it: the worked example and the other cases the design steps name.
#include "designers/form17/archivo.h"
#include "designers/form17/calculos.h"
#include "designers/form17/textos.h"
#include "maqueta.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

using form17::Control;
using C = form17::Control;
using prueba17::Maqueta;
namespace msg = form17::mensajes;

namespace {

// Converting to std::string makes failed EXPECT_EQs print the texts.
std::string t(const Maqueta& m, C c) { return m.texto(c).toStdString(); }

// Enter in every box from Fo to QIc with the design-time texts.
void hastaQIc(Maqueta& m) {
    // Each Enter must move the focus exactly one box along. The focus is asserted before every
    // Enter, so a stall names the box where it happened.
    m.abrir();
    for (C c : {C::Text12, C::Text5, C::Text6, C::Text7, C::Text2, C::Text4, C::Text9, C::Text13, C::Text14}) {
        ASSERT_EQ(m.focoActual(), c) << form17::tabla().nombre(c).toStdString();
        m.enter(c);
    }
    ASSERT_EQ(m.focoActual(), C::Text8);
}

// ... then Res and the 3 V question with the given answer.
void hastaRb2(Maqueta& m, int respuesta) {
    // Enter on QIc leads to the Res box. The one canned answer is there for the 3 V question that
    // Enter on Res may ask.
    hastaQIc(m);
    m.enter(C::Text8);
    ASSERT_EQ(m.focoActual(), C::Text15);
    m.respuestas = {respuesta};
    m.enter(C::Text15);
}

class Cadena : public ::testing::Test {
protected:
    // The language is a global flag, so each test starts in Spanish and leaves it in Spanish, even
    // the English one.
    void SetUp() override { plat::IdiomaIngles = false; }
    void TearDown() override { plat::IdiomaIngles = false; }
};

} // namespace

TEST_F(Cadena, WorkedExampleWithTheDesignTimeTexts) {
    Maqueta m;
    hastaQIc(m);
    // Step 9: Ein proposed from Eopp, and accepted it turns the 1 Vpp into 0.99687.
    EXPECT_EQ(t(m, C::Text14), "0.3535");
    EXPECT_EQ(t(m, C::Text13), "0.99687");
    EXPECT_EQ(t(m, C::Text11), "1");
    EXPECT_EQ(t(m, C::Text7), "0.6");
    EXPECT_EQ(t(m, C::Label30), " Rlw=\n0.5K");
    // Step 10: 1 / (2 x 0.5) with no warning (0.4 x 100 = 40).
    EXPECT_EQ(t(m, C::Text8), "1 mA");
    EXPECT_TRUE(m.mensajes.empty());

    m.enter(C::Text8);
    EXPECT_EQ(t(m, C::Text8), "1");
    EXPECT_TRUE(m.visible(C::Text15));
    // ERes is 10 kohm × 1 mA = 10 V.
    EXPECT_EQ(t(m, C::Text15), "10 K");
    EXPECT_EQ(t(m, C::Label20), "ERes= 10  Volts");

    m.respuestas = {plat::vbYes};
    // With yes, QIc is recomputed to 1.0467135, so ERes becomes 10 × 1.0467135 = 10.4671 V. Es is
    // Eq 1.99687 plus that ERes, shown as 12.464.
    m.enter(C::Text15);
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &msg::PreguntaMenor3V);
    EXPECT_EQ(t(m, C::Text15), "10");
    EXPECT_EQ(t(m, C::Label23), "Eq =1.9969 Volts");
    EXPECT_EQ(t(m, C::Text8), "1.0467135 mA");
    EXPECT_EQ(t(m, C::Text20), "12.464");
    EXPECT_EQ(t(m, C::Label20), "ERes= 10.4671  Volts");
    EXPECT_EQ(t(m, C::Text16), "100");
    // RLac is Res 10 in parallel with RLw 0.5.
    EXPECT_NEAR(m.v.RLac, 0.476190476190476, 1e-14);
    EXPECT_EQ(m.focoActual(), C::Text16);

    // Accepting Rb2 moves its label down to top 4560. It proposes Rb1 11.4744 with advice, opens
    // the stability box, and closes the Res box.
    m.enter(C::Text16);
    EXPECT_EQ(m.focoActual(), C::Text17);
    EXPECT_EQ(t(m, C::Label21), "      Rb2 = 100 K");
    EXPECT_EQ(m.posiciones[C::Label21].first, 4560);
    EXPECT_EQ(t(m, C::Text17), "11.4744");
    EXPECT_EQ(t(m, C::Label24), "Rb1 = 11.4744 Kohm\nColoque un valor comercial...");
    EXPECT_EQ(t(m, C::Text10), "10");
    EXPECT_TRUE(m.habilitado(C::Text10));
    EXPECT_FALSE(m.habilitado(C::Text15));
    EXPECT_TRUE(m.habilitado(C::Text4));
    EXPECT_EQ(m.hojasCargadas, 1);

    // Accepting Rb1 drops the advice and lifts the label to top 1320. The Zin label shows only the
    // integer part of 8.4638.
    m.enter(C::Text17);
    // Zin: the preset, Rb2 and Beta x RLac in parallel, 8.4638 kohm.
    EXPECT_EQ(t(m, C::Label25), "Zin = 8 K");
    EXPECT_EQ(t(m, C::Label26), "9.4069 mF");
    EXPECT_EQ(t(m, C::Label28), "159.2357 mF");
    EXPECT_EQ(t(m, C::Label22), "ERb1= 1.3969 Volts");
    EXPECT_EQ(t(m, C::Text18), "1.1067 mA");
    EXPECT_EQ(t(m, C::Label24), "Rb1 = 11.4744 Kohm");
    EXPECT_EQ(m.posiciones[C::Label24].first, 1320);
    EXPECT_TRUE(m.visible(C::Text18));
    EXPECT_TRUE(m.visible(C::Label32));
    EXPECT_TRUE(m.visible(C::Picture2));
    EXPECT_FALSE(m.visible(C::Picture3));
    // 1.1 × 1.0467135 = 1.1514, which is above 1.1067, so no adjustment message is added to the
    // earlier 3 V question.
    EXPECT_EQ(m.mensajes.size(), 1u) << "1.1067 lies within 10 % of 1.0467135";
    EXPECT_EQ(m.focoActual(), C::Text17);
    EXPECT_EQ(m.preguntasSinRespuesta, 0);

    // The design file of the finished design, line by line.
    const QString archivo =
        disenos::textoArchivo(form17::lineasArchivo(), [&](int id) { return m.texto(static_cast<C>(id)); });
    const QStringList esperado = {
        " s/uso", "100", " s/uso", "10", "20", "100", "0.6", "1.0467135 mA", "0.5", "10", "1", "20", "0.99687",
        "0.3535", "10", "100", "11.4744", "1.1067 mA", "12.464",
        QString::fromUtf8(" El programa realizo un Análisis de Qic según valores de resistencias  colocadas..."),
        "ERes= 10.4671  Volts", "      Rb2 = 100 K", "ERb1= 1.3969 Volts", "Eq =1.9969 Volts", "Rb1 = 11.4744 Kohm",
        "Zin = 8 K", "9.4069 mF", "159.2357 mF", " Rlw=\n0.5K", "  A"};
    QString texto;
    for (const auto& l : esperado) texto += l + "\r\n";
    texto += "\r\n";
    EXPECT_EQ(archivo.toStdString(), texto.toStdString());

    // Read back: the same 30 values.
    const auto leido = disenos::leerDatos(archivo, form17::kLineasArchivo);
    EXPECT_TRUE(leido.completa());
    EXPECT_EQ(leido.valores, esperado);

    // The analysis sheet of the finished design: Zin below the generator's
    // 10 kohm, text B.
    const auto a = form17::analizar(m.v, m);
    ASSERT_TRUE(a.valido);
    EXPECT_FALSE(a.zinMayorQueRg);
    EXPECT_NEAR(a.Zin, 8.4638, 1e-4);
    EXPECT_TRUE(a.label1.contains("La potencia que puede desarrollar el generador es:"));
}

// A zero EcMax is replaced by 30, yet Eopp still exceeds it, so a warning shows and the focus
// stays. A second Enter goes on without repeating the warning and closes the Fo box.
TEST_F(Cadena, EcMaxTypedAsZeroShowsThirtyAndStillWarns) {
    Maqueta m;
    m.abrir();
    m.enter(C::Text12);
    m.escribir(C::Text5, "0");
    m.enter(C::Text5);
    EXPECT_EQ(t(m, C::Text5), "30");
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &msg::EoppSuperaEcMax);
    EXPECT_EQ(m.focoActual(), C::Text5);
    EXPECT_TRUE(m.habilitado(C::Text12));
    m.enter(C::Text5);
    EXPECT_EQ(m.focoActual(), C::Text6);
    EXPECT_FALSE(m.habilitado(C::Text12));
    EXPECT_EQ(m.mensajes.size(), 1u);
}

// The next box stays closed, so the chain cannot advance past an empty Fo.
TEST_F(Cadena, EmptyBoxOnEnterShowsTheMessageAndKeepsTheFocus) {
    Maqueta m;
    m.abrir();
    m.escribir(C::Text12, "");
    m.enter(C::Text12);
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &msg::CifraVacia);
    EXPECT_EQ(m.focoActual(), C::Text12);
    EXPECT_FALSE(m.habilitado(C::Text5));
    EXPECT_EQ(msg::CifraVacia.texto.espanol(), QString::fromUtf8("Debe colocar una cifra..."));
    EXPECT_EQ(msg::CifraVacia.texto.ingles(), QString(" Place a number..."));
    EXPECT_EQ(msg::CifraVacia.estilo, plat::vbExclamation);
}

TEST_F(Cadena, SmallSignalAndLightLoadProposeHalfAMilliampere) {
    Maqueta m;
    m.abrir();
    for (C c : {C::Text12, C::Text5, C::Text6, C::Text7, C::Text2, C::Text4}) m.enter(c);
    m.escribir(C::Text9, "10");
    m.enter(C::Text9);
    m.escribir(C::Text13, "0.1");
    m.enter(C::Text13);
    m.escribir(C::Text14, "");
    m.habilitar(C::Text8, true);
    m.enfocar(C::Text8);  // leaving Ein empty
    EXPECT_EQ(t(m, C::Text14), "0.03535");  // Eopp / 2 x 0.707
    EXPECT_EQ(t(m, C::Text13), "0.1") << "the Eopp box is left unchanged";
    EXPECT_EQ(t(m, C::Text8), "0.5 mA") << "0.1 / (2 x 10) raised to 0.5";
    EXPECT_TRUE(m.mensajes.empty());
}

// No abrir here. The working values are set directly, and the QIc box alone is driven.
TEST_F(Cadena, ProposedQIcRaisedToHalfAndClampedOnLeaving) {
    Maqueta m;
    m.v.Eopp = 0.1;
    m.v.RLw = 10;
    m.habilitar(C::Text8, true);
    m.enfocar(C::Text8);
    EXPECT_EQ(t(m, C::Text8), "0.5 mA");
    // A typed 0.05 is below the box's limit. Leaving the box writes 0.1 both to the box and to
    // QIc.
    m.escribir(C::Text8, "0.05");
    m.habilitar(C::Text12, true);
    m.enfocar(C::Text12);
    EXPECT_EQ(t(m, C::Text8), "0.1");
    EXPECT_EQ(m.v.QIc, 0.1);
}

// An Ic max of 2 gives 40 % = 0.8 mA. The 1 mA proposal exceeds it, so the focus goes back to Ic
// max and the QIc box stays closed.
TEST_F(Cadena, QIcAboveFortyPercentOfIcMaxSendsBackToIcMax) {
    Maqueta m;
    m.abrir();
    m.enter(C::Text12);
    m.enter(C::Text5);
    m.escribir(C::Text6, "2");
    for (C c : {C::Text6, C::Text7, C::Text2, C::Text4, C::Text9, C::Text13, C::Text14}) m.enter(c);
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &msg::IcMaxSuperada);
    EXPECT_EQ(m.focoActual(), C::Text6);
    EXPECT_FALSE(m.habilitado(C::Text8));
    EXPECT_TRUE(m.habilitado(C::Text6));
}

TEST_F(Cadena, ThreeVoltQuestionDependsOnTheAcceptedEopp) {
    struct Caso {
        const char* eopp;
        const char* eoppTrasEin;
        bool pregunta;
    };
    // Ein turns 2 into 2 × 0.99687 = 1.99374, and 3 into 2.99061. Only the first case asks the
    // question. In both cases the chain reaches Rb2 and fills the supply box.
    for (const Caso& k : {Caso{"2", "1.99374", true}, Caso{"3", "2.99061", false}}) {
        Maqueta m;
        m.abrir();
        for (C c : {C::Text12, C::Text5, C::Text6, C::Text7, C::Text2, C::Text4, C::Text9}) m.enter(c);
        m.escribir(C::Text13, k.eopp);
        m.enter(C::Text13);
        m.enter(C::Text14);
        EXPECT_EQ(t(m, C::Text13), k.eoppTrasEin);
        m.enter(C::Text8);
        m.respuestas = {plat::vbYes};
        m.enter(C::Text15);
        EXPECT_EQ(m.huboMensaje(msg::PreguntaMenor3V), k.pregunta) << k.eopp;
        EXPECT_EQ(m.focoActual(), C::Text16);
        EXPECT_FALSE(t(m, C::Text20).empty());
    }
}

// An EcMax of 1, typed after the QIc step, is below what the Res step needs. The step stops there
// with the Eq label already written.
TEST_F(Cadena, EcMaxOfOneVoltStopsTheResistorStep) {
    Maqueta m;
    hastaQIc(m);
    m.enter(C::Text8);
    m.escribir(C::Text5, "1");  // as if a file had restored it
    m.enter(C::Text15);
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &msg::EcMaxSuperadaRes);
    EXPECT_EQ(m.focoActual(), C::Text5);
    EXPECT_EQ(t(m, C::Label23), "Eq =1.9969 Volts");
    EXPECT_EQ(t(m, C::Text20), "") << "nothing after the Ec max test runs";
    EXPECT_EQ(t(m, C::Text8), "1");
}

TEST_F(Cadena, NoToTheQuestionLeadsToTheSupplyBox) {
    Maqueta m;
    hastaRb2(m, plat::vbNo);
    ASSERT_EQ(m.focoActual(), C::Text20);
    EXPECT_EQ(t(m, C::Text20), "12.464005") << "Eopp + 1 + ERes in full form";
    EXPECT_EQ(t(m, C::Label19), form17::notas::Fuente.espanol().toStdString());

    // A supply below 2 V becomes 6; Eq = 6 - ERes is below 1 V.
    m.escribir(C::Text20, "1");
    m.enter(C::Text20);
    EXPECT_EQ(t(m, C::Text20), "6");
    EXPECT_TRUE(m.huboMensaje(msg::FuenteInsuficiente));
    EXPECT_EQ(m.focoActual(), C::Text20);
    EXPECT_FALSE(m.habilitado(C::Text15));
    EXPECT_TRUE(m.habilitado(C::Text16));

    // A sufficient supply goes on to Rb2; leaving the supply box writes EQ.
    m.mensajes.clear();
    m.escribir(C::Text20, "15");
    m.enter(C::Text20);
    EXPECT_TRUE(m.mensajes.empty());
    EXPECT_EQ(m.focoActual(), C::Text16);
    EXPECT_EQ(t(m, C::Label23), "EQ = 4.5329 Volts");  // 15 - 10.467135
    EXPECT_EQ(t(m, C::Text16), "100");
}

// 40 V is above the default EcMax of 30, so the chain returns to the EcMax box.
TEST_F(Cadena, SupplyAboveEcMaxSendsBackToEcMax) {
    Maqueta m;
    hastaRb2(m, plat::vbNo);
    m.escribir(C::Text20, "40");
    m.enter(C::Text20);
    ASSERT_TRUE(m.huboMensaje(msg::EcMaxSuperadaFuente));
    EXPECT_EQ(m.focoActual(), C::Text5);
    EXPECT_EQ(msg::EcMaxSuperadaFuente.texto.ingles(), QString(" Collector -Emitter voltage overcomes Ecmax..."));
    EXPECT_EQ(msg::EcMaxSuperadaRes.texto.ingles(), QString("Voltage Clollector - Emitter upper to  Ecmax..."));
}

// A zero Rb1 is replaced by the calculated value printed in full, 11.4743..., and not by the
// rounded 11.4744 shown earlier. No adjustment message follows.
TEST_F(Cadena, EmptiedRb1BoxGetsTheCalculatedValueBack) {
    Maqueta m;
    hastaRb2(m, plat::vbYes);
    m.enter(C::Text16);
    m.escribir(C::Text17, "0");
    m.enter(C::Text17);
    EXPECT_EQ(m.texto(C::Text17), plat::Texto(m.v.Rb1));
    EXPECT_TRUE(m.texto(C::Text17).startsWith("11.4743"));
    EXPECT_EQ(t(m, C::Text18), "1.1067 mA");
    EXPECT_EQ(m.mensajes.size(), 1u);
}

TEST_F(Cadena, PresetOutsideTenPercentAsksForAdjustmentThenChecksIcMax) {
    Maqueta m;
    hastaRb2(m, plat::vbYes);
    m.enter(C::Text16);
    m.mensajes.clear();
    // A 9 kohm preset draws more than 1.1 × 1.0467135 = 1.1514 mA.
    m.escribir(C::Text17, "9");  // a smaller preset: more base current than QIc needs
    m.enter(C::Text17);
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &msg::AjusteRb1);
    EXPECT_EQ(m.focoActual(), C::Text17);
    const double obtenida = plat::Val(m.texto(C::Text18));
    EXPECT_GT(obtenida, 1.1 * 1.0467135);

    // Enter again: the obtained current is first tested against 40 % of Ic max.
    m.mensajes.clear();
    // Ic max 2 allows 0.8 mA, so a current above 1.15 fails this test first and closes the
    // obtained-current box.
    m.escribir(C::Text6, "2");
    m.enter(C::Text17);
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &msg::IcMaxSuperada);
    EXPECT_EQ(m.focoActual(), C::Text6);
    EXPECT_FALSE(m.habilitado(C::Text18));
}

// Once the Rb1 box is open, Enter in the generator box goes straight to it. The typed 0.5 comes
// back as 10.
TEST_F(Cadena, GeneratorBoxJumpsToRb1OnceItIsOpen) {
    Maqueta m;
    hastaRb2(m, plat::vbYes);
    m.enter(C::Text16);
    m.enfocar(C::Text4);
    m.escribir(C::Text4, "0.5");
    m.enter(C::Text4);
    EXPECT_EQ(m.focoActual(), C::Text17);
    EXPECT_EQ(t(m, C::Text4), "10") << "1 kohm is the limit";
}

// Halving the stability factor from 10 to 5 halves the proposed Rb2 from 100 to 50.
TEST_F(Cadena, StabilityBoxEnterGoesToAnOpenBox) {
    Maqueta m;
    hastaRb2(m, plat::vbYes);
    m.enter(C::Text16);
    ASSERT_TRUE(m.habilitado(C::Text10));
    ASSERT_FALSE(m.habilitado(C::Text2));
    m.enfocar(C::Text10);
    m.escribir(C::Text10, "5");
    m.enter(C::Text10);
    EXPECT_EQ(m.focoActual(), C::Text16) << "Beta is closed: the Rb2 box applies the new factor";
    EXPECT_EQ(t(m, C::Text16), "50");
}

// A click fills a box's default or recomputes it from the other boxes. Here EcMax gets 30, and Ein
// gets 1 / 2 × 0.707 = 0.3535, which is stored in the working values too.
TEST_F(Cadena, LeftClicksPutDefaultsOrRecompute) {
    Maqueta m;
    hastaQIc(m);
    // Text8 holds the focus; the boxes still enabled can be clicked.
    m.habilitar(C::Text5, true);
    m.clicIzquierdo(C::Text5);
    EXPECT_EQ(t(m, C::Text5), "30");
    m.habilitar(C::Text14, true);
    m.escribir(C::Text13, "1");
    m.clicIzquierdo(C::Text14);
    EXPECT_EQ(t(m, C::Text14), "0.3535");
    EXPECT_DOUBLE_EQ(m.v.Ein, 0.3535);

    // A click on the Res box that has the focus keeps a typed value while the
    // ERes label shows 20 x RLw x QIc.
    m.enter(C::Text14);
    m.enter(C::Text8);
    m.escribir(C::Text15, "7");
    m.clicIzquierdo(C::Text15);
    EXPECT_EQ(t(m, C::Text15), "7");
    // 20 × 0.5 × 1 = 10, independent of the typed 7.
    EXPECT_EQ(t(m, C::Label20), "ERes= 10  Volts");
}

// Focusing Fo after a finished design puts back the design-time tags. It also changes which
// traffic-light picture is shown.
TEST_F(Cadena, ReturningToFoResetsTheTrafficLight) {
    Maqueta m;
    hastaRb2(m, plat::vbYes);
    m.enter(C::Text16);
    m.enter(C::Text17);
    ASSERT_TRUE(m.visible(C::Picture2));
    m.habilitar(C::Text12, true);
    m.enfocar(C::Text12);
    EXPECT_TRUE(m.visible(C::Picture3));
    EXPECT_FALSE(m.visible(C::Picture2));
    EXPECT_FALSE(m.visible(C::Picture1));
    EXPECT_EQ(t(m, C::Label20), "  Res");
    EXPECT_EQ(t(m, C::Label21), "\n\n                   Rb2");
    EXPECT_EQ(t(m, C::Label24), "\n\n                       Rb1");
    EXPECT_EQ(t(m, C::Label23), "\n    T1");
    EXPECT_EQ(t(m, C::Label30), "\nRLw");
}

// With English set before the chain, the Rb2 and Rb1 proposals, and the panel's formula note, come
// out in English.
TEST_F(Cadena, EnglishMessagesAndLabels) {
    plat::IdiomaIngles = true;
    Maqueta m;
    hastaRb2(m, plat::vbYes);
    EXPECT_EQ(t(m, C::Label21), "Rb2 =100 Kohm\nPut a normalized value.");
    EXPECT_EQ(t(m, C::SSPanel2), form17::notas::FormulaRb2.ingles().toStdString());
    m.enter(C::Text16);
    EXPECT_EQ(t(m, C::Label24), "Rb1 = 11.4744 Kohm\nPut a normalized value...");
}
