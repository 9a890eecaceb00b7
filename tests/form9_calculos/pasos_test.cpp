// The phase-splitter chain played on a model of the window, box by box, as a
// student does it: the worked example, the clamps and criteria of every box,
// the messages, the clicks and the low collector-emitter voltage panel.
#include "maqueta.h"
#include "platform/estilos.h"
#include "platform/idioma.h"
#include "support/aleatorio.h"

#include <gtest/gtest.h>

using C = form9::Control;
using prueba9::Maqueta;
namespace msg = form9::mensajes;

namespace {

std::string t(const Maqueta& m, C c) { return m.texto(c).toStdString(); }

class Pasos : public ::testing::Test {
protected:
    void SetUp() override { plat::IdiomaIngles = false; }
    void TearDown() override { plat::IdiomaIngles = false; }
};

// Enter in every circuit-data box from Rg to Vbe with the design-time texts:
// the focus stands in the supply box.
void hastaFuente(Maqueta& m) {
    m.abrir();
    for (C c : {C::Text4, C::Text8, C::Text9, C::Text13, C::Text14, C::Text10, C::Text2, C::Text12, C::Text5,
                C::Text6, C::Text7}) {
        ASSERT_EQ(m.focoActual(), c) << form9::tabla().nombre(c).toStdString();
        m.enter(c);
    }
    ASSERT_EQ(m.focoActual(), C::Text20);
}

// ... the supply accepted with No to the question: the focus in the RL box.
void hastaRL(Maqueta& m) {
    hastaFuente(m);
    m.respuestas = {plat::vbNo};
    m.enter(C::Text20);
    ASSERT_EQ(m.focoActual(), C::Text15);
}

// ... RL and Rb2 accepted as proposed: the focus in the Rb1 box.
void hastaRb1(Maqueta& m) {
    hastaRL(m);
    m.enter(C::Text15);
    ASSERT_EQ(m.focoActual(), C::Text16);
    m.enter(C::Text16);
    ASSERT_EQ(m.focoActual(), C::Text17);
}

} // namespace

