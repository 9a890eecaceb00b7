// The state a simple differential-pair window opens in, by every road that
// opens one.
#include "designers/form3/form3.h"
#include "platform/eventos.h"
#include "schematic/esquema.h"
#include "support/apertura.h"

using disenos::Form3;

namespace {

class Apertura3 : public prueba::AperturaDe {};

// Runs once per opening road supplied by prueba::aperturas().
TEST_P(Apertura3, FirstBoxHoldsTheFocusWithItsEnteringStepDone) {
    // abrir receives a callback that casts the new widget to Form3 and calls its Image32_Click.
    auto* f = qobject_cast<Form3*>(
        abrir(0, QStringLiteral("uno"), [](QWidget* w) { qobject_cast<Form3*>(w)->Image32_Click(); }));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ev.ActiveControl(), f->Text1);
    EXPECT_EQ(f->SSPanel1->text(), "Enter, valores predeterminados..");
    // At opening only the first box is live: it has a white base, while a box further down the
    // chain, such as Text6, is grey (192) and disabled.
    EXPECT_EQ(f->Text1->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(f->Text6->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_FALSE(f->Text6->isEnabled());
    EXPECT_TRUE(f->Text8->isVisible());
    EXPECT_FALSE(f->Text8->isEnabled());
    EXPECT_EQ(f->Text8->text(), "Ebias");
    EXPECT_FALSE(f->Text16->isVisible());
    EXPECT_TRUE(f->Image1->isVisible());
    EXPECT_FALSE(f->image2->isVisible());
    EXPECT_EQ(f->windowTitle(), "  Diferencial Simple");
    EXPECT_TRUE(guion->mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Caminos, Apertura3, prueba::aperturas());

} // namespace
