// Clamps of the input boxes, the transistor-limit and supply checks exactly
// at their thresholds, the left clicks' put-back values, and the values no
// step can work out (nothing, and the working values as they were).
#include "designers/form4/calculos.h"
#include "designers/form4/textos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

// This file's own names, kept from its folder's other files compiled with it.
namespace limites_test {

using namespace form4;
using disenos::Limite;
using disenos::Recorte;
using disenos::recortar;

namespace {

// Display strings of a value, as the boxes and labels write them.
std::string cuatro(double v) { return plat::Cuatro(v).toStdString(); }
std::string texto(double v) { return plat::Texto(v).toStdString(); }
// The clamp of a box: its row's in the table of controls.
const Limite* limiteDe(Caja c) { return tabla().limite(control(c)); }

// Byte comparison, so even a -0.0 written over 0.0 counts as a change.
bool iguales(const Valores& a, const Valores& b) { return std::memcmp(&a, &b, sizeof(Valores)) == 0; }

} // namespace

// Each row leaves a box with one text, then checks the stored value and the text written back.
TEST(Limites, LeavingABoxClampsItAndRewritesItAsItsStepSays) {
    struct Caso {
        Caja caja;
        const char* entrada;
        double valor;
        const char* texto;  // nullptr: the box keeps the text as typed
    };
    // Rows sit at and just past each box's ends: Text1 takes 1 to 10 and puts 1 back for both 0
    // and 11, while Text3 takes 25 to 200 and puts 25 back for 20 and 250. Rewritten texts lose
    // leading spaces and trailing zeros, so " 10" becomes "10" and "5.60" becomes "5.6".
    const Caso casos[] = {
        {Caja::Text1, "0", 1, "1"},        {Caja::Text1, "11", 1, "1"},       {Caja::Text1, "10", 10, "10"},
        {Caja::Text1, "1", 1, "1"},        {Caja::Text1, " 10", 10, "10"},    {Caja::Text3, "20", 25, "25"},
        {Caja::Text3, "250", 25, "25"},    {Caja::Text3, "200", 200, "200"},  {Caja::Text3, "25", 25, "25"},
        {Caja::Text4, "1.5", 2.5, "2.5"},  {Caja::Text4, "3.5", 2.5, "2.5"},  {Caja::Text4, "2", 2, "2"},
        {Caja::Text4, "3", 3, "3"},        {Caja::Text8, "0.3", 0.5, "0.5"},  {Caja::Text8, "2.0", 2, "2"},
        {Caja::Text8, "0.5", 0.5, "0.5"},  {Caja::Text9, "0.5", 10, "10"},   {Caja::Text9, "1", 1, "1"},
        {Caja::Text13, "0", 1, "1"},       {Caja::Text13, "5.0", 5, "5"},     {Caja::Text11, "0", 1, "1"},
        {Caja::Text11, "150.0", 150, nullptr},
        {Caja::Text10, "0", 10, "10"},     {Caja::Text10, "12", 10, "10"},    {Caja::Text10, "5.0", 5, nullptr},
        {Caja::Text10, "1", 1, nullptr},   {Caja::Text2, "0", 100, "100"},    {Caja::Text2, "80.0", 80, nullptr},
        {Caja::Text12, "", 20, "20"},      {Caja::Text12, "100.0", 100, nullptr},
        {Caja::Text6, "0", 100, "100"},    {Caja::Text6, "0.5", 0.5, nullptr},
        {Caja::Text7, "0.1", 0.6, "0.6"},  {Caja::Text7, "0.8", 0.6, "0.6"},  {Caja::Text7, ".2", 0.2, "0.2"},
        {Caja::Text7, "0.7", 0.7, "0.7"},  {Caja::Text15, "0", 11, "11"},     {Caja::Text15, "5.60", 5.6, "5.6"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(nombre(c.caja).toStdString() + " \"" + c.entrada + "\"");
        const Limite* l = limiteDe(c.caja);
        ASSERT_NE(l, nullptr);
        // Every box in this table clamps when it is left, not on Enter.
        EXPECT_FALSE(l->alEnter);
        // The typed text goes through plat::Val first, so the clamp sees its number rather than
        // its spelling.
        const Recorte r = recortar(*l, plat::Val(QString::fromLatin1(c.entrada)));
        EXPECT_EQ(r.valor, c.valor);
        if (c.texto) {
            ASSERT_TRUE(r.texto);
            EXPECT_EQ(r.texto->toStdString(), c.texto);
        } else {
            // No text means the box keeps what was typed, such as "150.0" in Text11.
            EXPECT_FALSE(r.texto);
        }
    }
    // The boxes with rules of their own have no row.
    for (Caja c : {Caja::Text14, Caja::Text18, Caja::Text20, Caja::Text16, Caja::Text17})
        EXPECT_EQ(limiteDe(c), nullptr) << nombre(c).toStdString();
}

TEST(Limites, EcMaxIsCheckedOnEnterWithTheValueAsTyped) {
    const Limite* l = limiteDe(Caja::Text5);
    ASSERT_NE(l, nullptr);
    // Text5, unlike the boxes above, clamps on Enter.
    EXPECT_TRUE(l->alEnter);
    // Eopp 30: Eq 31 is above 30, not above 31.
    EXPECT_TRUE(ecMaxSuperada(eqDeEopp(30), 30));
    EXPECT_FALSE(ecMaxSuperada(eqDeEopp(30), 31));
    // Eopp 3, "0": the box shows 30 but the check takes the 0; the next Enter passes.
    const Recorte r = recortar(*l, 0);
    EXPECT_EQ(*r.texto, QStringLiteral("30"));
    EXPECT_TRUE(ecMaxSuperada(eqDeEopp(3), 0));
    // The clamped r.valor of 30 is not exceeded by eqDeEopp(3), so the retry passes.
    EXPECT_FALSE(ecMaxSuperada(eqDeEopp(3), r.valor));
    // Ic(max): strictly greater.
    EXPECT_TRUE(icMaxSuperada(1, 0.5));
    // Equal values pass; the current must be greater than Ic(max) to fail.
    EXPECT_FALSE(icMaxSuperada(1, 1));
}

TEST(Limites, TemperatureBoxRoundsHalvesToEvenWithoutA16BitLimit) {
    // The temperature written into Text3 when Text1 is left.
    EXPECT_EQ(kTemperaturaAlSalirText1, 75);
    // 74.5 goes down and 75.5 goes up, each to the even neighbour; 40000 is beyond a 16-bit signed
    // range, and 1e6 is still written whole.
    const std::pair<double, const char*> casos[] = {
        {75, "75"}, {74.5, "74"}, {75.5, "76"}, {-40.4, "-40"}, {40000, "40000"}, {1e6, "1000000"}};
    for (const auto& [t, esperado] : casos) EXPECT_EQ(textoTemperatura(t).toStdString(), esperado) << t;
    // A huge temperature comes out whole, and leaving the box gives 25.
    EXPECT_EQ(recortar(*limiteDe(Caja::Text3), plat::Val(textoTemperatura(1e300))).valor, 25);
}

TEST(Limites, LeftClicksPutBackFixedValues) {
    const std::pair<Caja, const char*> casos[] = {
        {Caja::Text1, "10"},  {Caja::Text3, "75"}, {Caja::Text4, "2.5"}, {Caja::Text8, "0.1"},
        {Caja::Text9, "0.1"}, {Caja::Text10, "1"}, {Caja::Text11, "140"}, {Caja::Text2, "20"},
        {Caja::Text12, "20"}, {Caja::Text5, "30"}, {Caja::Text6, "100"}, {Caja::Text7, "0.6"}};
    for (const auto& [caja, esperado] : casos) {
        // Empty for the boxes that have no fixed value to put back on a left click.
        const auto v = valorAlClic(caja);
        ASSERT_TRUE(v) << nombre(caja).toStdString();
        EXPECT_EQ(texto(*v), esperado) << nombre(caja).toStdString();
    }
    for (Caja c : {Caja::Text13, Caja::Text14, Caja::Text18, Caja::Text20, Caja::Text15, Caja::Text16, Caja::Text17})
        EXPECT_FALSE(valorAlClic(c)) << nombre(c).toStdString();
}

// einAlClic reads Vg and Eopp from the boxes' texts, not from the working values.
TEST(Limites, EinClickNeedsNumbersInVgAndEopp) {
    struct Caso {
        const char* vg;
        const char* eopp;
        const char* ein;  // nullptr: the message
    };
    // The proposals agree with Eopp x 0.707 / (2 x Vg): 3 x 0.707 / 280 = 0.007575, Vg 0.5 gives
    // 2.121 and Vg 1E-05 gives 106050. Empty, zero or unreadable texts give the message instead.
    const Caso casos[] = {
        {"140", "3", "0.007575"}, {"", "3", nullptr},  {"140", "", nullptr},  {"0", "3", nullptr},
        {" .5", "3", "2.121"},    {"abc", "3", nullptr}, {"140", ".", nullptr}, {"1E-05", "3", "106050"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.vg) + " / " + c.eopp);
        Valores v;
        const Valores antes = v;
        const auto ein = einAlClic(v, QString::fromLatin1(c.vg), QString::fromLatin1(c.eopp));
        if (c.ein) {
            ASSERT_TRUE(ein);
            EXPECT_EQ(texto(*ein), c.ein);
            // A proposal is also stored in EinPropuesta; on the message road nothing is written.
            EXPECT_EQ(v.EinPropuesta, *ein);
        } else {
            EXPECT_FALSE(ein);
            EXPECT_TRUE(iguales(v, antes));
        }
    }
}

TEST(Limites, TheProposedSupplyPassesItsOwnCheck) {
    // %dQIc 3: Es(min) 10.08333...; the box and the label show 10.0833, and
    // that value is accepted; one ten-thousandth less is not.
    Valores v;
    v.T = 75;
    v.DeltaVbe = 2.5;
    v.DeltaQIc = 3;
    v.QIc = 1;
    ASSERT_TRUE(estabilidad(v));
    ASSERT_TRUE(entrarFuente(v, 3));
    EXPECT_EQ(cuatro(v.EsMin), "10.0833");
    // The check allows for the four-decimal display: the shown 10.0833 is below the stored
    // 10.08333... yet is accepted, while 10.0832 is refused.
    EXPECT_FALSE(fuenteInsuficiente(10.0833, v.EsMin));
    EXPECT_TRUE(fuenteInsuficiente(10.0832, v.EsMin));

    // The least supply is at least 4 V; Eq counts Eopp as at least 2.
    Valores w;
    ASSERT_TRUE(entrarFuente(w, 0.5));
    // These agree with Eq = the larger of Eopp and 2, plus 1 (0.5 gives 3, 3 gives 4), and with
    // ERL = Eopp / 2.
    EXPECT_EQ(w.Eq, 3);
    EXPECT_EQ(w.ERL, 0.25);
    EXPECT_EQ(w.EsMin, 4);
    EXPECT_EQ(eqFuente(0.5), 3);
    EXPECT_EQ(eqFuente(3), 4);

    // A supply below 0.000001 is taken as Es(min) for the checks; the box keeps its text.
    Valores x = v;
    x.re = 25;
    x.Vg = 140;
    x.RLw = 10;
    // 0 is below 0.000001, so Es becomes EsMin and passes the supply check without rewriting the
    // box.
    const auto a = aceptarFuente(x, 0, 3, 1);
    EXPECT_NE(a.caso, CasoFuente::Insuficiente);
    EXPECT_FALSE(a.reescribir);
    EXPECT_EQ(x.Es, v.EsMin);
}

TEST(Limites, CollectorCurrentToleranceIsStrict) {
    // The band is 10 percent either side of the design current, with its ends included.
    EXPECT_FALSE(fueraDeTolerancia(1.1, 1));
    EXPECT_FALSE(fueraDeTolerancia(0.9, 1));
    EXPECT_TRUE(fueraDeTolerancia(1.1001, 1));
    EXPECT_TRUE(fueraDeTolerancia(0.8999, 1));
    // noInsista is true only below 0.05; 0.05 itself gives false.
    EXPECT_TRUE(noInsista(0.0499));
    EXPECT_FALSE(noInsista(0.05));
}

TEST(Limites, ValuesNoStepCanWorkOutGiveNothingAndChangeNothing) {
    // Each case below changes this base in one way, or not at all, and then calls one step.
    Valores base;
    base.T = 75;
    base.DeltaVbe = 2.5;
    base.DeltaQIc = 10;
    base.QIc = 1;
    base.re = 25;
    base.RLw = 10;
    base.Vg = 140;

    using Preparar = std::function<void(Valores&)>;
    struct Caso {
        const char* nombre;
        Preparar preparar;
        std::function<bool(Valores&)> paso;  // true: it gave a value
    };
    const Preparar nada = [](Valores&) {};
    // The cases cover zero divisors (%dQIc, QIc, Res, fo, r'e, RLw, Vg) and results too large to
    // show or hold, such as Eopp 1e300 or an Ein of 1e307.
    const Caso casos[] = {
        {"stability with %dQIc 0", [](Valores& v) { v.DeltaQIc = 0; }, [](Valores& v) { return estabilidad(v); }},
        {"stability with QIc 0", [](Valores& v) { v.QIc = 0; }, [](Valores& v) { return estabilidad(v); }},
        {"Res 0 and no computed Res", [](Valores& v) { v.ERes = 1; },
         [](Valores& v) { return aceptarRes(v, 0).has_value(); }},
        {"r'e with QIc 0", [](Valores& v) { v.QIc = 0; }, [](Valores& v) { return salirRes(v).has_value(); }},
        {"supply with Eopp beyond the display", nada, [](Valores& v) { return entrarFuente(v, 1e300); }},
        // RLac 3.5 kohm a hair below RLw: RL about 2.8e16 kohm.
        {"RL beyond the display", [](Valores& v) { v.RLw = std::nextafter(3.5, 4.0); },
         [](Valores& v) { return aceptarFuente(v, 100, 3, 1).caso != CasoFuente::NoCalculable; }},
        {"RL results with QIc' 0", [](Valores& v) { v.QIcN = 0, v.ERL = 5; },
         [](Valores& v) { return resultadosRL(v, 1, 10).has_value(); }},
        {"RL results with r'e 0", [](Valores& v) { v.QIcN = 1, v.ERL = 5, v.re = 0; },
         [](Valores& v) { return resultadosRL(v, 1, 10).has_value(); }},
        {"Rb2 and Res 0", [](Valores& v) { v.S = 10; },
         [](Valores& v) { return salirRb2(v, 0, 0, 100, 0.6).has_value(); }},
        {"ERes + Vbe 0", [](Valores& v) { v.ERes = 0; },
         [](Valores& v) { return salirRb2(v, 15, 1.375, 100, 0).has_value(); }},
        {"S with Res 0", nada, [](Valores& v) { return entrarRb1(v, 0, 15).has_value(); }},
        {"coupling with fo 0", nada, [](Valores& v) { return aceptarRb1(v, 61, 15, 0, 10).has_value(); }},
        {"coupling with r'e 0", [](Valores& v) { v.re = 0; },
         [](Valores& v) { return aceptarRb1(v, 61, 15, 20, 10).has_value(); }},
        {"coupling with RLw 0", nada, [](Valores& v) { return aceptarRb1(v, 61, 15, 20, 0).has_value(); }},
        {"Ein with Vg 0", nada, [](Valores& v) { return entrarEin(v, 0, 3).has_value(); }},
        {"Ein beyond a double", nada, [](Valores& v) { return salirEin(v, 1e307).has_value(); }},
        {"current beyond the display", nada,
         [](Valores& v) { return salirRb1(v, 1e300, 1e-300, 15, 1.375, 1, 100).has_value(); }},
    };
    // Each step must return nothing and leave every byte of the values as they were prepared.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Valores v = base;
        c.preparar(v);
        const Valores antes = v;
        EXPECT_FALSE(c.paso(v));
        EXPECT_TRUE(iguales(v, antes));
    }
}

