// Every text the compound differential-pair window shows fits its label or
// box, in both languages and both views: through the worked design with its
// warning, step 5's question, the mirror view and a reopened design.
#include "apoyo.h"

#include "designers/framework/ajuste.h"
#include "platform/idioma.h"
#include "platform/twips.h"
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

// An open folding panel grown to its text keeps its last line clear of its
// bottom border, at each step that fills the panels with a long text.
TEST_P(Ajuste13, OpenPanelsKeepRoomUnderTheirLastLine) {
    auto revisar = [this](const std::string& donde) {
        for (QLabel* p : {f->Label26, f->Label27, f->Label29}) {
            if (p->isHidden() || p->height() <= plat::px(200) + 1) continue;
            const QRect r = disenos::rectanguloTexto(p);
            const int alto = disenos::tamanoTexto(p, r.width()).height();
            EXPECT_GE(r.height() - alto, 3) << donde << ": " << p->objectName().toStdString() << " \""
                                            << p->text().left(40).toStdString() << "\"";
        }
    };
    enterEn("Text1");
    revisar("step 2");
    enterEn("Text2");
    enterEn("Text3");
    hastaPaso8DesdeFuente();
    revisar("step 8");
    disenoCompletoDesdePaso8();
    revisar("finished design");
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
