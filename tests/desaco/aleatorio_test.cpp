// Seeded random keys, clicks and focus moves on the fully bypassed window,
// in both languages: no crash, and never a broken number in a box or label.
#include "apoyo.h"

#include "platform/idioma.h"
#include "support/aleatorio.h"

using prueba_desaco::VentanaDesaco;

TEST_F(VentanaDesaco, RandomStudentNeverBreaksANumber) {
    // The clone icons open other designers: left out.
    paseoAleatorio({{{11u, false}, {2024u, true}}, 2500, 10},
                   [](disenos::desaco* g) { return QList<QWidget*>{g->Image5, g->Image4}; });
}
