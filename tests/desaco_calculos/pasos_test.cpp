// The fully bypassed design chain played on a model of the window, box by
// box, as a student does it: the worked design from the first box to the
// preset, then each box's clamps, Esc defaults, empty boxes and messages.
#include "designers/desaco/pasos.h"
#include "designers/desaco/textos.h"
#include "designers/form2/textos.h"
#include "maqueta.h"
#include "platform/idioma.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

using C = desaco::Control;
using prueba_desaco::Maqueta;
namespace tx = form2::textos;

namespace {

std::string t(const Maqueta& m, C c) { return m.texto(c).toStdString(); }
std::string n(std::optional<C> c) { return c ? desaco::tabla().nombre(*c).toStdString() : std::string("(none)"); }

void paso(Maqueta& m, C c, const char* valor) {
    ASSERT_EQ(n(m.focoActual()), n(c)) << "typing " << valor;
    m.escribir(c, QString::fromUtf8(valor));
    m.enter(c);
}

// The first steps of the worked design: %dQIc 10, T 75, dVbe 2.5, then as
// many of QIc 1, Res 1375, RLw 10, S 10 as asked for.
void primeros(Maqueta& m, int hasta = 4) {
    m.abrir();
    paso(m, C::Text1, "10");
    paso(m, C::Text3, "75");
    paso(m, C::Text4, "2.5");
    const std::pair<C, const char*> resto[] = {
        {C::Text8, "1"}, {C::Text15, "1375"}, {C::Text9, "10"}, {C::Text10, "10"}};
    for (int i = 0; i < hasta; ++i) paso(m, resto[i].first, resto[i].second);
}

// The worked design up to the first supply: %dQIc 10, T 75, dVbe 2.5,
// QIc 1 (Res 1375), RLw 10, S 10, Vg 55, RL as proposed, fo 20, Eopp 1.
void hastaFuente(Maqueta& m) {
    primeros(m);
    paso(m, C::Text11, "55");
    paso(m, C::Text17, m.texto(C::Text17).toUtf8().constData());
    paso(m, C::Text12, "20");
    paso(m, C::Text13, "1");
}

// From the supply (12 V) to the focus in the Rb1 box with Rb2 12.
void hastaRb1(Maqueta& m) {
    hastaFuente(m);
    m.escribir(C::Text16, "12");
    m.enter(C::Text16);
    paso(m, C::Text2, "80");
    paso(m, C::Text6, "100");
    paso(m, C::Text7, "0.6");
    paso(m, C::Text18, "12");
}

class Cadena : public ::testing::Test {
protected:
    void SetUp() override { plat::IdiomaIngles = false; }
    void TearDown() override { plat::IdiomaIngles = false; }
};

} // namespace

