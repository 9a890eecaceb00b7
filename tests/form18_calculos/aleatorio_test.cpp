// Random numbers into every step: each gives values the captions can show
// or says it cannot compute, never inf or nan; a step that cannot compute
// leaves the working values as they were.
#include "designers/form18/calculos.h"
#include "platform/numeros.h"
#include "support/aleatorio.h"
#include "support/azar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <random>

using namespace form18;

namespace {

// The formulas' random numbers, around this designer's values.
class Azar : public prueba::AzarFormulas {
public:
    // A fixed seed makes every run draw the same sequence, so a failure seen once can be replayed.
    explicit Azar(unsigned semilla) : AzarFormulas(semilla, reparto()) {}
    static prueba::Reparto reparto() {
        // The listed values include both signed zeros, values near zero, values near the double
        // limit and the largest double. The trailing numbers go to the base class unexplained.
        return {{0.0, -0.0, 1, -1, 0.6, 2.5, 4, 100, 1e-300, -1e-300, 1e300, -1e300, std::numeric_limits<double>::max(),
                0.001, 0.00001, 9.3e14, -9.3e14},
                -50, 50, 1, 30};
    }
    // A value a box can hold: what plat::Val reads from typed digits.
    double caja() { return std::fabs(numero()); }
};

// Every caption text produced by a step is passed through this check.
bool roto(const QString& t) { return prueba::EntradaAleatoria::numeroRoto(t); }

// The values come from one array, so the index in the failure message tells which field went
// non-finite.
void revisarValores(const Valores& v) {
    const double xs[] = {v.QIc, v.RLw, v.Eopp, v.Vg, v.Ein, v.S, v.re, v.Rlac, v.RL, v.ERl, v.Eq, v.Es, v.Beta, v.Vbe,
                         v.Fo, v.Rb1, v.IRb1, v.Ib, v.IRb2, v.Rb2, v.Rin, v.Zin, v.Cin, v.Cco, v.Cdp, v.Rg, v.Po,
                         v.Pin, v.Pg, v.QIcObtenida};
    // A failed ASSERT here returns only from this helper. The loop's HasFailure check is what
    // stops the test.
    for (size_t k = 0; k < std::size(xs); ++k) ASSERT_TRUE(std::isfinite(xs[k])) << "value " << k;
}

} // namespace

