// Seeded random keys, clicks and focus moves on the class B designer, its
// results panel included: no crash, and never a broken number in a box or a
// label.
#include "apoyo.h"
#include "support/aleatorio.h"

using prueba10::Ventana10;

TEST_F(Ventana10, RandomStudentNeverBreaksANumber) {
    // The icons that open other windows are left out; the student reaches
    // the results panel's button.
    paseoAleatorio({enCadaIdioma({7u, 4242u}), 2000, 5, plat::vbCancel}, [](disenos::Form10* g) {
        return QList<QWidget*>{g->Image3, g->Image4, g->SSCommand1, g->SSCommand3, g->Image5};
    });
}
