// The variant keys, the steps' own messages and texts, and the mended
// corner cases (zero divisors, the focus to a locked box, whole-number
// roundings), on the model.
#include "maqueta.h"
#include "platform/idioma.h"

#include <gtest/gtest.h>

// This file's own names, kept from its folder's other files compiled with it.
namespace reglas_test {

using C = parcdesac::Control;
using prueba_parc::Maqueta;
namespace tf = form2::textos;
namespace tx = parcdesac::textos;

namespace {

std::string n(std::optional<C> c) { return c ? parcdesac::tabla().nombre(*c).toStdString() : "(none)"; }

class Reglas : public ::testing::Test {
protected:
    void SetUp() override { plat::IdiomaIngles = false; }
    void TearDown() override { plat::IdiomaIngles = false; }
};

} // namespace

// Each key's click: which keys show, the capacitor, the negative supply,
// the gain proposed, the focus; and activation keeps a chosen variant.
TEST_F(Reglas, VariantKeys) {
    Maqueta m;
    m.abrir();
    // Hidden by the activation: a click on it does nothing.
    m.tecla(C::Picture6);
    EXPECT_FALSE(m.visible(C::Picture1));
    // Offered again (as the pressed key's click leaves it).
    form2::ver(m.v, m, C::Picture6, true);
    m.tecla(C::Picture6);
    EXPECT_TRUE(m.visible(C::Picture1));
    EXPECT_FALSE(m.visible(C::Picture6));
    EXPECT_TRUE(m.visible(C::image2));
    EXPECT_FALSE(m.visible(C::Text21));
    EXPECT_EQ(m.texto(C::Text11), "55");
    EXPECT_EQ(n(m.focoActual()), "Text1");
    EXPECT_TRUE(parcdesac::varianteDe(m.v.variante).desacoplado());
    // Switching windows keeps the pressed bypass key.
    parcdesac::activar(m.v, m);
    EXPECT_TRUE(parcdesac::varianteDe(m.v.variante).desacoplado());

    // The pressed key takes the bypass away: the raised one shows again and
    // the capacitor goes with the leave.
    m.tecla(C::Picture1);
    EXPECT_FALSE(m.visible(C::Picture1));
    EXPECT_TRUE(m.visible(C::Picture6));
    EXPECT_TRUE(parcdesac::varianteDe(m.v.variante).parcialmenteDesacoplado() == false);
    EXPECT_EQ(m.texto(C::STA70), tf::variante::kInstruccionDesacoplado.es);
    EXPECT_EQ(n(m.focoActual()), "Text1");

    // Emitter polarisation: the notice, the negative supply box, the bypass
    // capacitor, Vg 55.
    // (shown as the pressed emitter key's click leaves it)
    form2::ver(m.v, m, C::Picture11, true);
    m.tecla(C::Picture11);
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &tf::variante::kMensajeDesacoplado);
    EXPECT_TRUE(m.visible(C::Text21));
    EXPECT_TRUE(m.visible(C::image2));
    EXPECT_TRUE(m.visible(C::Boost));
    EXPECT_EQ(m.texto(C::Boost), "Polarizado p/Emisor");
    EXPECT_TRUE(parcdesac::varianteDe(m.v.variante).polarizadoEmisor());
    EXPECT_EQ(n(m.focoActual()), "Text1");
    parcdesac::activar(m.v, m);
    EXPECT_TRUE(parcdesac::varianteDe(m.v.variante).polarizadoEmisor());
    m.tecla(C::Picture10);
    EXPECT_FALSE(m.visible(C::Picture10));
    EXPECT_TRUE(m.visible(C::Picture11));
}