TEST_F(Pasos, WorkedExampleFromTheDefaults) {
    Maqueta m;
    hastaFuente(m);
    EXPECT_TRUE(m.mensajes.empty());
    EXPECT_EQ(t(m, C::Text14), "1.7675");
    EXPECT_EQ(t(m, C::Text13), "4.98435");  // 1.7675 x 1.41 x 2
    EXPECT_EQ(m.v.Eq, 5.98435);             // the Ec max check used the stored 5 (Eq 6); Vbe's leave 4.98435
    EXPECT_EQ(t(m, C::Label30), "10\nK");
    EXPECT_EQ(t(m, C::Label31), "10\nK");
    EXPECT_EQ(t(m, C::Label19), "Tensión min. de fuente: \n10.9687   Volts\nColoque tensión disponible...");
    EXPECT_EQ(t(m, C::Text20), "10.9687");
    EXPECT_EQ(m.posiciones[C::Label19].first, 600);
    for (C c : {C::Text4, C::Text8, C::Text9, C::Text13, C::Text14, C::Text10, C::Text2, C::Text12, C::Text5,
                C::Text6, C::Text7})
        EXPECT_FALSE(m.habilitado(c));

    // The supply: ERL 2.492175, RL 2492.175 ohm below RLw: the question, No.
    m.respuestas = {plat::vbNo};
    m.enter(C::Text20);
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &msg::FuenteBaja);
    EXPECT_EQ(m.v.ERL, 2.492175);
    EXPECT_EQ(t(m, C::Label19), "RL = 2.4922  Kohm,         coloque valor comercial...");
    EXPECT_EQ(t(m, C::Text15), "2.4922");
    EXPECT_EQ(m.focoActual(), C::Text15);
    // Leaving the supply box put Label19 back.
    EXPECT_EQ(m.posiciones[C::Label19], std::make_pair(900, 7680));

    // RL 2.4922: no message, the supply recomputed.
    m.enter(C::Text15);
    EXPECT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(t(m, C::Text20), "10.96875");
    EXPECT_EQ(t(m, C::Label20), "Res = 2.4922 Kohm");
    EXPECT_EQ(t(m, C::Label22), "ERl = 2.4922 Volts");
    EXPECT_EQ(t(m, C::Voltaje), "2.4922");
    EXPECT_EQ(t(m, C::Label23), "Eq =5.9844 Volts");
    EXPECT_EQ(t(m, C::Label19), "RL=2.4922 Kohm");
    EXPECT_FALSE(m.visible(C::Frame1));
    EXPECT_EQ(t(m, C::Text16), "19.95");
    EXPECT_EQ(t(m, C::Label21), "Rb2 =19 Kohm");
    EXPECT_FALSE(m.habilitado(C::Text15));
    EXPECT_FALSE(m.habilitado(C::Text20));

    // Rb2 accepted: the base divider.
    m.enter(C::Text16);
    EXPECT_EQ(t(m, C::Label21), "Rb2 = 19.95 K");
    EXPECT_EQ(m.posiciones[C::Label21].first, 4560);
    EXPECT_NEAR(m.v.ZinDivisor, 18.4714, 5e-5);
    EXPECT_NEAR(m.v.VRb1, 7.87655, 1e-12);
    EXPECT_EQ(t(m, C::Text17), "47.0509");
    EXPECT_EQ(t(m, C::Label24), "Rb1 = 47 Kohm\nColoque un valor comercial...");
    EXPECT_EQ(t(m, C::Text10).substr(0, 6), "8.0049");  // the stability Rb2 / Res gives
    EXPECT_TRUE(m.habilitado(C::Text4));

    // Rb1 accepted: Zin, the capacitors, the light, the current off by 24 %.
    m.enter(C::Text17);
    ASSERT_EQ(m.mensajes.size(), 2u);
    EXPECT_EQ(m.mensajes[1], &msg::AjusteRb1);
    EXPECT_EQ(m.focoActual(), C::Text17);
    EXPECT_EQ(t(m, C::Label24), "Rb1 = 47.0509 Kohm");
    EXPECT_EQ(m.posiciones[C::Label24].first, 1320);
    EXPECT_EQ(t(m, C::Label25), "Zin=18 K");
    EXPECT_EQ(t(m, C::Label26), "4.3103 mF");
    EXPECT_EQ(t(m, C::Label27), "7.9618 mF");
    EXPECT_EQ(t(m, C::Label28), "7.9618 mF");
    EXPECT_EQ(t(m, C::Text18), "1.2407 mA");
    EXPECT_TRUE(m.visible(C::Text18));
    EXPECT_TRUE(m.visible(C::Label32));
    EXPECT_TRUE(m.visible(C::Picture2));
    EXPECT_FALSE(m.visible(C::Picture1));
    EXPECT_NEAR(m.v.RgZin, 18.4714, 5e-5);
    EXPECT_EQ(m.texto(C::SSPanel2), form9::textos::Rb1Aceptado());

    // Rg is open again: its Enter leads back to the Rb1 box.
    m.enfocar(C::Text4);
    m.enter(C::Text4);
    EXPECT_EQ(m.focoActual(), C::Text17);
}

TEST_F(Pasos, ClampsOnLeavingEveryBox) {
    const struct {
        C caja;
        const char* escrito;
        const char* queda;
    } casos[] = {
        {C::Text7, "0.1", "0.2"},  {C::Text7, "0.7", "0.7"},  {C::Text7, "0.8", "0.6"},  {C::Text7, ".6", "0.6"},
        {C::Text10, "0.5", "10"},  {C::Text10, "1", "1"},     {C::Text10, "1000", "1000"}, {C::Text10, "1001", "10"},
        {C::Text10, "05", "05"},   // kept as typed when not replaced
        {C::Text8, "0.4", "0.5"},  {C::Text9, "0.05", "10"},  {C::Text9, "0.1", "0.1"},  {C::Text4, "0.5", "10"},
        {C::Text13, "0.5", "1"},   {C::Text2, "0", "100"},    {C::Text12, "0", "20"},    {C::Text6, "0", "100"},
        {C::Text6, "050", "050"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(form9::tabla().nombre(k.caja).toStdString()) + " " + k.escrito);
        Maqueta m;
        m.habilitar(k.caja, true);
        m.enfocar(k.caja);
        m.escribir(k.caja, QString::fromLatin1(k.escrito));
        m.habilitar(C::Text4, true);
        m.enfocar(k.caja == C::Text4 ? C::Text8 : C::Text4);
        EXPECT_EQ(t(m, k.caja), k.queda);
    }
}

