// The state a phase-splitter window opens in, by every road that opens one.
#include "designers/form9/form9.h"
#include "platform/eventos.h"
#include "support/apertura.h"

using disenos::Form9;

namespace {

class Apertura9 : public prueba::AperturaDe {};

TEST_P(Apertura9, RgBoxHoldsTheFocusWithItsEnteringStepDone) {
    auto* f = qobject_cast<Form9*>(
        abrir(4, QStringLiteral("cinco"), [](QWidget* w) { qobject_cast<Form9*>(w)->Image8_Click(); }));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ev.ActiveControl(), f->Text4);
    EXPECT_TRUE(f->SSPanel2->text().startsWith(" Ingrese el valor de la resistencia interna del generador"))
        << f->SSPanel2->text().toStdString();
    EXPECT_EQ(f->Label20->text(), "\n      Res");
    EXPECT_EQ(f->Label21->text(), "\n\n\n\n               Rb2");
    EXPECT_EQ(f->valores().RgZin, 10);
    EXPECT_FALSE(plat::Visible(f->Picture1));
    EXPECT_FALSE(plat::Visible(f->Picture2));
    EXPECT_FALSE(plat::Visible(f->Label19));
    EXPECT_TRUE(f->Text8->isEnabled());
    EXPECT_FALSE(f->Text9->isEnabled());
    EXPECT_FALSE(f->Text15->isVisible());
    EXPECT_EQ(f->windowTitle(), "  Parafase");

    // The entering step ran once: activating the window again (the student
    // comes back from the gallery) does not run it again.
    f->SSPanel2->setText(QStringLiteral("x"));
    volverALaPrincipal();
    EXPECT_EQ(f->SSPanel2->text(), "x");
    EXPECT_EQ(f->ev.ActiveControl(), f->Text4);
    EXPECT_TRUE(guion->mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Caminos, Apertura9, prueba::aperturas());

} // namespace
