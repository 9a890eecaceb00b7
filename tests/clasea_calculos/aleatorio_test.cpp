// Random inputs through every step of both designers, in random order and
// from random working values: nothing may crash, every working value stays a
// number, and no caption or box text shows "inf" or "nan".
#include "designers/form15/calculos.h"
#include "designers/clasea/filas.h"
#include "designers/form20/calculos.h"
#include "designers/form20/textos.h"
#include "diseno.h"
#include "platform/numeros.h"
#include "support/azar.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace clasea;
using pruebaclasea::Diseno;

namespace {

// Matches "inf" or "nan" as whole words in any letter case, and any text containing "1.#"; a plain
// figure such as "160.1537" never matches.
const QRegularExpression kMalo(QStringLiteral("\\b(inf|nan)\\b|1\\.#"), QRegularExpression::CaseInsensitiveOption);

// The formulas' random numbers, around this designer's values.
class Azar : public prueba::AzarFormulas {
public:
    // A fixed seed makes every run draw the same sequence, so a failing round repeats on each run.
    explicit Azar(unsigned semilla) : AzarFormulas(semilla, reparto()) {}
    static prueba::Reparto reparto() {
        // Edge values (both signed zeros, 1e-300, plus and minus 1e300, the largest double) sit
        // beside figures of the worked designs such as 16, 160 and 0.04.
        return {{0.0, -0.0, 1, -1, 0.6, 0.01, 1e-300, 1e300, -1e300, std::numeric_limits<double>::max(), 9.3e14, 160,
                16, 0.04},
                -100, 100, 1, 2000};
    }
    // What a box can hold: digits and one point (the key filter), or any
    // line a design file put there.
    QString texto() {
        // Texts the key filter would not let through but a design file could hold, such as
        // letters, a lone point or a sign, beside exact figures such as "160.1537".
        static const char* const raros[] = {"", ".", "0", "1", "0.5", "-5", "abc", "1E308", "1E-300",
                                            "99999999999999999999999999999", "160.1537", "0.000001"};
        return AzarFormulas::texto(raros, 3, true);
    }
};

} // namespace

TEST(Aleatorio, StepsInAnyOrderKeepNumbersAndShowNoInfOrNan) {
    Azar az(20250601);
    for (int vuelta = 0; vuelta < 500; ++vuelta) {
        // Each round picks one of the two variants at random. Half of the rounds start from the
        // worked chain up to the Rb2 box, so late steps also run on realistic values and not only
        // on an empty design.
        Diseno d(az.entero(0, 1) ? form15::kVariante : form20::kVariante);
        if (az.entero(0, 1)) d.hastaRb2();
        for (int paso = 0; paso < 30; ++paso) {
            const QString x = az.texto();
            const QByteArray b = x.toUtf8();
            // Draws run from 0 to 13: values 0 to 12 leave a box or click a picture, and 13 falls
            // to the default, entering the power box.
            switch (az.entero(0, 13)) {
            case 0: d.potencia(b.constData()); break;
            case 1: d.carga(b.constData()); break;
            case 2: d.parlante(); break;
            case 3: d.betaQ2(b.constData()); break;
            case 4: d.betaQ1(b.constData()); break;
            case 5: d.corriente(b.constData()); break;
            case 6: d.fuente(b.constData()); break;
            case 7: d.entrarRL(); break;
            case 8: d.rl(b.constData()); break;
            case 9: d.rb1b(b.constData()); break;
            case 10: d.rb1a(b.constData()); break;
            case 11: d.rb2(b.constData()); break;
            case 12: d.rs(b.constData()); break;
            default: d.entrarPotencia(); break;
            }
            // Checked after every step, so the failing step is the last one run; the message names
            // the round.
            for (double c : pruebaclasea::campos(d.v)) ASSERT_TRUE(std::isfinite(c)) << "vuelta " << vuelta;
        }
        // Captions are checked once per round, after its 30 steps, on whatever the last writing
        // step left in each control.
        for (const auto& [control, t] : d.t)
            ASSERT_FALSE(kMalo.match(t).hasMatch()) << control << ": " << t.toStdString();
    }
}

TEST(Aleatorio, FormulasGiveANumberOrNothing) {
    Azar az(11);
    // A formula may give nothing for inputs it cannot work with, but any value it does give must
    // be finite.
    auto numero = [](const std::optional<double>& x) { return !x || std::isfinite(*x); };
    for (int i = 0; i < 3000; ++i) {
        const double a = az.numero(), b = az.numero();
        ASSERT_TRUE(numero(eoppDePotencia(a, b)));
        ASSERT_TRUE(numero(potenciaDeEopp(a, b)));
        ASSERT_TRUE(numero(capacitor(a)));
        Valores v;
        // Only these nine fields get random values; the rest keep their defaults.
        for (double* p : {&v.QIcRLw, &v.EQ2, &v.ERLw, &v.RLw, &v.Rb1Total, &v.Rb1b, &v.Zin, &v.Rb2, &v.IRb2})
            *p = az.numero();
        // The Rb2 tolerance check and every bounded box clamp of the Darlington table all get the
        // same random input a.
        std::vector<std::optional<disenos::Recorte>> rs{toleranciaRb2(a, v)};
        for (Control c : form20::tabla().conLimite()) rs.push_back(recortarCaja(form20::tabla(), c, a, v));
        for (const auto& r : rs) {
            if (!r) continue;
            ASSERT_TRUE(std::isfinite(r->valor));
            if (r->texto) {
                ASSERT_FALSE(kMalo.match(*r->texto).hasMatch());
                // A replacement text must also read back through plat::Val as a finite number, so
                // the next step never parses an infinite value from the box.
                ASSERT_TRUE(std::isfinite(plat::Val(*r->texto)));
            }
        }
    }
}
