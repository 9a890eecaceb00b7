// Thousands of seeded random keys, clicks and focus moves on the class A
// Darlington designer, the load pictures included: no crash, and never a broken
// number in a box or a label.
#include "apoyo.h"
#include "support/aleatorio.h"

using disenos::Form20;
using prueba20::Ventana20;

namespace {

TEST_F(Ventana20, RandomStudentNeverBreaksANumber) {
    for (quint32 semilla : {11u, 2024u, 77777u}) {
        for (bool ingles : {false, true}) {
            plat::IdiomaIngles = ingles;
            Form20* g = nuevaVentana();
            // The icons that open other windows are left out.
            const QList<QWidget*> fuera{g->Image5, g->Image4, g->sscommand5, g->SSCommand1, g->SSCommand3};
            prueba::EntradaAleatoria azar(g, semilla, [&fuera](QWidget* w) { return !fuera.contains(w); });
            azar.clicEnImagenes({g->Image1, g->image2});
            // Every message box answered.
            guion->respuestas.assign(4000, plat::vbOK);
            azar.ejecutar(2500);
            EXPECT_EQ(azar.acciones(), 2500);
            EXPECT_TRUE(azar.defectos().isEmpty()) << azar.defectos().join("\n").toStdString();
            // The random student got to the driver-load step at least, not only the first boxes.
            EXPECT_GE(azar.enfocados().size(), 8) << QStringList(azar.enfocados().values()).join(" ").toStdString();
            g->setModificado(false);
            g->setOperCancelo(true);
            g->cerrarVentana();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

} // namespace
