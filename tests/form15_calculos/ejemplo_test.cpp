// The worked design of the simple class A designer played on a model of its
// window through the step chain: the start values (0.78 W, 16 ohm, both
// betas 100), every proposal accepted, Rb2 180 and Rs 941; every box, label
// and message the steps leave, and the power the finished circuit delivers.
#include "maqueta.h"

#include "platform/idioma.h"

#include "designers/form15/textos.h"

#include <gtest/gtest.h>

using clasea::Aviso;
using clasea::Fondo;
using prueba15::Control;
using prueba15::Maqueta;
using C = Control;

namespace {

// Gives EXPECT_EQ a std::string, so it compares contents against a literal.
std::string s(const QString& q) { return q.toStdString(); }

// The language flag is global, so it is reset before and after each test to keep an English test
// from leaking into the next.
class Ejemplo : public ::testing::Test {
protected:
    void SetUp() override { plat::IdiomaIngles = false; }
    void TearDown() override { plat::IdiomaIngles = false; }

    // Enter in the focused box, which must be `caja`.
    void enter(Maqueta& m, Control caja) {
        // A failed ASSERT returns from this helper only, and the caller goes on; the box's name
        // from the table shows where the chain left the expected path.
        ASSERT_EQ(m.focoActual(), caja) << s(form15::tabla().nombre(caja));
        m.enter();
    }
};

TEST_F(Ejemplo, EveryProposalAcceptedThenRb2AndRsTyped) {
    Maqueta m;
    EXPECT_EQ(m.focoActual(), C::Text1);
    EXPECT_FALSE(m.visible(C::Text10));
    EXPECT_FALSE(m.visible(C::Text11));
    enter(m, C::Text1);
    enter(m, C::Text2);
    EXPECT_EQ(s(m.texto(C::Q1)), "Eq= 6.5947 V");
    EXPECT_EQ(s(m.texto(C::Label14)), "RLw= 16 Ohms");
    EXPECT_EQ(m.focoActual(), C::Text12);
    EXPECT_TRUE(m.visible(C::image2));
    // The model reads the layout's twips exactly; the real window rounds the same place to 7275.
    EXPECT_EQ(m.lugar(C::image2).first, 7280);
    // Choosing the resistor hides the loudspeaker picture and moves the focus to Text10.
    m.clic(C::Image1);
    EXPECT_FALSE(m.visible(C::image2));
    enter(m, C::Text10);
    enter(m, C::Text11);
    EXPECT_EQ(s(m.texto(C::Text3)), "0.4121");
    EXPECT_TRUE(m.texto(C::Text22).contains(QStringLiteral(":                           0.3747 A")));

    enter(m, C::Text3);
    // The supply proposal is 0.4121 x 2 x 16 = 13.1872 V.
    EXPECT_EQ(s(m.texto(C::Text4)), "13.1872");
    EXPECT_FALSE(m.visible(C::Text10));
    // Once the current is accepted, the power and load boxes are locked.
    EXPECT_FALSE(m.habilitado(C::Text1));
    EXPECT_FALSE(m.habilitado(C::Text2));
    enter(m, C::Text4);
    // EQ1 and ERL each differ from ERLw = EQ2 = 6.5936 V by 0.6 V: 7.1936 above and 5.9936 below.
    EXPECT_EQ(s(m.texto(C::Label1)), "EQ2= 6.5936 V");
    EXPECT_TRUE(m.visible(C::Label1));
    EXPECT_EQ(s(m.texto(C::Q1)), "EQ1= 7.1936 V");
    EXPECT_EQ(s(m.texto(C::Label10)), "ERL= 5.9936 V");
    EXPECT_EQ(s(m.texto(C::Label17)), "ERLw= 6.5936 V");
    EXPECT_EQ(s(m.texto(C::Text5)), "160");
    // Zin = Beta x RLw = 100 x 16 = 1600 ohm.
    EXPECT_EQ(s(m.texto(C::Label19)), "Zin= 1600 Ohm");
    EXPECT_TRUE(m.visible(C::Label19));

    enter(m, C::Text5);
    EXPECT_EQ(s(m.texto(C::Label8)), "0.0375\n   A");
    EXPECT_TRUE(m.visible(C::Shape2));
    // Rb1b proposal 10 x RLw = 160; Rb1 in all is 1.6 K.
    EXPECT_EQ(s(m.texto(C::Text6)), "160");
    EXPECT_TRUE(m.texto(C::Label16).contains(QStringLiteral("Rb1 (total)= 1.6 K")));
    EXPECT_TRUE(m.texto(C::Label16).contains(QStringLiteral("Rb1b = 10 x RLw =160 Ohm")));
    EXPECT_TRUE(m.texto(C::Label15).contains(QStringLiteral("        0.0062 A")));
    EXPECT_EQ(m.colorFondo(C::Text5), Fondo::Ventana);
    EXPECT_FALSE(m.habilitado(C::Text4));

    enter(m, C::Text6);
    // Rb1a proposal 1600 - 160 = 1440.
    EXPECT_EQ(s(m.texto(C::Text7)), "1440");
    enter(m, C::Text7);
    EXPECT_EQ(s(m.texto(C::Text8)), "160.1537");
    EXPECT_EQ(s(m.texto(C::Label5)), "Cbp= 49.7611 mF");
    EXPECT_TRUE(m.mensajes.empty());

    // The four-decimal proposal gives an Rb1b just below 10 x RLw.
    enter(m, C::Text8);
    // Rb1b is recomputed from the four-decimal proposal; the warning keeps the focus in the Rb2
    // box.
    EXPECT_EQ(s(m.texto(C::Text6)), "159.9996");
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_TRUE(m.huboAviso(Aviso::Rb2Baja));
    EXPECT_EQ(m.focoActual(), C::Text8);
    EXPECT_FALSE(m.visible(C::Label20));

    // 180 lies within 20 % of the proposal, so no new message: Rb1b becomes 338.2412 and Rs is
    // proposed as 941.
    m.teclearEnter(QStringLiteral("180"));
    EXPECT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(s(m.texto(C::Text6)), "338.2412");
    EXPECT_EQ(s(m.texto(C::Text7)), "1440");
    EXPECT_EQ(s(m.texto(C::Label13)), "Zin= 47 Ohms");
    EXPECT_EQ(s(m.texto(C::Label2)), "Ccin= 169.0605 mF (200 c/s)");
    EXPECT_EQ(s(m.texto(C::Text9)), "941");
    EXPECT_EQ(s(m.texto(C::Label21)), "Vg (Q1)= 239 ");
    EXPECT_EQ(s(m.texto(C::Label20)), "Eg= 0.2947 V(r.m.s.)");
    EXPECT_TRUE(m.visible(C::Label20));
    EXPECT_TRUE(m.visible(C::Label21));
    EXPECT_FALSE(m.habilitado(C::Text7));

    // Rs accepted: the input signal, and back to the power box, which now
    // shows the power the circuit delivers.
    enter(m, C::Text9);
    EXPECT_EQ(s(m.texto(C::Label20)), "Ein= 0.2944 V(ef)");
    EXPECT_EQ(m.focoActual(), C::Text1);
    EXPECT_EQ(s(m.texto(C::Text1)), "1.3582");
    EXPECT_TRUE(m.visible(C::Label18));
    EXPECT_EQ(m.lugar(C::Label18).second, 5850);
    EXPECT_EQ(s(m.texto(C::Label18)), "Este circuito entrega una Potencia (r.m.s.) = 1.3582 Watts");
    EXPECT_FALSE(m.habilitado(C::Text8));
    // Leaving it hides the message and keeps the power.
    m.enter();
    EXPECT_FALSE(m.visible(C::Label18));
    EXPECT_EQ(s(m.texto(C::Text1)), "1.3582");
    // Label1 goes back to its bare name.
    EXPECT_EQ(s(m.texto(C::Label1)), "EQ");
    EXPECT_EQ(m.mensajes.size(), 1u);
}

TEST_F(Ejemplo, EnglishDeliveredPowerAndOnlyTheEnglishHelpBoxWritten) {
    plat::IdiomaIngles = true;
    Maqueta m;
    // Taken before any step, to show that the English run never rewrites the Spanish help box.
    const QString ayudaEs = m.texto(C::Text22);
    for (C c : {C::Text1, C::Text2}) enter(m, c);
    m.clic(C::Image1);
    for (C c : {C::Text10, C::Text11, C::Text3, C::Text4, C::Text5, C::Text6, C::Text7}) enter(m, c);
    enter(m, C::Text8);
    m.teclearEnter(QStringLiteral("180"));
    enter(m, C::Text9);
    EXPECT_EQ(s(m.texto(C::Label18)), "This circuit gives a Power (r.m.s.) = 1.3582 Watts ");
    EXPECT_EQ(m.texto(C::Text22), ayudaEs);
    EXPECT_TRUE(m.texto(C::Text23).startsWith(QStringLiteral(" Although a higher value")));
    EXPECT_TRUE(m.huboAviso(Aviso::Rb2Baja));
    EXPECT_EQ(s(m.mensajes.front()->titulo()), "Rb1 are very small regarding RLw...");
}

TEST_F(Ejemplo, BetaQ2FiftyRefusesRL160AndAccepts80WithTheFortyPercentMessage) {
    Maqueta m;
    for (C c : {C::Text1, C::Text2}) enter(m, c);
    m.clic(C::Image1);
    m.teclearEnter(QStringLiteral("50"));
    for (C c : {C::Text11, C::Text3, C::Text4}) enter(m, c);
    // With Beta 50, Zin = 50 x 16 = 800 ohm, half of the worked design's.
    EXPECT_EQ(s(m.texto(C::Label19)), "Zin= 800 Ohm");
    enter(m, C::Text5);
    EXPECT_TRUE(m.huboAviso(Aviso::RLExcesiva));
    EXPECT_EQ(m.focoActual(), C::Text5);
    EXPECT_FALSE(m.visible(C::Shape2));
    EXPECT_TRUE(m.habilitado(C::Text4));
    // Clears the refusal, so the count below covers only the 80 step.
    m.olvidarMensajes();
    m.teclearEnter(QStringLiteral("80"));
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_TRUE(m.huboAviso(Aviso::Cuarenta));
    EXPECT_EQ(s(m.texto(C::Label8)), "0.0749\n   A");
    EXPECT_EQ(s(m.texto(C::Text6)), "160");
    EXPECT_EQ(m.focoActual(), C::Text6);
}

TEST_F(Ejemplo, LoudspeakerTakesSeventyPercentEveryTimeItIsChosen) {
    Maqueta m;
    for (C c : {C::Text1, C::Text2}) enter(m, c);
    m.clic(C::image2);
    EXPECT_EQ(s(m.texto(C::Text2)), "11.2");
    EXPECT_EQ(s(m.texto(C::Label14)), "RLw= 11.2 Ohms");
    // The typed 16 ohm is kept apart from the working load 16 x 0.7 = 11.2.
    EXPECT_DOUBLE_EQ(m.v.RLwIngresada, 16);
    EXPECT_NEAR(m.v.RLw, 11.2, 1e-12);
    EXPECT_FALSE(m.visible(C::Image1));
    EXPECT_EQ(m.lugar(C::image2).first, 6240);
    EXPECT_EQ(m.focoActual(), C::Text10);
    // The figures of the load step stay those of the typed load.
    EXPECT_NEAR(m.v.Eopp, 9.99199679, 1e-8);
    m.clic(C::image2);
    EXPECT_EQ(s(m.texto(C::Text2)), "7.84");
    EXPECT_EQ(s(m.texto(C::Label14)), "RLw= 7.84 Ohms");
}

} // namespace
