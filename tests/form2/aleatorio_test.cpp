// Thousands of seeded random keys, clicks and focus moves on the designer:
// no crash, and never a broken number in a box or a label.
#include "form2/conducir.h"
#include "support/aleatorio.h"

using disenos::Form2;

namespace {

class Aleatorio : public prueba::ConForm2 {};

TEST_F(Aleatorio, RandomStudentNeverBreaksANumber) {
    for (quint32 semilla : {11u, 2024u, 77777u}) {
        for (bool ingles : {false, true}) {
            plat::IdiomaIngles = ingles;
            Form2* g = nuevo();
            // The variant buttons that open other designers are left out.
            prueba::EntradaAleatoria azar(g, semilla, [g](QWidget* w) { return w != g->Picture6 && w != g->Picture4; });
            azar.ejecutar(2500);
            EXPECT_EQ(azar.acciones(), 2500);
            EXPECT_TRUE(azar.defectos().isEmpty()) << azar.defectos().join("\n").toStdString();
            // The random student got deep into the chain, not only its first boxes.
            EXPECT_GE(azar.enfocados().size(), 15) << QStringList(azar.enfocados().values()).join(" ").toStdString();
            g->setModificado(false);
            g->setOperCancelo(true);
            g->cerrarVentana();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(Aleatorio, BrokenNumbersAreRecognised) {
    for (const char* t : {"inf", "-inf  ohms", "nan", "1.#INF", " Eq=  NaN Volts", "Zin= inf K"})
        EXPECT_TRUE(prueba::EntradaAleatoria::numeroRoto(t)) << t;
    for (const char* t : {"Para Qic inferior a 10 mA", "Mas información", "1.0667 mA", "nanof", ""})
        EXPECT_FALSE(prueba::EntradaAleatoria::numeroRoto(t)) << t;
}

} // namespace
