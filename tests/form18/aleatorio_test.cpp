// Random input on the stabilised voltage-feedback window (the shared random
// driver): keys, clicks, right clicks, focus moves and mouse moves; no box,
// label or analysis text may ever show a broken number, and the window must
// stay usable.
#include "apoyo.h"
#include "support/aleatorio.h"
#include "windows/form6.h"

#include <cmath>

using prueba18::Ventana18;

namespace {

class Aleatorio18 : public Ventana18, public ::testing::WithParamInterface<quint32> {};

TEST_P(Aleatorio18, NoBrokenNumberWhateverTheStudentDoes) {
    // Half the runs start from the generator step, where the late boxes and
    // the input-network buttons are reachable.
    if (GetParam() % 2) hastaGenerador();
    QStringList defectos;
    // The clone icons open further windows: kept out of reach.
    ASSERT_TRUE(prueba::tandasEnDisenador(
        f, GetParam(), 10, [this](QWidget* w) { return w != f->Image3 && w != f->Image4; }, [&] {
            if (auto* h = plat::Predeterminada<ventanas::Form6>::siExiste())
                if (prueba::EntradaAleatoria::numeroRoto(h->Label1->text())) defectos << h->Label1->text();
        }));
    EXPECT_TRUE(defectos.isEmpty()) << defectos.join("\n").toStdString();
    const auto& v = f->valores();
    for (double x : {v.QIc, v.RL, v.Eq, v.Es, v.Rb2, v.Zin, v.Cin, v.QIcObtenida}) EXPECT_TRUE(std::isfinite(x));
}

INSTANTIATE_TEST_SUITE_P(Semillas, Aleatorio18, ::testing::Values(1u, 2u, 18u, 2026u));

} // namespace
