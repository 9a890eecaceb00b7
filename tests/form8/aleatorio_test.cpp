// Random input on the simple voltage-feedback window (the shared random
// driver): keys, clicks, right clicks, focus moves and mouse moves, now and
// then the capacitor icons; no box, label or analysis text may ever show a
// broken number, and the window must stay usable.
#include "apoyo.h"
#include "support/aleatorio.h"
#include "windows/form6.h"

#include <QPointer>
#include <cmath>

using prueba8::Ventana8;

namespace {

class Aleatorio8 : public Ventana8, public ::testing::WithParamInterface<quint32> {};

TEST_P(Aleatorio8, NoBrokenNumberWhateverTheStudentDoes) {
    // Half the runs start from the worked design in the generator box,
    // where the late boxes and the capacitor icons are reachable.
    if (GetParam() % 2) hastaRg();
    QPointer<disenos::Form8> vivo(f);
    // The clone icon would fill the workspace with empty windows.
    prueba::EntradaAleatoria azar(f, GetParam(), [this](QWidget* w) { return w != f->Image3 && w != f->Image4; });
    QStringList defectos;
    for (int tanda = 0; tanda < 15 && vivo; ++tanda) {
        azar.ejecutar(100);
        if (!vivo) break;
        for (QWidget* icono : {f->Image8, f->image2})
            if (plat::Visible(icono)) QTest::mouseClick(icono, Qt::LeftButton);
        if (auto* h = plat::Predeterminada<ventanas::Form6>::siExiste())
            if (prueba::EntradaAleatoria::numeroRoto(h->Label1->text())) defectos << h->Label1->text();
    }
    ASSERT_TRUE(vivo) << "the designer went away";
    EXPECT_GE(azar.acciones(), 1500);
    EXPECT_TRUE(f->modificado()) << "no key reached a box";
    EXPECT_TRUE(azar.defectos().isEmpty()) << azar.defectos().join("\n").toStdString();
    EXPECT_TRUE(defectos.isEmpty()) << defectos.join("\n").toStdString();
    const auto& v = f->valores();
    for (double x : {v.QIc, v.RLw, v.Vg, v.Eopp, v.S, v.Eq, v.ERl, v.re, v.Beta, v.Rb1, v.fo, v.Zin})
        EXPECT_TRUE(std::isfinite(x));
}

INSTANTIATE_TEST_SUITE_P(Semillas, Aleatorio8, ::testing::Values(1u, 2u, 8u, 19u, 2026u, 31337u));

} // namespace