TEST_F(Pasos, DesignCriteriaAndEmptyBoxes) {
    // Ec max against the stored Eopp + 1 (6): equal passes, a hundredth below stops.
    for (const auto& [ecmax, pasa] : {std::pair{"6", true}, std::pair{"5.99", false}}) {
        Maqueta m;
        hastaFuente(m);  // the stored Eopp is 5 until Vbe is left
        m.v.Eopp = 5;
        m.habilitar(C::Text5, true);
        m.enfocar(C::Text5);
        m.escribir(C::Text5, QString::fromLatin1(ecmax));
        m.mensajes.clear();
        m.enter(C::Text5);
        EXPECT_EQ(m.mensajes.empty(), pasa) << ecmax;
        EXPECT_EQ(m.focoActual(), pasa ? C::Text6 : C::Text5) << ecmax;
        if (!pasa) {
            EXPECT_EQ(m.mensajes[0], &msg::EoppSuperaEcMax);
        }
    }
    {
        // Ec max 0: the box shows 30, this Enter still compares with 0.
        Maqueta m;
        m.v.Eopp = 5;
        m.habilitar(C::Text5, true);
        m.enfocar(C::Text5);
        m.escribir(C::Text5, QStringLiteral("0"));
        m.enter(C::Text5);
        EXPECT_EQ(t(m, C::Text5), "30");
        ASSERT_EQ(m.mensajes.size(), 1u);
        m.enter(C::Text5);
        EXPECT_EQ(m.focoActual(), C::Text6);
    }
    // QIc equal to Ic max passes; above it stops.
    for (const auto& [icmax, pasa] : {std::pair{"1", true}, std::pair{"0.9", false}}) {
        Maqueta m;
        m.habilitar(C::Text6, true);
        m.enfocar(C::Text6);
        m.escribir(C::Text6, QString::fromLatin1(icmax));
        m.enter(C::Text6);
        EXPECT_EQ(m.focoActual(), pasa ? C::Text7 : C::Text6) << icmax;
        EXPECT_EQ(m.huboMensaje(msg::QicSuperaIcMax), !pasa) << icmax;
    }
    // Enter in an empty box: the message, the focus stays; the meter box has no check.
    for (C c : {C::Text4, C::Text8, C::Text20, C::Text17, C::Text18}) {
        Maqueta m;
        m.mostrar(c, true);
        m.habilitar(c, true);
        m.enfocar(c);
        m.escribir(c, QString());
        m.enter(c);
        EXPECT_EQ(m.huboMensaje(msg::CifraVacia), c != C::Text18) << form9::tabla().nombre(c).toStdString();
        EXPECT_EQ(m.focoActual(), c);
    }
}

TEST_F(Pasos, EinVgAndTheirFailures) {
    {
        // Ein 1 typed and left: 2.82 into the Eopp box; the stored Eopp stays.
        Maqueta m;
        m.habilitar(C::Text14, true);
        m.enfocar(C::Text14);
        m.v.Eopp = 5;
        m.escribir(C::Text14, QStringLiteral("1"));
        m.enfocar(C::Text4);
        EXPECT_EQ(t(m, C::Text13), "2.82");
        EXPECT_EQ(m.v.Eopp, 5);
        // Ein 0 left: from the stored Eopp (the box's 2.82 read on the focus)
        // without the gain.
        m.enfocar(C::Text14);
        m.escribir(C::Text14, QStringLiteral("0"));
        m.enfocar(C::Text4);
        EXPECT_EQ(t(m, C::Text14), "0.99687");
    }
    {
        // A Vg of 0 on the Ein focus: the Ein box keeps its text, the Vg box opens.
        Maqueta m;
        m.escribir(C::Text11, QStringLiteral("0"));
        m.habilitar(C::Text14, true);
        m.enfocar(C::Text14);
        EXPECT_EQ(t(m, C::Text14), "0.3535");  // as left: the leave step wrote it plain
        EXPECT_EQ(m.focoActual(), C::Text11);
        EXPECT_TRUE(m.habilitado(C::Text11));
        // Enter in the Vg box: the unity-gain message, "1", back to Ein.
        m.escribir(C::Text11, QStringLiteral("3"));
        m.enter(C::Text11);
        EXPECT_TRUE(m.huboMensaje(msg::GananciaUnitaria));
        EXPECT_EQ(t(m, C::Text11), "1");
        EXPECT_EQ(m.focoActual(), C::Text14);
        EXPECT_EQ(t(m, C::Text14), "0.352393545");  // Ein of the Eopp box (0.3535 x 2.82) with Vg 1
    }
    {
        // A click on the Ein box with an Eopp that is no number (read from a file).
        Maqueta m;
        m.escribir(C::Text13, QStringLiteral("abc"));
        m.habilitar(C::Text14, true);
        m.clicIzquierdo(C::Text14);
        EXPECT_EQ(m.focoActual(), C::Text11);
    }
}

