// The design chain played on a model of the window, box by box, as a student
// does it: the worked example of the base-polarised stage, the variants the
// buttons choose, Esc defaults and the steps' messages.
#include "designers/form2/pasos.h"
#include "maqueta.h"
#include "platform/idioma.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

// This file's own names, kept from its folder's other files compiled with it.
namespace ejemplo_test {

using C = form2::Control;
using prueba2::Maqueta;
namespace tx = form2::textos;

namespace {

std::string t(const Maqueta& m, C c) { return m.texto(c).toStdString(); }
std::string n(std::optional<C> c) { return c ? form2::tabla().nombre(*c).toStdString() : std::string("(none)"); }

// One step of the chain: the focus must be in the box; the value is typed
// and accepted with Enter.
void paso(Maqueta& m, C c, const char* valor) {
    EXPECT_EQ(n(m.focoActual()), n(c)) << "typing " << valor;
    m.escribir(c, QString::fromUtf8(valor));
    m.enter(c);
}

// The base-polarised design of the worked example, from the first box to the
// preset: T 60 gives ERes 1 V, QIc 1 mA proposes Res 1000.
void disenoBase(Maqueta& m) {
    m.abrir();
    paso(m, C::Text1, "10");
    paso(m, C::Text3, "60");
    paso(m, C::Text4, "2.5");
    paso(m, C::Text8, "1");
    paso(m, C::Text15, "1000");
    paso(m, C::Text9, "10");
    paso(m, C::Text10, "10");
    paso(m, C::Text11, "5");
    paso(m, C::Text17, "4.7");
    paso(m, C::Text12, "20");
    paso(m, C::Text13, "1");
    paso(m, C::Text16, "12");
    paso(m, C::Text2, "80");
    paso(m, C::Text6, "100");
    paso(m, C::Text7, "0.6");
    paso(m, C::Text18, "10");
}

class Cadena : public ::testing::Test {
protected:
    void SetUp() override { plat::IdiomaIngles = false; }
    void TearDown() override { plat::IdiomaIngles = false; }
};

} // namespace

TEST_F(Cadena, WorkedExampleOfTheBaseDivider) {
    Maqueta m;
    disenoBase(m);
    EXPECT_EQ(n(m.focoActual()), "Text19");
    EXPECT_TRUE(m.mensajes.empty());
    // The first Enter took the polarisation offer away: base-polarised.
    EXPECT_EQ(m.v.variante, form2::Variante{});
    EXPECT_FALSE(m.visible(C::Picture11));
    EXPECT_EQ(t(m, C::Voltaje), "1");
    EXPECT_EQ(t(m, C::VRes), "1  Volt");
    EXPECT_EQ(t(m, C::Text11), "3.1973");
    EXPECT_EQ(t(m, C::statu18), "Rlac = 3.1973 K");
    EXPECT_EQ(t(m, C::ER), "4.7     Volts");
    EXPECT_EQ(t(m, C::statu25), " Eq=  6.3 Volts");
    EXPECT_EQ(t(m, C::statu22), " Rb2= 10 K         comercial...");
    EXPECT_EQ(t(m, C::statu23), "B x Res=80 K\nRin=8 K");
    EXPECT_EQ(t(m, C::statu30), "10.4 Volts");
    EXPECT_EQ(t(m, C::statu24), " Preset  Rb1= 57.7778 K  Coloque valor comercial...");
    EXPECT_EQ(t(m, C::statu31), " Zin= 7703  ohms");
    EXPECT_EQ(t(m, C::statu32), "10.335 mf");
    EXPECT_NEAR(plat::Val(m.texto(C::Text19)), 57.7778, 5e-5);
    EXPECT_EQ(t(m, C::Text10), "10");
    EXPECT_EQ(t(m, C::res), "1000");
    // The working values the later steps read.
    EXPECT_DOUBLE_EQ(m.v.ERes, 1);
    EXPECT_DOUBLE_EQ(m.v.ERL, 4.7);
    EXPECT_EQ(m.altoTemas, 7380);
    EXPECT_DOUBLE_EQ(m.temperatura, 75);

    // The preset: 60 is within 10 % of QIc, bootstrapping is offered.
    paso(m, C::Text19, "60");
    EXPECT_EQ(n(m.focoActual()), "Picture4");
    EXPECT_EQ(t(m, C::Label24), "1.0667 mA");
    EXPECT_NEAR(m.v.Ic, 1.0667, 5e-5);
    EXPECT_TRUE(m.v.variante.bootstrap);
    EXPECT_TRUE(m.visible(C::Picture2));
    EXPECT_TRUE(m.mensajes.empty());
    EXPECT_EQ(m.texto(C::STA70), tx::t19::kInstruccionBootstrapping.es);

    // 57 is not: the message, and the focus back in the preset.
    m.clicIzquierdo(C::Text19);
    paso(m, C::Text19, "57");
    EXPECT_EQ(t(m, C::Label24), "1.7965 mA");
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &tx::t19::kMensajeIc);
    EXPECT_EQ(n(m.focoActual()), "Text19");
}

