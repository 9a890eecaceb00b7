// Random numbers into every step: each gives values its boxes and labels can
// show, or nothing and the working values as they were; never inf or nan.
#include "designers/form4/calculos.h"
#include "platform/numeros.h"
#include "support/azar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>

using namespace form4;

namespace {

// The formulas' random numbers, around this designer's values.
class Azar : public prueba::AzarFormulas {
public:
    // The seed and the list built by reparto() go to AzarFormulas, whose numero() supplies every
    // random value used below.
    explicit Azar(unsigned semilla) : AzarFormulas(semilla, reparto()) {}
    // The list mixes the designer's usual values with signed zeros, values near zero, 1e300, the
    // largest double and negatives, so the steps meet zero divisors, overflow and sign cases; the
    // four trailing numbers are as prueba::Reparto reads them.
    static prueba::Reparto reparto() {
        return {{0.0, -0.0, 1, 0.5, 0.6, 2, 3.5, 10, 25, 1e-7, 0.0001, 1e-300, 1e300,
                std::numeric_limits<double>::max(), 9.3e14, -3, -1e300},
                -5, 50, 4, 200};
    }
    // Writes a fresh draw into each listed double member through a pointer to member; members not
    // in the list keep the values a default Valores has.
    Valores valores() {
        Valores v;
        for (double Valores::*m : {&Valores::DeltaQIc, &Valores::T, &Valores::DeltaVbe, &Valores::QIc, &Valores::RLw,
                                   &Valores::Eopp, &Valores::Vg, &Valores::S, &Valores::Beta, &Valores::Fo,
                                   &Valores::ERes, &Valores::Res, &Valores::QIcN, &Valores::re, &Valores::EsMin,
                                   &Valores::Eq, &Valores::RL, &Valores::ERL, &Valores::Rb1, &Valores::Zin,
                                   &Valores::EinPropuesta})
            v.*m = numero();
        return v;
    }
};

// Compares raw bytes, so a step that writes -0.0 over 0.0, or any other new bit pattern, counts as
// a change even where == would call the values equal.
bool iguales(const Valores& a, const Valores& b) { return std::memcmp(&a, &b, sizeof(Valores)) == 0; }

// An empty list passes.
bool finitos(std::initializer_list<double> xs) {
    for (double x : xs)
        if (!std::isfinite(x)) return false;
    return true;
}

bool enRangos(std::initializer_list<double> xs) {
    for (double x : xs)
        if (!cabeEnCuatro(x)) return false;
    return true;
}

// A value left out counts as in range; only a present one must pass cabeEnCuatro.
bool opcionalEnRango(const std::optional<double>& x) { return !x || cabeEnCuatro(*x); }

} // namespace

