// The class A step chain on a plain model of the window, with each
// designer's row: the Darlington worked design typed box by box, the steps
// that run on Enter only, the clipping check, the stacked boxes and the load
// choice, and the cases both rows share from one table.
#include "designers/form15/perfil.h"
#include "designers/form20/perfil.h"
#include "maqueta.h"

#include "designers/form15/textos.h"

#include <gtest/gtest.h>

using C = clasea::Control;
using pruebaclasea::Maqueta;

namespace {

// Enter in the focused box, which must be `c`.
void enterEn(Maqueta& m, C c) {
    ASSERT_TRUE(m.enFoco(c)) << form15::tabla().nombre(c).toStdString() << " expected, focus on "
                             << (m.focoActual() ? form15::tabla().nombre(*m.focoActual()).toStdString() : "(none)");
    m.enter();
}

// Power, load, resistor picture, both betas: the focus in the current box.
void hastaCorriente(Maqueta& m) {
    enterEn(m, C::Text1);
    enterEn(m, C::Text2);
    ASSERT_TRUE(m.enFoco(C::Text12));
    m.clic(C::Image1);
    enterEn(m, C::Text10);
    enterEn(m, C::Text11);
    ASSERT_TRUE(m.enFoco(C::Text3));
}

bool contiene(const std::string& s, const char* parte) { return s.find(parte) != std::string::npos; }

} // namespace

TEST(Pasos, DarlingtonWorkedDesignTypedBoxByBox) {
    Maqueta m(form20::kPerfil);
    EXPECT_EQ(m.t(C::SSPanel1).substr(59, 14), "Potencia   (W)");
    enterEn(m, C::Text1);
    enterEn(m, C::Text2);
    EXPECT_EQ(m.t(C::Q1), "Eq= 6.5947 V");
    m.clic(C::Image1);
    // Text10 takes the power box's place, Text11 the load's.
    EXPECT_FALSE(m.visible(C::Text1));
    enterEn(m, C::Text10);
    EXPECT_FALSE(m.visible(C::Text2));
    enterEn(m, C::Text11);
    for (const char* cifra : {"9.992 Volts", "0.3122 A", "5.3947 Volts", "0.3372 A"})
        EXPECT_TRUE(contiene(m.t(C::Label15), cifra)) << cifra << " in " << m.t(C::Label15);
    EXPECT_TRUE(m.visible(C::Text1) && m.visible(C::Text2));
    EXPECT_EQ(m.t(C::Text3), "0.3709");
    const std::string cifras = m.t(C::Label15);
    enterEn(m, C::Text3);
    // The current step's entering keeps the figures.
    EXPECT_EQ(m.t(C::Label15).substr(0, 20), "\n        La tensión");
    EXPECT_NE(m.t(C::Label15), cifras);
    EXPECT_EQ(m.t(C::Text4), "11.8688");
    enterEn(m, C::Text4);
    EXPECT_EQ(m.t(C::Label1), "EQ3= 5.9344 V");
    EXPECT_EQ(m.t(C::Q1), "EQ1= 6.5947 V");
    EXPECT_EQ(m.t(C::Label10), "ERL= 5.2741 V");
    EXPECT_EQ(m.t(C::Text5), "8000");
    EXPECT_EQ(m.t(C::Label19), "Zin= 80000 Ohm");
    enterEn(m, C::Text5);
    EXPECT_TRUE(contiene(m.t(C::Label15), " con superBeta = 5000\n"));
    EXPECT_TRUE(contiene(m.t(C::Label15), "        0.0001 A"));
    EXPECT_EQ(m.t(C::Label8), "0.0007\n   A");
    EXPECT_EQ(m.t(C::Text6), "160");
    EXPECT_TRUE(contiene(m.t(C::Label16), "     Rb1 (total)= 80 K"));
    EXPECT_TRUE(!m.habilitado(C::Text3) && !m.habilitado(C::Text4));
    enterEn(m, C::Text6);
    EXPECT_EQ(m.t(C::Text7), "79840");
    EXPECT_EQ(m.t(C::Label16), "Formulas de Cálculo : \n\n         Rb1a = Rb1 (total) - Rb1b");
    enterEn(m, C::Text7);
    EXPECT_EQ(m.t(C::Text8), "8779.4867");
    EXPECT_EQ(m.t(C::Label5), "Cbp= 49 mF");
    EXPECT_EQ(m.mensajes.size(), 0u);
    enterEn(m, C::Text8);
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0]->texto().toStdString(), "Eleve el valor de Rb2...");
    EXPECT_EQ(m.t(C::Text6), "159.9998");
    m.teclear("9000");
    enterEn(m, C::Text8);
    EXPECT_EQ(m.t(C::Text6), "1988.528");
    EXPECT_EQ(m.t(C::Label13), "Zin= 2581 Ohms");
    EXPECT_EQ(m.t(C::Label2), "Ccin= 3 mF (200 c/s)");
    EXPECT_EQ(m.t(C::Text9), "51634");
    EXPECT_EQ(m.t(C::Label21), "Vg (Q1)= 210");
    EXPECT_EQ(m.t(C::Label20), "Eg= 0.3349 V(r.m.s.)");
    enterEn(m, C::Text9);
    EXPECT_EQ(m.t(C::Label9), "RLb = 6400 Ohm");
    EXPECT_EQ(m.t(C::Label22), "RLa = 1600 Ohm\nCbp1 = 4 mF");
    // Back in the power box: the power the finished circuit delivers.
    EXPECT_TRUE(m.enFoco(C::Text1));
    EXPECT_EQ(m.t(C::Text1), "1.1002");
    EXPECT_EQ(m.t(C::Label18), "Este circuito entrega una Potencia (r.m.s.) = \n      1.1002 Watts");
    EXPECT_EQ(m.mensajes.size(), 1u);
    // The activation puts the whole collector load's caption back.
    m.motor.activar();
    EXPECT_EQ(m.t(C::Label9), " Valor total de RL");
}

