// Random numbers into every formula: each gives a value the display can use
// or nothing, never inf or nan; the load checks never write a broken number.
#include "designers/form10/calculos.h"
#include "ejemplo.h"
#include "platform/numeros.h"
#include "support/aleatorio.h"
#include "support/azar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <random>

using namespace form10;
using namespace prueba10;

namespace {

// The formulas' random numbers, around this designer's values.
class Azar : public prueba::AzarFormulas {
public:
    // The seed passes straight to AzarFormulas, so a fixed seed replays the same numbers.
    explicit Azar(unsigned semilla) : AzarFormulas(semilla, reparto()) {}
    static prueba::Reparto reparto() {
        // The special values include both signed zeros, tiny and huge magnitudes and the largest
        // doubles. They are there so divisions by zero, underflow and overflow inside the formulas
        // are actually reached.
        return {{0.0, -0.0, 1, -1, 0.6, 1.2, 2.4, 1e-300, -1e-300, 1e300, -1e300, std::numeric_limits<double>::max(),
                -std::numeric_limits<double>::max(), 0.00011, 0.0001, 9.3e14, -9.3e14},
                -50, 50, 1, 30};
    }
};

// Returns true for an empty list.
bool finitos(std::initializer_list<double> xs) {
    for (double x : xs)
        if (!std::isfinite(x)) return false;
    return true;
}

} // namespace

// The fixed seed 26 makes any failure repeat. Each of the 20000 rounds feeds the same four numbers
// to several formulas.
TEST(Aleatorio, FormulasGiveAUsableNumberOrNothing) {
    Azar az(26);
    for (int i = 0; i < 20000; ++i) {
        const double a = az.numero(), b = az.numero(), c = az.numero(), d = az.numero();
        if (auto s = salida(a, b)) {
            ASSERT_TRUE(cabeEnCuatro(s->Eopp) && cabeEnCuatro(s->EfMin));
        }
        // The number goes through Texto and Val first, as it would when typed into the supply box.
        if (auto f = fuente(plat::Val(plat::Texto(a)))) {
            ASSERT_TRUE(cabeEnCuatro(f->Es) && cabeEnCuatro(f->ERl));
        }
        if (auto dr = driver(a, b)) {
            ASSERT_TRUE(cabeEnCuatro(dr->RL) && cabeEnCuatro(dr->Rd));
        }
        // Half the rounds pass exactly 0.6 as the fourth argument, the others a random number.
        if (auto dv = divisorRb1(a, b, c, az.entero(0, 1) ? 0.6 : d)) {
            ASSERT_NE(dv->IRb2, 0);
            ASSERT_TRUE(finitos({dv->Rb1, dv->ERb1, dv->IRb1, dv->Ib, dv->IRb2, dv->Rb2}));
        }
        // The clamps return a plain double, never nothing, so each must always be finite.
        for (double r : {recortarRb1b(a, b), recortarRb1a(a, b), recortarRb2(a, b), recortarRLb(a, b),
                         recortarRs(a, b)})
            ASSERT_TRUE(std::isfinite(r));

        EntradaPrincipal e;
        e.Rb2 = az.numero();
        e.Rb1b = az.numero();
        e.Rb1a = az.numero();
        e.fuente = az.numero();
        e.RLb = az.numero();
        e.RLa = az.numero();
        e.RLw = az.numero();
        e.RL = az.numero();
        e.Eopp = az.numero();
        // All nine inputs are random, unlike the worked example in ejemplo.h.
        if (auto p = principal(e)) {
            ASSERT_TRUE(finitos({p->Ibias, p->ReT1, p->Zin, p->Rs, p->Cin, p->Coo, p->Cbb, p->Cba, p->RLac, p->Vg,
                                 p->Vin, p->RsEntero, p->ZEntero, p->VgEntero}));
            ASSERT_NE(p->Zin, 0);
        }
        if (auto r = entradaConRs(a, b, c)) {
            ASSERT_TRUE(cabeEnCuatro(r->Ein) && cabeEnCuatro(r->Z));
        }
        if (auto p = picoColector(a, b, c, d)) {
            ASSERT_TRUE(cabeEnCuatro(p->QIcPico));
        }
        if (auto pg = potenciaGenerador(a, b, c)) {
            ASSERT_TRUE(std::isfinite(*pg));
        }

        // The two resistors go in as text, as the boxes hold them, and the texts comprobarCarga
        // writes back must not be broken numbers.
        const Carga cg = comprobarCarga(a, plat::Texto(b), plat::Texto(c));
        ASSERT_FALSE(prueba::EntradaAleatoria::numeroRoto(cg.RLb)) << cg.RLb.toStdString();
        ASSERT_FALSE(prueba::EntradaAleatoria::numeroRoto(cg.RLa)) << cg.RLa.toStdString();
    }
}
