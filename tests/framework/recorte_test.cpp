// The clamp of an input box: which values it replaces, with what, and what
// the box shows afterwards.
#include "designers/framework/recorte.h"

#include "platform/numeros.h"

#include <gtest/gtest.h>
#include <limits>
#include <tuple>

namespace {

using disenos::Limite;

TEST(Recorte, LimitsAreStrictAndTheHighSideMayHaveItsOwnReplacement) {
    const Limite uno{0.2, 0.7, 0.2, true};                 // both sides give 0.2
    const Limite dos{0.2, 0.7, 0.2, true, 0.6};            // above 0.7 gives 0.6
    const Limite siReemplaza{1, 1000, 10, false};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const Limite* l;
        double x;
        double valor;
        bool reemplazado;
        const char* texto;  // nullptr: the box is not written
    } casos[] = {
        {&uno, 0.1, 0.2, true, "0.2"},   {&uno, 0.8, 0.2, true, "0.2"},   {&uno, 0.7, 0.7, false, "0.7"},
        {&dos, 0.1, 0.2, true, "0.2"},   {&dos, 0.8, 0.6, true, "0.6"},   {&dos, 0.7, 0.7, false, "0.7"},
        {&dos, 0.2, 0.2, false, "0.2"},  {&dos, nan, 0.2, true, "0.2"},   {&siReemplaza, 1000, 1000, false, nullptr},
        {&siReemplaza, 1001, 10, true, "10"}, {&siReemplaza, 0.5, 10, true, "10"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.x);
        const disenos::Recorte r = disenos::recortar(*c.l, c.x);
        EXPECT_EQ(r.valor, c.valor);
        EXPECT_EQ(r.reemplazado, c.reemplazado);
        ASSERT_EQ(r.texto.has_value(), c.texto != nullptr);
        if (c.texto) {
            EXPECT_EQ(*r.texto, QString::fromLatin1(c.texto));
        }
    }
}

TEST(Recorte, AZeroThatMustBeReplacedATextFormOfItsOwnAndAComputedReplacement) {
    // A box that must stay above zero: 0 and below take the replacement.
    const Limite cero{.minimo = 0, .reemplazo = 0.001, .minimoIncluido = true};
    for (const auto& [x, valor, texto] : {std::tuple{0.0, 0.001, "0.001"}, std::tuple{-3.0, 0.001, "0.001"},
                                          std::tuple{1e-9, 1e-9, static_cast<const char*>(nullptr)}}) {
        const disenos::Recorte r = disenos::recortar(cero, x);
        EXPECT_EQ(r.valor, valor) << x;
        ASSERT_EQ(r.texto.has_value(), texto != nullptr) << x;
        if (texto) {
            EXPECT_EQ(*r.texto, QString::fromLatin1(texto));
        }
    }
    // The box written in a form of the designer's own.
    const Limite entre{0.2, 0.7, 0.6, true};
    auto cuatro = [](double v) { return plat::Cuatro(v); };
    EXPECT_EQ(*disenos::recortar(entre, 0.123456, cuatro).texto, QStringLiteral("0.6"));
    EXPECT_EQ(*disenos::recortar(entre, 0.654321, cuatro).texto, QStringLiteral("0.6543"));
    // A replacement the step works out from the design.
    const Limite rb1b{.minimo = 1, .escribeSiempre = true, .reemplazoCalculado = true};
    disenos::Recorte r = disenos::recortarCon(rb1b, 0.5, 9);
    EXPECT_TRUE(r.reemplazado);
    EXPECT_EQ(*r.texto, QStringLiteral("9"));
    r = disenos::recortarCon(rb1b, 1, 9);
    EXPECT_FALSE(r.reemplazado);
    EXPECT_EQ(*r.texto, QStringLiteral("1"));
    // Above the most, the high side's own replacement still holds.
    const Limite tope{.minimo = 1, .maximo = 10, .reemplazoAlto = 10, .reemplazoCalculado = true};
    EXPECT_EQ(disenos::recortarCon(tope, 11, 3).valor, 10);
    EXPECT_EQ(disenos::recortarCon(tope, 0, 3).valor, 3);
}

} // namespace
