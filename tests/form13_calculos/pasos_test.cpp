// The compound differential-pair steps played on the window model: the
// worked design box by box with every text the student reads, then the
// cases of each step's clamps, questions and messages as tables.
#include "maqueta.h"

#include "platform/estilos.h"
#include "platform/idioma.h"

#include <gtest/gtest.h>

using form13::Control;
using prueba13::Maqueta;
namespace m = form13::mensajes;

namespace {

using C = Control;

std::string nombre(std::optional<C> c) { return c ? form13::tabla().nombre(*c).toStdString() : "(none)"; }

class Pasos13 : public ::testing::Test {
protected:
    Maqueta w;
    void TearDown() override { plat::IdiomaIngles = false; }
};

TEST_F(Pasos13, WorkedDesignBoxByBox) {
    w.abrir();
    EXPECT_EQ(w.t(C::Text1), "90");
    EXPECT_EQ(w.t(C::Label25), "Click para empezar...");
    EXPECT_EQ(w.t(C::SSCommand1), "Ver espejo");

    w.enter(C::Text1);
    EXPECT_EQ(nombre(w.focoActual()), "Text2");
    EXPECT_FALSE(w.visible(C::Text1));
    EXPECT_EQ(w.t(C::Label12), "Res1= 2.5 K");
    EXPECT_EQ(w.t(C::Label17), "Eres1= 2.5 V");
    EXPECT_EQ(w.t(C::Label24), "RLw => 10 x Res");
    EXPECT_EQ(w.t(C::Label26), "Datos\n Temperatura ambiente: 90 °C");
    w.enter(C::Text2);
    EXPECT_EQ(w.t(C::Label26), "Datos\n Tamb: 90 °C\n Vg = 1000 Veces");
    w.enter(C::Text3);
    EXPECT_EQ(nombre(w.focoActual()), "Text5");
    EXPECT_TRUE(w.mensajes.empty());
    EXPECT_EQ(w.t(C::Label19), "Ein = 0.0011 Vef");
    EXPECT_EQ(w.t(C::Text5), "11.5");
    EXPECT_EQ(w.e.v.Res, 2);
    EXPECT_EQ(w.t(C::Label23), "Eopp = 3 Vpp\nEo(r.m.s.) = 1.0605 V");
    EXPECT_EQ(w.t(C::Label5), "RL2= 10 K");
    EXPECT_EQ(w.t(C::Label14), " EQ4 = 4 V");
    EXPECT_EQ(w.posiciones[C::Label14].second, 3720);
    EXPECT_EQ(w.t(C::Label25), "  Tensión mínima de fuente es : 11.5");

    w.teclearEnter(C::Text5, "12");
    EXPECT_EQ(w.t(C::Text6), "11");
    EXPECT_EQ(w.t(C::Label1), "Es = 12 V");
    w.teclearEnter(C::Text6, "8.2");
    EXPECT_EQ(w.t(C::Text7), "2");
    EXPECT_EQ(w.t(C::Label26), "Datos\n Tamb: 90 °C\n Vg = 1000 Veces\n S (Q5) = 4.1");
    w.teclearEnter(C::Text7, "2");
    EXPECT_EQ(nombre(w.focoActual()), "Text8");
    EXPECT_TRUE(w.mensajes.empty());
    EXPECT_EQ(w.t(C::Label14), "EQ4 = 4.375 V");
    EXPECT_EQ(w.t(C::Label30), "Zin = 200 K");
    EXPECT_EQ(w.t(C::Label31), "0.625");
    EXPECT_EQ(w.t(C::Text7), "Res :2 K");
    EXPECT_NE(w.t(C::Label26).find(" S (Q5) = 3.28\nResultados\nVg(Q3-4) = 82"), std::string::npos);

    w.enter(C::Text8);
    EXPECT_EQ(nombre(w.focoActual()), "Text9");
    EXPECT_EQ(w.t(C::Text9), "11.4");
    EXPECT_EQ(w.t(C::Label2), "RL1= 11.4");
    EXPECT_EQ(w.t(C::Label13), "EQ2 = 3.1 V");
    w.teclearEnter(C::Text9, "10");
    EXPECT_EQ(nombre(w.focoActual()), "Text10");
    EXPECT_EQ(w.t(C::Label32), "Zin1= 8 K");
    EXPECT_EQ(w.t(C::Label19), "Ein = 0.0001 Vef");
    EXPECT_EQ(w.t(C::Text10), "2.5");
    EXPECT_EQ(w.t(C::Label4), "0.89\nmA");
    EXPECT_NE(w.t(C::Label29).find("     Zin1 = 250 K"), std::string::npos);
    EXPECT_NE(w.t(C::Label26).find("Vg(Q1-2) = 126\nVg(total)= 10379"), std::string::npos);
    EXPECT_TRUE(w.visible(C::Label18));

    w.teclearEnter(C::Text10, "2.5");
    EXPECT_EQ(nombre(w.focoActual()), "Text11");
    EXPECT_EQ(w.t(C::Label22), "Rb1= 5.618 K");
    EXPECT_EQ(w.t(C::Label35), " C1 = 14.172 microF");
    EXPECT_EQ(w.t(C::Label30), "Zin = 250 K");
    EXPECT_EQ(w.t(C::Label33), "2.51");
    EXPECT_EQ(w.t(C::Label21), " EQ5 = 5.725 V");
    EXPECT_EQ(w.t(C::Label12), "Res1=2.5 K\nEres= 6.275 V");
    EXPECT_EQ(w.t(C::Label20), "Zin= 5.618 K\nR (interna) de Generador =\n5.618 K");
    EXPECT_EQ(w.t(C::Text11), "");
    EXPECT_EQ(w.t(C::Label7), "QIc(3y4) =\n1.25 mA");

    w.teclearEnter(C::Text11, "1");
    EXPECT_EQ(nombre(w.focoActual()), "SSCommand1");
    ASSERT_EQ(w.mensajes.size(), 1u);
    EXPECT_EQ(w.mensajes[0], &m::ZinBaja);
    EXPECT_EQ(w.t(C::Label12), "Res1=0.7143 K\nERes=6.275 V");
    EXPECT_EQ(w.t(C::Label33), "8.785");
    EXPECT_EQ(w.t(C::Label30), "Zin= 71.4286 K");
    EXPECT_FALSE(w.habilitado(C::Text11));
    EXPECT_EQ(w.t(C::Label25), " Para modificar RLw,\ndebe colocar nuevamente Res1...");
}

TEST_F(Pasos13, TemperatureClampAndStabilityVoltage) {
    struct Caso {
        const char* typed;
        const char* text1;
        const char* label17;
        const char* datos;
    } casos[] = {
        {"24.9", "25", "Eres1= 0.1786 V", " Temperatura ambiente: 25 °C"},
        {"25", "25", "Eres1= 0.1786 V", " Temperatura ambiente: 25 °C"},
        {"90", "90", "Eres1= 2.5 V", " Temperatura ambiente: 90 °C"},
        {"90.6", "90.6", "Eres1= 2.5214 V", " Temperatura ambiente: 90 °C"},
        {"200", "200", "Eres1= 6.4286 V", " Temperatura ambiente: 200 °C"},
        {"200.1", "25", "Eres1= 0.1786 V", " Temperatura ambiente: 25 °C"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.typed);
        Maqueta x;
        x.abrir();
        x.teclearEnter(C::Text1, c.typed);
        EXPECT_EQ(x.t(C::Text1), c.text1);
        EXPECT_EQ(x.t(C::Label17), c.label17);
        EXPECT_NE(x.t(C::Label26).find(c.datos), std::string::npos);
    }
}

TEST_F(Pasos13, GainSignalsAndEmptyBoxes) {
    // Gain 999 becomes 1000 when the output box is entered.
    w.abrir();
    w.enter(C::Text1);
    w.teclearEnter(C::Text2, "999");
    EXPECT_EQ(w.t(C::Text2), "1000");
    // "3" stores Ein = 0.003 until step 5.
    w.escribir(C::Text3, "3");
    w.aceptarPaso(C::Text3);
    EXPECT_DOUBLE_EQ(w.e.v.Ein, 0.003);

    // An empty Text3 leads to Text4 without a message; Ein 0.001 gives 2.82 Vpp.
    Maqueta y;
    y.abrir();
    y.enter(C::Text1);
    y.enter(C::Text2);
    y.teclearEnter(C::Text3, "");
    EXPECT_EQ(nombre(y.focoActual()), "Text4");
    EXPECT_TRUE(y.mensajes.empty());
    EXPECT_FALSE(y.habilitado(C::SSCommand1));
    y.teclearEnter(C::Text4, "0.001");
    EXPECT_NEAR(y.e.v.Eopp, 2.82, 1e-12);
    EXPECT_EQ(nombre(y.focoActual()), "Text5");

    // Enter on an empty box: the message, the focus stays, nothing stored.
    for (C caja : {C::Text1, C::Text2}) {
        Maqueta z;
        z.abrir();
        if (caja == C::Text2) z.enter(C::Text1);
        const double tamb = z.e.v.Tamb;
        z.teclearEnter(caja, "");
        ASSERT_EQ(z.mensajes.size(), 1u);
        EXPECT_EQ(z.mensajes[0], &m::CifraVacia);
        EXPECT_EQ(nombre(z.focoActual()), nombre(caja));
        EXPECT_EQ(z.e.v.Tamb, tamb);
    }
}

TEST_F(Pasos13, OutputTooLargeForRL2AsksYesOrNo) {
    for (int respuesta : {plat::vbNo, plat::vbYes}) {
        SCOPED_TRACE(respuesta);
        Maqueta x;
        x.abrir();
        x.enter(C::Text1);
        x.enter(C::Text2);
        x.respuestas.push_back(respuesta);
        x.teclearEnter(C::Text3, "12");
        ASSERT_EQ(x.mensajes.size(), 1u);
        EXPECT_EQ(x.mensajes[0], &m::CaidaRL2);
        EXPECT_EQ(m::CaidaRL2.estilo, 308);
        if (respuesta == plat::vbNo) {
            EXPECT_DOUBLE_EQ(x.e.v.ERL2Propuesta, 6);
            EXPECT_EQ(x.t(C::Text5), "21.5");
            EXPECT_EQ(nombre(x.focoActual()), "Text5");
        } else {
            EXPECT_EQ(nombre(x.focoActual()), "Text3");
            EXPECT_FALSE(x.visible(C::Text5));
        }
    }
}

TEST_F(Pasos13, SupplyRL2AndRes) {
    struct Caso {
        const char* es;
        const char* rl2;
        const char* s;
    } casos[] = {{"0", "10", "5"}, {"5", "-3", "-1.5"}, {"11.5", "10", "5"}, {"15", "17", "8.5"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.es);
        Maqueta x;
        x.hastaFuente();
        x.teclearEnter(C::Text5, c.es);
        EXPECT_EQ(x.t(C::Text6), c.rl2);
        EXPECT_EQ(x.t(C::Label5), std::string("RL2= ") + c.rl2 + " K");
        x.enter(C::Text6);
        EXPECT_EQ(x.t(C::Text7), "2");
        EXPECT_NE(x.t(C::Label26).find(std::string(" S (Q5) = ") + c.s), std::string::npos);
    }
    // Res typed: a whole number, a half to the even neighbour.
    for (auto [typed, res] : {std::pair{"2.2", 2.0}, {"2.5", 2.0}, {"2.6", 3.0}}) {
        Maqueta x;
        x.hastaFuente();
        x.teclearEnter(C::Text5, "12");
        x.teclearEnter(C::Text6, "8.2");
        x.escribir(C::Text7, typed);
        x.aceptarPaso(C::Text7);  // the value stored before the next box is entered
        EXPECT_EQ(x.e.v.Res, res) << typed;
    }
    // Res proposed from the temperature: 33 °C gives 0, 35 °C gives 1; a Res
    // of 0 leaves S(Q5) without a value. (Both drops on RL2 are too small
    // for 3 Vpp: No to step 5's question.)
    for (auto [tamb, res] : {std::pair{"33", "0"}, {"35", "1"}}) {
        Maqueta x;
        x.respuestas.push_back(plat::vbNo);
        x.abrir();
        x.teclearEnter(C::Text1, tamb);
        x.enter(C::Text2);
        x.enter(C::Text3);
        x.enter(C::Text5);
        x.enter(C::Text6);
        EXPECT_EQ(x.t(C::Text7), res) << tamb;
        if (std::string(res) == "0") {
            EXPECT_EQ(x.t(C::Label26).substr(x.t(C::Label26).size() - 10), " S (Q5) = ");
        }
    }
}

TEST_F(Pasos13, StepEightChecks) {
    // RL2 10 with a supply of 12: the supply message, back to Res.
    Maqueta x;
    x.hastaPaso8("12", "10", "2");
    ASSERT_EQ(x.mensajes.size(), 1u);
    EXPECT_EQ(x.mensajes[0], &m::FuenteBaja);
    EXPECT_EQ(nombre(x.focoActual()), "Text7");
    EXPECT_EQ(x.t(C::Text7), "2");
    EXPECT_FALSE(x.visible(C::Label30));

    // RL2 small enough to clip: the clipping message even when the supply is low too.
    Maqueta y;
    y.hastaPaso8("5", "1", "2");
    ASSERT_EQ(y.mensajes.size(), 1u);
    EXPECT_EQ(y.mensajes[0], &m::Recorte);
    EXPECT_EQ(nombre(y.focoActual()), "Text7");

    // EQ34 = Es - (ERL2 + ERes): 50 passes, 50.01 asks.
    for (auto [es, pregunta] : {std::pair{"57.625", false}, {"57.635", true}}) {
        for (int respuesta : {plat::vbNo, plat::vbYes}) {
            Maqueta z;
            z.respuestas.push_back(respuesta);
            z.hastaPaso8(es, "8.2", "2");
            EXPECT_EQ(z.huboMensaje(m::EQAlta), pregunta) << es;
            const bool vuelve = pregunta && respuesta == plat::vbYes;
            // Back in Res, its entering step writes the bare Res again.
            EXPECT_EQ(z.t(C::Text7), vuelve ? "2" : "Res :2 K");
            EXPECT_EQ(nombre(z.focoActual()), vuelve ? "Text7" : "Text8") << es;
            EXPECT_EQ(z.t(C::Label30), "Zin = 200 K");
        }
    }

    // Res typed 2.5: the current uses 2.5, Res becomes 2.
    Maqueta r;
    r.hastaPaso8("12", "8.2", "2.5");
    EXPECT_DOUBLE_EQ(r.e.v.QIcQ3, 0.5);
    EXPECT_DOUBLE_EQ(r.e.v.RL1, 14.25);
    EXPECT_EQ(r.e.v.Res, 2);
    EXPECT_EQ(r.e.v.ZinQ5, 200);
}

TEST_F(Pasos13, StepEightAgainWithItsOwnResText) {
    // A click on Text8 after step 9: the box reads "Res :2 K" (0), the last
    // completed step 8's Res is used.
    w.hastaRes1();
    w.clicIzquierdo(C::Text8);
    EXPECT_TRUE(w.mensajes.empty());
    EXPECT_EQ(w.t(C::Text7), "Res :2 K");
    EXPECT_EQ(nombre(w.focoActual()), "Text9");

    // No step 8 completed yet and Res of 0 (33 °C): our message, back to Res.
    Maqueta x;
    x.respuestas.push_back(plat::vbNo);
    x.abrir();
    x.teclearEnter(C::Text1, "33");
    x.enter(C::Text2);
    x.enter(C::Text3);
    x.enter(C::Text5);
    x.enter(C::Text6);
    x.enter(C::Text7);
    ASSERT_EQ(x.mensajes.size(), 2u);
    EXPECT_EQ(x.mensajes[1], &m::NoCalculable);
    EXPECT_EQ(nombre(x.focoActual()), "Text7");

    // Enter in Text8 moves on whatever Text7 holds.
    Maqueta y;
    y.hastaPaso8();
    y.escribir(C::Text7, "");
    y.enter(C::Text8);
    EXPECT_EQ(nombre(y.focoActual()), "Text9");
}

TEST_F(Pasos13, StepsTenAndEleven) {
    // Res1 0 and 0.0005 become 0.001.
    for (const char* typed : {"0", "0.0005"}) {
        Maqueta x;
        x.hastaRes1();
        x.teclearEnter(C::Text10, typed);
        EXPECT_EQ(x.t(C::Text10), "0.001") << typed;
    }
    // RLw left empty by a click elsewhere: 10 x Res1, no warning.
    Maqueta y;
    y.hastaCarga();
    y.boton([] {});
    EXPECT_EQ(y.t(C::Text11), "25");
    EXPECT_EQ(y.t(C::Label12), "Res1=2.2727 K\nERes=6.275 V");
    EXPECT_FALSE(y.huboMensaje(m::ZinBaja));
    // Enter on an empty Text10 / Text11: the message, the focus stays.
    Maqueta z;
    z.hastaCarga();
    z.teclearEnter(C::Text11, "");
    EXPECT_TRUE(z.huboMensaje(m::CifraVacia));
    EXPECT_EQ(nombre(z.focoActual()), "Text11");

    // Text10 right after a reopened design (every value 0): our message,
    // the focus stays; leaving it again shows the message once and lets go.
    Maqueta r;
    r.mostrar(C::Text10, true);
    r.enfocar(C::Text10);
    EXPECT_EQ(r.mensajes.size(), 1u);
    EXPECT_EQ(r.mensajes[0], &m::NoCalculable);
    EXPECT_EQ(nombre(r.focoActual()), "Text10");
    r.teclearEnter(C::Text10, "2.5");
    EXPECT_EQ(r.mensajes.size(), 2u);
    EXPECT_EQ(nombre(r.focoActual()), "Text11");
}

TEST_F(Pasos13, EnglishTexts) {
    plat::IdiomaIngles = true;
    w.hastaPaso8();
    EXPECT_EQ(w.t(C::Label25), "Next the program carries out the calculations for Q1-2. Press click or Enter....");
    EXPECT_EQ(w.t(C::Label26), " Data \n Tamb : 90 °C \n Vg = 1000 Gain \n S (Q5) = 3.28\nResults \nVg(Q3-4) = 82");
}

TEST_F(Pasos13, MirrorView) {
    w.abrir();
    form13::espejo(w);
    EXPECT_EQ(w.t(C::SSCommand1), "Ver circuito");
    EXPECT_TRUE(w.visible(C::image2));
    EXPECT_FALSE(w.visible(C::Image1));
    for (C c : {C::Label13, C::Label15, C::Label10, C::Label11, C::Label22}) EXPECT_FALSE(w.visible(c));
    EXPECT_TRUE(w.visible(C::Label14));
    form13::espejo(w);
    EXPECT_EQ(w.t(C::SSCommand1), "Ver espejo");
    for (C c : {C::Label10, C::Label13, C::Label15, C::Label22, C::Label11}) EXPECT_TRUE(w.visible(c));
    EXPECT_EQ(w.t(C::Label22), "Rb2");

    // After step 2, Label12 and Label24 move; back in the full view with
    // the design started Label14 hides.
    Maqueta x;
    x.abrir();
    x.enter(C::Text1);
    form13::espejo(x);
    EXPECT_EQ(x.posiciones[C::Label12], std::make_pair(3200, 7900));
    EXPECT_EQ(x.posiciones[C::Label24].first, 2880);
    EXPECT_EQ(x.posiciones.count(C::Shape1), 0u);
    form13::espejo(x);
    EXPECT_EQ(x.posiciones[C::Label12], std::make_pair(3050, 7980));
    EXPECT_EQ(x.posiciones[C::Label24].first, 2680);
    EXPECT_FALSE(x.visible(C::Label14));

    // Tooltips in Spanish in both languages.
    plat::IdiomaIngles = true;
    Maqueta y;
    y.hastaPaso8();
    form13::corriente(C::Label31, y.e, y);
    EXPECT_TRUE(y.visible(C::Label34));
    EXPECT_EQ(y.t(C::Label34), "Corriente en transistor Q3 ó Q4 \n QIc(3-4) = 0.625  mA");
}

} // namespace
