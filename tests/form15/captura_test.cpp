// Pictures of the simple class A window for looking at it: written only when
// VELMORA_CAPTURAS names a folder.
#include "apoyo.h"
#include "support/captura.h"

using prueba15::Ventana15;

namespace {

using Captura15 = prueba::Capturas<Ventana15>;

TEST_P(Captura15, PicturesOfEveryStateOfTheLoadAndTheFinishedDesign) {
    prefijo = "form15";
    disenos::Form15* g = nuevaVentana();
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
    teclear(QStringLiteral("180"));
    enter();
    foto("rs");
    enterEn("Text9");
    foto("final");
    g->Image35_Click();
    foto("ayuda");
    g->Image34_Click();
    // The loudspeaker chosen.
    g->ev.SetFocusAhora(g->Text1);
    enterEn("Text1");
    enterEn("Text2");
    clic(g->image2);
    foto("parlante");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura15, ::testing::Values(false, true));

} // namespace
