// The partially bypassed designer's chain played on a model of the window,
// box by box, as a student does it: the worked examples, the ends of the
// design by variant, the design file's lines.
#include "designers/framework/archivo.h"
#include "maqueta.h"
#include "platform/idioma.h"

#include <gtest/gtest.h>

// This file's own names, kept from its folder's other files compiled with it.
namespace pasos_test {

using C = parcdesac::Control;
using prueba_parc::Maqueta;
namespace tf = form2::textos;
namespace tx = parcdesac::textos;

namespace {

std::string t(const Maqueta& m, C c) { return m.texto(c).toStdString(); }
std::string n(std::optional<C> c) { return c ? parcdesac::tabla().nombre(*c).toStdString() : std::string("(none)"); }

// One step of the chain: the focus must be in the box; the value is typed
// and accepted with Enter.
void paso(Maqueta& m, C c, const char* valor) {
    EXPECT_EQ(n(m.focoActual()), n(c)) << "typing " << valor;
    m.escribir(c, QString::fromUtf8(valor));
    m.enter(c);
}

// T 75, dVbe 2.5, %dQIc 10, QIc 1 mA, Res 250 (typed 100), the gain 5 over
// a load RLw, RL 1.5, fo 20, Eopp 3, then the supply's proposal accepted
// or the supply given.
void hastaFuente(Maqueta& m, const char* rlw) {
    m.abrir();
    paso(m, C::Text1, "10");
    paso(m, C::Text3, "75");
    paso(m, C::Text4, "2.5");
    paso(m, C::Text8, "1");
    paso(m, C::Text15, "100");
    paso(m, C::Text9, rlw);
    paso(m, C::Text10, "10");
    paso(m, C::Text11, "5");
    paso(m, C::Text17, "1.5");
    paso(m, C::Text12, "20");
    paso(m, C::Text13, "3");
}

class Cadena : public ::testing::Test {
protected:
    void SetUp() override { plat::IdiomaIngles = false; }
    void TearDown() override { plat::IdiomaIngles = false; }
};

} // namespace

// The stability, operating point, gain, frequency and supply steps with the
// load of 8 kohm.
TEST_F(Cadena, WorkedExampleToTheSupply) {
    Maqueta m;
    m.abrir();
    // A new window runs partially bypassed: the first activation took the
    // offers away, the capacitor stays drawn.
    EXPECT_TRUE(parcdesac::varianteDe(m.v.variante).parcialmenteDesacoplado());
    EXPECT_FALSE(parcdesac::varianteDe(m.v.variante).polarizadoEmisor());
    EXPECT_TRUE(m.visible(C::image2));
    EXPECT_EQ(n(m.focoActual()), "Text1");
    EXPECT_EQ(m.texto(C::STA70), tf::t1::kInstruccionMouse.es);

    paso(m, C::Text1, "10");
    EXPECT_EQ(m.temperatura, 75);
    EXPECT_EQ(t(m, C::Text3), "75");
    paso(m, C::Text3, "75");
    paso(m, C::Text4, "2.5");
    EXPECT_EQ(t(m, C::Voltaje), "1.375");
    EXPECT_DOUBLE_EQ(m.v.ERes, 1.375);
    EXPECT_FALSE(m.habilitado(C::Text1));

    paso(m, C::Text8, "1");
    EXPECT_EQ(t(m, C::res), " Valor total del resistor Res :\n1375 ohms");
    EXPECT_TRUE(m.visible(C::res));
    EXPECT_EQ(t(m, C::statu17), " R'e =25     ohms");
    EXPECT_EQ(t(m, C::Text15), "137.5");
    EXPECT_EQ(n(m.focoActual()), "Text15");

    // Res raised to 10 x r'e; leaving it then passes the design rule.
    paso(m, C::Text15, "100");
    EXPECT_EQ(t(m, C::Text15), "250");
    EXPECT_EQ(t(m, C::VRes), "1.375  Volt");
    EXPECT_TRUE(m.mensajes.empty());
    // Opened by the Enter, then locked again by the load box's focus.
    EXPECT_FALSE(m.habilitado(C::Text6));

    paso(m, C::Text9, "8");
    EXPECT_EQ(t(m, C::statu35), "RLw 8 K");
    paso(m, C::Text10, "10");
    paso(m, C::Text11, "5");
    EXPECT_EQ(t(m, C::statu18), " (Rlac)=           1250  ohms");
    EXPECT_EQ(t(m, C::Text17), "1.48148148148148");
    EXPECT_EQ(t(m, C::statu19), "    1 K  ");

    // RL 1.5: the frequency box's focus gives the gain over Res.
    paso(m, C::Text17, "1.5");
    EXPECT_EQ(t(m, C::ER), "1.5     Volts");
    EXPECT_EQ(n(m.focoActual()), "Text12");
    EXPECT_EQ(t(m, C::statu18), "Rlac = 1.2632 K");
    EXPECT_EQ(t(m, C::Text11), "5.0526");
    ASSERT_TRUE(m.v.VgObtenida);
    EXPECT_NEAR(*m.v.VgObtenida, 5.0526, 1e-4);

    paso(m, C::Text12, "20");
    EXPECT_EQ(t(m, C::sta1), "70\nmicroF");
    EXPECT_DOUBLE_EQ(m.v.ResTotal, 1375);

    // Eopp 3: ERL 1.5 is half of it, no warning; on to the supply, which
    // proposes ERes + ERL + Eopp + 1.
    paso(m, C::Text13, "3");
    EXPECT_TRUE(m.mensajes.empty());
    EXPECT_EQ(n(m.focoActual()), "Text16");
    EXPECT_EQ(t(m, C::Text16), "6.875");
    EXPECT_TRUE(m.habilitado(C::Text5));

    paso(m, C::Text16, "6.875");
    EXPECT_EQ(t(m, C::statu25), " Eq=  4 Volts");
    EXPECT_TRUE(m.visible(C::statu25));
    EXPECT_EQ(n(m.focoActual()), "Text2");
    EXPECT_EQ(t(m, C::statu22), " Rb2= 13.75 K         comercial...");
    // The supply's leave locked the circuit boxes.
    for (C c : {C::Text8, C::Text9, C::Text10, C::Text11, C::Text12, C::Text13, C::Text14, C::Text15, C::Text17})
        EXPECT_FALSE(m.habilitado(c)) << n(c);
}

// Eopp 3 against ERL 1.5 with a gain of 5: Ein 0.2121, on to the supply;
// Eopp 4: the warning, back to fo.
TEST_F(Cadena, OutputSwingCheck) {
    for (const char* eopp : {"3", "4"}) {
        Maqueta m;
        m.escribir(C::Text17, "1.5");
        m.escribir(C::Text8, "1");
        m.escribir(C::Text11, "5");
        m.habilitar(C::Text13, true);
        m.enfocar(C::Text13);
        paso(m, C::Text13, eopp);
        if (QString(eopp) == "3") {
            EXPECT_TRUE(m.mensajes.empty());
            EXPECT_EQ(t(m, C::Text14), "0.2121");
            EXPECT_EQ(n(m.focoActual()), "Text16");
        } else {
            ASSERT_EQ(m.mensajes.size(), 1u);
            EXPECT_EQ(m.mensajes[0], &tf::t13::kMensajeRLBaja);
            EXPECT_EQ(n(m.focoActual()), "Text12");
        }
    }
}

// Es 5: Eq 2.125, both low-voltage messages; the student is sent to Eopp,
// which stays open although leaving the supply locks the circuit boxes.
TEST_F(Cadena, LowSupplySendsBackToTheOutputSwing) {
    Maqueta m;
    hastaFuente(m, "8");
    ASSERT_EQ(n(m.focoActual()), "Text16");
    m.escribir(C::Text16, "5");
    m.enter(C::Text16);
    ASSERT_EQ(m.mensajes.size(), 2u);
    EXPECT_EQ(m.mensajes[0], &tf::t16::kMensajeEqBaja1);
    EXPECT_EQ(m.mensajes[1], &tf::t16::kMensajeEqBaja2);
    EXPECT_EQ(t(m, C::statu25), " tensión muy baja Colector - Emisor");
    EXPECT_EQ(n(m.focoActual()), "Text13");
    EXPECT_TRUE(m.habilitado(C::Text13));
    EXPECT_FALSE(m.habilitado(C::Text12));
    // Lowering Eopp and going on works.
    paso(m, C::Text13, "1");
    EXPECT_EQ(n(m.focoActual()), "Text16");
}

// The base divider and the preset with Beta 80, Rb2 12, Es 10, RLw 10; the
// divider's impedances in ohms throughout.
TEST_F(Cadena, WorkedExampleOfTheDividerAndThePreset) {
    Maqueta m;
    hastaFuente(m, "10");
    paso(m, C::Text16, "10");
    paso(m, C::Text2, "80");
    paso(m, C::Text6, "100");
    EXPECT_DOUBLE_EQ(m.v.QIc, 1);
    paso(m, C::Text7, "0.6");
    EXPECT_TRUE(m.visible(C::statu22));
    paso(m, C::Text18, "12");
    EXPECT_EQ(t(m, C::statu23), "B x Res=110 K\nRin=10 K");
    EXPECT_EQ(t(m, C::statu24), " Preset  Rb1= 43.9635 K  Coloque valor comercial...");
    EXPECT_EQ(t(m, C::statu30), "8.025 Volts");
    EXPECT_EQ(t(m, C::statu31), " Zin= 6406  ohms");
    EXPECT_EQ(t(m, C::statu61), "Zin (Cbp1)= 20  K \nZin (Cbp1 y Cbp2)= 18 K");
    // Bootstrapping's capacitors: Cbp1 a tenth of half of Rb2 (6000 ohms)
    // at 20 Hz; the input capacitor a tenth of ZinCbp12 (18992.6 ohms), in nF.
    EXPECT_EQ(t(m, C::statu71), "Cbp1=\n13.2696");
    EXPECT_EQ(t(m, C::statu62), "4192 nf");
    EXPECT_EQ(t(m, C::statu32), "12 mf");
    EXPECT_EQ(t(m, C::statu33), "7 mf");
    for (C c : {C::statu23, C::statu24, C::statu30, C::sta3, C::statu32, C::statu33}) EXPECT_TRUE(m.visible(c)) << n(c);
    EXPECT_EQ(n(m.focoActual()), "Text19");
    // S from the chosen Rb2: 12000 / 1375 = 8.7.
    EXPECT_EQ(t(m, C::Text10), "8");

    // The proposed preset: Enter offers bootstrapping and goes to the clone
    // key; the leave gives 1.4364 mA, outside 0.9 .. 1.1.
    m.mensajes.clear();
    paso(m, C::Text19, "43.9635");
    EXPECT_EQ(m.texto(C::STA70), tf::t19::kInstruccionBootstrapping.es);
    EXPECT_EQ(t(m, C::Label24), "1.4364 mA");
    EXPECT_TRUE(m.visible(C::Label24));
    EXPECT_EQ(m.texto(C::statu24), tf::t19::kAjustePreset.es);
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0], &tf::t19::kMensajeIc);
    EXPECT_EQ(n(m.focoActual()), "Text19");
    // The key stays offered while the instruction line invites it.
    EXPECT_TRUE(m.visible(C::Picture2));
    EXPECT_FALSE(m.visible(C::Picture7));
    ASSERT_TRUE(m.v.CorrienteObtenida);
    EXPECT_NEAR(*m.v.CorrienteObtenida, 1.4364, 1e-4);

    m.escribir(C::Text19, "47");
    m.enfocar(C::Picture8);
    EXPECT_EQ(t(m, C::Label24), "0.4929 mA");
    EXPECT_EQ(n(m.focoActual()), "Text19");

    // The design file: 29 lines in the order of its table, then the empty one.
    const QString archivo = disenos::textoArchivo(parcdesac::lineasArchivo(), [&](int c) {
        return c < 0 ? QString() : m.texto(static_cast<C>(c));
    });
    const QStringList esperadas{"10", "80", "75", "2.5", "50", "100", "0.6", "1", "10", "8", "5.2174", "20", "3",
                                "0.2033", "250", "10", "1.5", "12", "47", "", "  - Es = 20 V", "1.375",
                                " Eq=  7.125 Volts", " Rb2= 13.75 K         comercial...", "1.375  Volt",
                                "1.5     Volts", "0", "0.4929 mA", "8.025 Volts"};
    QString bytes;
    for (const QString& l : esperadas) bytes += l + "\r\n";
    bytes += "\r\n";
    EXPECT_EQ(archivo.toStdString(), bytes.toStdString());
}

