// The common-base stage worked through from the window's start texts: the
// circuit and transistor data, then Res, the supply, RL, Rb2 and the Rb1
// preset, with every number the design teaches for them; and the side roads
// (an Ein of the student's own, the low-current question, the ERL question).
#include "designers/form4/calculos.h"
#include "designers/form4/textos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

// This file's own names, kept from its folder's other files compiled with it.
namespace cadena_test {

using namespace form4;

namespace {

std::string cuatro(double v) { return plat::Cuatro(v).toStdString(); }
std::string texto(double v) { return plat::Texto(v).toStdString(); }
std::string entero(double v) { return plat::TextoEntero(v).toStdString(); }
double val(const char* t) { return plat::Val(QString::fromLatin1(t)); }

// Leaves a box with the given text: its clamp, and the working value.
disenos::Recorte dejar(Valores& v, Caja c, const char* t) {
    const disenos::Limite* l = tabla().limite(control(c));
    EXPECT_NE(l, nullptr) << nombre(c).toStdString();
    const disenos::Recorte r = disenos::recortar(*l, val(t));
    v.*destino(c) = r.valor;
    return r;
}

// The first fourteen steps with the start texts, up to the Vbe box left.
Valores datosIniciales() {
    Valores v;
    dejar(v, Caja::Text1, " 10");
    dejar(v, Caja::Text3, textoTemperatura(kTemperaturaAlSalirText1).toLatin1().constData());
    dejar(v, Caja::Text4, "2.5");
    dejar(v, Caja::Text8, "1");
    dejar(v, Caja::Text9, "10");
    dejar(v, Caja::Text13, "3");
    dejar(v, Caja::Text11, "140");
    const auto ein = entrarEin(v, val("140"), val("3"));
    EXPECT_TRUE(ein);
    const auto s = salirEin(v, plat::Val(plat::Texto(*ein)));
    EXPECT_TRUE(s && !s->Eopp);
    dejar(v, Caja::Text10, "10");
    dejar(v, Caja::Text2, "100");
    dejar(v, Caja::Text12, "20");
    dejar(v, Caja::Text5, "30");
    dejar(v, Caja::Text6, "100");
    dejar(v, Caja::Text7, ".6");
    EXPECT_TRUE(estabilidad(v));
    return v;
}

} // namespace

TEST(Cadena, CircuitDataGiveTheStabilityVoltageAndRes) {
    Valores v;
    EXPECT_EQ(*dejar(v, Caja::Text1, " 10").texto, QStringLiteral("10"));
    EXPECT_EQ(textoTemperatura(kTemperaturaAlSalirText1), QStringLiteral("75"));

    // Ein proposed on focus, in full form.
    dejar(v, Caja::Text13, "3");
    dejar(v, Caja::Text11, "140");
    EXPECT_EQ(texto(*entrarEin(v, 140, 3)), "0.007575");
    EXPECT_EQ(v.Eopp, 3);
    EXPECT_EQ(v.Vg, 140);

    // Ec(max) 30 and Ic(max) 100 pass with Eopp 3 and QIc 1.
    EXPECT_FALSE(ecMaxSuperada(eqDeEopp(v.Eopp), 30));
    EXPECT_FALSE(icMaxSuperada(1, 100));

    const Valores w = datosIniciales();
    EXPECT_EQ(cuatro(w.ERes), "1.375");
    EXPECT_EQ(cuatro(w.Res / 1000), "1.375");  // Res= 1.375 KOhm, and the Res box
    EXPECT_EQ(w.Eopp, 3);                      // accepting the proposed Ein keeps Eopp
}

TEST(Cadena, ResSupplyRLRb2AndThePreset) {
    Valores v = datosIniciales();

    // Step 15: the proposed 1.375 kohm keeps QIc; r'e from the designed QIc.
    const auto res = aceptarRes(v, val("1.375"));
    ASSERT_TRUE(res);
    EXPECT_EQ(texto(res->Res), "1.375");
    EXPECT_EQ(texto(res->QIcN), "1");  // into the QIc box
    EXPECT_EQ(cuatro(*salirRes(v)), "25");  // "r'e = 25 Ohms"
    const QString text18 = plat::Texto(val("1.375")) + QStringLiteral(" K");
    EXPECT_EQ(text18, QStringLiteral("1.375 K"));
    const double res18 = plat::Val(text18);

    // Step 16: ERL 1.5, Eq 4, Es(min) 6.875 proposed.
    ASSERT_TRUE(entrarFuente(v, 3));
    EXPECT_EQ(v.ERL, 1.5);
    EXPECT_EQ(v.Eq, 4);
    EXPECT_EQ(cuatro(v.EsMin), "6.875");
    {
        Valores w = v;
        const auto a = aceptarFuente(w, 5, 3, val("1"));
        EXPECT_EQ(a.caso, CasoFuente::Insuficiente);
        EXPECT_TRUE(a.reescribir);
    }
    const auto f = aceptarFuente(v, 6.875, 3, val("1"));
    ASSERT_EQ(f.caso, CasoFuente::Normal);
    EXPECT_FALSE(f.denominadorCero);
    EXPECT_EQ(v.Eq, 4);
    EXPECT_EQ(v.RLacOhm, 3500);
    EXPECT_EQ(entero(v.RL), "5");      // "RL = 5  Kohm"
    EXPECT_EQ(cuatro(v.RL), "5.3846");  // the RL box on focus

    // Step 17 with 5.6: no question (11.2 >= 3).
    const auto rl = salirRL(v, 5.6, 3, val("1"));
    ASSERT_TRUE(rl);
    EXPECT_FALSE(rl->pregunta);
    const auto r = resultadosRL(v, res18, val("10"));
    ASSERT_TRUE(r);
    EXPECT_EQ(cuatro(v.ERL), "5.6");  // "ERl = 5.6 V"
    EXPECT_EQ(cuatro(v.Eq), "4");     // "Eq =4 V"
    EXPECT_EQ(texto(r->EsNecesaria), "10.975");
    EXPECT_EQ(cuatro(r->RLmostrada), "5.6");
    EXPECT_EQ(cuatro(r->RLac), "3.5897");
    EXPECT_EQ(texto(r->Vg), "143.589743589744");
    EXPECT_EQ(texto(r->Rb2), "13.75");
    EXPECT_EQ(v.Vg, r->Vg);
    EXPECT_EQ(v.S, 10);

    // Step 18: the box proposes 13.75; the student takes 15.
    EXPECT_EQ(texto(v.Rb2), "13.75");
    ASSERT_TRUE(aceptarRb2(v, 15));
    const auto rb2 = salirRb2(v, 15, res18, val("100"), val(".6"));
    ASSERT_TRUE(rb2);
    EXPECT_FALSE(rb2->reemplazado);
    EXPECT_EQ(cuatro(v.Req / 1000), "13.5246");
    EXPECT_EQ(cuatro(v.VRb1), "9");
    EXPECT_EQ(cuatro(rb2->Rb1 / 1000), "61.631");

    // Step 19: S from the standard Rb2 and Res, then the coupling.
    EXPECT_EQ(texto(*entrarRb1(v, res18, 15)), "10.9090909090909");
    const auto a = aceptarRb1(v, 61.631, 15, val("20"), val("10"));
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->reemplazado);
    EXPECT_EQ(cuatro(a->Rb1), "61.631");
    EXPECT_EQ(entero(a->Zin), "25");  // "Zin=25 Ohm"
    EXPECT_EQ(cuatro(a->CinMicro), "318.4713");
    EXPECT_EQ(cuatro(a->CoutMicro), "7.9618");

