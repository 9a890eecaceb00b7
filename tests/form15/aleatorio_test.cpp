// Thousands of seeded random keys, clicks and focus moves on the simple
// class A designer, the load pictures included: no crash, and never a broken
// number in a box or a label.
#include "apoyo.h"

using disenos::Form15;
using prueba15::Ventana15;

namespace {

TEST_F(Ventana15, RandomStudentNeverBreaksANumber) {
    estudianteAleatorio([](Form15* g) {
        return QList<QWidget*>{g->Image3, g->Image4, g->sscommand5, g->SSCommand1, g->SSCommand3};
    });
}

} // namespace
