// Seeded random keys, clicks and focus moves on the phase-splitter designer,
// its panel and traffic light included: no crash, and never a broken number
// in a box or a label.
#include "apoyo.h"
#include "support/aleatorio.h"

using prueba9::Ventana9;

TEST_F(Ventana9, RandomStudentNeverBreaksANumber) {
    for (quint32 semilla : {9u, 2121u}) {
        for (bool ingles : {false, true}) {
            plat::IdiomaIngles = ingles;
            disenos::Form9* g = nuevaVentana();
            // The icons that open other windows are left out.
            const QList<QWidget*> fuera{g->Image8, g->Image9, g->Image6, g->Image10, g->Image7};
            prueba::EntradaAleatoria azar(g, semilla, [&fuera](QWidget* w) { return !fuera.contains(w); });
            azar.clicEnImagenes({g->Picture1, g->Picture2, g->Image35, g->Image34});
            guion->respuestas.assign(4000, plat::vbNo);
            azar.ejecutar(2000);
            EXPECT_EQ(azar.acciones(), 2000);
            EXPECT_TRUE(azar.defectos().isEmpty()) << azar.defectos().join("\n").toStdString();
            EXPECT_GE(azar.enfocados().size(), 5) << QStringList(azar.enfocados().values()).join(" ").toStdString();
            g->setModificado(false);
            g->setOperCancelo(true);
            g->cerrarVentana();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    plat::IdiomaIngles = false;
}
