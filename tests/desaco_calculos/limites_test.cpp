// Every box's clamp and Esc text, with the limits of each step; then random
// inputs through this designer's own steps.
#include "designers/desaco/calculos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"
#include "support/aleatorio.h"
#include "support/azar.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <cmath>

// This file's own names, kept from its folder's other files compiled with it.
namespace limites_test {

using namespace desaco;

namespace {

// Converts a QString for comparisons and failure messages.
std::string s(const QString& q) { return q.toStdString(); }

// Picks the clamp checked when Enter is pressed in a box or the one checked when the box is left.
enum class Momento { Enter, Salir };

// Either call may give no limit; the clamp table treats that as a failure, the list of unclamped
// boxes as the expected result.
std::optional<LimiteCaja> limite(Caja c, Momento m) { return m == Momento::Enter ? LimiteAlEnter(c) : LimiteAlSalir(c); }

} // namespace

// Each row pairs a typed text with the text Acotar gives back. For example, leaving Text1 turns
// 0.5, 12 and an empty box into 10 but keeps 1, 3 and 10, so both ends of each range and a point
// past each are covered.
TEST(Limites, EveryClampWithItsBoundsAndReplacement) {
    struct C { Caja caja; Momento m; const char* entra; const char* sale; };
    using M = Momento;
    // Text15 and Text19 are listed for both moments because their two clamps differ. For example,
    // on Enter Text19 turns 0 into 120, while on leave it turns 0.05 into 0.1. Results in exponent
    // form such as 1E-08 must match character for character.
    const C casos[] = {
        {Caja::Text1, M::Salir, "0.5", "10"},   {Caja::Text1, M::Salir, "12", "10"},
        {Caja::Text1, M::Salir, "3", "3"},      {Caja::Text1, M::Salir, "1", "1"},
        {Caja::Text1, M::Salir, "10", "10"},    {Caja::Text1, M::Salir, "", "10"},
        {Caja::Text3, M::Salir, "20", "25"},    {Caja::Text3, M::Salir, "250", "25"},
        {Caja::Text3, M::Salir, "25", "25"},    {Caja::Text3, M::Salir, "200", "200"},
        {Caja::Text4, M::Salir, "4", "2.5"},    {Caja::Text4, M::Salir, "1.9", "2.5"},
        {Caja::Text4, M::Salir, "2", "2"},      {Caja::Text4, M::Salir, "3", "3"},
        {Caja::Text8, M::Enter, "0.3", "1"},    {Caja::Text8, M::Enter, "0.4", "0.4"},
        {Caja::Text8, M::Enter, "", "1"},
        {Caja::Text15, M::Enter, "0.001", "0.01"}, {Caja::Text15, M::Enter, "0.01", "0.01"},
        {Caja::Text15, M::Salir, "1E-09", "1"},    {Caja::Text15, M::Salir, "1E-08", "1E-08"},
        {Caja::Text9, M::Salir, "0.05", "10"},  {Caja::Text9, M::Salir, "0.1", "0.1"},
        {Caja::Text10, M::Salir, "15", "10"},   {Caja::Text10, M::Salir, "11", "10"},
        {Caja::Text10, M::Salir, "0.5", "10"},  {Caja::Text10, M::Salir, "1", "1"},
        {Caja::Text10, M::Salir, "10", "10"},
        {Caja::Text11, M::Salir, "0.5", "5"},   {Caja::Text11, M::Salir, "1", "1"},
        {Caja::Text17, M::Salir, "0.05", "0.1"}, {Caja::Text17, M::Salir, "", "0.1"},
        {Caja::Text12, M::Salir, "0.5", "20"},  {Caja::Text12, M::Salir, "1", "1"},
        {Caja::Text13, M::Enter, "0.000001", "1"}, {Caja::Text13, M::Enter, "0.00001", "1E-05"},
        {Caja::Text14, M::Salir, "1E-11", "0.001"}, {Caja::Text14, M::Salir, "1E-10", "1E-10"},
        {Caja::Text16, M::Enter, "0", "21"},    {Caja::Text16, M::Enter, "0.001", "0.001"},
        {Caja::Text2, M::Salir, "0.0005", "80"}, {Caja::Text2, M::Salir, "0.001", "0.001"},
        {Caja::Text6, M::Enter, "5", "100"},    {Caja::Text6, M::Enter, "10", "10"},
        {Caja::Text7, M::Salir, "0.1", "0.6"},  {Caja::Text7, M::Salir, "0.8", "0.6"},
        {Caja::Text7, M::Salir, "0.2", "0.2"},  {Caja::Text7, M::Salir, "0.7", "0.7"},
        {Caja::Text5, M::Enter, "0.5", "25"},   {Caja::Text5, M::Enter, "1", "1"},
        {Caja::Text18, M::Salir, "0", "12"},    {Caja::Text18, M::Salir, "0.001", "0.001"},
        {Caja::Text19, M::Enter, "0", "120"},   {Caja::Text19, M::Enter, "0.001", "0.001"},
        {Caja::Text19, M::Salir, "0.05", "0.1"}, {Caja::Text19, M::Salir, "0.1", "0.1"},
        {Caja::Text19, M::Salir, "56.61", "56.61"},
    };
    for (const C& c : casos) {
        const auto l = limite(c.caja, c.m);
        // Stops at the first box with no limit, since the next line dereferences it.
        ASSERT_TRUE(l) << static_cast<int>(c.caja);
        // The box is printed as its enum number, and the typed text is printed after it.
        EXPECT_EQ(s(Acotar(*l, c.entra).texto), c.sale) << "Text" << static_cast<int>(c.caja) << " " << c.entra;
    }
}

// A box listed here must give no limit at that moment. Text21 is in both lists, so it has no fixed
// clamp at all.
TEST(Limites, BoxesWithoutAFixedClamp) {
    // Leaving: Text8 has its own rule, Text6/Text13/Text16 only refuse an
    // empty box, Text5 has no leave step.
    for (Caja c : {Caja::Text8, Caja::Text6, Caja::Text13, Caja::Text16, Caja::Text5, Caja::Text20, Caja::Text21})
        EXPECT_FALSE(LimiteAlSalir(c)) << static_cast<int>(c);
    // Enter: nothing tested, or a replacement computed by the step (Text17, Text14).
    for (Caja c : {Caja::Text1, Caja::Text3, Caja::Text4, Caja::Text9, Caja::Text10, Caja::Text11, Caja::Text17,
                   Caja::Text12, Caja::Text14, Caja::Text2, Caja::Text7, Caja::Text18, Caja::Text21})
        EXPECT_FALSE(LimiteAlEnter(c)) << static_cast<int>(c);
}

// A null esc in a row means the box must have no Esc text; otherwise the text must match exactly.
TEST(Limites, EscTextsOfEveryBox) {
    struct C { Caja caja; const char* esc; };
    const C casos[] = {
        {Caja::Text1, nullptr},  {Caja::Text3, nullptr},  {Caja::Text4, "2.5"},  {Caja::Text8, nullptr},
        {Caja::Text15, nullptr}, {Caja::Text9, "10"},     {Caja::Text10, "10"},  {Caja::Text11, "5"},
        {Caja::Text17, nullptr}, {Caja::Text12, "20"},    {Caja::Text13, "1"},   {Caja::Text14, nullptr},
        {Caja::Text16, nullptr}, {Caja::Text2, "80"},     {Caja::Text6, "100"},  {Caja::Text7, "0.6"},
        {Caja::Text5, nullptr},  {Caja::Text18, nullptr}, {Caja::Text19, nullptr}, {Caja::Text21, nullptr},
    };
    for (const C& c : casos) {
        const auto e = ValorEsc(c.caja);
        if (c.esc) {
            // value_or puts a readable "(none)" in the failure message, so a missing Esc text is
            // never dereferenced.
            EXPECT_EQ(e.value_or(QStringLiteral("(none)")).toStdString(), c.esc) << static_cast<int>(c.caja);
        } else {
            EXPECT_FALSE(e) << static_cast<int>(c.caja);
        }
    }
}

// ---------------------------------------------------------------------------
namespace {

// The formulas' random numbers, around this designer's values, and the
// texts a box may hold: now and then an odd one, else a number as the
// program writes it.
class Azar : public prueba::AzarFormulas {
public:
    // The fixed draws mix extremes with values from the worked design. The extremes are signed
    // zeros, the largest and smallest doubles, and infinities-in-waiting such as 1e300. The design
    // values include 20, 25, 60, 100 and 1000.
    explicit Azar(unsigned semilla)
        : AzarFormulas(semilla, {{0, -0.0, 1, -1, 1e-300, -1e-300, 1e300, -1e300, 1.7976931348623157e308, 4.9e-324,
                                  0.5, 0.01, 20, 25, 1000, 1e15, 9.2e14, -5, 2, 10, 60, 100, 200},
                                 -10, 10, 1, 1000}) {}

