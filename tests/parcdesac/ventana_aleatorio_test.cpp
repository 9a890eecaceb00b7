// Seeded random keys, clicks and focus moves on the partially bypassed
// window, its variant keys, icons and panel included, in both languages: no
// crash, and never a broken number in a box or label.
#include "ventana.h"

#include "editors/informes.h"
#include "platform/idioma.h"
#include "support/aleatorio.h"

using prueba_parc::VentanaParc;

TEST_F(VentanaParc, RandomStudentNeverBreaksANumber) {
    // The clone key opens other windows: left out.
    paseoAleatorio(
        {{{11u, false}, {2024u, true}}, 2500, 10}, [](disenos::ParcDesac* g) { return QList<QWidget*>{g->Picture8}; },
        [](disenos::ParcDesac* g, prueba::EntradaAleatoria& azar) {
            azar.clicEnImagenes({g->Image3, g->Image34, g->Image35, g->SSCommand3, g->SSPanel1, g->STA70});
        },
        {},
        [] {
            if (editores::EditorInformes* e = editores::EditorInformesActual()) e->InformeEnUso = false;
        });
}