TEST(AleatorioForm18, EveryStepGivesShowableValuesOrNothing) {
    Azar a(20261214);
    // Each iteration builds a new Valores, so no state carries over from one step to the next.
    for (int i = 0; i < 4000; ++i) {
        Valores v;
        // A design part-way through, with random working values.
        v.QIc = a.caja();
        v.Eopp = a.caja();
        v.Vg = a.caja();
        // ERl, Eq, Zin and IRb1 take signed draws. The other fields take non-negative ones, like a
        // value typed into a box.
        v.ERl = a.numero();
        v.Eq = a.numero();
        v.re = a.caja();
        v.RLw = a.caja();
        v.Ein = a.caja();
        v.Zin = a.numero();
        v.IRb1 = a.numero();
        SCOPED_TRACE(i);

        // Cases 0 to 7 each run one step. Any other drawn value goes to the default case, which
        // runs the variant buttons.
        const int paso = a.entero(0, 8);
        SCOPED_TRACE(paso);
        switch (paso) {
        case 0: {
            if (const auto t = entrarEin(v, a.caja(), a.caja())) {
                EXPECT_FALSE(roto(*t));
            }
            if (const auto e = salirEin(v, a.caja())) {
                EXPECT_FALSE(roto(e->textoEin));
                EXPECT_FALSE(roto(e->textoEopp));
            }
            break;
        }
        case 1: {
            // The copy lets a SinCalculo exit be checked to leave every working value as it was.
            const Valores antes = v;
            const LineaCarga lc = entrarBeta(v, a.caja(), a.caja(), a.caja(), a.caja());
            if (lc.salida == Salida::SinCalculo) {
                EXPECT_EQ(v, antes);
            }
            if (lc.re) {
                EXPECT_FALSE(roto(textoRe(*lc.re)));
            }
            if (lc.Rlac) {
                EXPECT_FALSE(roto(textoRlacLinea(*lc.Rlac)));
            }
            if (lc.RL) {
                EXPECT_FALSE(roto(plat::Texto(*lc.RL)));
            }
            if (lc.ERl) {
                EXPECT_FALSE(roto(textoErlLinea(*lc.ERl)));
            }
            // Only an Ok exit is required to have Eq and Es that fit the four-decimal form.
            if (lc.salida == Salida::Ok) {
                EXPECT_TRUE(cabeEnCuatro(lc.Eq));
                EXPECT_TRUE(cabeEnCuatro(lc.Es));
            }
            break;
        }
        case 2:
            // This step's result is not inspected. Only the revisarValores check after the switch
            // applies to it.
            salirRL(v, a.caja(), a.caja(), a.caja(), a.caja());
            break;
        case 3: {
            const Valores antes = v;
            const auto p = continuar(v, a.caja(), a.caja(), a.caja(), a.caja(), a.caja());
            // An empty result must leave v untouched. A present one must have a showable Eq and
            // Rb1.
            if (p) {
                EXPECT_FALSE(roto(textoEq(p->Eq)));
                EXPECT_TRUE(cabeEnCuatro(p->Rb1));
            } else {
                EXPECT_EQ(v, antes);
            }
            break;
        }
        case 4: {
            const SalidaFuente f = salirFuente(v, a.caja(), a.caja(), a.caja(), a.caja(), a.caja());
            // The captions are checked only when neither the low-supply flag nor the
            // no-calculation flag is set.
            if (!f.bajo && !f.sinCalculo) {
                EXPECT_FALSE(roto(textoErl(f.ERl)));
                EXPECT_FALSE(roto(textoEq(f.Eq)));
                EXPECT_TRUE(cabeEnCuatro(f.Rb1));
            }
            break;
        }
        case 5: {
            const Valores antes = v;
            // The seven draws fill the Rb1 step's boxes in order.
            const Paso14 p = salirRb1(v, {a.caja(), a.caja(), a.caja(), a.caja(), a.caja(), a.caja(), a.caja()});
            if (!p.calculado) {
                EXPECT_EQ(v, antes);
            }
            if (p.Rb2) {
                EXPECT_TRUE(cabeEnCuatro(*p.Rb2));
            }
            if (p.entrada) {
                EXPECT_FALSE(roto(plat::TextoEntero(p.entrada->Vg)));
                EXPECT_FALSE(roto(textoRlacOhms(p.entrada->Rlac)));
                EXPECT_TRUE(cabeEnCuatro(p.entrada->Zin));
                EXPECT_TRUE(cabeEnCuatro(p.entrada->Cin * kMicro));
                EXPECT_TRUE(cabeEnCuatro(p.entrada->Cco * kMicro));
            }
            break;
        }
        case 6: {
            // The second argument is a signed draw, so negative and zero values reach the
            // generator step.
            const EntradaRg g = entrarRg(v, a.caja(), a.numero(), a.caja(), a.caja(), a.caja());
            if (g.QIcObtenida) {
                EXPECT_TRUE(cabeEnCuatro(*g.QIcObtenida));
            }
            break;
        }
        case 7: {
            const Valores antes = v;
            const Analisis an = analizar(v, a.caja());
            if (an.salida == Salida::Ok) {
                EXPECT_FALSE(roto(textoMicroEntero(an.Po)));
                EXPECT_TRUE(cabeEnCuatro(an.Po * kMicro));
                EXPECT_TRUE(cabeEnCuatro(an.Pin * kMicro));
                EXPECT_TRUE(cabeEnCuatro(an.Pg * kMicro));
            } else {
                EXPECT_EQ(v, antes);
            }
            break;
        }
        default: {
            const Valores antes = v;
            // The 0 or 1 draw becomes the button choice, and Cdp must be present exactly when the
            // decoupled variant is chosen.
            const bool desacoplado = a.entero(0, 1);
            const auto r = variante(v, desacoplado, {a.caja(), a.caja(), a.caja(), a.numero(), a.caja()});
            if (r) {
                EXPECT_FALSE(roto(textoZinEntero(r->Zin)));
                EXPECT_TRUE(cabeEnCuatro(r->Cin * kMicro));
                EXPECT_TRUE(cabeEnCuatro(r->Cco * kMicro));
                EXPECT_EQ(bool(r->Cdp), desacoplado);
                if (r->Cdp) {
                    EXPECT_TRUE(cabeEnCuatro(*r->Cdp * kMicro));
                }
            } else {
                EXPECT_EQ(v, antes);
            }
            break;
        }
        }
        // Runs after every step, whatever its exit, so even a step that cannot compute must leave
        // only finite working values.
        revisarValores(v);
        // Stops at the first failing iteration. This keeps the report to one case and also ends
        // the run after an ASSERT failure inside revisarValores.
        if (HasFailure()) break;
    }
}
