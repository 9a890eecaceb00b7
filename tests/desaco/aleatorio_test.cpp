// Seeded random keys, clicks and focus moves on the fully bypassed window,
// in both languages: no crash, and never a broken number in a box or label.
#include "apoyo.h"

#include "platform/idioma.h"
#include "support/aleatorio.h"

using prueba_desaco::VentanaDesaco;

TEST_F(VentanaDesaco, RandomStudentNeverBreaksANumber) {
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        disenos::desaco* g = nuevaVentana();
        // The clone icons open other designers: left out.
        prueba::EntradaAleatoria azar(g, ingles ? 2024u : 11u,
                                      [g](QWidget* w) { return w != g->Image5 && w != g->Image4; });
        azar.ejecutar(2500);
        EXPECT_EQ(azar.acciones(), 2500);
        EXPECT_TRUE(azar.defectos().isEmpty()) << azar.defectos().join("\n").toStdString();
        EXPECT_GE(azar.enfocados().size(), 10) << QStringList(azar.enfocados().values()).join(" ").toStdString();
        g->setModificado(false);
        g->setOperCancelo(true);
        g->cerrarVentana();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    plat::IdiomaIngles = false;
}
