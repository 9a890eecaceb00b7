// Every text the common-collector window shows fits its label or box, at
// each step of the worked design, in both languages.
#include "apoyo.h"
#include "platform/idioma.h"
#include "windows/form6.h"

namespace {

using Ajuste17 = prueba::EnIdioma<prueba17::Ventana17>;

TEST_P(Ajuste17, WorkedDesignAndTheSupplyRoad) {
    prueba::comprobarAjuste(f, "window opened");
    ejemplo();
    QTest::mouseClick(f->Picture2, Qt::LeftButton);
    prueba::comprobarAjuste(f, "analysis sheet");
    prueba::comprobarAjuste(plat::Predeterminada<ventanas::Form6>::obtener(), "analysis sheet");
    QTest::mouseClick(f->Image35, Qt::LeftButton);
    prueba::comprobarAjuste(f, "help box");
}

// The current with its unit stands in its box with room on both sides, not
// from border to border: the box is wider than the text by its frame and
// margins (about ten pixels) and some more.
TEST_P(Ajuste17, TheCurrentBoxHasRoomForItsValue) {
    ejemplo();
    ASSERT_EQ(f->Text8->text(), "1.0467135 mA");
    EXPECT_GE(f->Text8->width() - f->Text8->fontMetrics().horizontalAdvance(f->Text8->text()), 16);
}

TEST_P(Ajuste17, SupplyTypedByTheStudent) {
    hastaQIc();
    enter();
    guion->respuestas = {plat::vbNo};
    enter();  // No to the 3 V question: the supply box
    ASSERT_EQ(nombreFoco(), "Text20");
    teclear("15");
    enter();
    enter();
    enter();
}

// The worked design read back into a new window: the labels at the places
// a read design gives them.
TEST_P(Ajuste17, AFinishedDesignReadBack) {
    ejemplo();
    EXPECT_NE(guardarReabrirYComprobar(QStringLiteral("A.CCC")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste17, ::testing::Bool(), prueba::nombreIdioma);

} // namespace
