// Pictures of the simple voltage-feedback window for looking at it: written
// only when VELMORA_CAPTURAS names a folder. The checks that always run:
// the boxes on the drawing lie inside it, no two boxes or result labels of
// the drawing overlap, and nothing lies off the window.
#include "support/sitios.h"
#include "apoyo.h"
#include "support/captura.h"
#include "schematic/esquema.h"
#include "windows/form6.h"

#include <QGroupBox>

using prueba8::Ventana8;

namespace {

TEST_F(Ventana8, BoxesAndLabelsOfTheDrawingHaveTheirOwnPlaces) {
    const QRect dibujo = f->Image1->geometry();
    prueba::dentroDe(dibujo, QList<QLineEdit*>{f->Text15, f->Text16, f->Text17, f->Text19});
    QList<QWidget*> sitios{f->Label10, f->Label19, f->Label20, f->Label21, f->Label22, f->Label23, f->Label24,
                           f->Label25, f->Label32, f->statu18, f->statu32, f->statu33, f->stas, f->Frame1};
    for (QLineEdit* c : f->findChildren<QLineEdit*>()) sitios << c;
    prueba::sinSolapes(sitios);
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (w->parentWidget() == f && !qobject_cast<QPlainTextEdit*>(w)) {
            EXPECT_TRUE(f->rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
}

using Captura8 = prueba::Capturas<Ventana8>;

TEST_P(Captura8, PicturesOfTheDesign) {
    prefijo = "form8";
    f = nuevaVentana();
    auto foto = [&](const char* n) { Captura8::foto(f, n); };
    foto("inicio");
    conRL("6.6667");
    foto("pregunta");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    teclear("12");
    enter();
    teclear("100");
    enter();
    QTest::mouseClick(f->Image8, Qt::LeftButton);
    foto("desacoplado");
    teclear("1");
    enter();
    auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
    prueba::guardarFoto(h, ruta("form8", "form6"));
    encuadrar(f);
    fotoYPantalla(f, "final");
    QTest::mouseClick(f->Image35, Qt::LeftButton);
    foto("ayuda");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura8, ::testing::Values(false, true));

} // namespace
