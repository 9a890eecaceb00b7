// The simple differential pair's step runners on the plain window model: the
// worked design typed through the chain, the boxes' clamps and empty-box
// outcomes, and every message of the steps with where the focus goes.
#include "maqueta.h"

#include <gtest/gtest.h>
#include <functional>

using C = form3::Control;
namespace m3 = form3::mensajes;

namespace {

// From the opening state, Enter in every box until the focus reaches `hasta`.
void hasta(prueba3::Maqueta& m, C c) {
    m.abrir();
    m.enterHasta(c);
    ASSERT_EQ(m.focoActual(), c);
}

// From the opening state to box `c`, where `texto` is typed and entered.
void tecleadoEn(prueba3::Maqueta& m, C c, const char* texto) {
    hasta(m, c);
    m.teclearEnter(c, QString::fromUtf8(texto));
}

} // namespace

TEST(Cadena, WorkedDesignFromTheDefaults) {
    prueba3::Maqueta m;
    hasta(m, C::Text15);
    // Eopp 10, Vg 64: Ein 0.0552; leaving Ein writes Eopp back as 9.9625.
    EXPECT_EQ(m.t(C::Text15), "0.0552");
    EXPECT_EQ(*m.temperatura, 90);
    EXPECT_EQ(m.t(C::Text6), "90");
    m.enter(C::Text15);
    EXPECT_EQ(m.t(C::Text14), "9.9625");
    EXPECT_EQ(m.focoActual(), C::Text5);
    m.enterHasta(C::Text8);
    EXPECT_EQ(m.t(C::Text8), "20.25");
    EXPECT_TRUE(m.texto(C::SSPanel1).startsWith(QString::fromUtf8("Tensión mínima de fuente:  20.25   Volts,")));
    m.enter(C::Text8);
    EXPECT_EQ(m.focoActual(), C::Text16);
    EXPECT_EQ(m.t(C::Text16), "20.25");
    EXPECT_EQ(m.t(C::Label28), "El valor  es:20.25 K  Coloque valor comercial");
    m.enter(C::Text16);
    EXPECT_EQ(m.t(C::Label22), "r'e = 50 ohms");
    EXPECT_EQ(m.t(C::Label28), "Res: 20.25  K\nERes: 19.65 V");
    EXPECT_EQ(m.t(C::Text9), "0.5");
    EXPECT_EQ(m.t(C::Label29), "Rlac = 8000 ohms");
    EXPECT_EQ(m.t(C::Text17), "16");
    EXPECT_EQ(m.focoActual(), C::Text17);
    EXPECT_TRUE(m.visible(C::Label44));
    m.enter(C::Text17);
    EXPECT_EQ(m.t(C::Label30), "Rl= 16 K\n ERl = 8 Volts");
    // Ruling 1: with Eopp 9.9625 the walk completes at four decimals.
    EXPECT_EQ(m.t(C::Label31), "Es mínima = 18.9625 V");
    EXPECT_EQ(m.t(C::Text18), "18.9625");
    m.enter(C::Text18);
    EXPECT_TRUE(m.circuito);
    EXPECT_TRUE(m.mensajes.empty());
    EXPECT_EQ(m.t(C::Label32), "EQ1=  10.9625   V ");
    EXPECT_EQ(m.t(C::Label35), "EQ2=  10.9625   V ");
    EXPECT_EQ(m.t(C::Label31), "tensión mínima:18.9625 V");
    EXPECT_EQ(m.t(C::Label33), "Rb2=\n20.25 K");
    EXPECT_EQ(m.t(C::Label38), "Cci = 7.9618 microF");
    EXPECT_EQ(m.t(C::Label40), "Cci = 7.9618 microF");
    EXPECT_EQ(m.t(C::Label39), "Cco = 4.9761 microF");
    EXPECT_EQ(m.t(C::Label29), " RL=16  K\n ERl =8  Volts");
    EXPECT_EQ(m.t(C::Text12), "64");
    EXPECT_FALSE(m.visible(C::Label42));
    EXPECT_FALSE(m.visible(C::Label44));
    EXPECT_EQ(m.posiciones[C::Label43].second, 9040);
    EXPECT_EQ(m.focoActual(), C::Text1);
    EXPECT_EQ(m.fondos[C::Text18], form3::Fondo::Aceptada);
    EXPECT_EQ(m.fondos[C::Text1], form3::Fondo::Enfocada);
}

