// Seeded random keys, clicks and focus moves on the phase-splitter designer,
// its panel and traffic light included: no crash, and never a broken number
// in a box or a label.
#include "apoyo.h"
#include "support/aleatorio.h"

using prueba9::Ventana9;

TEST_F(Ventana9, RandomStudentNeverBreaksANumber) {
    // The icons that open other windows are left out.
    paseoAleatorio(
        {enCadaIdioma({9u, 2121u}), 2000, 5, plat::vbNo},
        [](disenos::Form9* g) { return QList<QWidget*>{g->Image8, g->Image9, g->Image6, g->Image10, g->Image7}; },
        [](disenos::Form9* g, prueba::EntradaAleatoria& azar) {
            azar.clicEnImagenes({g->Picture1, g->Picture2, g->Image35, g->Image34});
        });
}
