// Seeded random keys, clicks and focus moves on the class B Darlington
// designer, its results panel's back button included: no crash, and never a
// broken number in a box, a label or the panel.
#include "apoyo.h"
#include "support/aleatorio.h"

using prueba11::Ventana11;

TEST_F(Ventana11, RandomStudentNeverBreaksANumber) {
    for (quint32 semilla : {11u, 2027u}) {
        for (bool ingles : {false, true}) {
            plat::IdiomaIngles = ingles;
            disenos::Form11* g = nuevaVentana();
            // The icons that open other windows are left out.
            const QList<QWidget*> fuera{g->image2, g->Image7, g->Image5, g->Image6, g->SSCommand1, g->SSCommand3};
            prueba::EntradaAleatoria azar(g, semilla, [&fuera](QWidget* w) { return !fuera.contains(w); });
            guion->respuestas.assign(4000, plat::vbCancel);
            int paneles = 0;
            for (int i = 0; i < 20; ++i) {
                azar.ejecutar(100);
                if (ventanas::Form7* p = panel(); p && p->isVisible()) {
                    ++paneles;
                    EXPECT_FALSE(prueba::EntradaAleatoria::numeroRoto(p->Label3->text()))
                        << p->Label3->text().toStdString();
                    g->ev.ejecutar([p] { p->SSCommand2_Click(); });
                }
            }
            EXPECT_EQ(azar.acciones(), 2000);
            EXPECT_TRUE(azar.defectos().isEmpty()) << azar.defectos().join("\n").toStdString();
            EXPECT_GE(azar.enfocados().size(), 4) << QStringList(azar.enfocados().values()).join(" ").toStdString();
            g->setModificado(false);
            g->setOperCancelo(true);
            g->cerrarVentana();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            (void)paneles;
        }
    }
    plat::IdiomaIngles = false;
}