// Esc in the first box of a new window: the pressed emitter key; leaving
// the box adds the pressed bypass key and the capacitor; QIc's Enter then
// leads into the negative supply.
TEST_F(Reglas, EscInTheFirstBoxChoosesTheBypassedEmitterDesign) {
    Maqueta m;
    m.abrir();
    m.esc(C::Text1);
    EXPECT_EQ(m.texto(C::Text1), "10");
    EXPECT_EQ(m.texto(C::STA70), tf::t1::kInstruccionEnter.es);
    EXPECT_TRUE(m.visible(C::Picture10));
    EXPECT_TRUE(m.visible(C::Picture1));
    EXPECT_TRUE(m.visible(C::image2));
    m.enter(C::Text3);
    m.enter(C::Text4);
    ASSERT_EQ(n(m.focoActual()), "Text8");
    m.enter(C::Text8);
    EXPECT_EQ(n(m.focoActual()), "Text21");
    EXPECT_TRUE(m.visible(C::Text21));
}

// The bootstrapping key: Cbp2 from fo and Rb1, the drawings; fo or Rb1 at
// 0 gives the label alone. The pressed key takes them away again.
TEST_F(Reglas, Bootstrapping) {
    for (const char* rb1 : {"120", "0"}) {
        Maqueta m;
        m.escribir(C::Text12, "20");
        m.escribir(C::Text19, rb1);
        // Offered by the end of the design.
        form2::ver(m.v, m, C::Picture2, true);
        m.tecla(C::Picture2);
        EXPECT_EQ(m.texto(C::statu72).toStdString(), QString(rb1) == "0" ? "Cbp2=" : "Cbp2=\n1.327") << rb1;
        for (C c : {C::Picture7, C::Picture3, C::Picture5, C::Line20, C::statu61, C::statu72, C::Boost})
            EXPECT_TRUE(m.visible(c)) << n(c);
        for (C c : {C::Picture2, C::image2, C::sta1, C::statu31, C::statu32}) EXPECT_FALSE(m.visible(c)) << n(c);
        m.tecla(C::Picture7);
        EXPECT_TRUE(m.visible(C::Picture2));
        for (C c : {C::Picture7, C::Picture3, C::Picture5, C::Line20, C::statu61}) EXPECT_FALSE(m.visible(c)) << n(c);
        EXPECT_TRUE(m.visible(C::status5));
    }
}

// The unbypassed resistor's rule when leaving, the RL notice, the gain box
// rewritten when RL is left.
TEST_F(Reglas, ResistorRulesAndTheGainCut) {
    Maqueta m;
    m.escribir(C::Text8, "1");
    m.habilitar(C::Text15, true);
    m.enfocar(C::Text15);
    m.escribir(C::Text15, "50");
    m.enfocar(C::Picture8);
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &tx::t15::kMensajeCriterio);
    EXPECT_EQ(n(m.focoActual()), "Text15");
    EXPECT_EQ(m.texto(C::Text15), "50");

    // RL 10 with RLw 10 and Vg 5: the notice, Vg cut to 3.5. Before the
    // frequency box ever had the focus, a lower RL empties the gain box.
    for (const char* rl : {"10", "1.5"}) {
        Maqueta k;
        k.escribir(C::Text9, "10");
        k.escribir(C::Text11, "5");
        k.habilitar(C::Text17, true);
        k.enfocar(C::Text17);
        k.escribir(C::Text17, rl);
        k.enfocar(C::Picture8);
        const bool corta = QString(rl) == "10";
        ASSERT_EQ(k.mensajes.size(), corta ? 1u : 0u) << rl;
        if (corta) {
            EXPECT_EQ(k.mensajes[0], &tx::t17::kMensajeRLw);
        }
        EXPECT_EQ(k.texto(C::Text11).toStdString(), corta ? "3.5" : "") << rl;
    }
}

// The unbypassed resistor's balloon: Spanish writes its caption, English
// keeps what it had.
TEST_F(Reglas, ResistorBalloonByLanguage) {
    Maqueta m;
    m.ponerTexto(C::sta5, "antes");
    plat::IdiomaIngles = true;
    m.raton(C::Text15);
    EXPECT_TRUE(m.visible(C::sta5));
    EXPECT_EQ(m.texto(C::sta5), "antes");
    EXPECT_EQ(m.texto(C::SSPanel1), tf::t15::kExplicacionMouse.en);
    plat::IdiomaIngles = false;
    m.raton(C::Text15);
    EXPECT_TRUE(m.texto(C::sta5).startsWith("\nEl valor de la resistencia sin desacoplar"));
}

