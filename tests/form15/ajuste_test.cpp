// Every text the simple class A window shows fits its label or box, at each
// step of the worked design with either load, in both languages.
#include "apoyo.h"

namespace {

using Ajuste15 = prueba::AjusteClaseA<prueba15::Ventana15>;

TEST_P(Ajuste15, WorkedDesignWithTheResistor) { disenoConResistencia(); }

TEST_P(Ajuste15, WorkedDesignReadBackAndDesignedAgain) { disenoReabierto("ajuste.SAC"); }

TEST_P(Ajuste15, BackToThePowerBoxAtTheLoadPrompt) { vueltaALaPotencia(); }

TEST_P(Ajuste15, TheHelpBoxCoversWholeWhatItReaches) { ayudaSobreElDiseno(); }

TEST_P(Ajuste15, TheHeadingsStandBesideTheStackedBoxes) { encabezadosEnSusCajas(f->Label28); }

TEST_P(Ajuste15, LoudspeakerAndTheWarnings) {
    parlanteCon(QStringLiteral("1.0001"));
    avisos(3);
    enterEn("Text3");
    enterEn("Text4");
}

// The whole design with the loudspeaker, every proposal accepted: the
// load of 11.2 ohm asks for no notice on the way.
TEST_P(Ajuste15, WholeDesignWithTheLoudspeaker) {
    enterEn("Text1");
    enterEn("Text2");
    clic(f->image2);
    for (const char* c : {"Text10", "Text11", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"})
        enterEn(c);
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_TRUE(f->Label20->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste15, ::testing::Bool(), prueba::nombreIdioma);

} // namespace
