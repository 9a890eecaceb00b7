// Every text the constant-current source window shows fits its label or box,
// in both languages: through the worked design with its refusals, the
// low-current restart, a step reached out of order and a reopened design.
#include "apoyo.h"

#include "platform/idioma.h"
#include "support/ajuste.h"

#include <QTemporaryDir>

namespace {

using Ajuste12 = prueba::EnIdioma<prueba12::Ventana12>;

TEST_P(Ajuste12, WorkedDesignRefusalsAndTheReopenedDesign) {
    comprobar("opening");
    hastaRb1();
    escribirEnter("Text6", "12");
    escribirEnter("Text6", "6");
    escribirEnter("Text7", "3");
    escribirEnter("Text7", "6.8");
    comprobar("the analysis");
    QTemporaryDir dir;
    f->setNombreArchivo(dir.filePath("A.FCC"));
    ASSERT_TRUE(f->Guardar());
    clic(f->Text10);
    auto* g = abrirArchivo(dir.filePath("A.FCC"));
    prueba::comprobarAjuste(g, "reopened design");
}

TEST_P(Ajuste12, LowCurrentRestartAndAStepOutOfOrder) {
    enterEn("Text1");
    escribirEnter("Text2", "3");
    escribirEnter("Text3", "3");
    clic(f->Text6);  // K not set yet: back to the K box
    clic(f->Text9);
    enterEn("Text9");
    guion->respuestas = {plat::vbCancel};
    escribirEnter("Text4", "100");
    ASSERT_EQ(nombreFoco(), "Text1");
    escribirEnter("Text1", "45");  // the 40 % criterion
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste12, ::testing::Bool(), prueba::nombreIdioma);

} // namespace
