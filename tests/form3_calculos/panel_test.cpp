// The analysis panel played on the plain window model: what opening,
// closing, the keys, the drops and the clicks on the measuring points leave
// on the controls, as tables of actions.
#include "designers/form3/textos_analisis.h"
#include "maqueta.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace form3;
using C = Control;

namespace {

// The window as it loads: the panel closed.
struct Banco : prueba3::Maqueta {
    Banco() { cerrarAnalisis(panel, *this); }

    // One action by a short name, as the student does it.
    void hacer(const std::string& a) {
        if (a == "abrir") return abrirAnalisis(panel, *this);
        if (a == "cerrar") return cerrarAnalisis(panel, *this);
        if (a == "doble") {  // the click of a double click, then the double click
            abrirAnalisis(panel, *this);
            return cerrarAnalisis(panel, *this);
        }
        if (a == "globo") return clicGlobo(panel, *this);
        if (a == "V") return pulsarTecla(panel, *this, Funcion::V);
        if (a == "Z") return pulsarTecla(panel, *this, Funcion::Z);
        if (a == "A") return pulsarTecla(panel, *this, Funcion::A);
        if (a == "W") return pulsarTecla(panel, *this, Funcion::W);
        if (a == "AC") return elegirAcoplamiento(panel, Acoplamiento::AC);
        if (a == "c6") return probarModoComun(panel, *this, PruebaModoComun::SMC);
        if (a == "c7") return probarModoComun(panel, *this, PruebaModoComun::CMRR);
        if (a == "circuito") return vistaCircuito();
        // Drops: "1+" in phase on input 1, "2-" inverted on input 2, "S+" in
        // phase on Out 2, "1x" the instrument on input 1.
        const C destino = a[0] == '1' ? C::Image12 : a[0] == '2' ? C::Image11 : C::Image26;
        const Arrastre que = a[1] == '+' ? Arrastre::EnFase : a[1] == '-' ? Arrastre::Invertida : Arrastre::Otro;
        soltarSenal(panel, *this, destino, que);
    }
    void hacer(std::initializer_list<const char*> as) {
        for (const char* a : as) hacer(a);
    }
    // The signal pictures shown, by name.
    std::string pinturas() const {
        std::string r;
        for (auto [c, n] : {std::pair{C::Image16, "16"}, {C::Image20, "20"}, {C::Image19, "19"}, {C::Image18, "18"},
                            {C::Image21, "21"}, {C::Image17, "17"}})
            if (visible(c)) r += std::string(r.empty() ? "" : " ") + n;
        return r;
    }
    void clic(C punto) { medir(panel, *this, punto, v); }
};

const C kPanel[] = {C::Image3, C::SSPanel3, C::Label37, C::Image25, C::Image23, C::Option1, C::Option2, C::c5,
                    C::C3,     C::c4,       C::c1,      C::Image14, C::Image15, C::SSPanel2, C::c6, C::c7,
                    C::SSPanel4, C::Image16, C::Image20, C::Image19, C::Image18, C::Image21, C::Image17, C::Image24};

} // namespace

TEST(Panel, ClosedAsTheWindowLoads) {
    Banco b;
    EXPECT_FALSE(b.panel.abierto());
    for (C c : kPanel) EXPECT_FALSE(b.visible(c)) << int(c);
    for (C c : {C::c1, C::C3, C::c4, C::c5}) EXPECT_TRUE(b.habilitado(c));
    EXPECT_EQ(b.panel.acoplamiento, Acoplamiento::DC);
    EXPECT_EQ(b.panel.funcion, Funcion::Ninguna);
    EXPECT_TRUE(b.visible(C::Text8));
    EXPECT_FALSE(b.habilitado(C::Text8));
    EXPECT_EQ(b.t(C::Text8), "Ebias");
    EXPECT_FALSE(b.habilitado(C::Image24));
}

// The generator over the design picture, opened twice: still open, the
// message emptied again, the explanation written again, the boxes hidden.
TEST(Panel, GeneratorOpensOverTheDesignAndHidesTheBoxes) {
    Banco b;
    b.mostrar(C::Text17, true);  // as the RL step shows it; the generator leaves it
    b.hacer({"abrir", "1+"});
    b.ponerTexto(C::SSPanel4, QStringLiteral("x"));
    b.hacer("abrir");
    EXPECT_TRUE(b.panel.generador);
    EXPECT_EQ(b.texto(C::SSPanel3), QString());
    EXPECT_EQ(b.texto(C::SSPanel4), textosPanel::Circuito.espanol());
    EXPECT_TRUE(b.texto(C::SSPanel4).startsWith(QStringLiteral("\n El circuito posee dos entradas,")));
    for (C c : {C::Image3, C::SSPanel3, C::SSPanel4, C::Image14, C::Image15, C::c6, C::c7, C::Image24})
        EXPECT_TRUE(b.visible(c)) << int(c);
    for (C c : {C::c1, C::C3, C::c4, C::c5, C::SSPanel2, C::Option1, C::Option2}) EXPECT_FALSE(b.visible(c));
    EXPECT_TRUE(b.habilitado(C::Image24));
    for (int i = int(C::Text1); i <= int(C::Text16); ++i) EXPECT_FALSE(b.visible(C(i))) << i;
    EXPECT_TRUE(b.visible(C::Text17));
    EXPECT_FALSE(b.visible(C::Text18));
}