    // Leaving: the needed supply 10.975 gives 1.4364 mA, above 1.1 mA.
    const double es20 = plat::Val(plat::Texto(r->EsNecesaria));
    const auto c = salirRb1(v, es20, 61.631, 15, res18, 1, 100);
    ASSERT_TRUE(c);
    EXPECT_EQ(cuatro(c->obtenida.Ic), "1.4364");
    EXPECT_TRUE(c->fuera);
    EXPECT_EQ(cuatro(c->obtenida.VRb1), "9");
    const auto c2 = salirRb1(v, es20, 63.53, 15, res18, 1, 100);
    ASSERT_TRUE(c2);
    EXPECT_FALSE(c2->fuera);
}

TEST(Cadena, AnEinOfTheStudentsOwnSetsEopp) {
    Valores v;
    ASSERT_TRUE(entrarEin(v, 140, 3));
    // Typed 0.01: 0.01 x 1.41 x 2 x 140 into the Eopp box; the held Eopp stays.
    auto s = salirEin(v, 0.01);
    ASSERT_TRUE(s);
    EXPECT_EQ(texto(s->Ein), "0.01");
    ASSERT_TRUE(s->Eopp);
    EXPECT_EQ(texto(*s->Eopp), "3.948");
    EXPECT_EQ(v.Eopp, 3);
    EXPECT_EQ(v.Ein, 0.01);

    // Left at 0: the proposal comes back and the Eopp box is not written.
    s = salirEin(v, 0);
    ASSERT_TRUE(s);
    EXPECT_EQ(texto(s->Ein), "0.007575");
    EXPECT_FALSE(s->Eopp);

    // The proposal accepted as it stands: 0.007575 x 1.41 x 2 x 140 would be
    // 2.99061 (0.707 x 1.41 is not 1); the Eopp the student gave stays.
    s = salirEin(v, val("0.007575"));
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->Eopp);
    EXPECT_EQ(texto(*eoppDeEin(0.007575, 140)), "2.99061");
}

