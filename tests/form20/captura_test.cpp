// Pictures of the class A Darlington window for looking at it: written only
// when VELMORA_CAPTURAS names a folder (on a real display also the whole
// screen, frames of the window manager included).
#include "apoyo.h"

namespace {

using Captura20 = prueba::CapturaClaseA<prueba20::Ventana20>;

TEST_P(Captura20, PicturesOfTheLoadChoiceAndTheFinishedDesign) { fotosDelDiseno("form20", false); }

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura20, ::testing::Values(false, true));

} // namespace
