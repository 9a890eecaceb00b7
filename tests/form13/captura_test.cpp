// Pictures of the compound differential-pair window for looking at it:
// written only when VELMORA_CAPTURAS names a folder.
#include "apoyo.h"
#include "support/captura.h"

#include <QTemporaryDir>

using prueba13::Ventana13;

namespace {

using Captura13 = prueba::Capturas<Ventana13>;

TEST_P(Captura13, PicturesOfBothViews) {
    nuevaEnPrincipal("form13");
    foto("inicio");
    enterEn("Text1");
    enterEn("Text2");
    enterEn("Text3");
    foto("fuente");
    disenoCompletoDesdeFuente();
    foto("completo");
    f->SSCommand1_Click();
    foto("espejo");
    f->SSCommand1_Click();
    clic(f->Image35);
    foto("ayuda");
    clic(f->Image34);
    QTemporaryDir dir;
    auto* g = guardarYReabrir(dir.filePath("A.DCC"));
    enMarco(g);
    foto("archivo");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura13, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "English" : "Spanish"; });

} // namespace
