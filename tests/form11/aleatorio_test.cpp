// Seeded random keys, clicks and focus moves on the class B Darlington
// designer, its results panel's back button included: no crash, and never a
// broken number in a box, a label or the panel.
#include "apoyo.h"
#include "support/aleatorio.h"

using prueba11::Ventana11;

TEST_F(Ventana11, RandomStudentNeverBreaksANumber) {
    // The icons that open other windows are left out; every 100 actions an
    // open results panel is read and left by its back button.
    paseoAleatorio(
        {enCadaIdioma({11u, 2027u}), 2000, 4, plat::vbCancel, 100},
        [](disenos::Form11* g) {
            return QList<QWidget*>{g->image2, g->Image7, g->Image5, g->Image6, g->SSCommand1, g->SSCommand3};
        },
        {},
        [](disenos::Form11* g) {
            if (ventanas::Form7* p = panel(); p && p->isVisible()) {
                EXPECT_FALSE(prueba::EntradaAleatoria::numeroRoto(p->Label3->text()))
                    << p->Label3->text().toStdString();
                g->ev.ejecutar([p] { p->SSCommand2_Click(); });
            }
        });
}