// Zero divisors: an Rbp of 0 leaves sta1 as it was; a Res above the whole
// resistor shows negative microfarads.
TEST_F(Reglas, BypassCapacitorEdges) {
    for (const char* res : {"1375", "2000"}) {
        Maqueta m;
        m.v.ERes = 1.375;
        m.escribir(C::Text8, "1");
        m.escribir(C::Text15, res);
        m.habilitar(C::Text12, true);
        m.enfocar(C::Text12);
        m.escribir(C::Text12, "20");
        m.enfocar(C::Picture8);
        EXPECT_TRUE(m.mensajes.empty()) << res;
        EXPECT_EQ(m.texto(C::sta1).toStdString(), QString(res) == "1375" ? "Res  (ohms)" : "-127\nmicroF") << res;
    }
}

// The focus sent to a box the chain has locked: an empty Ic(max) keeps it;
// an empty S met when Rb2 is left is opened and focused.
TEST_F(Reglas, FocusToALockedBox) {
    Maqueta m;
    m.habilitar(C::Text6, true);
    m.habilitar(C::Text5, false);
    m.enfocar(C::Text6);
    m.escribir(C::Text6, "");
    m.enfocar(C::Picture8);
    EXPECT_EQ(m.mensajes.front(), &disenos::vacio::BCifra);
    EXPECT_EQ(n(m.focoActual()), "Text6");

    Maqueta k;
    k.escribir(C::Text10, "");
    k.habilitar(C::Text10, false);
    k.habilitar(C::Text18, true);
    k.enfocar(C::Text18);
    k.escribir(C::Text18, "12");
    k.enfocar(C::Picture8);
    EXPECT_EQ(k.mensajes.front(), &disenos::vacio::B);
    EXPECT_TRUE(k.habilitado(C::Text10));
    EXPECT_EQ(n(k.focoActual()), "Text10");
}

// The temperature box rounds the working temperature without a 16-bit
// limit; after a finished design the first box shows the preset hint.
TEST_F(Reglas, TemperatureAndTheFirstBoxAfterADesign) {
    Maqueta m;
    m.temperatura = 1e6;
    m.habilitar(C::Text3, true);
    m.enfocar(C::Text3);
    EXPECT_EQ(m.texto(C::Text3), "1000000");
    m.habilitar(C::Text19, true);
    m.enfocar(C::Text1);
    EXPECT_EQ(m.texto(C::SSPanel1), tf::t1::kExplicacionFocoFinal.es);
    m.habilitar(C::Text19, false);
    m.enfocar(C::Picture8);
    m.enfocar(C::Text1);
    EXPECT_EQ(m.texto(C::SSPanel1), tx::t1::kExplicacionFoco.es);
}

// A design read from its file goes on with the values it shows.
TEST_F(Reglas, RestoredAfterReading) {
    Maqueta m;
    m.ponerTexto(C::Voltaje, "1.375");
    m.ponerTexto(C::ER, "1.5     Volts");
    m.ponerTexto(C::Label24, "0.4929 mA");
    m.escribir(C::Text17, "1.5");
    m.escribir(C::Text9, "8");
    m.escribir(C::Text15, "250");
    parcdesac::restaurar(m.v, m);
    EXPECT_DOUBLE_EQ(m.v.ERes, 1.375);
    EXPECT_DOUBLE_EQ(m.v.ERL, 1.5);
    ASSERT_TRUE(m.v.CorrienteObtenida);
    EXPECT_DOUBLE_EQ(*m.v.CorrienteObtenida, 0.4929);
    EXPECT_NEAR(m.v.Rlac, 1.2632, 1e-4);
    m.ponerTexto(C::Label24, "");
    parcdesac::restaurar(m.v, m);
    EXPECT_FALSE(m.v.CorrienteObtenida);
}

} // namespace reglas_test
