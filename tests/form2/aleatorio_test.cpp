// Thousands of seeded random keys, clicks and focus moves on the designer:
// no crash, and never a broken number in a box or a label.
#include "designers/form2/form2.h"
#include "support/aleatorio.h"
#include "support/ventana.h"

using disenos::Form2;

namespace {

class Aleatorio : public prueba::VentanaDe<Form2> {};

TEST_F(Aleatorio, RandomStudentNeverBreaksANumber) {
    // The variant buttons that open other designers are left out; the
    // random student gets deep into the chain, not only its first boxes.
    paseoAleatorio({enCadaIdioma({11u, 2024u, 77777u}), 2500, 15},
                   [](Form2* g) { return QList<QWidget*>{g->Picture6, g->Picture4}; });
}

TEST_F(Aleatorio, BrokenNumbersAreRecognised) {
    for (const char* t : {"inf", "-inf  ohms", "nan", "1.#INF", " Eq=  NaN Volts", "Zin= inf K"})
        EXPECT_TRUE(prueba::EntradaAleatoria::numeroRoto(t)) << t;
    for (const char* t : {"Para Qic inferior a 10 mA", "Mas información", "1.0667 mA", "nanof", ""})
        EXPECT_FALSE(prueba::EntradaAleatoria::numeroRoto(t)) << t;
}

} // namespace