// The emitter-polarised end: no Rb1, the emitter capacitor and Zin of Rb2
// with Beta x r'e.
TEST_F(Cadena, EmitterPolarisedEnd) {
    Maqueta m;
    for (auto [c, v] : std::initializer_list<std::pair<C, const char*>>{
             {C::Text8, "1"}, {C::Text12, "20"}, {C::Text2, "80"}, {C::Text18, "12"}, {C::Text9, "10"}})
        m.escribir(c, v);
    m.v.variante = {};
    m.v.variante.picture10 = true;
    form2::mostrarVariante(m.v.variante, m);
    m.habilitar(C::Text19, true);
    m.enfocar(C::Text19);
    m.mensajes.clear();
    paso(m, C::Text19, "50");
    EXPECT_EQ(t(m, C::Text20), "318 microF");
    EXPECT_TRUE(m.visible(C::Text20));
    EXPECT_EQ(t(m, C::statu31), " Zin= 1714  ohms");
    EXPECT_EQ(t(m, C::Text19), "");
    EXPECT_EQ(m.texto(C::STA70), tf::t19::kInstruccionSinBootstrapping.es);
    EXPECT_FALSE(m.habilitado(C::Picture2));
    // The leave that follows the move to the clone key: Label20 for good,
    // the bias voltage, the transistor boxes locked.
    EXPECT_EQ(n(m.focoActual()), "Picture8");
    EXPECT_TRUE(m.visible(C::Label20));
    EXPECT_TRUE(m.v.variante.sinRb1);
    EXPECT_EQ(m.texto(C::statu24), tf::t19::kSinRb1.es);
    EXPECT_EQ(t(m, C::Text21), "- Ebias =0 Volts");
    for (C c : {C::Text2, C::Text6, C::Text7, C::Text19}) EXPECT_FALSE(m.habilitado(c)) << n(c);
}

