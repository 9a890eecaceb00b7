// Pictures of the simple class A window for looking at it: written only when
// VELMORA_CAPTURAS names a folder.
#include "apoyo.h"

namespace {

using Captura15 = prueba::CapturaClaseA<prueba15::Ventana15>;

TEST_P(Captura15, PicturesOfEveryStateOfTheLoadAndTheFinishedDesign) { fotosDelDiseno("form15", true); }

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura15, ::testing::Values(false, true));

} // namespace