TEST(Cadena, WorkedExampleWithEoppTypedBackToTen) {
    // Ruling 2: the example of Es mínima 19 and EQ 11 holds with Eopp 10.
    prueba3::Maqueta m;
    hasta(m, C::Text5);
    m.escribir(C::Text14, "10");
    m.enterHasta(C::Text18);
    EXPECT_EQ(m.t(C::Label31), "Es mínima = 19 V");
    EXPECT_EQ(m.t(C::Text18), "19");
    m.enter(C::Text18);
    ASSERT_TRUE(m.circuito);
    EXPECT_EQ(m.t(C::Label32), "EQ1=  11   V ");
    EXPECT_EQ(m.t(C::Label33), "Rb2=\n20.25 K");
    EXPECT_EQ(m.t(C::Label38), "Cci = 7.9618 microF");
    EXPECT_EQ(m.t(C::Label39), "Cco = 4.9761 microF");
}

TEST(Cadena, ClampsOnLeaving) {
    struct Caso {
        C caja;
        const char* escrito;
        const char* queda;
    };
    // Each box reached by Enter from the opening, typed, then left by Enter.
    const Caso casos[] = {
        {C::Text1, "0", "1"},      {C::Text1, "10", "10"},   {C::Text1, "10.5", "1"},  {C::Text6, "19.5", "90"},
        {C::Text6, "20", "20"},    {C::Text6, "250", "90"},  {C::Text7, "3.5", "2.75"}, {C::Text11, "200", "200"},
        {C::Text11, "201", "1"},   {C::Text13, "0.05", "1"}, {C::Text13, "0.1", "0.1"}, {C::Text12, "9", "64"},
        {C::Text5, "9", "100"},    {C::Text5, "10", "10"},   {C::Text3, "0.5", "100"},  {C::Text3, "1", "1"},
        {C::Text4, "0", "0.2"},    {C::Text4, "0.5", "0.2"}, {C::Text4, "0.6", "0.6"},  {C::Text4, "0.7", "0.6"},
        {C::Text2, "1e3", "1e3"},  {C::Text9, "0.50", "0.5"}, {C::Text10, "12abc", "12"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(form3::tabla().nombre(k.caja).toStdString()) + " " + k.escrito);
        prueba3::Maqueta m;
        hasta(m, k.caja);
        m.teclearEnter(k.caja, QString::fromLatin1(k.escrito));
        EXPECT_EQ(m.t(k.caja), k.queda);
        EXPECT_NE(m.focoActual(), k.caja);
    }
}

TEST(Cadena, TemperatureBoxShowsTheSharedTemperatureOnEveryEntry) {
    prueba3::Maqueta m;
    tecleadoEn(m, C::Text6, "120");
    EXPECT_EQ(m.t(C::Text6), "120");
    m.enfocar(C::Text6);
    EXPECT_EQ(m.t(C::Text6), "90");
    // The converter wrote another temperature: the next entry shows it rounded.
    m.enfocar(C::Text7);
    m.temperatura = 36.5;
    m.enfocar(C::Text6);
    EXPECT_EQ(m.t(C::Text6), "36");
    // Beyond a 16-bit whole number: shown whole, then clamped to 90 on leaving.
    m.enfocar(C::Text7);
    m.temperatura = 1e6;
    m.enfocar(C::Text6);
    EXPECT_EQ(m.t(C::Text6), "1000000");
    m.enfocar(C::Text7);
    EXPECT_EQ(m.t(C::Text6), "90");
}

TEST(Cadena, FortyPercentRuleOnEnterInQic) {
    for (const auto& [qic, pasa] : {std::pair{"40", true}, std::pair{"41", false}}) {
        SCOPED_TRACE(qic);
        prueba3::Maqueta m;
        hasta(m, C::Text9);
        m.teclearEnter(C::Text9, QString::fromLatin1(qic));
        EXPECT_EQ(m.huboMensaje(m3::Cuarenta), !pasa);
        EXPECT_EQ(m.focoActual(), pasa ? C::Text10 : C::Text9);
        EXPECT_EQ(m.habilitado(C::Text10), pasa);
    }
    // "0" passes; leaving rewrites it to 0.5 while the stored QIc stays 0.
    prueba3::Maqueta m;
    tecleadoEn(m, C::Text9, "0");
    EXPECT_EQ(m.focoActual(), C::Text10);
    EXPECT_EQ(m.t(C::Text9), "0.5");
    EXPECT_EQ(*m.v.QIc, 0);
    // Entering QIc again after a whole design switches the later boxes off,
    // not Ebias and Es.
    for (int i = 0; i < 40 && !m.circuito; ++i) m.enter(*m.focoActual());
    ASSERT_EQ(m.focoActual(), C::Text1);
    m.enfocar(C::Text9);
    for (C c : {C::Text10, C::Text15, C::Text2, C::Text3, C::Text4, C::Text5}) EXPECT_FALSE(m.habilitado(c));
    for (C c : {C::Text6, C::Text8, C::Text18}) EXPECT_TRUE(m.habilitado(c));
}

