// Pictures of the class B Darlington window for looking at it: written only
// when VELMORA_CAPTURAS names a folder (on a real display also the whole
// screen, frames of the window manager included).
#include "apoyo.h"
#include "support/captura.h"
#include "windows/transistores.h"

#include <QTemporaryDir>

using prueba11::Ventana11;

namespace {

using Captura11 = prueba::Capturas<Ventana11>;

TEST_P(Captura11, PicturesOfEveryStepBothPanelsAndAReopenedDesign) {
    prefijo = "form11";
    f = nuevaVentana();
    auto foto = [&](QWidget* w, const char* nombre) { fotoYPantalla(w, nombre); };
    foto(f, "inicio");
    hastaPanelRb1();
    foto(f, "ibias");
    foto(panel(), "panel_rb1");
    volver();
    foto(f, "paso8");
    clic(f->Text7);
    teclear(QStringLiteral("47"));
    enterEn("Text7");
    enterEn("Text6");
    foto(f, "rb2");
    teclear(QStringLiteral("3"));
    enterEn("Text8");
    teclear(QStringLiteral("1.2"));
    enterEn("Text3");
    teclear(QStringLiteral("3.9"));
    enterEn("Text4");
    foto(panel(), "panel_red");
    volver();
    foto(f, "rs");
    teclear(QStringLiteral("1.2"));
    enterEn("Text9");
    enterEn("Text11");
    enterEn("Text12");
    foto(f, "final");
    f->Image35_Click();
    foto(f, "ayuda");
    f->Image34_Click();
    f->image2_Click();
    foto(plat::Predeterminada<ventanas::Form5>::obtener(), "instrucciones");
    plat::Predeterminada<ventanas::Form5>::descargar();
    QTemporaryDir dir;
    auto* g = guardarYReabrir(dir.filePath("d.CBC"));
    foto(g, "abierto");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura11, ::testing::Values(false, true));

} // namespace
