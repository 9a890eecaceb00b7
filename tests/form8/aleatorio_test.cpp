// Random input on the simple voltage-feedback window (the shared random
// driver): keys, clicks, right clicks, focus moves and mouse moves, now and
// then the capacitor icons; no box, label or analysis text may ever show a
// broken number, and the window must stay usable.
#include "apoyo.h"
#include "support/aleatorio.h"
#include "windows/form6.h"

#include <cmath>

using prueba8::Ventana8;

namespace {

class Aleatorio8 : public Ventana8, public ::testing::WithParamInterface<quint32> {};

TEST_P(Aleatorio8, NoBrokenNumberWhateverTheStudentDoes) {
    // Half the runs start from the worked design in the generator box,
    // where the late boxes and the capacitor icons are reachable.
    if (GetParam() % 2) hastaRg();
    QStringList defectos;
    // The clone icon would fill the workspace with empty windows.
    ASSERT_TRUE(prueba::tandasEnDisenador(
        f, GetParam(), 15, [this](QWidget* w) { return w != f->Image3 && w != f->Image4; }, [&] {
            for (QWidget* icono : {f->Image8, f->image2})
                if (plat::Visible(icono)) QTest::mouseClick(icono, Qt::LeftButton);
            if (auto* h = plat::Predeterminada<ventanas::Form6>::siExiste())
                if (prueba::EntradaAleatoria::numeroRoto(h->Label1->text())) defectos << h->Label1->text();
        }));
    EXPECT_TRUE(defectos.isEmpty()) << defectos.join("\n").toStdString();
    const auto& v = f->valores();
    for (double x : {v.QIc, v.RLw, v.Vg, v.Eopp, v.S, v.Eq, v.ERl, v.re, v.Beta, v.Rb1, v.fo, v.Zin})
        EXPECT_TRUE(std::isfinite(x));
}

INSTANTIATE_TEST_SUITE_P(Semillas, Aleatorio8, ::testing::Values(1u, 2u, 8u, 19u, 2026u, 31337u));

} // namespace