TEST_F(Cadena, EscDefaultsRunTheChainToTheSupply) {
    Maqueta m;
    m.abrir();
    // Esc in the first box takes the offer away as Enter does.
    for (C c : {C::Text1, C::Text3, C::Text4, C::Text8}) {
        ASSERT_EQ(n(m.focoActual()), n(c));
        m.esc(c);
    }
    EXPECT_EQ(t(m, C::Text1), "10");
    EXPECT_EQ(t(m, C::Text3), "70");
    EXPECT_EQ(t(m, C::Text4), "2.5");
    EXPECT_EQ(t(m, C::Text8), "1");
    EXPECT_EQ(t(m, C::res), "1250 ohms, ");  // T 70
    EXPECT_EQ(n(m.focoActual()), "Text15");
    EXPECT_EQ(m.texto(C::STA70), tx::t8::kInstruccionEsc.es);
    // Boxes without an Esc step let the key through untouched.
    m.escribir(C::Text15, "1000");
    m.esc(C::Text15);
    EXPECT_EQ(t(m, C::Text15), "1000");
    EXPECT_EQ(n(m.focoActual()), "Text15");
    EXPECT_FALSE(form2::tieneEsc(C::Text15));
    EXPECT_TRUE(form2::tieneEsc(C::Text16));
}

TEST_F(Cadena, EmitterPolarisationChosenByItsButtons) {
    Maqueta m;
    m.abrir();
    // The pressed button takes the offer back; the raised one chooses the
    // emitter-polarised circuit: capacitor, negative supply, bypass, gain 55.
    form2::clic(C::Picture10, m.v, m);
    EXPECT_TRUE(m.v.variante.picture11);
    EXPECT_FALSE(m.visible(C::Picture10));
    form2::clic(C::Picture11, m.v, m);
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &tx::variante::kMensajeDesacoplado);
    EXPECT_TRUE(m.v.variante.polarizadoEmisor());
    EXPECT_TRUE(m.v.variante.gananciaContraRe());
    for (C c : {C::image2, C::Text21, C::Picture10}) EXPECT_TRUE(m.visible(c)) << n(c);
    for (C c : {C::Picture11, C::Picture6, C::Picture1}) EXPECT_FALSE(m.visible(c)) << n(c);
    EXPECT_EQ(t(m, C::Text11), "55");

    // The chain goes by the negative supply instead of the proposed Res.
    paso(m, C::Text1, "10");
    paso(m, C::Text3, "60");
    paso(m, C::Text4, "2.5");
    paso(m, C::Text8, "1");
    EXPECT_EQ(n(m.focoActual()), "Text21");
    EXPECT_FALSE(m.visible(C::res));
    paso(m, C::Text21, "12");
    EXPECT_EQ(n(m.focoActual()), "Text15");
    EXPECT_TRUE(m.v.variante.fuenteNegativa);
    // Res left empty is refused with the message, the focus stays.
    m.escribir(C::Text15, "");
    m.enter(C::Text15);
    ASSERT_EQ(m.mensajes.size(), 2u);
    EXPECT_EQ(m.mensajes[1], &disenos::vacio::B);
    EXPECT_EQ(n(m.focoActual()), "Text15");
}

