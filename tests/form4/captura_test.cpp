// Pictures of the common-base window for looking at it: written only when
// VELMORA_CAPTURAS names a folder. The check that always runs: the boxes
// and result labels on the drawing lie inside it and do not overlap.
#include "support/sitios.h"
#include "apoyo.h"
#include "support/captura.h"
#include "windows/form6.h"

using prueba4::Ventana4;

namespace {

TEST_F(Ventana4, BoxesAndLabelsOfTheDrawingHaveTheirOwnPlaces) {
    const QRect dibujo = f->Image1->geometry();
    const QList<QWidget*> sitios{f->Text15, f->Text16, f->Text17, f->Text18, f->Text20, f->Label2,  f->Label10,
                                 f->Label19, f->Label20, f->Label21, f->Label22, f->Label23, f->Label24, f->Label26,
                                 f->Label27, f->Label28, f->Label30, f->Label31, f->Label32};
    prueba::dentroDe(dibujo, sitios);
    prueba::sinSolapes(sitios, prueba::noOculto);
    for (QLineEdit* c : f->findChildren<QLineEdit*>())
        if (!sitios.contains(c)) {
            EXPECT_FALSE(dibujo.intersects(c->geometry())) << c->objectName().toStdString();
        }
    EXPECT_TRUE(f->rect().contains(f->Label33->geometry()));
}

using Captura4 = prueba::Capturas<Ventana4>;

TEST_P(Captura4, PicturesOfBothArrangements) {
    prefijo = "form4";
    encuadrar(f);
    f->Form_Activate();
    foto("inicio");
    ejemplo();
    foto("final");
    f->Picture2_Click();
    foto("analisis");
    auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
    prueba::guardarFoto(h, ruta("base", "form6"));
    f->Image4_DragDrop(f->image2);
    foto("emisor");
    prueba::guardarFoto(h, ruta("emisor", "form6"));
    f->Picture1_Click();
    foto("vuelta");
    f->Image35_Click();
    foto("ayuda");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura4, ::testing::Values(false, true));

} // namespace
