// Pictures of the class B window for looking at it: written only when
// VELMORA_CAPTURAS names a folder (on a real display also the whole screen,
// frames of the window manager included).
#include "apoyo.h"
#include "support/captura.h"

#include <QTemporaryDir>

using prueba10::Ventana10;

namespace {

using Captura10 = prueba::Capturas<Ventana10>;

TEST_P(Captura10, PicturesOfTheStepsThePanelsAndAReopenedDesign) {
    prefijo = "form10";
    f = nuevaVentana();
    auto foto = [&](const char* nombre) { fotoYPantalla(f, nombre); };
    foto("inicio");
    hastaPanelRb1();
    foto("panel_rb1");
    clic(f->Command1);
    foto("preset");
    clic(f->Text7);
    enterEn("Text7");
    enterEn("Text6");
    enterEn("Text8");
    foto("rlb");
    teclear(QStringLiteral("0.47"));
    enterEn("Text3");
    teclear(QStringLiteral("1.5"));
    enterEn("Text4");
    foto("panel_principal");
    clic(f->Command1);
    foto("rs");
    teclear(QStringLiteral("0"));
    enterEn("Text9");
    foto("icmax");
    enterEn("Text11");
    enterEn("Text12");
    foto("final");
    f->Image35_Click();
    foto("ayuda");
    f->Image34_Click();
    QTemporaryDir dir;
    f = guardarYReabrir(dir.filePath("d.CBS"));
    foto("abierto");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura10, ::testing::Values(false, true));

} // namespace
