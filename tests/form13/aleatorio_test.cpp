// Seeded random keys, clicks and focus moves on the compound differential-pair
// designer, the mirror button included: no crash, and never a broken number
// in a box or a label.
#include "apoyo.h"
#include "support/aleatorio.h"

using prueba13::Ventana13;

TEST_F(Ventana13, RandomStudentNeverBreaksANumber) {
    // The icons and the label that open other windows are left out.
    paseoAleatorio({enCadaIdioma({13u, 2026u}), 1500, 4, plat::vbNo}, [](disenos::Form13* g) {
        return QList<QWidget*>{g->Image3, g->Image4, g->Image5, g->Image6, g->Image7, g->Label18};
    });
}