TEST(Cadena, EmptyBoxesWhenLeft) {
    // Each box entered empty says a number is missing; then the text it
    // keeps, where the focus goes, and what else it shows.
    const struct Caso {
        C caja;
        const char* queda;
        C foco;
        std::function<void(const prueba3::Maqueta&)> ademas;
    } casos[] = {
        // Default and go on.
        {C::Text11, "1", C::Text12, {}},
        // Ein: no default, the focus to Text1.
        {C::Text15, "", C::Text1, [](const auto& m) { EXPECT_EQ(m.t(C::Text14), "10"); }},
        // Ebias: "24" from its focus step, then 20, and Res from 20.
        {C::Text8, "20", C::Text16, [](const auto& m) { EXPECT_EQ(m.t(C::Text16), "20"); }},
        // Res: "22", the focus stays, nothing computed.
        {C::Text16, "22", C::Text16, [](const auto& m) { EXPECT_FALSE(m.visible(C::Label22)); }},
        // RL: "20", the focus stays.
        {C::Text17, "20", C::Text17, [](const auto& m) { EXPECT_FALSE(m.visible(C::Label31)); }},
        // Es: no default, back to RL.
        {C::Text18, "", C::Text17, [](const auto& m) { EXPECT_FALSE(m.circuito); }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(form3::tabla().nombre(k.caja).toStdString());
        prueba3::Maqueta m;
        tecleadoEn(m, k.caja, "");
        EXPECT_TRUE(m.huboMensaje(m3::CifraVacia));
        EXPECT_EQ(m.t(k.caja), k.queda);
        EXPECT_EQ(m.focoActual(), k.foco);
        if (k.ademas) k.ademas(m);
    }
}

TEST(Cadena, TransistorStepOutcomes) {
    // Ebias 0 becomes 24; Ebias 10 below the stability voltage warns in Spanish and stays.
    {
        prueba3::Maqueta m;
        tecleadoEn(m, C::Text8, "0");
        EXPECT_EQ(m.t(C::Text8), "24");
        EXPECT_FALSE(m.huboMensaje(m3::Estabilidad));
    }
    {
        plat::IdiomaIngles = true;
        prueba3::Maqueta m;
        tecleadoEn(m, C::Text8, "10");
        plat::IdiomaIngles = false;
        EXPECT_TRUE(m.huboMensaje(m3::Estabilidad));
        EXPECT_EQ(m3::Estabilidad.texto.en, m3::Estabilidad.texto.es);
        EXPECT_EQ(m.t(C::Text8), "10");
        EXPECT_EQ(m.t(C::Text16), "10");
        EXPECT_EQ(m.focoActual(), C::Text16);
    }
    // Ic max 1: the Res step's 40 % check sends the student to Text3, Text9 already written.
    {
        prueba3::Maqueta m;
        tecleadoEn(m, C::Text3, "1");
        m.enterHasta(C::Text16);
        m.enter(C::Text16);
        EXPECT_TRUE(m.huboMensaje(m3::Cuarenta));
        EXPECT_EQ(m.focoActual(), C::Text3);
        EXPECT_EQ(m.t(C::Text9), "0.5");
        EXPECT_EQ(m.t(C::Label22), "r'e = 50 ohms");
    }
    // RLw 4 and 8 (ruling 4: a zero denominator): insufficient current.
    for (const char* rlw : {"4", "8"}) {
        SCOPED_TRACE(rlw);
        prueba3::Maqueta m;
        hasta(m, C::Text10);
        m.teclearEnter(C::Text10, QString::fromLatin1(rlw));
        m.enterHasta(C::Text16);
        m.enter(C::Text16);
        EXPECT_TRUE(m.huboMensaje(m3::CorrienteInsuficiente));
        EXPECT_FALSE(m.visible(C::Text17));
        EXPECT_FALSE(m.habilitado(C::Text17));
        EXPECT_EQ(m.focoActual(), C::Text9);
    }
    // Eopp 20 with RL 16: ERl 8 below 10, RL proposed as 22, the focus stays.
    {
        prueba3::Maqueta m;
        hasta(m, C::Text5);
        m.escribir(C::Text14, "20");
        m.enterHasta(C::Text17);
        m.enter(C::Text17);
        EXPECT_TRUE(m.huboMensaje(m3::ErlBajo));
        EXPECT_EQ(m.t(C::Text17), "22");
        EXPECT_EQ(m.focoActual(), C::Text17);
        EXPECT_FALSE(m.visible(C::Text18));
    }
    // Eopp 2: EQ(min) 3, stored Eopp 3, the box keeps 2.
    {
        prueba3::Maqueta m;
        hasta(m, C::Text5);
        m.escribir(C::Text14, "2");
        m.enterHasta(C::Text18);
        EXPECT_EQ(*m.v.Eopp, 3);
        EXPECT_EQ(*m.v.EQmin, 3);
        EXPECT_EQ(m.t(C::Text14), "2");
        EXPECT_EQ(m.t(C::Text18), "11");
    }
}

TEST(Cadena, SupplyStepOutcomes) {
    // Es 0 becomes Es(min) and completes.
    {
        prueba3::Maqueta m;
        tecleadoEn(m, C::Text18, "0");
        EXPECT_EQ(m.t(C::Text18), "18.9625");
        EXPECT_TRUE(m.circuito);
    }
    // Above Ec max plus ERl: critical, Text2 enabled and focused, no EQ caption.
    {
        prueba3::Maqueta m;
        tecleadoEn(m, C::Text18, "40");
        EXPECT_TRUE(m.huboMensaje(m3::EcMax));
        EXPECT_EQ(m.focoActual(), C::Text2);
        EXPECT_FALSE(m.visible(C::Label32));
        EXPECT_FALSE(m.circuito);
    }
    // Below Es(min): critical, Es(min) in full in the box, the focus stays.
    {
        prueba3::Maqueta m;
        tecleadoEn(m, C::Text18, "15");
        EXPECT_TRUE(m.huboMensaje(m3::BajoMinimo));
        EXPECT_EQ(m.t(C::Text18), "18.9625");
        EXPECT_EQ(m.focoActual(), C::Text18);
        EXPECT_EQ(m.t(C::Label32), "EQ1=  7   V ");
        EXPECT_FALSE(m.circuito);
    }
}

TEST(Cadena, EinDerivationFailuresRestartTheDesign) {
    // Eopp beyond what the four-decimal form shows: restart message, focus to Text1.
    prueba3::Maqueta m;
    tecleadoEn(m, C::Text14, "1e300");
    EXPECT_TRUE(m.huboMensaje(m3::Reinicio));
    EXPECT_EQ(m.focoActual(), C::Text1);
    // The click on Ein gets the same handling (ruling 4).
    prueba3::Maqueta n;
    hasta(n, C::Text15);
    n.escribir(C::Text12, "0");
    n.clicIzquierdo(C::Text15);
    EXPECT_TRUE(n.huboMensaje(m3::Reinicio));
    EXPECT_EQ(n.focoActual(), C::Text1);
}

TEST(Cadena, BetaStoredWhenItsStepAcceptsIt) {
    prueba3::Maqueta m;
    tecleadoEn(m, C::Text5, "200");
    EXPECT_EQ(*m.v.Beta, 200);
    m.enterHasta(C::Text18);
    m.enter(C::Text18);
    ASSERT_TRUE(m.circuito);
    EXPECT_EQ(*m.v.Zin, 200 * 2 * 50);
}

TEST(Cadena, MouseOverTexts) {
    prueba3::Maqueta m;
    form3::sobre(C::Text11, m.v, m, {});
    EXPECT_EQ(m.t(C::StatusBar1), "  Factor de estabilidad, en esta configuración suele ser excelente .");
    form3::sobre(C::Text16, m.v, m, {});
    EXPECT_TRUE(m.visible(C::Text21));
    EXPECT_EQ(m.posiciones[C::Text21], std::pair(690, 9600));
    EXPECT_TRUE(m.visible(C::Label34));
    EXPECT_TRUE(m.t(C::Label34).starts_with("Formula para Res : \n"));
    form3::sobre(C::Image27, m.v, m, {});
    EXPECT_EQ(m.t(C::Label36), "Calculadora Velmora");
    const QString r = form3::textoReposo(QStringLiteral("14/12/2026 21:40:00"));
    EXPECT_EQ(r.size(), 102 + 19);
    EXPECT_TRUE(r.startsWith(" Mueva el Mouse"));
    plat::IdiomaIngles = true;
    EXPECT_TRUE(form3::textoReposo({}, true).startsWith(" Move the Mouse over especifications to see help..."));
    plat::IdiomaIngles = false;
}
