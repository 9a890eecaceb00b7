// A design reopened from its file and walked again on the real window: the
// walk ends in the finished view with the multimeter icon back, and the
// multimeter reads the values of that walk.
#include "apoyo.h"
#include "schematic/esquema.h"

#include <QTemporaryDir>

using prueba3::Ventana3;

namespace {

TEST_F(Ventana3, ReopenedDesignWalkedAgainGetsTheMultimeterBack) {
    ejemplo(true);
    QTemporaryDir dir;
    const QString r = dir.filePath("PAR.CDS");
    f->setNombreArchivo(r);
    ASSERT_TRUE(f->Guardar());
    reabrir();
    guion->archivos = {r};
    f->CDL_AbrirDatos();
    ASSERT_TRUE(f->image2->isVisible());
    ASSERT_FALSE(f->Image33->isVisible());
    // The student enters the first box and walks the design again.
    clic(f->Text1);
    ASSERT_EQ(nombreFoco(), "Text1");
    enterHasta("Text18");
    enter();
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_TRUE(f->image2->isVisible());
    ASSERT_TRUE(f->Image33->isVisible());
    EXPECT_FALSE(f->Image30->isVisible());
    clic(f->Image33);
    EXPECT_TRUE(f->Image3->isVisible());
    clic(f->c1);
    clic(f->Image4);
    // Leaving Ein wrote Eopp back as 9.9625: EQ of that walk, not the file's 11.
    EXPECT_EQ(f->SSPanel2->text(), "10.9625");
    clic(f->Option1);
    clic(f->c1);
    clic(f->C3);
    clic(f->Image12);
    EXPECT_EQ(f->SSPanel2->text(), "11000");
}

} // namespace