TEST_F(Cadena, WorkedDesignStepByStep) {
    Maqueta m;
    m.abrir();
    EXPECT_TRUE(m.visible(C::Picture6));
    EXPECT_FALSE(m.habilitado(C::Text8));
    paso(m, C::Text1, "10");
    EXPECT_EQ(t(m, C::STA70), " Colocar cifra superior a 20, sin unidades" + std::string(21, ' '));
    paso(m, C::Text3, "75");
    EXPECT_FALSE(m.visible(C::Picture6));
    paso(m, C::Text4, "2.5");
    EXPECT_EQ(t(m, C::Voltaje), "1.375");
    paso(m, C::Text8, "1");
    EXPECT_EQ(t(m, C::res), "1375 ohms");
    EXPECT_EQ(t(m, C::statu17), " R'e =25     ohms");
    EXPECT_EQ(t(m, C::Text15), "1375");
    EXPECT_FALSE(m.habilitado(C::Text1));
    paso(m, C::Text15, "1375");
    EXPECT_EQ(t(m, C::Text8), "1");
    EXPECT_EQ(t(m, C::VRes), "1.375  Volt");
    EXPECT_TRUE(m.visible(C::sta1));
    paso(m, C::Text9, "10");
    EXPECT_EQ(t(m, C::statu35), "RLw 10 K");
    paso(m, C::Text10, "10");
    paso(m, C::Text11, "55");
    EXPECT_EQ(t(m, C::statu18), " (Rlac)=           1375  ohms");
    EXPECT_EQ(t(m, C::Text17), "1.59420289855072");
    paso(m, C::Text17, "1.59420289855072");
    // The frequency box's focus: the gain the chosen RL gives with the load.
    EXPECT_EQ(t(m, C::statu18), "Rlac = 1.375 K");
    EXPECT_EQ(t(m, C::Text11), "55");
    paso(m, C::Text12, "20");
    paso(m, C::Text13, "1");
    EXPECT_EQ(n(m.focoActual()), "Text16");
    EXPECT_EQ(t(m, C::Text16), "4.96920289855072");
    // Eq about 2 V: both low-voltage messages, back to Eopp, which the
    // supply box's leave must leave open.
    m.enter(C::Text16);
    ASSERT_EQ(m.mensajes.size(), 2u);
    EXPECT_EQ(m.mensajes[0], &tx::t16::kMensajeEqBaja1);
    EXPECT_EQ(m.mensajes[1], &tx::t16::kMensajeEqBaja2);
    EXPECT_EQ(n(m.focoActual()), "Text13");
    EXPECT_TRUE(m.habilitado(C::Text13));
    EXPECT_FALSE(m.habilitado(C::Text12));
    paso(m, C::Text13, "1");
    paso(m, C::Text16, "12");
    EXPECT_EQ(t(m, C::statu25), " Eq=  9.0308 Volts");
    EXPECT_TRUE(m.visible(C::statu25));
    EXPECT_EQ(t(m, C::statu22), " Rb2= 13.75 K         comercial...");
    paso(m, C::Text2, "80");
    paso(m, C::Text6, "100");
    paso(m, C::Text7, "0.6");
    EXPECT_TRUE(m.visible(C::statu22));
    paso(m, C::Text18, "12");
    EXPECT_EQ(n(m.focoActual()), "Text19");
    EXPECT_EQ(t(m, C::statu23), "B x Res=110 K\nRin=10 K");
    EXPECT_EQ(t(m, C::statu24), " Preset  Rb1= 54.9201 K  Coloque valor comercial...");
    EXPECT_EQ(t(m, C::statu30), "10.025 Volts");
    EXPECT_EQ(t(m, C::statu31), " Zin= 1929  ohms");
    EXPECT_EQ(t(m, C::statu32), "41.2586 mf");
    EXPECT_EQ(t(m, C::statu33), "7.9618 mf");
    EXPECT_EQ(t(m, C::Text20), "318.4713 mf");
    // The Rb1 focus: S follows the Rb2 chosen.
    EXPECT_EQ(t(m, C::Text10), "8");
    EXPECT_EQ(m.mensajes.size(), 2u);
    // Enter on the empty preset: CE in whole microfarads, back to Rb2; the
    // preset left at 120 is far from QIc.
    m.enter(C::Text19);
    EXPECT_EQ(t(m, C::Text20), "318 microF");
    EXPECT_TRUE(m.visible(C::Text20));
    EXPECT_TRUE(m.visible(C::Boost));
    EXPECT_EQ(t(m, C::Text19), "120");
    EXPECT_EQ(m.mensajes.back(), &tx::t19::kMensajeIc);
    EXPECT_EQ(n(m.focoActual()), "Text19");
}

TEST_F(Cadena, PresetCheckWithinTenPercent) {
    struct Caso {
        const char* rb1;
        const char* label24;
        bool mensaje;
    };
    for (const Caso& k : {Caso{"56.61", "1.0004 mA", false}, Caso{"57.5", "", true}, Caso{"55.9", "", true}}) {
        SCOPED_TRACE(k.rb1);
        Maqueta m;
        hastaRb1(m);
        m.escribir(C::Text19, k.rb1);
        m.enfocar(C::Text18);
        m.enter(C::Text18);  // dispatches the focus move (leave Text19)
        if (*k.label24) {
            EXPECT_EQ(t(m, C::Label24), k.label24);
        }
        EXPECT_TRUE(m.visible(C::Label24));
        EXPECT_EQ(m.huboMensaje(tx::t19::kMensajeIc), k.mensaje);
        if (!k.mensaje) {
            ASSERT_TRUE(m.e.corrienteObtenida);
            EXPECT_NEAR(*m.e.corrienteObtenida, 1.0004, 5e-5);
        }
    }
}

TEST_F(Cadena, Rb2BelowResAndEmptyS) {
    {
        Maqueta m;
        hastaFuente(m);
        m.enter(C::Text16);
        paso(m, C::Text13, "1");
        paso(m, C::Text16, "12");
        paso(m, C::Text2, "80");
        paso(m, C::Text6, "100");
        paso(m, C::Text7, "0.6");
        paso(m, C::Text18, "1");
        EXPECT_TRUE(m.huboMensaje(tx::t18::kMensajeRb2MenorRes));
        EXPECT_EQ(n(m.focoActual()), "Text18");
    }
    {
        // S emptied meanwhile (the supply's leave locked its box): the
        // message, then the S box opened and focused.
        Maqueta m;
        hastaFuente(m);
        m.enter(C::Text16);
        paso(m, C::Text13, "1");
        paso(m, C::Text16, "12");
        paso(m, C::Text2, "80");
        paso(m, C::Text6, "100");
        paso(m, C::Text7, "0.6");
        m.escribir(C::Text10, "");
        paso(m, C::Text18, "12");
        EXPECT_TRUE(m.huboMensaje(disenos::vacio::B));
        EXPECT_EQ(n(m.focoActual()), "Text10");
        EXPECT_TRUE(m.habilitado(C::Text10));
    }
}

