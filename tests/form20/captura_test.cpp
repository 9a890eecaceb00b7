// Pictures of the class A Darlington window for looking at it: written only
// when VELMORA_CAPTURAS names a folder (on a real display also the whole
// screen, frames of the window manager included).
#include "apoyo.h"
#include "support/captura.h"

using prueba20::Ventana20;

namespace {

using Captura20 = prueba::Capturas<Ventana20>;

TEST_P(Captura20, PicturesOfTheLoadChoiceAndTheFinishedDesign) {
    prefijo = "form20";
    disenos::Form20* g = nuevaVentana();
    f = g;
    auto foto = [&](const char* nombre) { fotoYPantalla(g, nombre); };
    foto("inicio");
    enterEn("Text1");
    enterEn("Text2");
    foto("eleccion");
    clic(g->Image1);
    for (const char* n : {"Text10", "Text11", "Text3", "Text4", "Text5"}) enterEn(n);
    foto("rl");
    for (const char* n : {"Text6", "Text7"}) enterEn(n);
    avisos(1);
    enterEn("Text8");
    teclear(QStringLiteral("9000"));
    enter();
    enterEn("Text9");
    foto("final");
    g->Image35_Click();
    foto("ayuda");
    g->Image34_Click();
    g->ev.SetFocusAhora(g->Text1);
    enterEn("Text1");
    enterEn("Text2");
    clic(g->image2);
    foto("parlante");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura20, ::testing::Values(false, true));

} // namespace
