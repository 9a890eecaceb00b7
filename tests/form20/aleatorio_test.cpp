// Thousands of seeded random keys, clicks and focus moves on the class A
// Darlington designer, the load pictures included: no crash, and never a broken
// number in a box or a label.
#include "apoyo.h"

using disenos::Form20;
using prueba20::Ventana20;

namespace {

TEST_F(Ventana20, RandomStudentNeverBreaksANumber) {
    estudianteAleatorio([](Form20* g) {
        return QList<QWidget*>{g->Image5, g->Image4, g->sscommand5, g->SSCommand1, g->SSCommand3};
    });
}

} // namespace
