// The clamp of an input box: which values it replaces, with what, and what
// the box shows afterwards.
#include "designers/framework/recorte.h"

#include <gtest/gtest.h>
#include <limits>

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

} // namespace
