// Pictures of the stabilised voltage-feedback window for looking at it:
// written only when VELMORA_CAPTURAS names a folder (under a real X server
// the whole screen too, the window manager's frames included).
#include "apoyo.h"
#include "support/captura.h"
#include "windows/form6.h"

using prueba18::Ventana18;

namespace {

using Captura18 = prueba::Capturas<Ventana18>;

TEST_P(Captura18, PicturesOfTheDesign) {
    nuevaEnPrincipal("form18");
    foto(f, "inicio");
    hastaBeta();
    enter();
    poner("6.8");
    foto(f, "pregunta");
    clic(f->Command1);
    poner("15");
    poner("120");
    poner("10");
    clic(f->image2);
    foto(f, "desacoplado");
    clic(f->Image8);
    poner("1");
    prueba::guardarFoto(plat::Predeterminada<ventanas::Form6>::obtener(), ruta("form18", "form6"));
    fotoYPantalla(f, "final");
    clic(f->Image35);
    foto(f, "ayuda");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura18, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "English" : "Spanish"; });

} // namespace
