// The state a compound differential-pair window opens in, by every road that
// opens one: step 1 entered in the temperature box, the run-time captions
// set after it.
#include "designers/form13/form13.h"
#include "platform/eventos.h"
#include "schematic/esquema.h"
#include "support/apertura.h"

using disenos::Form13;

namespace {

class Apertura13 : public prueba::AperturaDe {};

TEST_P(Apertura13, TemperatureBoxHoldsTheFocusWithStepOneDone) {
    auto* f = qobject_cast<Form13*>(
        abrir(1, QStringLiteral("Dos"), [](QWidget* w) { qobject_cast<Form13*>(w)->Image3_Click(); }));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ev.ActiveControl(), f->Text1);
    EXPECT_TRUE(f->Text1->isVisible());
    EXPECT_EQ(f->Text1->text(), "90");
    EXPECT_EQ(f->Label25->text(), "Click para empezar...");
    EXPECT_EQ(f->SSCommand1->text(), "Ver espejo");
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("  Diferencial Compuesto ó Cascode"));
    for (QWidget* w : {static_cast<QWidget*>(f->Text2), static_cast<QWidget*>(f->Label29),
                       static_cast<QWidget*>(f->image2), static_cast<QWidget*>(f->Label6)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(f->Text7->isVisible());
    EXPECT_TRUE(guion->mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Caminos, Apertura13, prueba::aperturas());

} // namespace
