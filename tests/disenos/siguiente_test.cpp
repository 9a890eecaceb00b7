// The box a student fills next, as the designer tells it to the tool
// windows that must keep clear of it: in every designer's worked design,
// each box the steps move the focus on to is the next box after the one
// left, or a box before it (a step that sends the student back).
#include "disenos/apoyo.h"

namespace {

using prueba_disenos::Terminado;

class CajaSiguiente : public ::testing::TestWithParam<Terminado> {};

TEST_P(CajaSiguiente, IsWhereTheStepsLeadTheStudent) {
    int adelante = 0;
    QStringList fallos;
    for (const prueba_disenos::PasoDeFoco& p : prueba_disenos::pasosDeFoco(GetParam())) {
        if (p.siguiente == p.a) ++adelante;
        else if (!p.atras) fallos << QStringLiteral("%1 -> %2 (next: %3)").arg(p.de, p.a, p.siguiente);
    }
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(QStringLiteral(", ")).toStdString();
    EXPECT_GE(adelante, 7);
}

INSTANTIATE_TEST_SUITE_P(Disenos, CajaSiguiente, ::testing::ValuesIn(prueba_disenos::tecleados()),
                         [](const auto& i) { return std::string(i.param.nombre); });

} // namespace
