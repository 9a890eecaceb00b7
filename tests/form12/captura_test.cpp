// Pictures of the constant-current source window for looking at it: written
// only when VELMORA_CAPTURAS names a folder. The check that always runs: the
// boxes and labels laid on the drawing lie inside it and, shown together, do
// not overlap.
#include "support/sitios.h"
#include "apoyo.h"
#include "support/captura.h"

#include "schematic/esquema.h"

#include <QTemporaryDir>

using prueba12::Ventana12;

namespace {

TEST_F(Ventana12, BoxesAndLabelsOfTheDrawingHaveTheirOwnPlaces) {
    disenoCompleto();
    const QRect dibujo = f->Image1->geometry();
    const QList<QWidget*> sitios{f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->Text6, f->Text7, f->Text8,
                                f->Text9, f->Text10, f->Label1, f->Label2, f->Label3, f->Label4, f->Label5,
                                f->Label6, f->Label7};
    for (QWidget* a : sitios) EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    prueba::dentroDe(dibujo, sitios);
    prueba::sinSolapes(sitios);
    EXPECT_FALSE(dibujo.intersects(f->SSPanel1->geometry()));
    EXPECT_TRUE(f->rect().contains(f->SSPanel1->geometry()));
}

using Captura12 = prueba::Capturas<Ventana12>;

TEST_P(Captura12, PicturesOfTheDesignGrowing) {
    nuevaEnPrincipal("form12");
    foto("inicio");
    enterEn("Text1");
    escribirEnter("Text2", "3");
    escribirEnter("Text3", "3");
    foto("ebias");
    enterEn("Text9");
    enterEn("Text4");
    foto("k");
    escribirEnter("Text5", "0.5");
    foto("rb1");
    enterEn("Text6");
    escribirEnter("Text7", "6.8");
    fotoYPantalla(shell::MDIForm1::instancia(), "analisis");
    clic(f->Image35);
    foto("ayuda");
    clic(f->Image34);
    QTemporaryDir dir;
    auto* g = guardarYReabrir(dir.filePath("A.FCC"));
    enMarco(g);
    foto("archivo");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura12, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "English" : "Spanish"; });

} // namespace
