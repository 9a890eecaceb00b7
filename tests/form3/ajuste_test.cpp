// Every text of the simple differential-pair window fits and stands clear of
// the others on the roads the worked walks do not take, in both languages:
// the current too low for the load, and a finished design read back into a
// new window.
#include "apoyo.h"
#include "schematic/esquema.h"

namespace {

using Ajuste3 = prueba::EnIdioma<prueba3::Ventana3>;

// RLw 4: the emitter resistor's step finds the current too low for the
// load and sends the student back to the quiescent current.
TEST_P(Ajuste3, TheCurrentTooLowForTheLoad) {
    enterHasta("Text10");
    teclear(QStringLiteral("4"));
    enterHasta("Text16");
    avisos(1);
    enter();
    EXPECT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(nombreFoco(), "Text9");
    enterHasta("Text16");
}

TEST_P(Ajuste3, AFinishedDesignReadBack) {
    ejemplo();
    auto* g = guardarReabrirYComprobar(QStringLiteral("PAR.CDS"));
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->image2->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste3, ::testing::Bool(), prueba::nombreIdioma);

} // namespace
