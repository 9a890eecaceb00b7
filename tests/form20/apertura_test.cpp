// The state a class A Darlington window opens in, by every road that opens
// one (gallery button, File New, the clone icon), whether or not the main
// window is the active window.
#include "designers/form20/form20.h"
#include "platform/eventos.h"
#include "support/apertura.h"

using disenos::Form20;

namespace {

class Apertura20 : public prueba::AperturaDe {};

TEST_P(Apertura20, PowerBoxHoldsTheFocusWithItsEnteringStepDone) {
    QWidget* primera = nullptr;
    auto* f = qobject_cast<Form20*>(abrir(6, QStringLiteral("siete"), [&](QWidget* w) {
        primera = w;
        qobject_cast<Form20*>(w)->Image5_Click();
    }));
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f, primera);
    EXPECT_EQ(f->windowTitle().toStdString(), "  Clase A mejorada...");

    // The power box's entering step hid the pair boxes over the first two
    // and wrote its criteria.
    EXPECT_EQ(f->ev.ActiveControl(), f->Text1);
    EXPECT_FALSE(plat::Visible(f->Text10));
    EXPECT_FALSE(plat::Visible(f->Text11));
    EXPECT_TRUE(f->Label15->text().startsWith(QStringLiteral(" Criterios :"))) << f->Label15->text().toStdString();
    EXPECT_EQ(f->Label9->text().toStdString(), " Valor total de RL");

    // The entering step ran once: activating the window again (the student
    // comes back from the gallery) does not run it again.
    f->Label15->setText(QStringLiteral("x"));
    volverALaPrincipal();
    EXPECT_EQ(f->Label15->text(), "x");
    EXPECT_EQ(f->ev.ActiveControl(), f->Text1);
    EXPECT_TRUE(guion->mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Caminos, Apertura20, prueba::aperturas());

} // namespace
