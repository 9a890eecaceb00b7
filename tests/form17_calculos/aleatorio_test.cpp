// Random inputs over every step, the formulas and the analysis sheet: nothing
// may crash, and no text may show "inf", "nan" or "1.#".
#include "designers/form17/calculos.h"
#include "designers/form17/informe.h"
#include "designers/form17/textos.h"
#include "maqueta.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"
#include "support/azar.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using C = form17::Control;

namespace {

// The pattern matches inf or nan only as whole words, in any case, plus the "1.#" prefix. So
// "-INF" and "1.#QNAN" count as bad, but a word such as "Info" does not.
const QRegularExpression kMalo(QStringLiteral("\\b(inf|nan)\\b|1\\.#"), QRegularExpression::CaseInsensitiveOption);

bool malo(const QString& s) { return kMalo.match(s).hasMatch(); }

// The formulas' random numbers, around this designer's values.
class Azar : public prueba::AzarFormulas {
public:
    explicit Azar(unsigned semilla) : AzarFormulas(semilla, reparto()) {}
    static prueba::Reparto reparto() {
        return {{0.0, -0.0, 1, -1, 1e-300, -1e-300, 1e300, -1e300, std::numeric_limits<double>::max(),
                -std::numeric_limits<double>::max(), std::numeric_limits<double>::min(), 0.000001, 0.2, 0.7, 9.3e14,
                -9.3e14},
                -100, 100, 1, 50};
    }
    QString texto() {
        static const char* const raros[] = {"", ".", "-", "abc", " s/uso", "1E308", "1E999", "-1E308", "0", "-5",
                                            "10 K", "1.0467135 mA", "9999999999999999999999", "1.2.3", "0.0000001"};
        return AzarFormulas::texto(raros, 3);
    }
};

// A failed ASSERT here returns only from this helper, as gtest does for fatal failures in
// subroutines. Vg and Ein are checked too, although the test never fills them at random.
void revisarValores(const form17::Valores& v) {
    for (double x : {v.Fo, v.EcMax, v.IcMax, v.Vbe, v.Beta, v.Rg, v.RLw, v.Eopp, v.QIc, v.Res, v.ERes, v.Eq, v.Es,
                     v.RLac, v.S, v.Rb2, v.Rb1, v.Zin, v.Rp, v.EqMenosVbe, v.Vg, v.Ein})
        ASSERT_TRUE(std::isfinite(x));
}

} // namespace

// Each of the 3000 rounds builds a fresh window model and picks a language at random. It then
// fills each box with an odd or normal text, opens or closes it, and shows it or hides it. Finally
// it plays 25 random actions.
TEST(Aleatorio, StepsNeverShowInfOrNan) {
    const C cajas[] = {C::Text12, C::Text5, C::Text6, C::Text7, C::Text2, C::Text4, C::Text9, C::Text13, C::Text14,
                       C::Text8, C::Text10, C::Text15, C::Text16, C::Text17, C::Text20, C::Text18, C::Text11};
    Azar az(20241214);
    for (int vuelta = 0; vuelta < 3000; ++vuelta) {
        plat::IdiomaIngles = az.entero(0, 1) == 1;
        prueba17::Maqueta m;
        for (C c : cajas) {
            m.escribir(c, az.texto());
            m.habilitar(c, az.entero(0, 1) == 1);
            // A box is shown for three of the four draws from 0 to 3, and hidden on 0.
            m.mostrar(c, az.entero(0, 3) != 0);
        }
        // These are the working values the test may overwrite. Vg and Ein are left as the window
        // sets them.
        double* campos[] = {&m.v.Fo, &m.v.EcMax, &m.v.IcMax, &m.v.Vbe, &m.v.Beta, &m.v.Rg, &m.v.RLw, &m.v.Eopp,
                            &m.v.QIc, &m.v.Res, &m.v.ERes, &m.v.Eq, &m.v.Es, &m.v.RLac, &m.v.S, &m.v.Rb2,
                            &m.v.Rb1, &m.v.Zin, &m.v.Rp, &m.v.EqMenosVbe};
        // A field gets a random number only when the draw from 0 to 2 gives 0.
        for (double* p : campos)
            if (az.entero(0, 2) == 0) *p = az.numero();
        // Forty canned yes or no answers are queued for any questions the steps ask during the
        // round.
        for (int i = 0; i < 40; ++i) m.respuestas.push_back(az.entero(0, 1) ? plat::vbYes : plat::vbNo);
        m.abrir();
        // This flag is set once any input, typed or stored, reaches 1e307 in size. Only in that
        // case is a box allowed to show "E+308".
        bool saturado = false;
        auto revisarEntrada = [&](const QString& t) {
            if (std::fabs(plat::Val(t)) >= 1e307) saturado = true;
        };
        // The boxes are read after abrir, so whatever opening the window wrote is what gets
        // judged.
        for (C c : cajas) revisarEntrada(m.texto(c));
        // Among the random numbers, the largest double marks the round as saturated, while 1e300
        // stays below the 1e307 mark and does not.
        for (double* p : campos)
            if (std::fabs(*p) >= 1e307) saturado = true;
        for (int paso = 0; paso < 25; ++paso) {
            const C c = cajas[az.entero(0, int(std::size(cajas)) - 1)];
            // The six draws are: Enter, focus, left click, typing, the analysis sheet, and, for 5,
            // sobre on the chosen box.
            switch (az.entero(0, 5)) {
            case 0: m.enter(c); break;
            case 1: m.enfocar(c); break;
            case 2: m.clicIzquierdo(c); break;
            case 3:
                // A text typed mid-round is checked at once, so a huge number typed late still
                // excuses an "E+308" in the output.
                m.escribir(c, az.texto());
                revisarEntrada(m.texto(c));
                break;
            case 4: {
                const auto a = form17::analizar(m.v, m);
                ASSERT_FALSE(malo(a.label1)) << a.label1.toStdString();
                // An empty sheet is allowed only when analizar reports it as not valid.
                if (a.valido) {
                    ASSERT_FALSE(a.label1.isEmpty());
                }
                break;
            }
            default: form17::sobre(c, m, "1/1/2000"); break;
            }
            // After every action, all working values must still be finite, whatever the boxes
            // show.
            revisarValores(m.v);
        }
        // Every text the round wrote to any control is checked. The failure message names the
        // control, the text and the round.
        for (const auto& [c, t] : m.escrituras)
            ASSERT_FALSE(malo(t)) << form17::tabla().nombre(c).toStdString() << ": " << t.toStdString() << " vuelta " << vuelta;
        // An overflow that slipped through would show as the largest double;
        // it may only appear when the student typed a number that large.
        if (!saturado) {
            for (const auto& [c, t] : m.escrituras)
                ASSERT_FALSE(t.contains("E+308")) << form17::tabla().nombre(c).toStdString() << ": " << t.toStdString();
        }
        // The report reads the boxes as they stand.
        form17::DatosInforme d;
        // The lambda captures the model by reference. It is used at once, while the model is still
        // alive.
        d.valor = [&m](C c) { return m.texto(c); };
        ASSERT_FALSE(malo(form17::informe(d, plat::IdiomaIngles)));
    }
    // The language flag is global, so it is set back to Spanish for the tests that follow.
    plat::IdiomaIngles = false;
}

