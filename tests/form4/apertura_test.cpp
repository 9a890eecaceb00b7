// The state a common-base window opens in, by every road that opens one
// (gallery button 2, File New, the clone icon), whether or not the main
// window is the active window.
#include "designers/form4/form4.h"
#include "designers/form4/textos.h"
#include "platform/eventos.h"
#include "support/apertura.h"

using disenos::Form4;

namespace {

class Apertura4 : public prueba::AperturaDe {};

TEST_P(Apertura4, FirstBoxHoldsTheFocusWithItsEnteringStepDone) {
    const prueba::Apertura a = GetParam();
    auto* f = qobject_cast<Form4*>(abrir(2, QStringLiteral("tres"), [](QWidget* w) {
        auto* primera = qobject_cast<Form4*>(w);
        primera->Image8_Click();
        EXPECT_TRUE(primera->Image8->isHidden());
    }));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("  Base Común"));
    EXPECT_EQ(f->ev.ActiveControl(), f->Text1);
    EXPECT_EQ(f->Label33->text(), form4::tabla().pista(form4::Control::Text1)->espanol());
    EXPECT_EQ(f->Label24->text(), "\n\n                             Rb1");
    EXPECT_EQ(f->Label6->text(), QString::fromUtf8("Parámetros del transistor"));
    EXPECT_EQ(f->Image9->isHidden(), a.camino != prueba::Camino::Clon);
    // The entering step ran once.
    f->Label33->setText(QStringLiteral("x"));
    volverALaPrincipal();
    EXPECT_EQ(f->Label33->text(), "x");
    EXPECT_TRUE(guion->mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Caminos, Apertura4, prueba::aperturas());

} // namespace