    QString texto() {
        // Texts that break number parsing: empty, a lone point, two points, letters, exponents
        // beyond double range and a 25-digit integer.
        static const char* const raros[] = {"", ".", "1.2.3", "abc", "1E999", "1E-999", "0", "9999999999999999999999999"};
        return AzarFormulas::texto(raros, 4);
    }
};

bool esBasura(const QString& t) { return prueba::EntradaAleatoria::numeroRoto(t); }

// A four-decimal text never falls back to the exponent form.
bool cuatroDecimales(const QString& t) {
    // Made static so the pattern is built once across thousands of calls. "41.2586" matches, while
    // "4.1E+01" and "41.25861" do not.
    static const QRegularExpression n(QStringLiteral("^-?[0-9]+(\\.[0-9]{1,4})?$"));
    return n.match(t).hasMatch();
}

} // namespace

TEST(Limites, RandomInputsNeverShowGarbage) {
    // The fixed seed draws the same inputs on every run, so a failure reproduces.
    Azar a(20250117u);
    for (int i = 0; i < 6000; ++i) {
        // A step that refuses its input gives an empty optional; only results a step does return
        // are checked.
        if (auto r = EnterText15(a.texto(), a.numero(), a.numero(), a.numero(), a.numero(), a.numero())) {
            // Even with overflowing or denormal inputs, the computed current and voltage must stay
            // finite.
            EXPECT_TRUE(std::isfinite(r->qicMA) && std::isfinite(r->eres));
            for (const QString& t : {r->text15, r->text8, r->vres}) EXPECT_FALSE(esBasura(t)) << s(t);
        }
        if (auto r = SalirText11(a.texto(), a.numero(), a.numero())) {
            for (const QString& t : {r->text11, r->statu18, r->statu19, r->text17}) EXPECT_FALSE(esBasura(t)) << s(t);
            // Whatever the inputs, leaving the gain box never picks the lower-Vg message as its
            // second one.
            EXPECT_NE(r->segundo, SegundoMensajeRL::DisminuirVg);
        }
        if (auto r = EnterText16(a.texto(), a.numero(), a.numero(), a.numero(), a.numero())) {
            EXPECT_FALSE(esBasura(r->statu25)) << s(r->statu25);
        }

        // Nine random numbers, in the order of DatosDivisor's fields.
        const DatosDivisor d{a.numero(), a.numero(), a.numero(), a.numero(), a.numero(),
                             a.numero(), a.numero(), a.numero(), a.numero()};
        if (auto r = SalirText18(d)) {
            for (const QString& t : {r->statu23, r->statu24, r->statu30, r->statu31, r->statu32, r->statu33, r->text20})
                EXPECT_FALSE(esBasura(t)) << s(t);
            // Every resistance and capacitance the divider step returns must be finite.
            for (double v : {r->rin, r->rb1, r->zin, r->cin, r->cout, r->ce}) EXPECT_TRUE(std::isfinite(v));
            // The last three characters are cut before matching, like " mf" in "41.2586 mf". This
            // way only the number must keep at most four decimals.
            EXPECT_TRUE(cuatroDecimales(r->statu32.chopped(3))) << s(r->statu32);
            EXPECT_TRUE(cuatroDecimales(r->text20.chopped(3))) << s(r->text20);
            // The fixed lead and trail of statu24 are cut so only its number is matched.
            EXPECT_TRUE(cuatroDecimales(r->statu24.mid(14).chopped(2))) << s(r->statu24);
        }
        // Enter on the preset box is given a random text and two numbers; its CE must stay finite.
        if (auto r = EnterText19(a.texto(), a.numero(), a.numero())) {
            EXPECT_FALSE(esBasura(r->text20)) << s(r->text20);
            EXPECT_TRUE(std::isfinite(r->ce));
        }
        // The preset's first field is a box text that may be odd; the other eight are random
        // numbers.
        const form2::DatosPreset p{a.texto(), a.numero(), a.numero(), a.numero(), a.numero(),
                                   a.numero(), a.numero(), a.numero(), a.numero()};
        if (auto r = SalirText19(p)) {
            // Whatever was typed, the preset left in the box is never below 0.1, the floor the
            // clamp table shows for leaving Text19.
            EXPECT_GE(plat::Val(r->text19), 0.1);
            EXPECT_FALSE(esBasura(r->label24)) << s(r->label24);
            EXPECT_TRUE(std::isfinite(r->ic));
        }
        // The result is discarded; the call only has to return for any current and any QIc text,
        // odd ones included.
        const double obtenida = a.numero();
        (void)FilasDeCorrienteEnInforme(obtenida, a.texto());
    }
}

} // namespace limites_test
