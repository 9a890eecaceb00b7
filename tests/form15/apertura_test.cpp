// The state a simple class A window opens in, by every road that opens
// one, whether or not the main window is the active window.
#include "designers/form15/form15.h"
#include "platform/eventos.h"
#include "support/apertura.h"

using disenos::Form15;

namespace {

class Apertura15 : public prueba::AperturaDe {};

TEST_P(Apertura15, PowerBoxHoldsTheFocusWithItsEnteringStepDone) {
    auto* f = qobject_cast<Form15*>(
        abrir(7, QStringLiteral("ocho"), [](QWidget* w) { qobject_cast<Form15*>(w)->Image3_Click(); }));
    ASSERT_NE(f, nullptr);

    // The power box's entering step hid the pair boxes over the first two.
    EXPECT_EQ(f->ev.ActiveControl(), f->Text1);
    EXPECT_FALSE(plat::Visible(f->Text10));
    EXPECT_FALSE(plat::Visible(f->Text11));
    EXPECT_TRUE(f->Label15->text().startsWith(QStringLiteral(" Criterios :"))) << f->Label15->text().toStdString();
    EXPECT_TRUE(plat::Visible(f->Label14));
    EXPECT_FALSE(plat::Visible(f->Label1));

    // The entering step ran once: activating the window again (the student
    // comes back from the gallery) does not run it again.
    f->Label15->setText(QStringLiteral("x"));
    volverALaPrincipal();
    EXPECT_EQ(f->Label15->text(), "x");
    EXPECT_EQ(f->ev.ActiveControl(), f->Text1);
    EXPECT_TRUE(guion->mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Caminos, Apertura15, prueba::aperturas());

} // namespace
