// Every text the compound differential-pair window shows fits its label or
// box, in both languages and both views: through the worked design with its
// warning, step 5's question, the mirror view and a reopened design.
#include "apoyo.h"

#include "platform/idioma.h"
#include "support/ajuste.h"

#include <QTemporaryDir>

namespace {

class Ajuste13 : public prueba13::Ventana13, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        plat::IdiomaIngles = GetParam();
        prueba13::Ventana13::SetUp();
        plat::IdiomaIngles = GetParam();
        comprobarCadaPaso = true;
    }
};

TEST_P(Ajuste13, WorkedDesignMirrorViewAndTheReopenedDesign) {
    comprobar("opening");
    disenoCompleto();
    f->SSCommand1_Click();
    comprobar("mirror view");
    f->SSCommand1_Click();
    QTemporaryDir dir;
    auto* g = guardarYReabrir(dir.filePath("A.DCC"));
    prueba::comprobarAjuste(g, "reopened design");
}

TEST_P(Ajuste13, OutputTooLargeAnsweredNo) {
    enterEn("Text1");
    enterEn("Text2");
    guion->respuestas = {plat::vbNo};
    escribirEnter("Text3", "12");
    ASSERT_EQ(nombreFoco(), "Text5");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste13, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "English" : "Spanish"; });

} // namespace
