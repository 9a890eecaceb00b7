// Seeded random keys, clicks and focus moves on the compound differential-pair
// designer, the mirror button included: no crash, and never a broken number
// in a box or a label.
#include "apoyo.h"
#include "support/aleatorio.h"

using prueba13::Ventana13;

TEST_F(Ventana13, RandomStudentNeverBreaksANumber) {
    for (quint32 semilla : {13u, 2026u}) {
        for (bool ingles : {false, true}) {
            plat::IdiomaIngles = ingles;
            disenos::Form13* g = nuevaVentana();
            // The icons and the label that open other windows are left out.
            const QList<QWidget*> fuera{g->Image3, g->Image4, g->Image5, g->Image6, g->Image7, g->Label18};
            prueba::EntradaAleatoria azar(g, semilla, [&fuera](QWidget* w) { return !fuera.contains(w); });
            guion->respuestas.assign(4000, plat::vbNo);
            azar.ejecutar(1500);
            EXPECT_EQ(azar.acciones(), 1500);
            EXPECT_TRUE(azar.defectos().isEmpty()) << azar.defectos().join("\n").toStdString();
            EXPECT_GE(azar.enfocados().size(), 4) << QStringList(azar.enfocados().values()).join(" ").toStdString();
            g->setModificado(false);
            g->setOperCancelo(true);
            g->cerrarVentana();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    plat::IdiomaIngles = false;
}