// The supply and driver-load steps of the Darlington row run on Enter only;
// the simple row takes them when the box is left.
TEST(Pasos, SupplyAndDriverLoadOnEnterOnlyInTheDarlingtonRow) {
    for (const clasea::Perfil* p : {&form15::kPerfil, &form20::kPerfil}) {
        SCOPED_TRACE(p->var.betaQ2Inicial);
        Maqueta m(*p);
        hastaCorriente(m);
        enterEn(m, C::Text3);
        m.teclear("20");
        m.llevar(C::Text3);  // the mouse leaves the supply box
        const bool alEnter = p->var.pasosAlEnter;
        EXPECT_EQ(m.v.Es == 20, !alEnter);
        EXPECT_EQ(m.t(C::Label10).rfind("ERL=", 0) == 0, !alEnter);
    }
}

// ERL below half of Eopp clips the wave: the warning, Q1 dark red, the focus
// kept in the supply box with the RL box shown; exactly half passes.
TEST(Pasos, ClippingWarningKeepsTheSupplyBox) {
    struct Caso {
        const char* fuente;
        bool recorte;
    };
    for (const Caso& k : {Caso{"11", true}, Caso{"12", false}, Caso{"40", false}}) {
        SCOPED_TRACE(k.fuente);
        Maqueta m(form20::kPerfil);
        hastaCorriente(m);
        enterEn(m, C::Text3);
        m.teclear(k.fuente);
        enterEn(m, C::Text4);
        EXPECT_EQ(m.enFoco(C::Text4), k.recorte);
        EXPECT_TRUE(m.visible(C::Text5));
        EXPECT_EQ(m.t(C::Text5), "8000");
        EXPECT_EQ(m.enRojo(C::Q1), k.recorte);
        const bool eq2 = std::string(k.fuente) == "40";
        ASSERT_EQ(m.mensajes.size(), (k.recorte || eq2) ? 1u : 0u);
        if (k.recorte) {
            EXPECT_EQ(m.mensajes[0]->texto().toStdString(), "Tensión ERL debe superar la mitad de Eopp, eleve la Fuente...");
            EXPECT_EQ(m.mensajes[0]->titulo().toStdString(), "Atención!!, recorte en la parte superior de la onda...");
        }
        if (eq2) {
            EXPECT_EQ(m.t(C::Label1), "EQ3= 34.0656 V");
            EXPECT_TRUE(m.rojos.count(C::Label1));
        }
    }
}

