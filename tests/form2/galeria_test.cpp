// The gallery stands at its place over the common-emitter window: the
// explanation panel's text keeps out from under it, and still fits; no
// other text comes under it through a whole design.
#include "designers/framework/ajuste.h"
#include "form2/conducir.h"
#include "platform/instancias.h"
#include "shell/galeria.h"
#include "support/galeria.h"
#include "support/pantallas.h"

#include <QScreen>
#include <QTemporaryDir>

namespace {

class Galeria2 : public prueba::ConForm2, public ::testing::WithParamInterface<bool> {
protected:
    QTemporaryDir dir;
    shell::Form16* g = nullptr;

    void SetUp() override {
        shell::Form16::usarCandado(dir.filePath("velmora.lock"));
        prueba::ConForm2::SetUp();
        // On a student's small screen, where the gallery stands over the window.
        if (QScreen* pantalla = prueba::pantallaDe(QSize(1024, 768))) prueba::principalEn(pantalla);
        else shell::MDIForm1::instancia()->showMaximized();
        plat::IdiomaIngles = GetParam();
        g = plat::Predeterminada<shell::Form16>::obtener();
        g->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        prueba::ConForm2::TearDown();
        shell::Form16::usarCandado(dir.filePath("velmora.lock"));
    }
    // The gallery's frame in the panel's own coordinates.
    QRect galeriaEnPanel() const {
        const QRect r = g->frameGeometry();
        return QRect(f->SSPanel1->mapFromGlobal(r.topLeft()), r.size());
    }
    void comprobar(const std::string& donde) {
        f->SSPanel1->repaint();
        const QRect texto = disenos::rectanguloTexto(f->SSPanel1);
        EXPECT_FALSE(texto.intersects(galeriaEnPanel())) << donde;
        EXPECT_FALSE(texto.isEmpty()) << donde;
        prueba::comprobarAjuste(f, donde);
        // Nothing else under the gallery either.
        QCoreApplication::processEvents();
        EXPECT_EQ(prueba::bajoLaGaleria(g), std::vector<std::string>{}) << donde;
    }
};

TEST_P(Galeria2, PanelTextStaysClearOfTheGalleryThroughAWholeDesign) {
    // Where the workspace puts the window, the gallery covers part of the panel.
    ASSERT_TRUE(galeriaEnPanel().intersects(f->SSPanel1->rect()))
        << "gallery " << galeriaEnPanel().x() << "," << galeriaEnPanel().y();
    f->SSPanel1_Click();  // the panel opened at its full width
    clic(f->Text1);
    comprobar("first box");
    comprobarCadaPaso = true;
    disenoBase();
    comprobar("preset");
    f->image2_MouseMove();
    comprobar("bypass capacitor explained");
    // Without the gallery the panel has its whole rectangle again.
    g->hide();
    f->SSPanel1->repaint();
    EXPECT_EQ(f->SSPanel1->contentsMargins(), QMargins());
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Galeria2, ::testing::Bool(),
                         [](const auto& i) { return i.param ? std::string("English") : std::string("Spanish"); });

} // namespace