TEST(Cadena, LowCurrentQuestionRoads) {
    struct Caso {
        const char* nombre;
        double vg;
        double rlAnterior;
        CasoFuente caso;
        bool denominadorCero;
        bool noInsista;   // after No
        const char* rl;   // the RL after the Enter
    };
    const Caso casos[] = {
        // RLac 10 kohm = RLw: zero denominator, asked once; RL keeps 0 -> second box.
        {"Vg 400, first Enter", 400, 0, CasoFuente::CorrienteBaja, true, true, "0"},
        // The same after an earlier RL of 5.3846: No goes on to the RL box.
        {"Vg 400, RL kept", 400, 5.384615384615385, CasoFuente::CorrienteBaja, true, false, "5.3846"},
        // RLac 15 kohm above RLw: a negative RL.
        {"Vg 600", 600, 0, CasoFuente::CorrienteBaja, false, true, "-30"},
        // RLac 69.5 ohm: RL 0.07 kohm, below 0.1 but not below 0.05.
        {"Vg 2.78", 2.78, 0, CasoFuente::CorrienteBaja, false, false, "0.07"},
        {"Vg 140", 140, 0, CasoFuente::Normal, false, false, "5.3846"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Valores v = datosIniciales();
        ASSERT_TRUE(aceptarRes(v, 1.375));
        ASSERT_TRUE(salirRes(v));
        ASSERT_TRUE(entrarFuente(v, 3));
        v.Vg = c.vg;
        v.RL = c.rlAnterior;
        const auto a = aceptarFuente(v, 6.875, 3, 1);
        EXPECT_EQ(a.caso, c.caso);
        EXPECT_EQ(a.denominadorCero, c.denominadorCero);
        EXPECT_EQ(noInsista(v.RL), c.noInsista);
        EXPECT_EQ(cuatro(v.RL), c.rl);
    }
}

TEST(Cadena, SmallErlAsksWhetherToGoOn) {
    // RL 1 at QIc' 1: ERL 1, 2 x ERL = 2 < Eopp 3.
    Valores v;
    const auto s = salirRL(v, 1, 3, 1);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->pregunta);
    EXPECT_EQ(cuatro(v.ERL), "1");
    // 2 x ERL equal to Eopp: no question (strict).
    EXPECT_FALSE(salirRL(v, 1.5, 3, 1)->pregunta);
    // RL left at 0 becomes 11 (not the computed RL), written back.
    const auto z = salirRL(v, 0, 3, 1);
    EXPECT_EQ(texto(z->RL), "11");
    EXPECT_EQ(v.RL, 11);
}

} // namespace cadena_test
