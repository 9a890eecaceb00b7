// Pictures of the compound differential-pair window for looking at it:
// written only when VELMORA_CAPTURAS names a folder.
#include "apoyo.h"

#include "platform/idioma.h"

#include <QDir>
#include <QTemporaryDir>

using prueba13::Ventana13;

namespace {

class Captura13 : public Ventana13, public ::testing::WithParamInterface<bool> {};

TEST_P(Captura13, PicturesOfBothViews) {
    const QString carpeta = qEnvironmentVariable("VELMORA_CAPTURAS");
    if (carpeta.isEmpty()) GTEST_SKIP() << "VELMORA_CAPTURAS not set";
    QDir().mkpath(carpeta);
    const QString idioma = GetParam() ? "en" : "es";
    plat::IdiomaIngles = GetParam();
    f = nuevaVentana();
    shell::MDIForm1::instancia()->resize(f->width() + 40, f->height() + 120);
    if (QWidget* marco = f->subventana()) {
        marco->move(0, 0);
        marco->resize(f->width() + 16, f->height() + 40);
    }
    auto foto = [&](const char* que) {
        QApplication::processEvents();
        shell::MDIForm1::instancia()->grab().save(QDir(carpeta).filePath("form13_" + idioma + "_" + que + ".png"));
    };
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
    f->setNombreArchivo(dir.filePath("A.DCC"));
    ASSERT_TRUE(f->Guardar());
    auto* g = nuevaVentana();
    guion->archivos = {dir.filePath("A.DCC")};
    g->CDL_AbrirDatos();
    if (QWidget* marco = g->subventana()) {
        marco->move(0, 0);
        marco->resize(g->width() + 16, g->height() + 40);
    }
    foto("archivo");
    plat::IdiomaIngles = false;
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura13, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "English" : "Spanish"; });

} // namespace
