// The state a common-collector window opens in, by every road that opens
// one, whether or not the main window is the active window (offscreen and
// without a window manager the system never activates it; a student who
// clicked the gallery leaves the gallery active).
#include "designers/form17/form17.h"
#include "platform/eventos.h"
#include "support/apertura.h"

using disenos::Form17;

namespace {

class Apertura17 : public prueba::AperturaDe {};

TEST_P(Apertura17, FrequencyBoxHoldsTheFocusWithItsEnteringStepDone) {
    auto* f = qobject_cast<Form17*>(
        abrir(5, QStringLiteral("seis"), [](QWidget* w) { qobject_cast<Form17*>(w)->Image3_Click(); }));
    ASSERT_NE(f, nullptr);

    EXPECT_EQ(f->ev.ActiveControl(), f->Text12);
    EXPECT_TRUE(f->SSPanel2->text().startsWith(" Como los valores de impedancia de entrada (Zin)"))
        << f->SSPanel2->text().toStdString();
    EXPECT_EQ(f->Label20->text(), "  Res");
    EXPECT_TRUE(plat::Visible(f->Picture3));
    EXPECT_FALSE(plat::Visible(f->Picture1));
    EXPECT_FALSE(plat::Visible(f->Picture2));
    EXPECT_TRUE(plat::Visible(f->Label19));
    EXPECT_EQ(f->Label19->text(), "");

    // The entering step ran once: activating the window again (the student
    // comes back from the gallery) does not run it again.
    f->SSPanel2->setText(QStringLiteral("x"));
    volverALaPrincipal();
    EXPECT_EQ(f->SSPanel2->text(), "x");
    EXPECT_EQ(f->ev.ActiveControl(), f->Text12);
    EXPECT_TRUE(guion->mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Caminos, Apertura17, prueba::aperturas());

} // namespace
