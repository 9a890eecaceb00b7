// Seeded random keys, clicks and focus moves on the partially bypassed
// window, its variant keys, icons and panel included, in both languages: no
// crash, and never a broken number in a box or label.
#include "ventana.h"

#include "editors/informes.h"
#include "platform/idioma.h"
#include "support/aleatorio.h"

using prueba_parc::VentanaParc;

TEST_F(VentanaParc, RandomStudentNeverBreaksANumber) {
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        disenos::ParcDesac* g = nuevaVentana();
        // The clone key opens other windows: left out.
        prueba::EntradaAleatoria azar(g, ingles ? 2024u : 11u, [g](QWidget* w) { return w != g->Picture8; });
        azar.clicEnImagenes({g->Image3, g->Image34, g->Image35, g->SSCommand3, g->SSPanel1, g->STA70});
        azar.ejecutar(2500);
        EXPECT_EQ(azar.acciones(), 2500);
        EXPECT_TRUE(azar.defectos().isEmpty()) << azar.defectos().join("\n").toStdString();
        EXPECT_GE(azar.enfocados().size(), 10) << QStringList(azar.enfocados().values()).join(" ").toStdString();
        g->setModificado(false);
        g->setOperCancelo(true);
        g->cerrarVentana();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (editores::EditorInformes* e = editores::EditorInformesActual()) e->InformeEnUso = false;
    }
}
