// Pictures of the common-collector window for looking at it: written only
// when VELMORA_CAPTURAS names a folder. The checks that always run: the
// boxes on the drawing lie inside it, and no two boxes or result labels of
// the drawing overlap.
#include "support/sitios.h"
#include "apoyo.h"
#include "support/captura.h"
#include "schematic/esquema.h"
#include "windows/form6.h"

using prueba17::Ventana17;

namespace {

TEST_F(Ventana17, BoxesAndLabelsOfTheDrawingHaveTheirOwnPlaces) {
    const QRect dibujo = f->Image1->geometry();
    prueba::dentroDe(dibujo, QList<QLineEdit*>{f->Text15, f->Text16, f->Text17, f->Text18, f->Text20});
    QList<QWidget*> sitios{f->Text15, f->Text16, f->Text17, f->Text18, f->Text20, f->Label20, f->Label21,
                           f->Label22, f->Label23, f->Label24, f->Label25, f->Label26, f->Label28, f->Label30,
                           f->Label32, f->Label19};
    for (QLineEdit* c : f->findChildren<QLineEdit*>()) sitios << c;
    prueba::sinSolapes(sitios);
    for (QWidget* w : {static_cast<QWidget*>(f->SSPanel2), f->Image35, static_cast<QWidget*>(f->Label29),
                       static_cast<QWidget*>(f->Label19)})
        EXPECT_TRUE(f->rect().contains(w->geometry())) << w->objectName().toStdString();
}

using Captura17 = prueba::Capturas<Ventana17>;

TEST_P(Captura17, PicturesOfTheFinishedDesign) {
    prefijo = "form17";
    disenos::Form17* g = nuevaVentana();
    foto(g, "inicio");
    f = g;
    ejemplo();
    // The note label and the explanation panel both showing.
    QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), g->Text8->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    g->Text8->setEnabled(true);
    QCoreApplication::sendEvent(g->Text8, &e);
    g->Label19->show();
    foto(g, "final");
    g->Image35_Click();
    foto(g, "ayuda");
    // The analysis sheet with the generator below Zin, then above it.
    for (const char* rg : {"10", "50"}) {
        g->Text4->setText(rg);
        if (plat::Visible(g->Picture1)) g->Picture1_Click();
        g->Picture2_Click();
        auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
        (void)QTest::qWaitForWindowExposed(h);
        prueba::guardarFoto(h, ruta(QStringLiteral("rg") + rg, "form6"));
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura17, ::testing::Values(false, true));

} // namespace
