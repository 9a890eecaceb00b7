// Random input on the common-collector window (the shared random driver):
// keys, clicks, right clicks, focus moves and mouse moves, now and then the
// traffic light; no box, label or analysis text may ever show a broken
// number, and the window must stay usable.
#include "apoyo.h"
#include "support/aleatorio.h"
#include "windows/form6.h"


using prueba17::Ventana17;

namespace {

class Aleatorio17 : public Ventana17, public ::testing::WithParamInterface<quint32> {};

TEST_P(Aleatorio17, NoBrokenNumberWhateverTheStudentDoes) {
    // Half the runs start from the finished worked example, where the late
    // boxes and the traffic light are reachable.
    if (GetParam() % 2) ejemplo();
    QStringList defectos;
    ASSERT_TRUE(prueba::tandasEnDisenador(f, GetParam(), 15, {}, [&] {
        for (QWidget* luz : {f->Picture2, f->Picture1}) {
            if (!plat::Visible(luz)) continue;
            QTest::mouseClick(luz, Qt::LeftButton);
            if (auto* h = plat::Predeterminada<ventanas::Form6>::siExiste())
                if (prueba::EntradaAleatoria::numeroRoto(h->Label1->text())) defectos << h->Label1->text();
        }
    }));
    EXPECT_TRUE(defectos.isEmpty()) << defectos.join("\n").toStdString();
    for (double x : {f->valores().QIc, f->valores().Res, f->valores().Rb2, f->valores().Zin, f->valores().Es})
        EXPECT_TRUE(std::isfinite(x));
}

INSTANTIATE_TEST_SUITE_P(Semillas, Aleatorio17, ::testing::Values(1u, 2u, 17u, 42u, 2026u, 31337u));

} // namespace
