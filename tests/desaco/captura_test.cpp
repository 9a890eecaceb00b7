// Pictures of the fully bypassed window for looking at it: written only when
// VELMORA_CAPTURAS names a folder. The check that always runs: with the
// whole design shown, every result label and box lies inside the window and
// the labels on the schematic keep clear of each other.
#include "support/sitios.h"
#include "apoyo.h"
#include "support/captura.h"
#include "schematic/esquema.h"

#include <QTest>

using prueba_desaco::VentanaDesaco;

TEST_F(VentanaDesaco, ResultsOfTheWholeDesignHaveTheirOwnPlaces) {
    disenoCompleto();
    const QList<QWidget*> sitios{f->Text16, f->Text17, f->Text18, f->Text19, f->Text15, f->statu25, f->statu35,
                                f->statu31, f->statu32, f->statu33, f->Text20, f->Label24, f->ER, f->VRes,
                                f->sta1, f->sta2, f->sta3, f->sta4, f->statu30, f->statu24};
    prueba::dentroDe(f->rect(), sitios);
    prueba::sinSolapes(sitios, prueba::seVe);
    EXPECT_TRUE(f->rect().contains(f->SSPanel1->geometry()));
}

using CapturaDesaco = prueba::Capturas<VentanaDesaco>;

TEST_P(CapturaDesaco, PicturesOfTheDesignGrowing) {
    nuevaEnPrincipal("desaco");
    foto("inicio");
    QTest::mouseMove(f->Text1);
    f->ev.ejecutar([&] { f->ev.on(f->Text1).MouseMove(0, 0, 0, 0); });
    foto("globo");
    disenoCompleto();
    f->ev.ejecutar([&] { f->ev.on(f->Text8).MouseMove(0, 0, 0, 0); });
    foto("final");
    // The formula balloons and the capacitor's explanation in the panel.
    for (QWidget* w : {static_cast<QWidget*>(f->statu17), static_cast<QWidget*>(f->statu18),
                       static_cast<QWidget*>(f->statu23), f->image2})
        f->ev.ejecutar([&] { f->ev.on(w).MouseMove(0, 0, 0, 0); });
    foto("globos");
    f->Image35_Click();
    foto("ayuda");
    f->Image34_Click();
    // The bypass withdrawn on a new window: the stage without its capacitor.
    f = nuevaVentana();
    enMarco(f);
    QTest::mouseClick(f->Picture6, Qt::LeftButton);
    QTest::mouseClick(f->Picture1, Qt::LeftButton);
    foto("sin_capacitor");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CapturaDesaco, ::testing::Bool());