TEST(Limites, AnRb1LeftAtZeroTakesTheComputedRb1) {
    Valores v;
    // A computed Rb1 in ohms; the step reports it in kohm, as 61.631.
    v.Rb1 = 61631.04378501764;
    // An Rb1 left at 0 is replaced by the computed one, which gives the worked design's 1.4364 mA.
    const auto s = salirRb1(v, 10.975, 0, 15, 1.375, 1, 100);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->reemplazado);
    EXPECT_EQ(cuatro(s->Rb1), "61.631");
    EXPECT_EQ(cuatro(s->obtenida.Ic), "1.4364");
    // The same replacement on Enter.
    v.re = 25;
    const auto a = aceptarRb1(v, 0, 15, 20, 10);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->reemplazado);
    EXPECT_EQ(a->Rb1, s->Rb1);
    // Nothing computed yet, or Rb2 0: no current.
    EXPECT_FALSE(salirRb1(Valores{}, 10.975, 0, 15, 1.375, 1, 100));
    EXPECT_FALSE(salirRb1(v, 10.975, 61.631, 0, 1.375, 1, 100));
}

TEST(Limites, Rb2LeftBelowItsLeastBecomesResTimesS) {
    Valores v;
    v.S = 10;
    v.ERL = 5.6;
    v.Eq = 4;
    v.ERes = 1.375;
    // 0.000009 is under the least Rb2, so it becomes Res x S = 1.375 x 10 = 13.75, which is also
    // stored in v.Rb2.
    const auto s = salirRb2(v, 0.000009, 1.375, 100, 0.6);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->reemplazado);
    EXPECT_EQ(texto(s->Rb2), "13.75");
    EXPECT_EQ(v.Rb2, 13.75);
    // Rb2 is held to four decimals.
    EXPECT_EQ(*aceptarRb2(v, 15.123456), 15.1235);
    // 0.00001 is not replaced, so the least value itself is accepted.
    EXPECT_FALSE(salirRb2(v, 0.00001, 1.375, 100, 0.6)->reemplazado);
}

} // namespace limites_test
