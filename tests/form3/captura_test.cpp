// Every text of the simple differential-pair window fits its label or box
// through both worked walks and the help boxes, in both languages. Pictures
// of the design for looking at it are written only when VELMORA_CAPTURAS
// names a folder (run under a real X server, they hold the whole screen, the
// window manager's frames included).
#include "apoyo.h"
#include "support/captura.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/esquema.h"

namespace {

class Captura3 : public prueba::Capturas<prueba3::Ventana3, true> {
protected:
    void SetUp() override {
        Capturas::SetUp();
        // The window opened in the language of the case.
        reabrir();
        comprobarCadaPaso = true;
    }
};

TEST_P(Captura3, BothWalksAndTheHelpBoxesFit) {
    if (!qEnvironmentVariableIsEmpty("VELMORA_CAPTURAS")) {
        shell::MDIForm1::instancia()->resize(1000, 720);
        if (QWidget* s = f->subventana()) s->showMaximized();
    }
    prueba::comprobarAjuste(f, "window opened");
    pantalla("inicio");
    // The generator with differential drive, read at "Sal 3".
    clic(f->Image30);
    arrastrar(f->Image14, f->Image12);
    arrastrar(f->Image15, f->Image11);
    clic(f->Image24);
    prueba::comprobarAjuste(f, "generator, differential drive");
    pantalla("generador");
    // Closed by a click on the bare window; the student clicks the first box again.
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(plat::px(11000), plat::px(2500)));
    EXPECT_FALSE(f->Image3->isVisible());
    clic(f->Text1);
    ejemplo();
    pantalla("final");
    // The multimeter on the finished design: DC volts between the collectors.
    clic(f->Image33);
    clic(f->c1);
    clic(f->Image4);
    prueba::comprobarAjuste(f, "multimeter");
    pantalla("multimetro");
    clic(f->Image35);
    pantalla("ayuda");
    clic(f->Image34);

    reabrir();
    if (!qEnvironmentVariableIsEmpty("VELMORA_CAPTURAS"))
        if (QWidget* s = f->subventana()) s->showMaximized();
    ejemplo(true);
    pantalla("final_eopp10");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura3, ::testing::Values(false, true));

} // namespace