// Each box's clamp on leaving (or on Enter where the box has it): the value
// typed, the value the box then holds.
TEST_F(Cadena, ClampsOfTheBoxes) {
    struct Caso {
        C caja;
        const char* escrito;
        const char* queda;
    };
    const Caso casos[] = {
        {C::Text1, "0.5", "10"}, {C::Text1, "12", "10"}, {C::Text1, "3", "3"},     {C::Text1, "", "10"},
        {C::Text3, "20", "25"},  {C::Text3, "250", "25"}, {C::Text4, "4", "2.5"},  {C::Text9, "0.05", "10"},
        {C::Text10, "15", "10"}, {C::Text10, "10", "10"}, {C::Text2, "0.0005", "80"}, {C::Text2, "0.001", "0.001"},
        {C::Text7, "0.1", "0.6"}, {C::Text7, "0.8", "0.6"}, {C::Text19, "0.05", "0.1"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(n(k.caja) + " " + k.escrito);
        Maqueta m;
        m.habilitar(k.caja, true);
        m.escribir(k.caja, k.escrito);
        desaco::salir(k.caja, m.e, m);
        EXPECT_EQ(t(m, k.caja), k.queda);
    }
    Maqueta m;
    m.escribir(C::Text9, "0.05");
    desaco::salir(C::Text9, m.e, m);
    EXPECT_EQ(t(m, C::statu35), "RLw 10 K");
    // Leaving the first box resets the working temperature.
    m.temperatura = 30;
    desaco::salir(C::Text1, m.e, m);
    EXPECT_EQ(m.temperatura, 75);
}

TEST_F(Cadena, EnterClampsAndTests) {
    {
        // QIc 0.3 becomes 1.
        Maqueta m;
        primeros(m, 0);
        paso(m, C::Text8, "0.3");
        EXPECT_EQ(t(m, C::Text8), "1");
        EXPECT_EQ(t(m, C::Text15), "1375");
        // Res 1500: QIc follows; Res 30: above 40 % of Ic(max) 100.
        paso(m, C::Text15, "1500");
        EXPECT_EQ(t(m, C::Text8), "0.916666666666667");
        EXPECT_EQ(n(m.focoActual()), "Text9");
    }
    {
        Maqueta m;
        primeros(m, 1);
        paso(m, C::Text15, "30");
        EXPECT_TRUE(m.huboMensaje(tx::t15::kMensajeIcMax));
        EXPECT_EQ(n(m.focoActual()), "Text15");
        EXPECT_TRUE(m.habilitado(C::Text6));
    }
    {
        // Ic(max) 5 becomes 100; QIc 5 against Ic(max) 10 warns, 20 goes on.
        struct Caso {
            const char* icMax;
            const char* queda;
            bool aviso;
        };
        for (const Caso& k : {Caso{"5", "100", false}, Caso{"10", "10", true}, Caso{"20", "20", false}}) {
            SCOPED_TRACE(k.icMax);
            Maqueta m;
            m.escribir(C::Text8, "5");
            m.escribir(C::Text16, "12");
            m.habilitar(C::Text6, true);
            m.enfocar(C::Text6);
            m.escribir(C::Text6, k.icMax);
            m.enter(C::Text6);
            EXPECT_EQ(t(m, C::Text6), k.queda);
            EXPECT_EQ(m.huboMensaje(tx::t6::kMensajeLimite), k.aviso);
            EXPECT_EQ(n(m.focoActual()), k.aviso ? "Text6" : "Text7");
        }
    }
}

TEST_F(Cadena, EmptyBoxesAndEsc) {
    {
        // Enter on an empty first box: the exclamation message, focus stays.
        plat::IdiomaIngles = true;
        Maqueta m;
        m.abrir();
        m.escribir(C::Text1, "");
        m.enter(C::Text1);
        ASSERT_EQ(m.mensajes.size(), 1u);
        EXPECT_EQ(m.mensajes[0], &disenos::vacio::A);
        EXPECT_EQ(m.mensajes[0]->texto().toStdString(), " Place a number...");
        EXPECT_EQ(n(m.focoActual()), "Text1");
    }
    plat::IdiomaIngles = false;
    {
        // S left empty: the message, focus to RLw; the box stays empty.
        Maqueta m;
        m.habilitar(C::Text9, true);
        m.habilitar(C::Text10, true);
        m.habilitar(C::Text11, true);
        m.clicIzquierdo(C::Text10);
        m.escribir(C::Text10, "");
        m.clicIzquierdo(C::Text11);
        EXPECT_TRUE(m.huboMensaje(disenos::vacio::B));
        EXPECT_EQ(t(m, C::Text10), "");
        EXPECT_EQ(n(m.focoActual()), "Text9");
    }
    {
        // Ic(max) left empty keeps the focus (the Ec(max) box is locked).
        Maqueta m;
        m.habilitar(C::Text6, true);
        m.habilitar(C::Text7, true);
        m.clicIzquierdo(C::Text6);
        m.escribir(C::Text6, "");
        m.clicIzquierdo(C::Text7);
        EXPECT_TRUE(m.huboMensaje(disenos::vacio::BCifra));
        EXPECT_EQ(n(m.focoActual()), "Text6");
    }
    // Esc: a default and the next box in some, nothing in the others.
    struct Caso {
        C caja;
        const char* queda;  // nullptr: no Esc step
        C siguiente;
    };
    const Caso casos[] = {{C::Text1, nullptr, C::Text1},   {C::Text3, nullptr, C::Text3},
                          {C::Text8, nullptr, C::Text8},   {C::Text15, nullptr, C::Text15},
                          {C::Text4, "2.5", C::Text8},     {C::Text9, "10", C::Text10},
                          {C::Text10, "10", C::Text11},
                          {C::Text12, "20", C::Text13},    {C::Text13, "1", C::Text14},
                          {C::Text2, "80", C::Text6},      {C::Text7, "0.6", C::Text18},
                          {C::Text6, "100", C::Text7}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(n(k.caja));
        Maqueta m;
        m.habilitar(k.caja, true);
        m.mostrar(k.caja, true);
        m.enfocar(k.caja);
        m.escribir(k.caja, "7");
        m.esc(k.caja);
        EXPECT_EQ(t(m, k.caja), k.queda ? k.queda : "7");
        EXPECT_EQ(n(m.focoActual()), n(k.siguiente));
        // Esc in Ic(max) makes no 40 % test.
        EXPECT_TRUE(m.mensajes.empty());
    }
}

TEST_F(Cadena, GainStepWarnings) {
    struct Caso {
        const char* vg;
        const disenos::Mensaje* mensaje;
    };
    // Vg 5 gives an RL below 0.501 K; Vg 400 a load that cannot carry it.
    for (const Caso& k : {Caso{"5", &tx::t11::kMensajeElevarVg}, Caso{"400", &tx::t11::kMensajeCarga}}) {
        SCOPED_TRACE(k.vg);
        Maqueta m;
        primeros(m);
        paso(m, C::Text11, k.vg);
        EXPECT_TRUE(m.huboMensaje(*k.mensaje));
        EXPECT_EQ(n(m.focoActual()), "Text8");
        // Esc puts the gain 5 and goes to RL; leaving then warns as Vg 5.
        Maqueta e;
        primeros(e);
        e.escribir(C::Text11, "7");
        e.esc(C::Text11);
        EXPECT_EQ(t(e, C::Text11), "5");
        EXPECT_TRUE(e.huboMensaje(tx::t11::kMensajeElevarVg));
    }
    EXPECT_EQ(tx::t11::kMensajeCarga.titulo().toStdString(), "Error, RL es de muy elevado valor");
}

TEST_F(Cadena, BypassOffer) {
    Maqueta m;
    m.abrir();
    // The raised face: pressed, the capacitor stays, the gain is 55.
    m.escribir(C::Text11, "5");
    m.clicIzquierdo(C::Picture6);
    // The first box's focus shows the raised face again, under the pressed one.
    EXPECT_TRUE(m.visible(C::Picture6));
    EXPECT_TRUE(m.visible(C::Picture1));
    EXPECT_TRUE(m.visible(C::image2));
    EXPECT_EQ(t(m, C::Text11), "55");
    EXPECT_EQ(n(m.focoActual()), "Text1");
    // The pressed face: raised again, the capacitor taken away.
    m.clicIzquierdo(C::Picture1);
    EXPECT_TRUE(m.visible(C::Picture6));
    EXPECT_FALSE(m.visible(C::Picture1));
    EXPECT_FALSE(m.visible(C::image2));
    EXPECT_EQ(t(m, C::STA70), " Pulsando DESACOPLADO, obtendra mas ganancia..");
    EXPECT_EQ(n(m.focoActual()), "Text1");
}