// The bypassed leave: Ebias from QIc x Res, the bypass keys gone, the
// current label left alone (this variant computes no current).
TEST_F(Cadena, BypassedLeave) {
    Maqueta m;
    m.escribir(C::Text8, "1");
    m.escribir(C::Text15, "250");
    m.v.variante = {};
    m.v.variante.picture1 = true;
    form2::mostrarVariante(m.v.variante, m);
    m.habilitar(C::Text19, true);
    m.enfocar(C::Text19);
    m.escribir(C::Text19, "10");
    m.enfocar(C::Picture8);
    EXPECT_EQ(t(m, C::Text21), "- Ebias =0 Volts");
    EXPECT_EQ(m.anchos[C::Text21], 1500);
    EXPECT_EQ(t(m, C::Text19), "");
    EXPECT_FALSE(m.visible(C::Label24));
    EXPECT_EQ(m.texto(C::statu24), tf::t19::kAjustePreset.es);
    for (C c : {C::Picture1, C::Picture6, C::Picture2, C::Picture7}) EXPECT_FALSE(m.visible(c)) << n(c);
    EXPECT_EQ(n(m.focoActual()), "Picture8");

    // Bypassed and emitter-polarised (Esc in the first box of a new window,
    // then leaving it): the pressed bypass key stays, and the final step
    // opens Beta and gives it the focus.
    Maqueta e;
    e.escribir(C::Text8, "1");
    e.escribir(C::Text15, "250");
    e.v.variante = {};
    e.v.variante.picture1 = e.v.variante.picture10 = true;
    form2::mostrarVariante(e.v.variante, e);
    e.habilitar(C::Text2, false);
    e.habilitar(C::Text19, true);
    e.enfocar(C::Text19);
    e.escribir(C::Text19, "10");
    e.enfocar(C::Picture8);
    EXPECT_TRUE(e.visible(C::Picture1));
    EXPECT_EQ(n(e.focoActual()), "Text2");
    EXPECT_TRUE(e.habilitado(C::Text2));
}

} // namespace pasos_test
