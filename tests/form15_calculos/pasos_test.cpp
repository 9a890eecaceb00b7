// The step chain of the simple class A designer on a model of its window:
// clamps, warnings and their dark red, the empty-box message, the restarts,
// the reopened design's power and the zero path of the resistor picture.
#include "maqueta.h"

#include "platform/idioma.h"
#include "platform/numeros.h"

#include "designers/form15/textos.h"

#include <gtest/gtest.h>

// This file's own names, kept from its folder's other files compiled with it.
namespace pasos_test {

using clasea::Aviso;
using prueba15::Control;
using prueba15::Maqueta;
using C = Control;

namespace {

std::string s(const QString& q) { return q.toStdString(); }
QString q(const char* t) { return QString::fromUtf8(t); }
// The text that reads back as exactly this double.
QString exacto(double x) { return QString::number(x, 'g', 17); }

class Pasos : public ::testing::Test {
protected:
    // A click on a box that an Enter would have shown and enabled first.
    static void irA(Maqueta& m, C c) {
        m.mostrar(c, true);
        m.habilitar(c, true);
        m.enfocar(c);
    }
    void SetUp() override { plat::IdiomaIngles = false; }

    // Enter with the texts as they stand up to the box `hasta` (which then
    // holds the focus); the resistor load.
    static void hasta(Maqueta& m, C hasta) {
        const C cadena[] = {C::Text1, C::Text2, C::Text12, C::Text10, C::Text11, C::Text3,
                            C::Text4, C::Text5, C::Text6,  C::Text7,  C::Text8};
        for (C c : cadena) {
            if (c == hasta) break;
            ASSERT_EQ(m.focoActual(), c) << s(form15::tabla().nombre(c));
            if (c == C::Text12) m.clic(C::Image1);
            else m.enter();
        }
        ASSERT_EQ(m.focoActual(), hasta);
    }
};

// ---- clamps of the first boxes

struct CasoRecorte {
    C caja;
    const char* tecleado;
    const char* queda;
};

TEST_F(Pasos, ClampsOfTheFirstBoxesWhenLeft) {
    const CasoRecorte casos[] = {
        {C::Text1, "0", "0.78"},       {C::Text1, "", "0.78"},          {C::Text1, "150", "0.78"},
        {C::Text1, "100", "100"},      {C::Text1, "0.000001", "0.000001"}, {C::Text1, "0.0000009", "0.78"},
        {C::Text2, "0.005", "1"},      {C::Text2, "", "1"},             {C::Text2, "0.01", "0.01"},
        {C::Text10, "0", "50"},        {C::Text10, "0.5", "50"},        {C::Text10, "1", "1"},
        {C::Text11, "0", "100"},       {C::Text11, "0.5", "100"},       {C::Text11, "1", "1"},
    };
    for (const auto& k : casos) {
        Maqueta m;
        hasta(m, k.caja);
        m.teclear(q(k.tecleado));
        // Leaving by a click on the next box of the chain (an empty box
        // cannot be left with Enter).
        const C siguiente = k.caja == C::Text1 ? C::Text2 : k.caja == C::Text2 ? C::Text12
                            : k.caja == C::Text10 ? C::Text11 : C::Text3;
        irA(m, siguiente);
        EXPECT_EQ(s(m.texto(k.caja)), k.queda) << s(form15::tabla().nombre(k.caja)) << " " << k.tecleado;
        EXPECT_TRUE(m.mensajes.empty());
    }
}

TEST_F(Pasos, LoadBelowTheFloorComputesWithOneOhm) {
    Maqueta m;
    m.enter();
    m.teclearEnter(q("0.005"));
    EXPECT_EQ(s(m.texto(C::Text2)), "1");
    EXPECT_EQ(s(m.texto(C::Label14)), "RLw= 1 Ohms");
    EXPECT_DOUBLE_EQ(m.v.RLw, 1);
}

TEST_F(Pasos, EmptyBoxOnEnterKeepsTheFocusAndComputesNothing) {
    const C cajas[] = {C::Text1, C::Text2, C::Text10, C::Text11, C::Text3, C::Text4,
                       C::Text5, C::Text6, C::Text7,  C::Text8};
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        for (C c : cajas) {
            Maqueta m;
            hasta(m, c);
            const clasea::Valores antes = m.v;
            m.teclearEnter(QString());
            ASSERT_EQ(m.mensajes.size(), 1u) << s(form15::tabla().nombre(c));
            EXPECT_EQ(s(m.mensajes[0]->texto()), ingles ? " Place a number..." : "Debe colocar una cifra...");
            EXPECT_EQ(s(m.mensajes[0]->titulo()), "Error");
            EXPECT_EQ(m.mensajes[0]->estilo, 48);
            EXPECT_EQ(m.focoActual(), c);
            EXPECT_EQ(m.v.Eopp, antes.Eopp);
            EXPECT_EQ(m.v.Rb2, antes.Rb2);
        }
    }
    plat::IdiomaIngles = false;
}

// ---- the current and supply steps

TEST_F(Pasos, CurrentAboveOneAmpereWarnsAndItsRedStays) {
    {
        Maqueta m;
        hasta(m, C::Text3);
        m.teclearEnter(q("1"));
        EXPECT_TRUE(m.mensajes.empty());
        EXPECT_FALSE(m.enRojo(C::Text3));
    }
    Maqueta m;
    hasta(m, C::Text3);
    m.teclearEnter(q("1.0001"));
    EXPECT_TRUE(m.huboAviso(Aviso::SuperaIcMax));
    EXPECT_EQ(s(m.mensajes[0]->titulo()), "Atención!!");
    EXPECT_TRUE(m.enRojo(C::Text3));
    // The value stays and the step goes on.
    EXPECT_EQ(s(m.texto(C::Text3)), "1.0001");
    EXPECT_EQ(s(m.texto(C::Text4)), "32.0032");
    EXPECT_EQ(m.focoActual(), C::Text4);
    m.enfocar(C::Text3);
    m.teclear(q("0.5"));
    m.enfocar(C::Text4);
    EXPECT_TRUE(m.enRojo(C::Text3));
    EXPECT_EQ(m.mensajes.size(), 1u);
}

TEST_F(Pasos, EmptiedSupplyFallsBackToTheSupplyAcceptedBefore) {
    Maqueta m;
    hasta(m, C::Text4);
    EXPECT_EQ(s(m.texto(C::Text4)), "13.1872");
    m.teclearEnter(q("20"));
    EXPECT_EQ(m.focoActual(), C::Text5);
    m.enfocar(C::Text4);
    m.teclear(QString());
    m.enfocar(C::Text5);
    EXPECT_EQ(s(m.texto(C::Text4)), "20");
    EXPECT_DOUBLE_EQ(m.v.Es, 20);
}

TEST_F(Pasos, LoadVoltageAboveTheLimitWarnsForEveryTransistorInOrder) {
    // 40 ohm and 0.75 A: ERLw = 30 V, so EQ1 = 30.6 V whatever the supply.
    Maqueta m;
    m.enter();
    m.teclearEnter(q("40"));
    m.clic(C::Image1);
    m.enter();
    m.enter();
    m.teclearEnter(q("0.75"));
    EXPECT_EQ(s(m.texto(C::Text4)), "60");
    m.enter();
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_TRUE(m.huboAviso(Aviso::EQ1Supera));
    EXPECT_TRUE(m.enRojo(C::Q1));
    EXPECT_FALSE(m.enRojo(C::Label1));
    EXPECT_EQ(s(m.texto(C::Label1)), "EQ2= 30 V");
    EXPECT_EQ(s(m.texto(C::Q1)), "EQ1= 30.6 V");
    // A larger supply: EQ2 warns too, first.
    m.enfocar(C::Text4);
    m.olvidarMensajes();
    m.teclear(q("61"));
    m.enfocar(C::Text5);
    ASSERT_EQ(m.mensajes.size(), 2u);
    EXPECT_EQ(m.mensajes[0]->texto(), Maqueta::aviso(Aviso::EQ2Supera).texto());
    EXPECT_EQ(m.mensajes[1]->texto(), Maqueta::aviso(Aviso::EQ1Supera).texto());
    EXPECT_TRUE(m.enRojo(C::Label1));
}

// ---- the driver-load step

TEST_F(Pasos, DriverCurrentOfExactlyFortyMilliamperesPasses) {
    struct Caso {
        const char* rl;
        bool mensaje;
    } casos[] = {{"149.84", false}, {"149.83", true}};
    for (const auto& k : casos) {
        Maqueta m;
        hasta(m, C::Text5);
        m.teclearEnter(q(k.rl));
        EXPECT_EQ(m.huboAviso(Aviso::Cuarenta), k.mensaje) << k.rl;
        EXPECT_EQ(m.mensajes.size(), k.mensaje ? 1u : 0u);
        // The base-network proposal is made either way.
        EXPECT_EQ(s(m.texto(C::Text6)), "160");
        EXPECT_EQ(m.focoActual(), C::Text6);
    }
}

// ---- the base network and the input

TEST_F(Pasos, EmptyPresetTakesTenTimesTheLoad) {
    Maqueta m;
    hasta(m, C::Text6);
    m.teclear(QString());
    irA(m, C::Text7);
    EXPECT_EQ(s(m.texto(C::Text6)), "160");
    EXPECT_EQ(s(m.texto(C::Text7)), "1440");
    EXPECT_TRUE(m.mensajes.empty());
}

TEST_F(Pasos, PresetLeavingLessThanOneOhmOfRb1aRestartsTheDesign) {
    Maqueta m;
    hasta(m, C::Text6);
    m.teclearEnter(q("1599.5"));
    EXPECT_EQ(s(m.texto(C::Text7)), "0.5");
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_EQ(s(m.mensajes[0]->texto()), "EL DISEñO SE REINICIARA");
    EXPECT_EQ(s(m.mensajes[0]->titulo()), "Parámetros fuera de control...");
    EXPECT_EQ(m.focoActual(), C::Text1);
    EXPECT_TRUE(m.habilitado(C::Text1));
    // Nothing else is reset; the box left with Enter stays reachable.
    EXPECT_TRUE(m.visible(C::Text7));
    EXPECT_TRUE(m.habilitado(C::Text7));
    EXPECT_EQ(s(m.texto(C::Text6)), "1599.5");
}

TEST_F(Pasos, FixedPartBelowOneOhmTakesTheRestOfRb1) {
    Maqueta m;
    hasta(m, C::Text7);
    m.teclearEnter(q("0.5"));
    EXPECT_EQ(s(m.texto(C::Text7)), "1440");
    EXPECT_EQ(s(m.texto(C::Text8)), "160.1537");
}

TEST_F(Pasos, Rb2WithinTwentyPercentIsKeptBeyondItTheFullDisplayOfItsProposal) {
    Maqueta base;
    hasta(base, C::Text8);
    const double h = base.v.Rb2;
    const QString propuesta = plat::Texto(0.6 / base.v.IRb2);
    ASSERT_EQ(s(propuesta).size(), 16u);  // 15 significant digits and the point
    struct Caso {
        QString entrada;
        bool rechazado;
    } casos[] = {
        {exacto(h - h * 0.2), false},
        {exacto(h + h * 0.2), false},
        {exacto((h - h * 0.2) * 0.9999), true},
        {exacto((h + h * 0.2) * 1.0001), true},
    };
    for (const auto& k : casos) {
        Maqueta m;
        hasta(m, C::Text8);
        m.teclear(k.entrada);
        irA(m, C::Text9);
        EXPECT_EQ(m.huboAviso(Aviso::Rb2Tolerancia), k.rechazado) << s(k.entrada);
        EXPECT_EQ(m.texto(C::Text8), k.rechazado ? propuesta : k.entrada) << s(k.entrada);
    }
}

TEST_F(Pasos, Rb2OverTwentyFivePercentOfRb1SendsTheFocusBack) {
    Maqueta m;
    hasta(m, C::Text8);
    // A held Rb2 of 180, then 216 (its +20 %): Rb1b comes above 25 % of Rb1.
    m.teclearEnter(q("180"));
    m.olvidarMensajes();
    m.enfocar(C::Text8);
    m.teclearEnter(q("216"));
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_TRUE(m.huboAviso(Aviso::Preset25));
    EXPECT_EQ(m.focoActual(), C::Text8);
    // Text6 keeps the Rb1b of the 180 step.
    EXPECT_EQ(s(m.texto(C::Text6)), "338.2412");
    EXPECT_DOUBLE_EQ(m.v.Rb2, 216);
}

TEST_F(Pasos, RsBelowOneTakesTheFullDisplayOfTwentyTimesZin) {
    Maqueta m;
    hasta(m, C::Text8);
    m.teclearEnter(q("180"));
    ASSERT_EQ(m.focoActual(), C::Text9);
    const double zin = m.v.Zin;
    m.teclearEnter(q("0.5"));
    EXPECT_EQ(m.texto(C::Text9), plat::Texto(20 * zin));
    EXPECT_TRUE(m.texto(C::Text9).contains(QLatin1Char('.')));
    // With Rs = 20 x Zin the input signal equals the generator's.
    EXPECT_EQ(s(m.texto(C::Label20)), "Ein= 0.2947 V(ef)");
}

TEST_F(Pasos, ClickOnTheRsBoxTurnsItLightGrey) {
    Maqueta m;
    hasta(m, C::Text8);
    m.teclearEnter(q("180"));
    m.enter();
    EXPECT_EQ(m.colorFondo(C::Text9), clasea::Fondo::Ventana);
    irA(m, C::Text9);
    m.clic(C::Text9);
    EXPECT_EQ(m.colorFondo(C::Text9), clasea::Fondo::GrisClaro);
}

// ---- the power box

TEST_F(Pasos, PowerBoxBeforeTheDesignIsFinishedChangesNothing) {
    Maqueta m;
    hasta(m, C::Text3);
    irA(m, C::Text1);
    EXPECT_EQ(s(m.texto(C::Text1)), "0.78");
    EXPECT_DOUBLE_EQ(m.v.Po, 0.78);
    EXPECT_FALSE(m.visible(C::Label18));
}

TEST_F(Pasos, ReopenedDesignKeepsItsPowerUntilTheLoadStepRunsAgain) {
    // A reopened window: the texts of a finished design, Label20 shown, and
    // none of its numbers.
    Maqueta m;
    m.ponerTexto(C::Text1, q("1.3582"));
    m.ponerTexto(C::Text3, q("0.4121"));
    m.mostrar(C::Label20, true);
    m.clic(C::Image1);
    m.enfocar(C::Text1);
    EXPECT_EQ(s(m.texto(C::Text1)), "1.3582");
    EXPECT_FALSE(m.visible(C::Label18));
    m.enter();
    EXPECT_EQ(s(m.texto(C::Text1)), "1.3582");
    // Once the load step has run, the power is the circuit's again.
    m.enter();
    m.clic(C::Image1);
    m.enfocar(C::Text1);
    EXPECT_EQ(s(m.texto(C::Text1)), "1.3582");
    EXPECT_TRUE(m.visible(C::Label18));
}

TEST_F(Pasos, ResistorPictureBeforeTheLoadStepRestartsAtTheDriverLoad) {
    Maqueta m;
    m.clic(C::Image1);
    EXPECT_EQ(m.focoActual(), C::Text10);
    for (C c : {C::Text10, C::Text11, C::Text3, C::Text4}) {
        ASSERT_EQ(m.focoActual(), c);
        m.enter();
    }
    EXPECT_EQ(s(m.texto(C::Text3)), "0");
    EXPECT_EQ(s(m.texto(C::Text5)), "0");
    EXPECT_EQ(s(m.texto(C::Label19)), "Zin= 0 Ohm");
    EXPECT_TRUE(m.mensajes.empty());
    m.enter();
    ASSERT_EQ(m.mensajes.size(), 1u);
    EXPECT_TRUE(m.huboAviso(Aviso::Reinicio));
    EXPECT_EQ(m.focoActual(), C::Text1);
    EXPECT_FALSE(m.visible(C::Shape2));
}

} // namespace

} // namespace pasos_test
