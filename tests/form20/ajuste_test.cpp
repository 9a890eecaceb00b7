// Every text the class A Darlington window shows fits its label or box, at each
// step of the worked design with either load, in both languages.
#include "apoyo.h"
#include "platform/numeros.h"

namespace {

using Ajuste20 = prueba::AjusteClaseA<prueba20::Ventana20>;

TEST_P(Ajuste20, WorkedDesignWithTheResistor) { disenoConResistencia(); }

TEST_P(Ajuste20, WorkedDesignReadBackAndDesignedAgain) { disenoReabierto("ajuste.CAD"); }

TEST_P(Ajuste20, BackToThePowerBoxAtTheLoadPrompt) { vueltaALaPotencia(); }

TEST_P(Ajuste20, TheHelpBoxCoversWholeWhatItReaches) { ayudaSobreElDiseno(); }

TEST_P(Ajuste20, TheHeadingsStandBesideTheStackedBoxes) { encabezadosEnSusCajas(f->SSPanel1); }

TEST_P(Ajuste20, LoudspeakerAndTheWarnings) {
    parlanteCon(QStringLiteral("1.2"));
    // Ic(max) on the current, EQ2 on the supply: the design goes on.
    avisos(2);
    enterEn("Text3");
    enterEn("Text4");
    enterEn("Text5");
    EXPECT_EQ(nombreFoco(), "Text6");
    EXPECT_EQ(guion->mensajes.size(), 2u);
}

// The whole design with the loudspeaker: the supply proposed clips the
// wave (the notice) and is raised to 1.6 times; every other proposal accepted.
TEST_P(Ajuste20, WholeDesignWithTheLoudspeaker) {
    enterEn("Text1");
    enterEn("Text2");
    clic(f->image2);
    for (const char* c : {"Text10", "Text11", "Text3"}) enterEn(c);
    const double fuente = plat::Val(f->Text4->text());
    avisos(1);
    enterEn("Text4");
    ASSERT_EQ(nombreFoco(), "Text4");
    teclear(plat::Cuatro(fuente * 1.6));
    enter();
    for (const char* c : {"Text5", "Text6", "Text7", "Text8", "Text9"}) enterEn(c);
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_EQ(guion->mensajes.size(), 1u);
    EXPECT_TRUE(f->Label20->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste20, ::testing::Bool(), prueba::nombreIdioma);

} // namespace
