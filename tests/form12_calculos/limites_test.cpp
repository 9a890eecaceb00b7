// Limits of the constant-current source steps: each clamp and threshold at
// its edge, and the steps reached out of order (clicks into a later box leave
// a divisor at 0), which must compute nothing and name the box to go back to.
#include "designers/form12/calculos.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

// This file's own names, kept from its folder's other files compiled with it.
namespace limites_test {

using namespace form12;

namespace {

double val(const char* t) { return plat::Val(QString::fromLatin1(t)); }

Valores primerosPasos(double eb, double eq) {
    Valores v;
    salirQIc(v, 1);
    salirEb(v, eb);
    salirEQ(v, eq);
    return v;
}

bool todoFinito(const Valores& v) {
    for (double x : {v.QIc, v.Eb, v.EQ, v.Ebias, v.Vj, v.Res, v.K, v.S, v.Ibias, v.Rb1, v.Rb2, v.IbiasReal,
                     v.QIcControl, v.ERes})
        if (!std::isfinite(x)) return false;
    return true;
}

} // namespace

// Every clamp replaces a value strictly beyond its limit; the limit stays.
TEST(Limites, ClampsKeepTheirLimits) {
    struct Caso {
        const char* nombre;
        std::function<double(double)> recorte;
        double entrada, salida;
    };
    const Caso casos[] = {
        {"QIc at 0.1", recortarQIc, 0.1, 0.1},
        {"QIc below", recortarQIc, 0.0999, 0.1},
        {"QIc 0", recortarQIc, 0, 0.1},
        {"QIc large", recortarQIc, 500, 500},
        {"Eb at 2", recortarEb, 2, 2},
        {"Eb below", recortarEb, 1.9999, 2},
        {"Res at 0.001", recortarRes, 0.001, 0.001},
        {"Res below", recortarRes, 0.00099, 0.001},
        {"Res 0", recortarRes, 0, 0.001},
        {"K at 0.3", recortarK, 0.3, 0.3},
        {"K below", recortarK, 0.2999, 0.5},
        {"K at 1", recortarK, 1, 1},
        {"K above", recortarK, 1.0001, 0.5},
        {"K 0", recortarK, 0, 0.5},
        {"EQ above Eb", [](double eq) { return recortarEQ(eq, 4); }, 4.0001, 4},
        {"EQ below Eb", [](double eq) { return recortarEQ(eq, 4); }, 3.9999, 4},
        {"EQ at Eb", [](double eq) { return recortarEQ(eq, 4); }, 4, 4},
        {"EQ of Ebias at 3", [](double ebias) { return *eqDeEbias(ebias, 2); }, 6.2, 3},
        {"EQ of Ebias below", [](double ebias) { return *eqDeEbias(ebias, 2); }, 6.1, 3},
        {"EQ of Ebias above", [](double ebias) { return *eqDeEbias(ebias, 2); }, 8.2, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_DOUBLE_EQ(c.recorte(c.entrada), c.salida);
    }
}

// The warnings and checks at their thresholds: strict as the steps say.
TEST(Limites, ThresholdsAreStrict) {
    EXPECT_FALSE(superaCriterio(40));
    EXPECT_TRUE(superaCriterio(40.0001));
    EXPECT_FALSE(corrienteBaja(0.2));
    EXPECT_TRUE(corrienteBaja(0.1999));

    struct Caso {
        double real, qic;
        Divisor esperado;
    };
    const Caso casos[] = {
        {1, 1, Divisor::Aceptada},         {1.0001, 1, Divisor::Alta},  {0.3, 1, Divisor::Aceptada},
        {0.2999, 1, Divisor::Baja},        {0, 0, Divisor::Aceptada},   {-0.1, -0.2, Divisor::Alta},
        {0.6, 2, Divisor::Aceptada},       {0.5999, 2, Divisor::Baja},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.real);
        EXPECT_EQ(comprobarDivisor(c.real, c.qic), c.esperado);
    }

    // A divider box below 0.00001 counts as empty; 0.00001 itself is taken.
    Valores v = primerosPasos(3, 3);
    salirEbias(v, 7.2);
    salirRes(v, 3.6);
    entrarK(v);
    salirK(v, 0.5);
    ASSERT_EQ(entrarRb1(v).salida, Salida::Ok);
    Valores w = v;
    EXPECT_TRUE(salirRb1(w, 0.0000099).reemplazado);
    EXPECT_EQ(w.Rb1, 6);
    w = v;
    const Resultado r = salirRb1(w, 0.00001);
    EXPECT_FALSE(r.reemplazado);
    EXPECT_EQ(r.salida, Salida::DivisorAlto);
    w = v;
    EXPECT_TRUE(salirRb2(w, 0.0000099).reemplazado);
    EXPECT_EQ(w.Rb2, 7);
}

// Step 8's last check: a collector current below 0.001 mA rejects Rb2 even
// when the divider current stands within its limits.
TEST(Limites, ControlCurrentBelowOneMicroampere) {
    Valores v = primerosPasos(3, 3);
    v.Res = 3.6;
    v.Ebias = 3.6;  // Ebias - (Eb + Vj) = 0: no current at all
    Resultado r = salirRb2(v, 6.8);
    EXPECT_EQ(r.salida, Salida::ControlBajo);
    EXPECT_EQ(v.QIcControl, 0);

    v.Ebias = 3.6 + 0.0018;  // 0.0005 mA through Res, the divider current within its limits
    r = salirRb2(v, 6.8);
    EXPECT_EQ(r.salida, Salida::ControlBajo);
    v.Ebias = 3.6 + 0.0072;  // 0.002 mA passes
    r = salirRb2(v, 6.8);
    EXPECT_EQ(r.salida, Salida::Ok);
}

// Clicks straight into the Rb1 and Rb2 boxes after step 3: K, Ibias and Res
// were never set. Nothing is computed, no value changes, and the step names
// the box that sets the missing value.
TEST(Limites, LaterBoxesReachedBeforeTheirDivisors) {
    const Valores inicio = primerosPasos(3, 3);
    struct Caso {
        const char* nombre;
        std::function<Resultado(Valores&)> paso;
        Caja corregir;
    };
    const Caso casos[] = {
        {"enter Text6", [](Valores& v) { return entrarRb1(v); }, Caja::Text5},
        {"leave Text6 with its placeholder", [](Valores& v) { return salirRb1(v, val("Rb1")); }, Caja::Text5},
        {"enter Text7 with Text5 ' Ibias'", [](Valores& v) { return entrarRb2(v, val(" Ibias")); }, Caja::Text5},
        {"enter Text7 with Text5 'K=0.5'", [](Valores& v) { return entrarRb2(v, val("K=0.5")); }, Caja::Text5},
        {"click Text7 with Text5 0", [](Valores& v) { return clicRb2(v, 0); }, Caja::Text5},
        {"leave Text7", [](Valores& v) { return salirRb2(v, val("Rb2 ")); }, Caja::Text4},
        {"enter Text10", [](Valores& v) { return entrarAnalisis(v); }, Caja::Text4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Valores v = inicio;
        const Resultado r = c.paso(v);
        EXPECT_EQ(r.salida, Salida::SinCalculo);
        EXPECT_EQ(r.corregir, c.corregir);
        EXPECT_EQ(v, inicio);
    }

    // A typed Rb1 needs no Ibias: it is checked against QIc and accepted.
    Valores v = inicio;
    EXPECT_EQ(salirRb1(v, 6).salida, Salida::Ok);
    EXPECT_EQ(v.Ibias, 0.5);
}

// Ebias equal to Eb + 0.6 gives Res 0; with step 5 skipped the Rb2 step and
// the analysis send the student to Text4 instead of dividing by it.
TEST(Limites, ZeroResWithStepFiveSkipped) {
    Valores v = primerosPasos(3, 3);
    ASSERT_EQ(salirEbias(v, 3.6).salida, Salida::Ok);
    EXPECT_EQ(v.Res, 0);
    entrarK(v);  // a click into Text5
    EXPECT_EQ(plat::Texto(v.Ebias), "3.6");
    salirK(v, 0.5);
    ASSERT_EQ(entrarRb1(v).salida, Salida::Ok);
    ASSERT_EQ(salirRb1(v, 6).salida, Salida::Ok);
    ASSERT_EQ(entrarRb2(v, 0.5).salida, Salida::Ok);
    EXPECT_EQ(v.Rb2, 0);

    const Valores antes = v;
    Resultado r = salirRb2(v, val(""));
    EXPECT_EQ(r.salida, Salida::SinCalculo);
    EXPECT_EQ(r.corregir, Caja::Text4);
    EXPECT_EQ(v, antes);
    r = entrarAnalisis(v);
    EXPECT_EQ(r.salida, Salida::SinCalculo);
    EXPECT_EQ(r.corregir, Caja::Text4);
    EXPECT_EQ(v, antes);
}

// The same Ebias with step 5 walked gives a collector current of 0: the low
// current question; OK on it leaves QIc at 0, and the steps that divide by
// QIc then send the student to Text1.
TEST(Limites, ZeroCollectorCurrentAfterStepFive) {
    Valores v = primerosPasos(3, 3);
    salirEbias(v, 3.6);
    entrarRes(v);
    EXPECT_EQ(salirRes(v, 3.3).salida, Salida::CorrienteBaja);
    EXPECT_EQ(v.QIc, 0);

    const Valores antes = v;
    Resultado r = salirEbias(v, 7.2);  // a click back into Text9
    EXPECT_EQ(r.salida, Salida::SinCalculo);
    EXPECT_EQ(r.corregir, Caja::Text1);
    EXPECT_EQ(v, antes);

    entrarK(v);
    salirK(v, 0.5);
    const Valores conK = v;
    r = entrarRb1(v);  // Ibias = K x 0
    EXPECT_EQ(r.corregir, Caja::Text5);
    EXPECT_EQ(v, conK);
    r = entrarRb2(v, 0.5);  // K = Ibias / 0
    EXPECT_EQ(r.salida, Salida::SinCalculo);
    EXPECT_EQ(r.corregir, Caja::Text1);
    EXPECT_EQ(v, conK);
}

// Values no number or fixed-point field can hold.
TEST(Limites, OverflowsComputeNothing) {
    EXPECT_EQ(fija(kLimiteFija), plat::Redondear4(kLimiteFija));
    EXPECT_EQ(fija(-kLimiteFija), plat::Redondear4(-kLimiteFija));
    EXPECT_FALSE(fija(1e15));
    EXPECT_FALSE(fija(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(ibiasDeK(1, 1e15));
    EXPECT_EQ(*ibiasDeK(0.5, 0.00009), 0);  // rounds to 0 at four decimals
    EXPECT_EQ(*ibiasDeK(0.5, 1.0909), 0.5454);

    // Ebias typed as the largest number: Res at its floor gives no current
    // a number can hold, and the student goes back to Text9.
    Valores v = primerosPasos(3, 3);
    ASSERT_EQ(salirEbias(v, val("1E308")).salida, Salida::Ok);
    const Valores antes = v;
    Resultado r = salirRes(v, 0);
    EXPECT_EQ(r.salida, Salida::SinCalculo);
    EXPECT_EQ(r.corregir, Caja::Text9);
    EXPECT_EQ(v, antes);

    // A Text5 beyond the fixed-point range.
    v = primerosPasos(3, 3);
    r = entrarRb2(v, 1e20);
    EXPECT_EQ(r.corregir, Caja::Text5);
}

// Any order of steps with any inputs (the boxes of steps 4 to 8 are open at
// once after step 3): the working values stay finite numbers, and a held
// Ibias stays within the fixed-point range.
TEST(Limites, AnyOrderOfStepsKeepsFiniteValues) {
    const double max = std::numeric_limits<double>::max();
    const std::vector<double> entradas = {0,    1e-9, 0.00001, 0.001, 0.1, 0.2, 0.3,  0.5, 1,    2,
                                          3,    3.3,  3.6,     6,     6.8, 7.2, 12,   40,  100,  1e6,
                                          1e14, 1e15, 1e100,   1e300, max, 0.6, 4.2,  2.6, 1.2,  5000};
    std::mt19937 gen(12);
    std::uniform_int_distribution<std::size_t> elegirEntrada(0, entradas.size() - 1);
    std::uniform_int_distribution<int> elegirPaso(0, 19);
    for (int ronda = 0; ronda < 200; ++ronda) {
        Valores v;
        for (int i = 0; i < 40; ++i) {
            const double x = entradas[elegirEntrada(gen)];
            const int paso = elegirPaso(gen);
            switch (paso) {
            case 0: salirQIc(v, x); break;
            case 1: salirEb(v, x); break;
            case 2: salirEQ(v, x); break;
            case 3: entrarEbias(v); break;
            case 4: clicEbias(v); break;
            case 5: salirEbias(v, x); break;
            case 6: entrarRes(v); break;
            case 7: clicRes(v); break;
            case 8: salirRes(v, x); break;
            case 9: cancelarRes(v); break;
            case 10: entrarK(v); break;
            case 11: clicK(v); break;
            case 12: salirK(v, x); break;
            case 13: entrarRb1(v); break;
            case 14: clicRb1(v); break;
            case 15: salirRb1(v, x); break;
            case 16: entrarRb2(v, x); break;
            case 17: clicRb2(v, x); break;
            case 18: salirRb2(v, x); break;
            default: entrarAnalisis(v); break;
            }
            ASSERT_TRUE(todoFinito(v)) << "round " << ronda << " event " << i << " step " << paso << " input " << x;
            ASSERT_LE(std::fabs(v.Ibias), kLimiteFija);
        }
    }
}

} // namespace limites_test