// What the inputs carry after a sequence of drops (Part of the drop rules:
// input 1 always grounds input 2; input 2 keeps an in-phase input 1, or an
// inverted one when the inverted signal is dropped; else grounds input 1).
TEST(Panel, DropsOnTheInputs) {
    struct K {
        std::vector<const char*> acciones;
        const char* pinturas;
    };
    const K casos[] = {
        {{"1+"}, "16 17"},
        {{"1-"}, "20 17"},
        {{"2+"}, "19 18"},
        {{"2-"}, "19 21"},
        {{"1+", "2-"}, "16 21"},                // differential drive
        {{"1-", "2+"}, "19 18"},                // grounds the inverted input 1
        {{"1+", "2+"}, "16 18"},                // common mode
        {{"1-", "2-"}, "20 21"},                // common mode, inverted
        {{"2+", "1-"}, "20 17"},                // input 1 grounds input 2 whatever it carried
        {{"1+", "S+"}, "16 18"},                // Out 2 takes drops as input 2
        {{"1+", "S-"}, "16 21"},
        {{"1+", "1x"}, "16 17"},                // the instrument dropped changes nothing
        {{"1+", "2-", "2x"}, "16 21"},
        {{"1+", "2-", "cerrar"}, ""},           // closing clears the signals
        {{"1+", "2-", "cerrar", "abrir"}, ""},
        {{"1+", "globo"}, "16 17"},             // the balloon leaves the signals
    };
    for (const K& k : casos) {
        Banco b;
        b.hacer("abrir");
        std::string donde;
        for (const char* a : k.acciones) {
            b.hacer(a);
            donde += std::string(a) + " ";
        }
        EXPECT_EQ(b.pinturas(), k.pinturas) << donde;
    }
}

TEST(Panel, DropTextsAndPhasePictures) {
    Banco b;
    b.hacer("abrir");
    b.mostrar(C::Image25, true);
    b.hacer("1x");  // anything dropped on input 1 hides the phase pictures
    EXPECT_FALSE(b.visible(C::Image25));
    EXPECT_EQ(b.texto(C::SSPanel3), QString());
    b.hacer("1+");
    EXPECT_EQ(b.texto(C::SSPanel3), QStringLiteral(" Mida en una de las salidas  "));
    EXPECT_TRUE(b.texto(C::SSPanel4).startsWith(QString(66, QLatin1Char(' ')) + QStringLiteral("Al ingresar")));
    EXPECT_TRUE(b.texto(C::SSPanel4).contains(QStringLiteral("cambie; medir")));
    b.hacer("S-");
    EXPECT_TRUE(b.texto(C::SSPanel4).contains(QStringLiteral("cambie, medir")));
    // Inverted on input 1 keeps the explanation.
    b.ponerTexto(C::SSPanel4, QStringLiteral("antes"));
    b.hacer("1-");
    EXPECT_EQ(b.texto(C::SSPanel4), QStringLiteral("antes"));
    plat::IdiomaIngles = true;
    b.hacer("1+");
    EXPECT_EQ(b.texto(C::SSPanel3), QStringLiteral(" Test in Out  "));
    EXPECT_TRUE(b.texto(C::SSPanel4).startsWith(QString(64, QLatin1Char(' ')) + QStringLiteral("When entering")));
    plat::IdiomaIngles = false;
}