TEST_F(Pasos, ClicksPutTheDefaultsBack) {
    Maqueta m;
    hastaRb1(m);
    // The boxes that were switched off take no click; these do.
    const struct {
        C caja;
        const char* defecto;
    } casos[] = {{C::Text4, "10"}, {C::Text8, "1"}, {C::Text9, "10"}, {C::Text13, "5"}, {C::Text10, "10"},
                 {C::Text2, "100"}, {C::Text12, "20"}, {C::Text5, "30"}, {C::Text6, "100"}, {C::Text7, "0.6"}};
    for (const auto& k : casos) {
        Maqueta n;
        n.habilitar(k.caja, true);
        n.escribir(k.caja, QStringLiteral("77"));
        n.clicIzquierdo(k.caja);
        EXPECT_EQ(t(n, k.caja), k.defecto) << form9::tabla().nombre(k.caja).toStdString();
    }
    // The RL, Rb2 and Rb1 boxes do nothing on a click.
    for (C c : {C::Text15, C::Text16, C::Text17}) {
        m.mostrar(c, true);
        m.habilitar(c, true);
        m.enfocar(c);
        m.escribir(c, QStringLiteral("3.3"));
        m.escrituras.clear();
        m.clicIzquierdo(c);
        for (const auto& [control, texto] : m.escrituras) EXPECT_NE(control, c);
    }
    // The supply box's click hides Res, RL and Rb2.
    m.habilitar(C::Text20, true);
    m.clicIzquierdo(C::Text20);
    EXPECT_FALSE(m.visible(C::Label20));
    EXPECT_FALSE(m.visible(C::Text15));
    EXPECT_FALSE(m.visible(C::Text16));
}

TEST_F(Pasos, SupplyCases) {
    {
        // Yes: back to the supply box.
        Maqueta m;
        hastaFuente(m);
        m.respuestas = {plat::vbYes};
        m.enter(C::Text20);
        EXPECT_EQ(m.focoActual(), C::Text20);
        EXPECT_FALSE(m.visible(C::Text15));
    }
    {
        // No with a supply below Eq: the insufficient-supply notice (OK, exclamation).
        Maqueta m;
        hastaFuente(m);
        m.escribir(C::Text20, QStringLiteral("3"));
        m.respuestas = {plat::vbNo};
        m.enter(C::Text20);
        ASSERT_EQ(m.mensajes.size(), 2u);
        EXPECT_EQ(m.mensajes[1], &msg::FuenteInsuficiente);
        EXPECT_EQ(msg::FuenteInsuficiente.estilo, plat::vbExclamation);
        EXPECT_EQ(m.focoActual(), C::Text20);
    }
    {
        // A supply that makes RL equal to RLw: straight on, whole kilohms.
        Maqueta m;
        hastaFuente(m);
        m.escribir(C::Text20, QStringLiteral("25.98435"));  // ERL 10 V at 1 mA: 10 kohm
        m.enter(C::Text20);
        EXPECT_TRUE(m.mensajes.empty());
        EXPECT_EQ(t(m, C::Label19), "RL= 10  Kohm");
        EXPECT_EQ(t(m, C::Label20), "Res= 10  Kohm");
        EXPECT_EQ(m.focoActual(), C::Text15);
    }
    {
        // Es 0: the box shows 4, this Enter still computes with 0.
        Maqueta m;
        hastaFuente(m);
        m.escribir(C::Text20, QStringLiteral("0"));
        m.respuestas = {plat::vbYes};
        m.enter(C::Text20);
        EXPECT_EQ(t(m, C::Text20), "4");
        EXPECT_EQ(m.mensajes.size(), 1u);
    }
}