TEST_F(Cadena, BypassPressedAndReleased) {
    Maqueta m;
    m.abrir();
    m.escribir(C::Text1, "10");
    // Leaving the first box with the emitter polarisation pressed and no
    // bypass offer shows the pressed bypass with its capacitor.
    form2::Variante x = m.v.variante;
    x.picture6 = false;
    x.picture11 = false;
    m.v.variante = x;
    form2::mostrarVariante(x, m);
    m.enter(C::Text1);
    EXPECT_TRUE(m.v.variante.picture1);
    EXPECT_TRUE(m.v.variante.capacitor);
    EXPECT_TRUE(m.visible(C::image2));
    // The pressed bypass button returns to the plain design: the focus in
    // the first box at once.
    m.enfocar(C::Picture1);
    form2::clic(C::Picture1, m.v, m);
    EXPECT_EQ(n(m.focoActual()), "Text1");
    EXPECT_EQ(m.texto(C::STA70), tx::variante::kInstruccionDesacoplado.es);
    EXPECT_TRUE(m.v.variante.picture6);
    EXPECT_FALSE(m.v.variante.picture1 || m.v.variante.picture10 || m.v.variante.picture11);
}

TEST_F(Cadena, EmptyBoxesOnLeavingSendTheFocusBack) {
    // A box left empty shows its message and sends the focus to the box
    // before it, or keeps it when that one is locked; Eopp opens the
    // frequency box for the correction.
    struct Caso { C caja; C destino; bool destinoAbierto; const disenos::Mensaje* mensaje; C foco; };
    const Caso casos[] = {
        {C::Text13, C::Text12, false, &disenos::vacio::C, C::Text12},
        {C::Text10, C::Text9, true, &disenos::vacio::B, C::Text9},
        {C::Text10, C::Text9, false, &disenos::vacio::B, C::Text10},
        {C::Text6, C::Text5, true, &disenos::vacio::BCifra, C::Text5},
    };
    for (const Caso& c : casos) {
        Maqueta m;
        m.habilitar(c.caja, true);
        m.enfocar(c.caja);
        m.escribir(c.caja, "");
        m.habilitar(c.destino, c.destinoAbierto);
        m.enfocar(C::Text1);
        ASSERT_EQ(m.mensajes.size(), 1u) << n(c.caja);
        EXPECT_EQ(m.mensajes[0], c.mensaje) << n(c.caja);
        EXPECT_EQ(n(m.focoActual()), n(c.foco)) << n(c.caja);
        EXPECT_EQ(t(m, c.caja), "") << "no clamp after the empty test";
    }
}

TEST_F(Cadena, MouseOverTheBoxesShowsTheirBalloonsUnlessBootstrappingIsOffered) {
    Maqueta m;
    m.raton(C::Text9);
    EXPECT_TRUE(m.visible(C::status7));
    EXPECT_TRUE(m.visible(C::Line7));
    EXPECT_EQ(m.texto(C::status7), tx::t9::kGlobo.es);
    m.raton(C::Text10);
    EXPECT_FALSE(m.visible(C::status7));
    EXPECT_TRUE(m.visible(C::status8));
    m.v.variante.bootstrap = true;
    m.raton(C::Text11);
    EXPECT_FALSE(m.visible(C::status9));
    EXPECT_EQ(m.texto(C::SSPanel1), tx::t11::kExplicacionFoco.es);
    // The QIc explanation is Spanish only: in English the panel keeps its text.
    plat::IdiomaIngles = true;
    m.raton(C::Text8);
    EXPECT_EQ(m.texto(C::SSPanel1), tx::t11::kExplicacionFoco.es);
}

} // namespace ejemplo_test