// Closing, the double click and the balloon leave what the window's history
// leaves: the phase pictures, "Sal 3" and Text16 hidden by the generator.
TEST(Panel, WhatClosingLeavesBehind) {
    Banco b;
    b.hacer({"abrir", "1+"});
    b.clic(C::Image24);  // "Sal 3" shows the in-phase picture
    ASSERT_TRUE(b.visible(C::Image25));
    b.hacer("cerrar");
    for (C c : {C::Image3, C::SSPanel3, C::SSPanel4, C::Image14, C::Image15, C::c6, C::c7, C::Label37})
        EXPECT_FALSE(b.visible(c)) << int(c);
    EXPECT_TRUE(b.visible(C::Image25));
    EXPECT_TRUE(b.visible(C::Image24));
    EXPECT_TRUE(b.habilitado(C::Image24));
    EXPECT_FALSE(b.visible(C::Text16));
    for (int i = int(C::Text1); i <= int(C::Text15); ++i) EXPECT_TRUE(b.visible(C(i))) << i;
    EXPECT_FALSE(b.habilitado(C::Text8));

    Banco d;
    d.hacer("doble");
    EXPECT_FALSE(d.panel.abierto());
    EXPECT_EQ(d.texto(C::SSPanel4), textosPanel::Circuito.espanol());
    EXPECT_TRUE(d.visible(C::Image24));
    EXPECT_FALSE(d.visible(C::Text16));

    // The balloon hides the instrument, keys, display and options only.
    Banco g;
    g.hacer({"circuito", "abrir", "V"});
    g.panel.vista = Vista::Diseno;  // the generator over the same window, as after the last step
    g.hacer("abrir");
    g.hacer("globo");
    EXPECT_FALSE(g.panel.abierto());
    for (C c : {C::Image3, C::c1, C::C3, C::c4, C::c5, C::SSPanel2, C::Option1, C::Option2})
        EXPECT_FALSE(g.visible(c)) << int(c);
    for (C c : {C::SSPanel3, C::SSPanel4, C::Image14, C::Image15, C::c6, C::c7}) EXPECT_TRUE(g.visible(c)) << int(c);
}

// The multimeter over the finished circuit: keys, options and display, the
// boxes untouched; the function and coupling survive closing.
TEST(Panel, MultimeterKeysAndCoupling) {
    Banco b;
    b.hacer({"circuito", "abrir"});
    EXPECT_TRUE(b.panel.multimetro);
    for (C c : {C::Image3, C::c1, C::C3, C::c4, C::c5, C::SSPanel2, C::Option1, C::Option2})
        EXPECT_TRUE(b.visible(c));
    EXPECT_FALSE(b.visible(C::Image24));
    EXPECT_FALSE(b.visible(C::SSPanel4));
    for (int i = int(C::Text1); i <= int(C::Text15); ++i) EXPECT_TRUE(b.visible(C(i))) << i;
    b.ponerTexto(C::SSPanel2, QStringLiteral("9"));
    b.hacer({"W", "V"});
    EXPECT_EQ(b.texto(C::SSPanel2), QString());
    EXPECT_FALSE(b.habilitado(C::c1));
    for (C c : {C::C3, C::c4, C::c5}) EXPECT_TRUE(b.habilitado(c));
    b.hacer({"AC", "cerrar", "abrir"});
    EXPECT_EQ(b.panel.funcion, Funcion::V);
    EXPECT_EQ(b.panel.acoplamiento, Acoplamiento::AC);
    EXPECT_FALSE(b.habilitado(C::c1));
}

// Readings through the panel: the display, unit line and exclamation; a
// reading while the panel is closed writes the hidden display.
TEST(Panel, ReadingsOnTheFinishedCircuit) {
    Banco b;
    b.v.EQ = 11;
    b.v.IT = 0.5;
    b.v.Vj = 0.6;
    b.v.Eopp = 10;
    b.hacer({"circuito", "abrir", "V"});
    b.clic(C::Image4);
    EXPECT_EQ(b.t(C::SSPanel2), "11");
    EXPECT_EQ(b.texto(C::Label37), QStringLiteral("Guau !"));
    EXPECT_TRUE(b.visible(C::Label37));
    EXPECT_EQ(b.texto(C::SSPanel1), QString::fromUtf8("   Tensión en Volts "));
    b.clic(C::Image8);
    EXPECT_EQ(b.t(C::SSPanel2), "0.6");
    b.hacer("A");
    b.clic(C::Image8);
    EXPECT_EQ(b.t(C::SSPanel2), "0.5");
    b.hacer("cerrar");
    b.hacer("V");
    b.hacer("AC");
    b.clic(C::Image11);
    EXPECT_FALSE(b.visible(C::SSPanel2));
    EXPECT_EQ(b.t(C::SSPanel2), "3.1815");
    EXPECT_TRUE(b.visible(C::Label37));
    EXPECT_EQ(b.texto(C::Label37), QStringLiteral("Hmm..."));
    // With AC the emitter reads nothing.
    b.clic(C::Image8);
    EXPECT_EQ(b.t(C::SSPanel2), "3.1815");
}

