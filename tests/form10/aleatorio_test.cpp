// Seeded random keys, clicks and focus moves on the class B designer, its
// results panel included: no crash, and never a broken number in a box or a
// label.
#include "apoyo.h"
#include "support/aleatorio.h"

using prueba10::Ventana10;

TEST_F(Ventana10, RandomStudentNeverBreaksANumber) {
    for (quint32 semilla : {7u, 4242u}) {
        for (bool ingles : {false, true}) {
            plat::IdiomaIngles = ingles;
            disenos::Form10* g = nuevaVentana();
            // The icons that open other windows are left out.
            const QList<QWidget*> fuera{g->Image3, g->Image4, g->SSCommand1, g->SSCommand3, g->Image5};
            prueba::EntradaAleatoria azar(g, semilla, [&fuera](QWidget* w) { return !fuera.contains(w); });
            guion->respuestas.assign(4000, plat::vbCancel);
            azar.ejecutar(2000);
            EXPECT_EQ(azar.acciones(), 2000);
            EXPECT_TRUE(azar.defectos().isEmpty()) << azar.defectos().join("\n").toStdString();
            // The student reached the results panel's button.
            EXPECT_GE(azar.enfocados().size(), 5) << QStringList(azar.enfocados().values()).join(" ").toStdString();
            g->setModificado(false);
            g->setOperCancelo(true);
            g->cerrarVentana();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