TEST_F(Pasos, RLCasesAndTheLowVcePanel) {
    {
        // RL 0 becomes 11; the message when ERL falls short of Eopp / 2.
        Maqueta m;
        hastaRL(m);
        m.escribir(C::Text15, QStringLiteral("0"));
        m.habilitar(C::Text4, true);
        m.enfocar(C::Text4);
        EXPECT_EQ(t(m, C::Text15), "11");
        m.escribir(C::Text15, QStringLiteral("1"));
        m.habilitar(C::Text15, true);
        m.enfocar(C::Text15);
        m.escribir(C::Text15, QStringLiteral("1"));
        m.mensajes.clear();
        m.enter(C::Text15);
        ASSERT_EQ(m.mensajes.size(), 1u);
        EXPECT_EQ(m.mensajes[0], &msg::ERLInsuficiente);
    }
    for (const auto& [eopp, panel] : {std::pair{"1.9", true}, std::pair{"2", false}}) {
        Maqueta m;
        hastaRL(m);
        m.escribir(C::Text13, QString::fromLatin1(eopp));
        m.escribir(C::Text15, QStringLiteral("1"));
        m.enter(C::Text15);
        EXPECT_EQ(m.visible(C::Frame1), panel) << eopp;
        EXPECT_EQ(m.visible(C::Command1), panel) << eopp;
        if (!panel) continue;
        EXPECT_EQ(t(m, C::Frame1), "Tensión COLECTOR - EMISOR es menor a 3 Volts...");
        EXPECT_EQ(t(m, C::Command1), "Continuar");
        EXPECT_EQ(t(m, C::Command2), "Cambiar Eopp");
        // Continuar: on at Rb2 with the computed Rb2.
        form9::continuar(m.v, m);
        EXPECT_FALSE(m.visible(C::Frame1));
        EXPECT_EQ(m.focoActual(), C::Text16);
        EXPECT_EQ(t(m, C::Label21), "Rb2 =9 Kohm\nColoque un valor comercial.");  // 10 x 1 // 10
        EXPECT_EQ(t(m, C::Text16), "9.0909");
        // Cambiar Eopp: back to the Eopp box.
        form9::cambiarEopp(m);
        EXPECT_EQ(m.focoActual(), C::Text13);
        EXPECT_TRUE(m.habilitado(C::Text13));
    }
}

TEST_F(Pasos, CollectorCurrentBandAndRb1Replacement) {
    // Exactly 110 % and 90 % pass, beyond either shows the message.
    EXPECT_FALSE(form9::fueraDeBanda(1.1, 1));
    EXPECT_FALSE(form9::fueraDeBanda(0.9, 1));
    EXPECT_TRUE(form9::fueraDeBanda(1.1000001, 1));
    EXPECT_TRUE(form9::fueraDeBanda(0.8999999, 1));
    // A typed Rb1 that rounds to 0 at four decimals is replaced by the computed one.
    Maqueta m;
    hastaRb1(m);
    m.escribir(C::Text17, QStringLiteral("0.00004"));
    m.enter(C::Text17);
    EXPECT_EQ(t(m, C::Text17), "47.0509");
    EXPECT_EQ(t(m, C::Text18), "1.2407 mA");
}

TEST_F(Pasos, AnalysisSheet) {
    Maqueta m;
    m.escribir(C::Text16, QStringLiteral("10"));
    m.escribir(C::Text2, QStringLiteral("100"));
    m.escribir(C::Text15, QStringLiteral("1"));
    m.escribir(C::Text4, QStringLiteral("10"));
    m.escribir(C::Text13, QStringLiteral("5"));
    m.escribir(C::Text9, QStringLiteral("10"));
    auto h = form9::hojaAnalisis(m.v, m);
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->zinMayorQueRg);
    EXPECT_EQ(h->texto.toStdString(),
              "Potencia de salida :\n       Eo(eficaz)^2 / RLw =\n           312 microW\n"
              "La potencia que puede desarrollar el generador es:\n             Pg = 312.4056 microW\n"
              " La Zin de entrada es mas pequeña que la del generador, este necesitara suministrar una potencia de :\n"
              "                 Ein^2 / Zin =343 microW");
    plat::IdiomaIngles = true;
    m.escribir(C::Text4, QStringLiteral("1"));
    h = form9::hojaAnalisis(m.v, m);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->zinMayorQueRg);
    EXPECT_EQ(h->texto.toStdString(),
              "Output power:\n        Eo(r.m.s.)^2 / RLw =\n            312 microW \n The entrance Zin is the sufficiently "
              "high thing and it didn't present a load ' heavy ' to the generator");
    // An empty box leaves the sheet as it was.
    m.escribir(C::Text16, QString());
    EXPECT_FALSE(form9::hojaAnalisis(m.v, m));
}

TEST_F(Pasos, ValuesBeyondWhatTheBoxesShowGiveOurMessage) {
    // An Eopp whose least supply the four-decimal form cannot show: leaving Vbe
    // gives our message and opens the Eopp box again to correct it.
    Maqueta m;
    hastaFuente(m);
    m.mensajes.clear();
    m.escribir(C::Text13, QStringLiteral("900000000000000000"));
    m.habilitar(C::Text7, true);
    m.enfocar(C::Text7);
    m.enter(C::Text7);
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &msg::NoCalculable);
    EXPECT_EQ(m.focoActual(), C::Text13);
    EXPECT_TRUE(m.habilitado(C::Text13));
    for (const auto& [c, texto] : m.escrituras) EXPECT_FALSE(prueba::EntradaAleatoria::numeroRoto(texto)) << texto.toStdString();
}