TEST(Aleatorio, StepsGiveShowableValuesOrNothing) {
    Azar az(4);
    // Each round takes a new base and four extra draws, a to d, which every step of that round
    // shares as its arguments.
    for (int i = 0; i < 20000; ++i) {
        const Valores base = az.valores();
        const double a = az.numero(), b = az.numero(), c = az.numero(), d = az.numero();
        // Runs one step on a copy of base: a returned value is checked by comprobar against the
        // result and the changed copy, while an empty result requires the copy to be byte for byte
        // base. A failing ASSERT inside this lambda returns only from the lambda, so the loop goes
        // on.
        auto prueba = [&](auto paso, auto comprobar) {
            Valores v = base;
            const auto r = paso(v);
            if (r) {
                ASSERT_TRUE(comprobar(*r, v));
            } else {
                ASSERT_TRUE(iguales(v, base));
            }
        };

        prueba([&](Valores& v) { return entrarEin(v, a, b); }, [](double e, const Valores&) { return finitos({e}); });
        prueba([&](Valores& v) { return salirEin(v, a); },
               [](const SalidaEin& s, const Valores&) { return finitos({s.Ein}) && (!s.Eopp || finitos({*s.Eopp})); });
        {
            Valores v = base;
            // estabilidad returns a plain bool, so it is checked here rather than through prueba;
            // Res is divided by 1000 because the Res box shows kohm.
            if (estabilidad(v)) {
                ASSERT_TRUE(enRangos({v.ERes, v.Res / 1000}));
            } else {
                ASSERT_TRUE(iguales(v, base));
            }
        }
        prueba([&](Valores& v) { return aceptarRes(v, a); },
               [](const AceptarRes& r, const Valores&) { return finitos({r.Res, r.QIcN}); });
        prueba([&](Valores& v) { return salirRes(v); }, [](double re, const Valores&) { return cabeEnCuatro(re); });
        {
            Valores v = base;
            if (entrarFuente(v, a)) {
                ASSERT_TRUE(cabeEnCuatro(v.EsMin) && finitos({v.ERL, v.Eq}));
            } else {
                ASSERT_TRUE(iguales(v, base));
            }
        }
        {
            Valores v = base;
            // aceptarFuente always returns a result with a case: only NoCalculable must leave the
            // values unchanged, Insuficiente is not checked at all, and RL need pass cabeEnCuatro
            // only in the Normal case or when noInsista(v.RL) is false.
            const AceptarFuente f = aceptarFuente(v, a, b, c);
            if (f.caso == CasoFuente::NoCalculable) {
                ASSERT_TRUE(iguales(v, base));
            } else if (f.caso != CasoFuente::Insuficiente) {
                ASSERT_TRUE(finitos({v.Es, v.Eq, v.RLacOhm, v.RL, v.ERL}));
                if (f.caso == CasoFuente::Normal || !noInsista(v.RL)) {
                    ASSERT_TRUE(cabeEnCuatro(v.RL));
                }
            }
        }
        prueba([&](Valores& v) { return salirRL(v, a, b, c); },
               [](const SalidaRL& s, const Valores& v) { return finitos({s.RL, v.ERL}); });
        prueba([&](Valores& v) { return resultadosRL(v, a, b); },
               [](const ResultadosRL& r, const Valores& v) {
                   return finitos({r.EsNecesaria, r.Vg}) && enRangos({r.RLmostrada, r.RLac, r.Rb2, v.ERL, v.Eq});
               });
        prueba([&](Valores& v) { return aceptarRb2(v, a); }, [](double r, const Valores&) { return cabeEnCuatro(r); });
        prueba([&](Valores& v) { return salirRb2(v, a, b, c, d); },
               [](const SalidaRb2& s, const Valores& v) { return enRangos({s.Rb2, s.Rb1 / 1000}) && finitos({v.Req}); });
        prueba([&](Valores& v) { return entrarRb1(v, a, b); }, [](double s, const Valores&) { return finitos({s}); });
        prueba([&](Valores& v) { return aceptarRb1(v, a, b, c, d); },
               [](const AceptarRb1& r, const Valores&) {
                   return enRangos({r.Rb1, r.CinMicro, r.CoutMicro}) && finitos({r.Zin});
               });
        // The last two arguments are drawn inside the lambda, which adds two draws to each round.
        prueba([&](Valores& v) { return salirRb1(v, a, b, c, d, az.numero(), az.numero()); },
               [](const SalidaRb1& s, const Valores&) { return cabeEnCuatro(s.obtenida.Ic) && finitos({s.Rb1}); });

        // analizar, comparar and volver run in sequence on one copy without a reset, so each sees
        // what the one before wrote; at the end every power and capacitor field must be finite,
        // whether or not it was shown.
        Valores v = base;
        const Analisis an = analizar(v);
        ASSERT_TRUE(opcionalEnRango(an.PoutMicro) && opcionalEnRango(an.PgenBCMicro));
        const Comparacion k = comparar(v, a);
        ASSERT_TRUE(opcionalEnRango(k.CinMicro) && opcionalEnRango(k.CoutMicro) && opcionalEnRango(k.CeMicro) &&
                    opcionalEnRango(k.PgenECMicro) && (!k.ZinEC || std::isfinite(*k.ZinEC)));
        const Retorno r = volver(v);
        ASSERT_TRUE(opcionalEnRango(r.CinMicro) && opcionalEnRango(r.CoutMicro));
        ASSERT_TRUE(finitos({v.Pout, v.PgenBC, v.PgenEC, v.Cin, v.Cout, v.Ce}));
    }
}