// In each of 20000 draws, six random numbers go through every formula. Each formula must give
// either no value or a finite one.
TEST(Aleatorio, FormulasGiveAFiniteNumberOrNothing) {
    Azar az(7);
    // An empty optional passes, because giving nothing is how a formula declines bad input.
    auto finito = [](const std::optional<double>& x) { return !x || std::isfinite(*x); };
    for (int i = 0; i < 20000; ++i) {
        const double a = az.numero(), b = az.numero(), c = az.numero(), d = az.numero(), e = az.numero(),
                     f = az.numero();
        ASSERT_TRUE(finito(form17::qicPropuesta(a, b)));
        ASSERT_TRUE(finito(form17::einDeEopp(a, b)));
        ASSERT_TRUE(finito(form17::eoppDeEin(a)));
        ASSERT_TRUE(finito(form17::paralelo(a, b)));
        ASSERT_TRUE(finito(form17::capacitor(a, b)));
        ASSERT_TRUE(finito(form17::impedanciaEntrada(a, b, c)));
        ASSERT_TRUE(finito(form17::rb1Divisor(a, b, c, d)));
        ASSERT_TRUE(finito(form17::fuentePropuesta(a, b)));
        // corrienteObtenida may give nothing. When it does give a result, all five currents in it
        // must be finite.
        if (auto o = form17::corrienteObtenida(a, b, c, d, e, f)) {
            for (double x : {o->ERb1, o->IRb1, o->IRb2, o->Ib, o->Ic}) ASSERT_TRUE(std::isfinite(x));
        }
        if (auto t = form17::cuatroEnRango(a)) {
            ASSERT_FALSE(malo(*t));
        }
        // a + b overflows to infinity when both are the largest double, so analizar is also fed an
        // infinite argument. The last argument alternates the language between draws.
        const auto an = form17::analizar(a, b, c, d, e, f, a + b, i % 2 == 1);
        ASSERT_FALSE(malo(an.label1));
        for (double x : {an.RLac, an.Zin, an.Eo, an.Po, an.Pin, an.Pg}) ASSERT_TRUE(std::isfinite(x));
        // Every clamp gives a finite value and a text that reads back to it.
        for (C caja : form17::tabla().conLimite()) {
            const auto r = disenos::recortar(*form17::tabla().limite(caja), a);
            ASSERT_TRUE(std::isfinite(r.valor));
            if (r.texto) {
                ASSERT_EQ(plat::Val(*r.texto), plat::Val(plat::Texto(r.valor)));
            }
        }
    }
}