// Explanations by the signals at "Sal 3", the collectors and the outputs.
TEST(Panel, ExplanationsByTheSignals) {
    Banco b;
    b.hacer({"abrir", "1+"});
    b.clic(C::Image24);
    EXPECT_EQ(b.texto(C::SSPanel4), texto(TextoAnalisis::A).espanol());
    EXPECT_TRUE(b.visible(C::Image25));
    EXPECT_FALSE(b.visible(C::Image23));
    b.clic(C::Image4);
    EXPECT_EQ(b.texto(C::SSPanel4), texto(TextoAnalisis::C).espanol());
    EXPECT_TRUE(b.visible(C::Image23));
    EXPECT_FALSE(b.visible(C::Image25));
    b.hacer("2-");
    b.clic(C::Image24);
    EXPECT_TRUE(b.visible(C::Image23) && b.visible(C::Image25));
    EXPECT_EQ(b.texto(C::SSPanel4), texto(TextoAnalisis::E).espanol());
    b.hacer("2+");  // input 1 in phase, input 2 in phase: zero volts
    b.clic(C::Image26);
    EXPECT_FALSE(b.visible(C::Image23) || b.visible(C::Image25));
    EXPECT_EQ(b.texto(C::SSPanel3), QStringLiteral("    Cero volts "));
    plat::IdiomaIngles = true;
    b.hacer({"1-", "2-"});
    b.clic(C::Image26);
    EXPECT_EQ(b.texto(C::SSPanel3), QStringLiteral(" Zero Voltage"));
    EXPECT_EQ(b.texto(C::SSPanel4), texto(TextoAnalisis::T13).ingles());
    plat::IdiomaIngles = false;
}

// The common-mode tests: only under common-mode drive; c6 then c7 marks
// CMRR; a marked test survives closing and reopening.
TEST(Panel, CommonModeTests) {
    Banco b;
    b.hacer({"abrir", "1+", "c6", "c7"});
    EXPECT_EQ(b.panel.prueba, PruebaModoComun::Ninguna);
    EXPECT_EQ(b.texto(C::SSPanel3), QStringLiteral(" Mida en una de las salidas  "));
    b.hacer("2+");
    b.clic(C::Image8);  // no test marked: nothing
    EXPECT_EQ(b.texto(C::SSPanel3), QStringLiteral(" Mida en una de las salidas  "));
    b.hacer("c6");
    EXPECT_EQ(b.panel.prueba, PruebaModoComun::SMC);
    EXPECT_EQ(b.texto(C::SSPanel3), QStringLiteral(" Mida en el Emisor"));
    b.hacer("c7");
    EXPECT_EQ(b.panel.prueba, PruebaModoComun::CMRR);
    b.hacer({"cerrar", "abrir", "1-", "2-"});
    b.mostrar(C::Image25, true);
    b.clic(C::Image8);
    EXPECT_EQ(b.texto(C::SSPanel3), QStringLiteral("CMRR = 100"));
    EXPECT_EQ(b.texto(C::SSPanel4), texto(TextoAnalisis::EjemploCMRR).espanol());
    EXPECT_FALSE(b.visible(C::Image25));
    // The mouse over the emitter writes no status text with CMRR marked;
    // over c6 it invites again.
    b.ponerTexto(C::StatusBar1, QStringLiteral("reposo"));
    pasarSobreEmisor(b.panel, b);
    EXPECT_EQ(b.texto(C::StatusBar1), QStringLiteral("reposo"));
    pasarSobrePrueba(b.panel, b, PruebaModoComun::SMC);
    EXPECT_EQ(b.texto(C::SSPanel3), QString::fromUtf8(" Medición de  SMC"));
    EXPECT_TRUE(b.texto(C::StatusBar1).startsWith(QStringLiteral("        Ganancia en Modo Com")));
}

// A step that sends the focus to a box the generator hid closes the panel
// first: Enter in the supply box lands in the first box.
TEST(Panel, StepFocusOntoAHiddenBoxClosesThePanel) {
    Banco b;
    b.abrir();
    b.enterHasta(C::Text18);
    ASSERT_EQ(b.focoActual(), C::Text18);
    b.hacer("abrir");
    ASSERT_FALSE(b.visible(C::Text1));
    b.enter(C::Text18);
    EXPECT_FALSE(b.panel.abierto());
    EXPECT_TRUE(b.visible(C::Text1));
    EXPECT_EQ(b.focoActual(), C::Text1);
    EXPECT_TRUE(b.circuito);
}

// The icon caption: the icon's name while the instrument is hidden, how to
// switch it off while it shows.
TEST(Panel, IconCaptions) {
    Banco b;
    pasarSobreIcono(b.panel, b, C::Image30);
    EXPECT_EQ(b.texto(C::Label36), QString::fromUtf8("Generador de señales"));
    plat::IdiomaIngles = true;
    pasarSobreIcono(b.panel, b, C::Image33);
    EXPECT_EQ(b.texto(C::Label36), QStringLiteral(" Velmora Multimeter "));
    b.hacer("abrir");
    pasarSobreIcono(b.panel, b, C::Image30);
    EXPECT_EQ(b.texto(C::Label36), QStringLiteral("Off, Double Click"));
    plat::IdiomaIngles = false;
}