// The supply box on Enter: 0 after a first supply brings that supply back;
// an empty box gives the empty-box message and computes nothing.
TEST(Pasos, SupplyBoxZeroAndEmptyAfterAFirstSupply) {
    Maqueta m(form20::kPerfil);
    hastaCorriente(m);
    enterEn(m, C::Text3);
    m.teclear("12");
    enterEn(m, C::Text4);
    ASSERT_TRUE(m.enFoco(C::Text5));
    m.llevar(C::Text4);
    m.teclear("0");
    enterEn(m, C::Text4);
    EXPECT_EQ(m.t(C::Text4), "12");
    m.llevar(C::Text4);
    m.teclear("");
    enterEn(m, C::Text4);
    EXPECT_TRUE(m.enFoco(C::Text4));
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(m.mensajes[0]->texto().toStdString(), "Debe colocar una cifra...");
}

// RL against the output pair's input impedance, and the driver current.
TEST(Pasos, DriverLoadChecksOfTheDarlingtonRow) {
    struct Caso {
        const char* rl;
        bool pasa;
        std::vector<std::string> mensajes;
    };
    const Caso casos[] = {
        {"8001", false, {"QIc1 no es suficiente para la  Zin de Q2"}},
        {"8000", true, {}},
        {"100", true, {"QIc no debe superar el 40 % de Ic(max)"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.rl);
        Maqueta m(form20::kPerfil);
        hastaCorriente(m);
        enterEn(m, C::Text3);
        enterEn(m, C::Text4);
        m.teclear(k.rl);
        enterEn(m, C::Text5);
        EXPECT_EQ(m.enFoco(C::Text6), k.pasa);
        EXPECT_EQ(m.enFoco(C::Text5), !k.pasa);
        std::vector<std::string> vistos;
        for (const auto* x : m.mensajes) vistos.push_back(x->texto().toStdString());
        EXPECT_EQ(vistos, k.mensajes);
        if (k.pasa) {
            EXPECT_EQ(m.t(C::Text6), "160");
        }
        EXPECT_EQ(!m.habilitado(C::Text4), k.pasa);
    }
}

// The load choice in both rows: the loudspeaker takes 70 % of the load each
// time; the Darlington window keeps the resistor picture and puts Text10 in
// the power box's place.
TEST(Pasos, LoadChoiceOfBothRows) {
    struct Fila {
        const clasea::Perfil* p;
        int leftEleccion, leftElegido;
        bool resistorOculto, potenciaOculta;
    };
    const Fila filas[] = {
        {&form15::kPerfil, 7280, 6240, true, false},
        {&form20::kPerfil, 5680, 6140, false, true},
    };
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.p->var.betaQ2Inicial);
        Maqueta m(*f.p);
        enterEn(m, C::Text1);
        enterEn(m, C::Text2);
        EXPECT_EQ(m.lugar(C::image2).first, f.leftEleccion);
        EXPECT_TRUE(m.visible(C::image2) && m.visible(C::Image1));
        m.clic(C::image2);
        EXPECT_TRUE(m.enFoco(C::Text10));
        EXPECT_EQ(m.t(C::Text2), "11.2");
        EXPECT_EQ(m.t(C::Label14), "RLw= 11.2 Ohms");
        EXPECT_EQ(m.lugar(C::image2).first, f.leftElegido);
        EXPECT_EQ(!m.visible(C::Image1), f.resistorOculto);
        EXPECT_EQ(!m.visible(C::Text1), f.potenciaOculta);
        m.clic(C::image2);
        EXPECT_EQ(m.t(C::Text2), "7.84");
        EXPECT_TRUE(m.enFoco(C::Text10));
    }
}

// A restart of the Darlington design shows the power box even where a load
// choice had hidden it under Text10 (a reopened design: every box enabled,
// no working values), so that the focus has somewhere to go.
TEST(Pasos, DarlingtonRestartShowsThePowerBox) {
    Maqueta m(form20::kPerfil);
    enterEn(m, C::Text1);
    enterEn(m, C::Text2);
    m.clic(C::Image1);
    ASSERT_FALSE(m.visible(C::Text1));
    for (C c : {C::Text6, C::Text7}) {
        m.mostrar(c, true);
        m.habilitar(c, true);
    }
    m.escribir(C::Text6, QStringLiteral("160"));
    m.llevar(C::Text6);
    m.llevar(C::Text7);  // leaving Rb1b: Rb1a = 0 - 160 < 1
    ASSERT_FALSE(m.mensajes.empty());
    EXPECT_EQ(m.mensajes.back()->texto().toStdString(), "EL DISEñO SE REINICIARA");
    EXPECT_TRUE(m.visible(C::Text1));
    EXPECT_TRUE(m.enFoco(C::Text1));
}
